// Asks who the player is, has an unknown player verify, and keeps the play-time check running. As with the law's own
// notices, the texts are shown in Chinese whatever the game's language.
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scheduler.h"
#include "features/BVRealNameHelper.h"
#include "features/FeatureSupport.h"
#include "model/BVGameModel.h"
#include "net/MetaResponse.h"
#include "panels/shop/UIIdVerifyPanel.h"
#include "panels/shop/UIIdVerifyPanelNoInput.h"
#include "ui/UIMain.h"
#include "world/BVSceneMediator.h"

namespace {

constexpr const char* kPlayTimeChecker = "checkIfHitPlayTimeLimit";
constexpr int kQueryRetries = 5;
// A player who has only just come in is not met with a form.
constexpr int kUndisturbedSeconds = 50;

std::string verificationAlert(const MetaResponse& result) {
    switch (result.code) {
        case BVRealNameHelper::kNameNotChinese: return "请输入中文姓名";
        case BVRealNameHelper::kBadIdNumber: return "您输入的身份证号不合法, 请重新输入";
        case BVRealNameHelper::kAnswerDelayed: return "实名制信息查询存在延迟, 系统会自动重试, 请耐心等待";
        default: return result.message;
    }
}

}  // namespace

void BVSceneMediator::startPlayTimeLimitChecker() {
    stopPlayTimeLimitChecker();
    stage::scheduler().every(this, kPlayTimeChecker, 1, [this] { model_->checkIfHitPlayTimeLimit(); });
}

void BVSceneMediator::stopPlayTimeLimitChecker() {
    stage::scheduler().cancel(this, kPlayTimeChecker);
}

void BVSceneMediator::checkRealName() {
    startPlayTimeLimitChecker();
    if (Bridge::needDoIdVerify()) {
        BVRealNameHelper::queryBirthday(std::bind_front(&BVSceneMediator::onBirthdayQueried, this));
    }
}

void BVSceneMediator::onBirthdayQueried(const MetaResponse& result, std::int64_t birthday) {
    if (result.ok) {
        stage::settings().set("ID_HASH", 0);
        // Somebody who came to the game verified has not earned the gift.
        if (model_->isNotRealNamedInBegining()) releaseRealNameIdentifyGift();
        return storeBirthday(birthday);
    }
    switch (result.code) {
        case BVRealNameHelper::kTryAgain: return retryBirthdayQuery();
        case BVRealNameHelper::kNotVerified: model_->setNotRealNamed(); return markNotRealName();
        case BVRealNameHelper::kAnswerDelayed: return markNotRealName();
        default: UIMain::getInstance()->showAlertBox(BVRealNameHelper::kNoConnectionNotice);
    }
}

void BVSceneMediator::retryBirthdayQuery() {
    if (realNameQueryRetries_++ < kQueryRetries) return checkRealName();
    realNameQueryRetries_ = 0;
    UIMain::getInstance()->showAlertBox("实名认证信息查询失败, 请在检查设备网络并重启游戏或联络客服人员寻求支持");
}

void BVSceneMediator::markNotRealName() {
    if (model_->getPlayTime() > kUndisturbedSeconds) return showRealNameVerifyPanel();
    UIMain::getInstance()->setRealNameBtnShow(true);
}

void BVSceneMediator::showRealNameVerifyPanel() {
    const bool hideScene = model_->ifHit15DaysRistriction();
    UIPanelBase* panel = nullptr;
    if (Bridge::sdkOfferedIdPanel()) {
        panel = make_auto<UIIdVerifyPanelNoInput>([this] { idInputCallback("", ""); }, hideScene);
    } else {
        panel = make_auto<UIIdVerifyPanel>(std::bind_front(&BVSceneMediator::idInputCallback, this), hideScene);
    }
    if (panel) UIMain::getInstance()->showPanelOnStack(panel);
}

void BVSceneMediator::idInputCallback(const std::string& name, const std::string& idNumber) {
    if (!name.empty() && !idNumber.empty()) {
        BVRealNameHelper::pendingRealName = name;
        BVRealNameHelper::pendingIdNumber = idNumber;
    }
    UIMain::getInstance()->showIndicator();
    BVRealNameHelper::realNameIdentify(std::bind_front(&BVSceneMediator::onRealNameVerified, this));
}

void BVSceneMediator::onRealNameVerified(const MetaResponse& result, std::int64_t birthday) {
    UIMain* hud = UIMain::getInstance();
    hud->hideIndicator();
    if (!result.ok) return hud->showAlertBox(verificationAlert(result));

    storeBirthday(birthday);
    releaseRealNameIdentifyGift();
    hud->popAllPanels();
    startPlayTimeLimitChecker();
}

void BVSceneMediator::storeBirthday(std::int64_t birthday) {
    model_->setSaveRealNameBirthDay(birthday);
    model_->uploadAutomatically();
}

void BVSceneMediator::releaseRealNameIdentifyGift() {
    if (model_->isReleasedRealNameReward()) return;
    UTSaveGame::Transaction transaction(*model_);
    model_->releasedRealNameReward();
    giveCash(UIRealNamePanel::kGiftCash);
    giveRenqi(UIRealNamePanel::kGiftRenqi);
    model_->saveDayTime();
    transaction.commit();
}
