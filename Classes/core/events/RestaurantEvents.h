// Events of the restaurant itself: its purse and level, and the building of lines, slots and machines.
#pragma once

#include "core/events/Payloads.h"

// The changes of the purse come without an amount, so a listener must read the new balance itself
// and can't learn the difference from the event.
inline constexpr Event<> N_MODEL_CASH_CHANGED{"N_MODEL_CASH_CHANGED"};
inline constexpr Event<> N_MODEL_RENQI_CHANGED{"N_MODEL_RENQI_CHANGED"};
inline constexpr Event<> N_MODEL_MPG_TICKET_CHANGED{"N_MODEL_MPG_TICKET_CHANGED"};
// Carries the same kind of record as `N_UI_COIN_FLY`, so the amount is still at hand when the
// flight ends.
inline constexpr Event<DropVO*> N_UI_COIN_FLY_COMPLETE{"N_UI_COIN_FLY_COMPLETE"};
inline constexpr Event<DropVO*> N_UI_RENQI_FLY_COMPLETE{"N_UI_RENQI_FLY_COMPLETE"};
inline constexpr Notice<> N_MODEL_OFFLINE_PROFILE{"N_MODEL_OFFLINE_PROFILE"};

inline constexpr Event<> N_UI_UPGRADE_COMMIT{"N_UI_UPGRADE_COMMIT"};
inline constexpr Event<> N_MODEL_LEVEL_CHANGED{"N_MODEL_LEVEL_CHANGED"};

// Lines. An int is the line's index.
inline constexpr Event<> N_UI_BUILD_LINE{"N_UI_BUILD_LINE"};
// Confirming and finishing at once are separate requests, and both name the line by index, while
// the model's answers below carry its record.
inline constexpr UTEventValue<int> N_UI_CONFIRM_FINISH_LINE{"N_UI_CONFIRM_FINISH_LINE"};
inline constexpr UTEventValue<int> N_UI_INSTANT_FINISH_LINE{"N_UI_INSTANT_FINISH_LINE"};
inline constexpr Event<BVLineVO*> N_UI_SETUP_SLOT_COMMIT{"N_UI_SETUP_SLOT_COMMIT"};
inline constexpr Event<BVLineVO*> N_MODEL_LINE_SETUP{"N_MODEL_LINE_SETUP"};
inline constexpr Event<BVLineVO*> N_MODEL_LINE_INSTANT_FINISH{"N_MODEL_LINE_INSTANT_FINISH"};
inline constexpr Event<BVLineVO*> N_MODEL_LINE_FINISH{"N_MODEL_LINE_FINISH"};
// Travels by value, so a listener may keep its copy. It names the place by `lineX` and `slotY` and
// carries no machine.
inline constexpr Event<SlotPlace> N_MODEL_SLOT_SETUP_FINISH{"N_MODEL_SLOT_SETUP_FINISH"};
// From here to the end of the group these are notices, so a listener on the event bus doesn't hear
// them.
inline constexpr Notice<int> BOOST_CHECKOUT_MOVEMENT{"BOOST_CHECKOUT_MOVEMENT"};
inline constexpr Notice<int> N_UI_LINE_START_SPEED_UP_SERVICE{"N_UI_LINE_START_SPEED_UP_SERVICE"};
inline constexpr Notice<int> N_UI_LINE_FINISHED_SPEED_UP_SERVICE{"N_UI_LINE_FINISHED_SPEED_UP_SERVICE"};
inline constexpr Notice<> N_UI_CUSTOMER_SERVICE_AD_PLAY_CANCEL{"N_UI_CUSTOMER_SERVICE_AD_PLAY_CANCEL"};
inline constexpr Notice<> N_MODEL_UPDATE_SPEED_UP_PACK_NUM{"N_MODEL_UPDATE_SPEED_UP_PACK_NUM"};

// Machines. An int is the machine's id.
inline constexpr Event<MachineOrder> N_UI_BUILD_MACHINE_COMMIT{"N_UI_BUILD_MACHINE_COMMIT"};
// An upgrade points at an existing machine's record, whereas a build order has only a place and a
// detailed id.
inline constexpr Event<BVFoodMachineVO*> N_UI_UPGRADE_MACHINE_COMMIT{"N_UI_UPGRADE_MACHINE_COMMIT"};
inline constexpr UTEventValue<int> N_UI_CONFIRM_FINISH_MACHINE{"N_UI_CONFIRM_FINISH_MACHINE"};
inline constexpr UTEventValue<int> N_UI_INSTANT_FINISH_MACHINE{"N_UI_INSTANT_FINISH_MACHINE"};
// `BVChanceAdBoostModel` sends this with the machine's id once the advertisement has earned its
// reward; the request without an advertisement has its own event above.
inline constexpr UTEventValue<int> N_UI_INSTANT_FINISH_MACHINE_AD{"N_UI_INSTANT_FINISH_MACHINE_AD"};
inline constexpr Event<BVFoodMachineVO*> N_MODEL_MACHINE_SETUP{"N_MODEL_MACHINE_SETUP"};
inline constexpr Event<BVFoodMachineVO*> N_MODEL_MACHINE_UPGRADING{"N_MODEL_MACHINE_UPGRADING"};
inline constexpr Event<BVFoodMachineVO*> N_MODEL_MACHINE_INSTANT_FINISH{"N_MODEL_MACHINE_INSTANT_FINISH"};
inline constexpr Event<BVFoodMachineVO*> N_MODEL_MACHINE_REMOVED{"N_MODEL_MACHINE_REMOVED"};
// Shares its text with the notice below, so a change of the name has to be made in both. A
// listener registered on both buses hears of one machine twice.
inline constexpr Event<BVFoodMachineVO*> N_MODEL_MACHINE_FINISH{"N_MODEL_MACHINE_FINISH"};
// A finished machine is announced on both buses.
inline constexpr Notice<BVFoodMachineVO*> N_MODEL_MACHINE_FINISH_NOTICE{"N_MODEL_MACHINE_FINISH"};

// Sauces.
inline constexpr Event<> N_MODEL_WAREHOUSE_UNLOCKED{"N_MODEL_WAREHOUSE_UNLOCKED"};
// Carries no time, so a listener has to fetch what is left.
inline constexpr Event<> SAUCE_BUILD_LEFT_TIME_UPDATE{"SAUCE_BUILD_LEFT_TIME_UPDATE"};
inline constexpr Notice<> N_MODEL_WAREHOUSE_DATA_CHANGED{"N_MODEL_WAREHOUSE_DATA_CHANGED"};

// Decorations.
inline constexpr Event<UIDecorationLi*> N_CLICK_APPLY_TO_ALL_DEC{"N_CLICK_APPLY_TO_ALL_DEC"};
inline constexpr Event<UIDecorationLi*> N_CLICK_APPLY_TO_ALL_DEC_PANEL{"N_CLICK_APPLY_TO_ALL_DEC_PANEL"};
