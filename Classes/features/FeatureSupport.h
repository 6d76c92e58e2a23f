// What several feature models need.
#pragma once

#include <ctime>

#include "panels/shop/UIGiftPanel.h"

// Whether a daily count that last moved at `then` starts afresh. Local calendar.
bool isNewDay(std::time_t then, std::time_t now);

// Reveals, above everything else, a reward that the caller credits itself.
UIGiftPanel* showLocalGift(UIGiftPanel::GiftType type, int amount, bool autoClose = true);
// These two credit the reward and reveal it.
void giveCash(int amount);
void giveRenqi(int amount);
