// What the automatic login and the account panels share: the remembered login, and the step that puts an account's
// save in place.
#pragma once

#include <functional>
#include <string>

namespace login {

inline constexpr const char* kAccountSetting = "account";
inline constexpr const char* kNotLoggedInNotice = "您尚未登录账号，无法使用云存档，请检查网络及账号状态并重启游戏";

std::string account();
std::string accountForDisplay();
// Empty for an automatic account, which has none.
std::string password();
// The password goes to the credential store, never to a file of ours.
void remember(const std::string& account, const std::string& password);
void setStatus(bool loggedIn);

// Goes on with the account's save on this device, or with its cloud save where that is newer. An account that has
// neither takes the shared save along. The servers must have accepted the login.
void openSave(const std::string& account, std::function<void(bool opened)> done);

void logEvent(const std::string& name);

}  // namespace login
