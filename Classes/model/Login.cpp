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
// A file that cannot be used is set aside, and the login goes on with the save on the device, or with what
// `withoutIt` puts there; were it to fail, the player could never play again until the server's file changed.
void download(const Done& done, const std::function<bool()>& withoutIt) {
    if (model().isDownloading()) return done(false);
    model().downloadData(
        [done, withoutIt](const MetaResponse& response) {
            if (response.key != BVGameModel::kCloudFileSetAside) return done(response.ok);
            if (!response.message.empty()) model().showAlert(response.message);
            done(withoutIt());
        },
        BVGameModel::Restore::IfNewer);
}

void resumeAccount(const std::string& account, bool inCloud, std::int64_t saveTime, const Done& done) {
    if (!model().changeToUserDir(account)) return done(false);
    if (inCloud && model().getRealTimeStampWithLoading() < saveTime) return download(done, [] { return true; });
    done(true);
}

// The shared save is copied only once the server has said that it holds none, or a file that cannot be used. A copy
// made earlier, and left behind by a failure or a crash, would pass for the newer save at the next login and be
// uploaded over the real one.
void startAccount(const std::string& account, bool inCloud, const Done& done) {
    const auto finish = [account, done](bool opened) {
        if (!opened) model().deleteUserDirIfExist(account);
        done(opened);
    };
    model().createUserDirIfNotExist(account);
    if (!inCloud) return finish(model().copyFileToUser(account));
    if (!model().changeToUserDir(account)) return finish(false);
    download(finish, [account] { return model().copyFileToUser(account); });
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
