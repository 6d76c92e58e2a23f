// The multipliers that the sauces on a line apply to it, by buff name. Several sauces with the same buff multiply.
#pragma once

#include <string>
#include <unordered_map>

class BVBuffFactory {
public:
    // 1 when the buff is not active.
    float getFactor(const std::string& name) const {
        const auto found = factors_.find(name);
        return found == factors_.end() || found->second == 0.0f ? 1.0f : found->second;
    }

    void addFactor(const std::string& name, float factor) {
        if (factor <= 0.0f) return;
        const float product = getFactor(name) * factor;
        factors_[name] = product;
    }

    void reset() { factors_.clear(); }

private:
    std::unordered_map<std::string, float> factors_;
};
