#include "model/Login.h"

#include "core/Analytics.h"
#include "core/Bridge.h"
#include "engine/base/Format.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Settings.h"
#include "model/BVGameModel.h"
#include "net/BVNetworkService.h"

namespace login {
namespace {

using Done = std::function<void(bool)>;

// Holds the account's name before its password, so that the password is never sent for another account.
constexpr const char* kPasswordCredential = "accountPassword";

BVGameModel& model() {
    return *BVGameModel::getInstance();
}

// The server dates a save by its own clock, at the upload. The game's clock falls behind that one while the server is
// out of reach, so play after an upload can seem older than it: the stamp inside the file has the last word.
void download(const Done& done) {
    if (model().isDownloading()) return done(false);
    model().downloadData([done](const MetaResponse& response) { done(response.ok); }, BVGameModel::Restore::IfNewer);
}

void resumeAccount(const std::string& account, bool inCloud, std::int64_t saveTime, const Done& done) {
    if (!model().changeToUserDir(account)) return done(false);
    if (inCloud && model().getRealTimeStampWithLoading() < saveTime) return download(done);
    done(true);
}

// The shared save is copied only once the server has said that it holds none. A copy made earlier, and left behind by a
// failure or a crash, would pass for the newer save at the next login and be uploaded over the real one.
void startAccount(const std::string& account, bool inCloud, const Done& done) {
    const auto finish = [account, done](bool opened) {
        if (!opened) model().deleteUserDirIfExist(account);
        done(opened);
    };
    model().createUserDirIfNotExist(account);
    if (!inCloud) return finish(model().copyFileToUser(account));
    model().changeToUserDir(account) ? download(finish) : finish(false);
}

}  // namespace

std::string account() {
    return stage::settings().getString(kAccountSetting);
}

std::string accountForDisplay() {
    constexpr std::size_t kChannelSuffix = 4;
    std::string name = account();
    if (Bridge::getPlatformName() == "oppo" && name.size() >= kChannelSuffix) name.resize(name.size() - kChannelSuffix);
    return name;
}

std::string password() {
    const std::string owner = account() + '\n';
    const std::string entry = stage::credentials::get(kPasswordCredential);
    return entry.starts_with(owner) ? entry.substr(owner.size()) : "";
}

void remember(const std::string& account, const std::string& password) {
    stage::settings().set(kAccountSetting, account);
    stage::credentials::set(kPasswordCredential, account + '\n' + password);
}

void setStatus(bool loggedIn) {
    stage::settings().set(stage::format("%s_login_status", account()), loggedIn);
}

void openSave(const std::string& account, Done done) {
    BVNetworkService::getInstance()->checkIfServerContainsRecord(
        [account, done = std::move(done)](const std::string& record, std::int64_t saveTime, const MetaResponse&) {
            if (record.empty()) return done(false);
            const bool inCloud = record != "none";
            if (BVGameModel::hasUserSave(account)) return resumeAccount(account, inCloud, saveTime, done);
            startAccount(account, inCloud, done);
        });
}

void logEvent(const std::string& name) {
    Analytics::LogEvent(name);
    Bridge::logEvent(name);
}

}  // namespace login
