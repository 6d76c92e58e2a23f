// Events that ask the HUD to show something. Their texts are already localised.
#pragma once

#include "core/events/Payloads.h"

inline constexpr UTEventValue<std::string> N_ALERT_BOX{"N_ALERT_BOX"};
inline constexpr UTEventValue<std::string> N_ALERT_LABEL{"N_ALERT_LABEL"};
inline constexpr UTEventValue<std::string> N_ALERT_LABEL_SHAKE{"N_ALERT_LABEL_SHAKE"};
inline constexpr Notice<std::vector<std::string>> UI_BULLET_TEXT{"UI_BULLET_TEXT"};

inline constexpr Event<> N_SHAKE_START{"N_SHAKE_START"};
inline constexpr Event<> N_SHAKE_STOP{"N_SHAKE_STOP"};
inline constexpr Event<> N_SHAKE_ONCE{"N_SHAKE_ONCE"};

inline constexpr Event<DropVO*> N_UI_COIN_FLY{"N_UI_COIN_FLY"};
inline constexpr Event<DropVO*> N_UI_RENQI_FLY{"N_UI_RENQI_FLY"};
inline constexpr Event<DropVO*> N_UI_MPG_TICKET_FLY{"N_UI_MPG_TICKET_FLY"};
inline constexpr Event<DropVO*> N_UI_HAPPINESS_FLY{"N_UI_HAPPINESS_FLY"};
inline constexpr Event<DropVO*> N_UI_CAPACITY_FLY{"N_UI_CAPACITY_FLY"};

inline constexpr Event<> N_UI_GIFT_PANEL_AUTO_CLOSE{"N_UI_GIFT_PANEL_AUTO_CLOSE"};
// Whatever is on screen pays what it still owes the player.
inline constexpr Event<> N_UI_SETTLE_UP{"N_UI_SETTLE_UP"};
inline constexpr Event<BVDailyRewardVO*> PROMOTE_DAILY_CLAIM{"PROMOTE_DAILY_CLAIM"};
inline constexpr Notice<> UI_OPEN_IAP_PANEL{"UI_OPEN_IAP_PANEL"};
