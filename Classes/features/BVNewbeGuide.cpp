#include "features/BVNewbeGuide.h"

#include "core/NotYet.h"

BVNewbeGuide* BVNewbeGuide::getInstance() {
    NOT_YET("BVNewbeGuide::getInstance");
    static auto* instance = new BVNewbeGuide;
    return instance;
}

bool BVNewbeGuide::isGuided(const std::string&) const {
    NOT_YET("BVNewbeGuide::isGuided");
    return false;
}
