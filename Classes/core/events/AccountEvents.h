// Events of the road into and out of the game: the cover, the login, the cloud save and the language.
#pragma once

#include "core/events/Payloads.h"

inline constexpr Event<> N_GOTO_GAME{"N_GOTO_GAME"};
inline constexpr Event<> N_EXIT_GAME{"N_EXIT_GAME"};

inline constexpr Event<> AUTO_LOGIN_SUCCESS{"AUTO_LOGIN_SUCCESS"};
inline constexpr Event<> AUTO_LOGIN_FAILED{"AUTO_LOGIN_FAILED"};
inline constexpr Event<> AUTO_LOGIN_FAILED_PASSWORD_WRONG{"AUTO_LOGIN_FAILED_PASSWORD_WRONG"};
inline constexpr Event<> AUTO_LOGIN_FAILED_ACCOUNT_FORBIDDEN{"AUTO_LOGIN_FAILED_ACCOUNT_FORBIDDEN"};
// Whether the upload succeeded.
inline constexpr Notice<bool> AUTO_UPLOAD_SAVED{"AUTO_UPLOAD_SAVED"};

inline constexpr Notice<std::string> N_UICOVER_SHOW_ALERT{"N_UICOVER_SHOW_ALERT"};
inline constexpr Notice<IStackablePanel*> N_UICOVER_SHOW_PANEL{"N_UICOVER_SHOW_PANEL"};
inline constexpr Notice<std::string> N_UICOVER_ANNOUNCEMENT{"N_UICOVER_ANNOUNCEMENT"};

inline constexpr Event<> N_UI_LANGUAGE_CLOSED{"N_UI_LANGUAGE_CLOSED"};
inline constexpr Event<> ON_PANEL_LANGUAGE_CHANGED{"ON_PANEL_LANGUAGE_CHANGED"};

// The time server cannot be reached.
inline constexpr Notice<> N_MODEL_OFFLINE{"N_MODEL_OFFLINE"};
// The seconds that a minor may still play.
inline constexpr Notice<int> N_MODEL_REAL_TIME_UPDATE{"N_MODEL_REAL_TIME_UPDATE"};
