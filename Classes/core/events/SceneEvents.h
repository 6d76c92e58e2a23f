// Events of the world scene: taps on the map, the camera, and the bubbles that follow world objects.
#pragma once

#include "core/events/Payloads.h"

// Taps on things of which there may be several carry the world object that was hit, not the
// model's record.
inline constexpr Event<VWFoodMachine*> N_SCENE_CLICK_MACHINE{"N_SCENE_CLICK_MACHINE"};
inline constexpr Event<VWMachineSlot*> N_SCENE_CLICK_SLOT{"N_SCENE_CLICK_SLOT"};
inline constexpr Event<VWCustomer*> N_SCENE_CLICK_CUSTOMER{"N_SCENE_CLICK_CUSTOMER"};
inline constexpr Event<VWDecoration*> N_SCENE_CLICK_DECORATION{"N_SCENE_CLICK_DECORATION"};
// From here to `N_SCENE_CLICK_NONE` the event's name alone says what was tapped.
inline constexpr Event<> N_SCENE_CLICK_NEWCHECKOUT{"N_SCENE_CLICK_NEWCHECKOUT"};
inline constexpr Event<> N_SCENE_CLICK_STATUE{"N_SCENE_CLICK_STATUE"};
inline constexpr Event<> N_SCENE_CLICK_TELEPORTBOOTH{"N_SCENE_CLICK_TELEPORTBOOTH"};
inline constexpr Event<> N_SCENE_CLICK_NPC{"N_SCENE_CLICK_NPC"};
inline constexpr Event<> N_SCENE_CLICK_CAMERAMAN{"N_SCENE_CLICK_CAMERAMAN"};
inline constexpr Event<> N_SCENE_CLICK_TVMAN{"N_SCENE_CLICK_TVMAN"};
inline constexpr Event<> N_SCENE_CLICK_WAREHOUSE{"N_SCENE_CLICK_WAREHOUSE"};
inline constexpr Event<> N_SCENE_CLICK_MEDICALCART{"N_SCENE_CLICK_MEDICALCART"};
inline constexpr Event<> N_SCENE_CLICK_NONE{"N_SCENE_CLICK_NONE"};
// May be null.
inline constexpr Event<VWCheckout*> N_SCENE_CLICK_CHECKOUT{"N_SCENE_CLICK_CHECKOUT"};
inline constexpr Notice<> N_UI_STATISTIC_CLICK_BOOTH{"N_UI_STATISTIC_CLICK_BOOTH"};

inline constexpr Event<> N_SCENE_UPGRADE_FINISHED{"N_SCENE_UPGRADE_FINISHED"};
// The start and the finish of the raise are notices, while the finished upgrade above is an event,
// so following all three takes both buses.
inline constexpr Notice<> N_SCENE_RAISE_STARTED{"N_SCENE_RAISE_STARTED"};
inline constexpr Notice<> N_SCENE_RAISE_FINISHED{"N_SCENE_RAISE_FINISHED"};
// The world's new scale.
inline constexpr Notice<float> N_SCENE_SCALED{"N_SCENE_SCALED"};

// Carries the customer, while the click on the mark below gives only a tile.
inline constexpr Event<VWCustomer*> N_ADD_EXCLAMATION{"N_ADD_EXCLAMATION"};
// The tile that the mark points at.
inline constexpr Event<stage::Vec2> N_CLICK_EXCLAMATION{"N_CLICK_EXCLAMATION"};
// The walker's arrival id.
inline constexpr UTEventValue<int> PEOPLE_MOVE_ARRIVE_TARGET{"PEOPLE_MOVE_ARRIVE_TARGET"};

inline constexpr Event<HeadChatVO*> N_PEOPLE_HEADCHAT_SHOW{"N_PEOPLE_HEADCHAT_SHOW"};
// Hiding names only the object, so a listener that shows a chat has to remember which object it
// belongs to.
inline constexpr Event<VWObject*> N_PEOPLE_HEADCHAT_HIDE{"N_PEOPLE_HEADCHAT_HIDE"};
inline constexpr Event<HeadFoodVO*> N_PEOPLE_HEADFOOD_SHOW{"N_PEOPLE_HEADFOOD_SHOW"};
// Needs its own record because a customer's bubble also lists greyed and preparing foods and
// carries a number of seconds.
inline constexpr Event<CustomerHeadFoodVO*> N_CUSTOMER_HEADFOOD_SHOW{"N_CUSTOMER_HEADFOOD_SHOW"};
// Uses the same record as people do, with the machine as its `object`.
inline constexpr Event<HeadFoodVO*> N_MACHINE_HEADFOOD_SHOW{"N_MACHINE_HEADFOOD_SHOW"};
inline constexpr Event<VWObject*> N_MACHINE_HEADFOOD_HIDE{"N_MACHINE_HEADFOOD_HIDE"};
// Finds its bubble by the machine's id and not by the world object, unlike the show and hide
// events above.
inline constexpr Event<BubbleTimeVO*> N_UPDATE_LEFT_TIME_IN_BUBBLE{"N_UPDATE_LEFT_TIME_IN_BUBBLE"};
inline constexpr Notice<VWCustomer*> N_PEOPLE_SICK_ICON_SHOW{"N_PEOPLE_SICK_ICON_SHOW"};
inline constexpr Notice<VWCustomer*> N_PEOPLE_SICK_ICON_HIDE{"N_PEOPLE_SICK_ICON_HIDE"};
