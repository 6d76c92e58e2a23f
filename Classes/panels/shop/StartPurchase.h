// The one way from a tap on something for sale to the store.
#pragma once

#include <string>

// Tells the player instead when the store has not answered yet, or the rules for minors forbid the payment.
void startPurchase(const std::string& productId);
