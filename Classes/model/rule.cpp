#include "model/rule.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/Format.h"

namespace rule {
namespace {

std::vector<stage::Vec2> _linePosVec;

}  // namespace

int requireRenQi4Seconds(std::int64_t seconds) {
    constexpr int kSecondsPerRenqi = 120;
    constexpr std::int64_t kMostSeconds = std::int64_t{std::numeric_limits<int>::max() - 1} * kSecondsPerRenqi;
    return static_cast<int>((std::clamp<std::int64_t>(seconds, 1, kMostSeconds) - 1) / kSecondsPerRenqi + 1);
}

int requireRenQi4CustomerResCapacity(int placesBought) {
    constexpr std::array kPrices{5, 15, 30, 50};
    return placesBought >= 0 && placesBought < std::ssize(kPrices) ? kPrices[placesBought] : kPrices.back();
}

int slotUnlockPrice(int lineX, int slotsUnlocked) {
    constexpr int kPriceStep = 100;
    return (slotsUnlocked + lineX * lineX + 1) * kPriceStep;
}

int calcSlotId(int lineX, int slotY) {
    constexpr int kIdsPerLine = 1000;
    return lineX * kIdsPerLine + slotY;
}

void configLines(const std::vector<stage::Vec2>& positions) {
    _linePosVec = positions;
}

stage::Vec2 tilePos4Checkout(int lineX) {
    return lineX >= 0 && lineX < std::ssize(_linePosVec) ? _linePosVec[lineX] : stage::Vec2{};
}

stage::Vec2 tilePos4Pantry(int lineX) {
    return tilePos4Checkout(lineX) + stage::Vec2{1, -3};
}

stage::Vec2 tilePos4Machine(int lineX, int slotY) {
    constexpr float kSlotPitch = 6;
    return tilePos4Checkout(lineX) + stage::Vec2{1, -kSlotPitch * static_cast<float>(slotY + 1)};
}

std::string toNum(int count) {
    constexpr int kMillion = 1'000'000;
    // From here on three digits of millions would round up to a thousand.
    constexpr int kAlmostBillion = 999'500'000;
    if (count < kMillion) return std::to_string(count);
    if (count < kAlmostBillion) return stage::format("%.3gM", std::min(static_cast<float>(count) / 1e6f, 999.0f));
    return stage::format("%.3gB", std::max(static_cast<float>(count) / 1e9f, 1.0f));
}

int customResRefreshDuration(int /*restaurantLevel*/) {
    return 60;
}

bool isCustomerFreeToEat(int vipType) {
    return vipType >= 4 && vipType <= 8;
}

int customerRoomNum(int /*vipType*/) {
    return 1;
}

}  // namespace rule
