#include "model/BVExtVO.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

std::unique_ptr<BVExtVO> BVExtVO::create(int id, const std::string& text) {
    auto record = std::make_unique<BVExtVO>();
    record->init(id, text);
    return record;
}

bool BVExtVO::init(int recordId, const std::string& text) {
    id = recordId;
    values_.clear();
    std::istringstream pairs(text);
    for (std::string pair; std::getline(pairs, pair, ';');) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) continue;
        // A number beyond the range stands for the nearest end of it (strtoll saturates), never for what its low bits
        // happen to be.
        values_[pair.substr(0, colon)] = std::strtoll(pair.c_str() + colon + 1, nullptr, 10);
    }
    return true;
}

std::int64_t BVExtVO::getValFor(const std::string& key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

std::string BVExtVO::getData() const {
    std::string text;
    for (const auto& [key, value] : values_) text += key + ':' + std::to_string(value) + ';';
    return text;
}
