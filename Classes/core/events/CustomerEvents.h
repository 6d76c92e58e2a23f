// Events of a customer's life: recruited, hungry, queueing, paying, growing, sick and gone.
#pragma once

#include "core/events/Payloads.h"

// What a customer or a checkout in the world reports.
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_HUNGRY{"N_CUSTOMER_HUNGRY"};
// These carry the customer's record, not its figure in the world. The header only declares the
// type, so a listener that reads the record must include its definition.
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_GOT_LINE{"N_CUSTOMER_GOT_LINE"};
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_ORDER{"N_CUSTOMER_ORDER"};
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_PAY{"N_CUSTOMER_PAY"};
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_GOT_DININGAREA{"N_CUSTOMER_GOT_DININGAREA"};
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_FULL{"N_CUSTOMER_FULL"};
inline constexpr Event<BVCustomerVO*> N_CUSTOMER_LEFT{"N_CUSTOMER_LEFT"};
// Unlike its neighbours this one carries the world object, so a listener can't treat the payload
// as a `BVCustomerVO`.
inline constexpr Event<VWCustomer*> N_CUSTOMER_DROP_RENQI{"N_CUSTOMER_DROP_RENQI"};
// Carries no customer, so a listener has to find out from elsewhere who is sick.
inline constexpr Event<> N_CUSTOMER_SICK{"N_CUSTOMER_SICK"};
// The payload changes along the way: the start of an order names the line, the finished order
// names the customer.
inline constexpr Event<BVLineVO*> N_CHECKOUT_ORDER_START{"N_CHECKOUT_ORDER_START"};
inline constexpr Event<BVCustomerVO*> N_CHECKOUT_ORDERED{"N_CHECKOUT_ORDERED"};
// Names the line again, so a handler written for `N_CHECKOUT_ORDERED` doesn't fit here.
inline constexpr Event<BVLineVO*> N_CHECKOUT_ORDERED_WITH_SPEEDUP{"N_CHECKOUT_ORDERED_WITH_SPEEDUP"};

// What the model decides.
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_SPAWN{"N_MODEL_CUSTOMER_SPAWN"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_SHOPPING{"N_MODEL_CUSTOMER_SHOPPING"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_ANGRY{"N_MODEL_CUSTOMER_ANGRY"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_QUEUE{"N_MODEL_CUSTOMER_QUEUE"};
// Expects separate handling from the event below: the payload is the same for both, so only the
// event's name tells whether the experience changed.
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_EXPCHANGED{"N_MODEL_CUSTOMER_EXPCHANGED"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_EXPUNCHANGED{"N_MODEL_CUSTOMER_EXPUNCHANGED"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_UPGRADED{"N_MODEL_CUSTOMER_UPGRADED"};
// The two explosion events have the same payload, and nothing in it tells them apart; a listener
// that needs both must subscribe to each.
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_EXPLODE1{"N_MODEL_CUSTOMER_EXPLODE1"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_EXPLODE2{"N_MODEL_CUSTOMER_EXPLODE2"};
// The plain sale and the sale in the population are separate events with the same payload, so
// listening to one doesn't bring the other.
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_SOLD{"N_MODEL_CUSTOMER_SOLD"};
inline constexpr Event<BVCustomerVO*> N_MODEL_CUSTOMER_SOLD_IN_POPULATION{"N_MODEL_CUSTOMER_SOLD_IN_POPULATION"};
// The detailed id whose head count changed.
inline constexpr UTEventValue<int> N_MODEL_CUSTOMER_NUM_CHANGED{"N_MODEL_CUSTOMER_NUM_CHANGED"};
// The model's counterpart of `N_UI_CHECKOUT_SPEEDUP` below, with the same payload. Mixing them up
// compiles, but takes the player's wish for the model's decision.
inline constexpr Event<BVLineVO*> N_MODEL_CHECKOUT_SPEEDUP{"N_MODEL_CHECKOUT_SPEEDUP"};
inline constexpr Event<> REFRESH_LEFT_PANEL_CONTENT{"REFRESH_LEFT_PANEL_CONTENT"};

// The player's helping hand.
inline constexpr Event<BVCustomerVO*> N_UI_STOMACH_SPEEDUP{"N_UI_STOMACH_SPEEDUP"};
inline constexpr Event<BVLineVO*> N_UI_CHECKOUT_SPEEDUP{"N_UI_CHECKOUT_SPEEDUP"};

// The recruit booth.
inline constexpr Event<> N_MODEL_CUSTOMER_RES_LIST{"N_MODEL_CUSTOMER_RES_LIST"};
// The events without a payload say only that something happened; the new state of the booth has to
// be read elsewhere.
inline constexpr Event<> N_MODEL_CUSTOMER_RES_EXPAND{"N_MODEL_CUSTOMER_RES_EXPAND"};
inline constexpr Event<BVCustomerResVO*> N_MODEL_CUSTOMER_RES_BOUGHT{"N_MODEL_CUSTOMER_RES_BOUGHT"};
inline constexpr Event<BVCustomerResVO*> N_UI_CUSTOMER_SPEC{"N_UI_CUSTOMER_SPEC"};
// This and the next are notices, which travel on another bus than the events above, so a listener
// must register for the right kind.
inline constexpr Notice<> N_PANEL_UPDATE_REFRESH_TIME{"N_PANEL_UPDATE_REFRESH_TIME"};
inline constexpr Notice<> N_UI_CUS_RES_SHOP_SHIFT{"N_UI_CUS_RES_SHOP_SHIFT"};
// The index of the recruit slot that has finished.
inline constexpr Notice<int> N_MODEL_CUSTOMER_RECRUIT{"N_MODEL_CUSTOMER_RECRUIT"};

// The hospital. An int is a medical cart's id unless said otherwise.
inline constexpr Event<> N_MEDICAL_CART_IS_READY{"N_MEDICAL_CART_IS_READY"};
// Building and upgrading each have a pair of notices, one for the start and one for the finish,
// and the cart's id links the two.
inline constexpr Notice<int> N_MODEL_START_BUILDING_MEDICAL_CART{"N_MODEL_START_BUILDING_MEDICAL_CART"};
inline constexpr Notice<int> N_MODEL_FINISH_BUILDING_MEDICAL_CART{"N_MODEL_FINISH_BUILDING_MEDICAL_CART"};
inline constexpr Notice<int> N_MODEL_UPGRADE_MEDICAL_CART{"N_MODEL_UPGRADE_MEDICAL_CART"};
inline constexpr Notice<int> N_MODEL_FINISH_UPGRADE_MEDICAL_CART{"N_MODEL_FINISH_UPGRADE_MEDICAL_CART"};
// Carries the cart's record and not its id, unlike the four notices above.
inline constexpr Notice<BVMedicalCartVO*> N_CUSTOMER_ARRIVED_HOSPITAL_LINE{"N_CUSTOMER_ARRIVED_HOSPITAL_LINE"};
// The cart's id, then the game clock.
inline constexpr Notice<std::vector<std::int64_t>> N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER{
    "N_MEDICAL_CART_RECEIVE_SICK_CUSTOMER"};
// The customer's id.
inline constexpr Notice<int> N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL{"N_MODEL_SEND_SICK_CUSTOMER_TO_HOSTIPAL"};
