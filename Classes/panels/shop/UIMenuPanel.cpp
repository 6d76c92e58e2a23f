/*
 * Builds the settings panel and connects its keys to free functions that keep no state of their
 * own: the panel reads what it shows from the resource helper, the game model and the network
 * service. A cloud save takes up to two server answers, first a look for an existing record and
 * then, perhaps after a confirmation, the upload itself. The busy indicator goes up before each of
 * these requests and comes down first thing in its answer.
 */
#include "panels/shop/UIMenuPanel.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/widgets/Button.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UISaveMigrationPanel.h"
#include "ui/LeaveGame.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

UIMain* hud() {
    return UIMain::getInstance();
}

void onSfxClick() {
    BVResUtil::setSfxOn(!BVResUtil::isSfxOn());
}

void onBgmClick() {
    BVResUtil::setBgmOn(!BVResUtil::isBgmOn());
}

void onExitGame() {
    leaveGame(hud());
}

void onClickLogin() {
    hud()->showAlertBox(login::kNotLoggedInNotice);
}

void onSaveMigrate() {
    hud()->showPanelOnStack(make_auto<UISaveMigrationPanel>());
}

void runUpload() {
    hud()->showIndicator();
    login::logEvent("zenvoro_cloud_save_start");
    BVGameModel::getInstance()->uploadData([](const MetaResponse& response) {
        hud()->hideIndicator();
        login::logEvent(response.ok ? "zenvoro_cloud_save_success" : "zenvoro_cloud_save_failed");
        hud()->showAlertBox(response.ok ? tr("上传数据成功") : response.message);
    });
}

// The record "none" means there is nothing to overwrite, so the upload starts at once; other text
// leads to the question first. A failed check ends with the server's message and uploads nothing.
void onCloudRecord(const std::string& record, std::int64_t /*saveTime*/, const MetaResponse& response) {
    hud()->hideIndicator();
    if (!response.ok) return hud()->showAlertBox(response.message);
    if (record == "none") return runUpload();
    hud()->showConfirm(tr("覆盖数据警告"), [](bool confirmed) {
        if (confirmed) runUpload();
    });
}

void onCloudSaveClick() {
    if (!BVGameModel::isUserOnLine()) return onClickLogin();
    hud()->showIndicator();
    BVNetworkService::getInstance()->checkIfServerContainsRecord(onCloudRecord);
}

}  // namespace

bool UIMenuPanel::init() {
    UIPanelBase::init(640, 507);
    setTitle("设置界面标题");
    showCloudSaveButton();
    addSwitch("music", {0, -90}, anchor::kTop, BVResUtil::isBgmOn, onBgmClick);
    addSwitch("sound", {290, -90}, anchor::kTopRight, BVResUtil::isSfxOn, onSfxClick);
    showAccountInfo();
    return true;
}

Button* UIMenuPanel::addKey(Vec2 at, Vec2 anchor) {
    auto* key = ui::hang(this, make<Button>(), at);
    key->setAnchor(anchor);
    key->setScale(2);
    return key;
}

void UIMenuPanel::showCloudSaveButton() {
    Button* key = addKey({-290, -90}, anchor::kTopLeft);
    key->setFrames("cloud_upload_cl", "cloud_upload_pressed_cl");
    key->setOnClick(onCloudSaveClick);
}

// The frames are given as idle, then pressed: a "music" switch that is on shows "music" and, while
// held, "music_off", and the other way round when off. The handlers capture by value because they
// run long after this call has returned.
void UIMenuPanel::addSwitch(const std::string& frame, Vec2 at, Vec2 anchor, bool (*isOn)(), void (*toggle)()) {
    Button* key = addKey(at, anchor);
    const auto showState = [=, off = frame + "_off"] {
        isOn() ? key->setFrames(frame, off) : key->setFrames(off, frame);
    };
    showState();
    key->setOnClick([=] {
        toggle();
        BVResUtil::playSfx("btn.wav");
        // Asks isOn again instead of flipping a local flag, so the key shows the setting as it
        // really stands.
        showState();
    });
}

void UIMenuPanel::showAccountInfo() {
    addFrame({.frame = "line0", .box = {-290, -280, 580, 2}});
    addFrame({.frame = "line1", .box = {-290, -282, 580, 2}});

    const bool isOffline = BVNetworkService::getInstance()->identifyByDeviceId;
    // The conditional binds more loosely than +, so the account name is joined to the second
    // branch alone and offline mode shows just its own text.
    addLabel({.text = isOffline ? tr("离线模式") : tr("account") + ": " + login::accountForDisplay(),
              .size = 28,
              .box = {-285, -315, 500, 40},
              .align = HAlign::left,
              .anchor = anchor::kLeft});

    const bool loggedIn = BVGameModel::isUserOnLine();
    // The login state is read once here, so caption and handler match each other for as long as
    // the panel is open.
    addButton({.centre = {-100, -415}, .size = {380, 120}, .caption = loggedIn ? "存档迁移按钮" : "登陆"},
              loggedIn ? onSaveMigrate : onClickLogin);
    addButton({.type = BTN_RED, .centre = {195, -415}, .size = {190, 120}, .caption = "退出游戏按钮"}, onExitGame);
}
