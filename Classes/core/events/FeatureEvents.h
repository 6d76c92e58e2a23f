// Events of the tutorial, missions, tasks, turbo, the TV man, purchases and the board game.
#pragma once

#include <unordered_map>

#include "core/events/Payloads.h"

inline constexpr Event<> N_GUIDE_UNLOCKEDLIST{"N_GUIDE_UNLOCKEDLIST"};
// The key of the step that is now done.
inline constexpr UTEventValue<std::string> N_GUIDE_UNLOCKED{"N_GUIDE_UNLOCKED"};

inline constexpr Event<> N_MODEL_MISSION_NEW{"N_MODEL_MISSION_NEW"};
// The reward in renqi.
inline constexpr UTEventValue<int> N_MODEL_MISSION_COMPLETE{"N_MODEL_MISSION_COMPLETE"};

inline constexpr Notice<> N_MODEL_TASK_ADDED{"N_MODEL_TASK_ADDED"};
inline constexpr Notice<> N_MODEL_TASK_FINISHED{"N_MODEL_TASK_FINISHED"};

inline constexpr Event<> N_TURBO_PICKED{"N_TURBO_PICKED"};
inline constexpr Event<> N_TURBO_READY{"N_TURBO_READY"};
inline constexpr Event<> N_TURBO_ACTIVE{"N_TURBO_ACTIVE"};
inline constexpr Event<> N_TURBO_DEACTIVE{"N_TURBO_DEACTIVE"};

inline constexpr Event<> N_TVMAN_RUN{"N_TVMAN_RUN"};
// The reward in renqi.
inline constexpr UTEventValue<int> N_TVMAN_REWARD{"N_TVMAN_REWARD"};

inline constexpr Notice<> N_MODEL_BOUGHT_WELCOME_PACK{"N_MODEL_BOUGHT_WELCOME_PACK"};
// The staff character's name.
inline constexpr UTEventValue<std::string> N_BUFF_NPC_ACTIVE{"N_BUFF_NPC_ACTIVE"};

// What the board game won: amounts by kind.
inline constexpr Notice<std::unordered_map<std::string, int>> N_MPG_GAME_EXIT{"N_MPG_GAME_EXIT"};
