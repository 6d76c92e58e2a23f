// The one way from a tap on something for sale to the store.
#pragma once

#include <string>

// False, and the player is told why, when the store has not answered yet or the rules for minors forbid the payment.
bool approvePurchase(const std::string& productId);
// Goes to the store if the purchase is approved.
void startPurchase(const std::string& productId);
