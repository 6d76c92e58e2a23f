/*
 * Lists the servers as buttons, keeps measuring their delay while the panel is open, and moves the
 * save to the one the player confirms. The lists servers_ and buttons_ run in parallel, while
 * latencies_ is keyed by the server's index. showServerList redraws the captions from all three,
 * after each measurement and after a move. The move itself runs in free functions, so it can
 * finish even if the panel is gone.
 */
#include "panels/shop/UISaveMigrationPanel.h"

#include <algorithm>
#include <cmath>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "engine/base/Format.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr const char* kSpeedTestKey = "SpeedTestDelay";
constexpr float kSpeedTestPause = 3;

constexpr unsigned kFastTicks = 50;
constexpr unsigned kSlowTicks = 200;
constexpr Color kFast{97, 175, 10};
constexpr Color kSlow{208, 46, 11};

BVNetworkService& service() {
    return *BVNetworkService::getInstance();
}

std::string regionName(const ServerInfoWithName& server) {
    return tr(stage::format("%s_key", server.region));
}

void endMigration(const MetaResponse& response) {
    UIMain* hud = UIMain::getInstance();
    hud->hideIndicator();
    if (!response.ok) hud->showAlertBox(tr("迁移存档失败提示") + "(" + response.key + ")");
}

// The order matters: the login server changes only after the save has arrived there, and the login
// comes last, on the new server. If the move fails, the old server stays in use. The indicator
// stays up across both requests until endMigration hides it.
void migrateTo(const ServerInfoWithName& server, const std::function<void()>& onMoved) {
    UIMain::getInstance()->showIndicator();
    service().migrateSave(server.index, [=](const MetaResponse& response) {
        if (!response.ok) return endMigration(response);
        service().changeLoginServer(server);
        onMoved();
        service().logIn(login::account(), login::password(), endMigration);
    });
}

}  // namespace

bool UISaveMigrationPanel::init() {
    UIPanelBase::init(680, 402);
    setTitle("存档迁移按钮");
    addFrame({.box = {0, -183, 640, 200}, .anchor = anchor::kTop});
    addLabel({.key = "数据迁移提示", .size = 24, .box = {0, -70, 600, 120}, .anchor = anchor::kTop});

    servers_ = service().getServerListFromCenter();
    if (servers_.empty()) {
        addLabel({.key = "获取服务器列表失败提醒", .size = 24, .box = {0, -220, 580, 120}, .anchor = anchor::kTop});
    }
    addServerButtons();
    showServerList();
    doSpeedTest();
    return true;
}

void UISaveMigrationPanel::addServerButtons() {
    constexpr int kColumns = 3;
    for (int place = 0; const ServerInfoWithName& server : servers_) {
        // Three to a row: place 4 is column 1, row 1, which gives x = -210 + 210 = 0 and y = -240
        // - 90 = -330.
        const Vec2 centre{-210 + 210 * (place % kColumns), -240 - 90 * (place / kColumns)};
        buttons_.push_back(
            addButton({.centre = centre, .size = {200, 80}}, [this, server] { onClickServerButton(server); }));
        ++place;
    }
    // The original size is kept as the base for evenCaptions; with no servers there is no button
    // to ask.
    if (!buttons_.empty()) captionSize_ = buttons_.front()->getLabel()->fontSize();
}

void UISaveMigrationPanel::showServerList() {
    for (std::size_t place = 0; const ServerInfoWithName& server : servers_) {
        BVButton* button = buttons_[place++];
        const bool isCurrent = serverInfo{server.address, server.port} == service().getCurrentLogInServer();
        button->setEnabled(!isCurrent);
        // Until a server has been measured, its button shows the region's name alone.
        if (!latencies_.contains(server.index)) {
            button->setString(regionName(server));
            continue;
        }
        const unsigned ticks = latencies_.at(server.index);
        button->setString(regionName(server) + "\n(" + tr("%dms", ticks) + ")");
        // 50 ticks or fewer count as fast and 200 or more as slow; values between, and the
        // disabled button of the current server, get no tint here.
        if (!isCurrent && ticks <= kFastTicks) button->setFntColor(kFast);
        if (!isCurrent && ticks >= kSlowTicks) button->setFntColor(kSlow);
    }
    evenCaptions();
}

// Gives all captions the size of the tightest one. Each is first reset to the original size, since
// measuring one already reduced would give a wrong scale. With a size of 30 and scales of 1 and
// 0.75, all become floor(22.5) = 22.
void UISaveMigrationPanel::evenCaptions() {
    float scale = 1;
    for (BVButton* button : buttons_) {
        Label* caption = button->getLabel();
        caption->setFontSize(captionSize_);
        scale = std::min(scale, caption->fit().scale);
    }
    for (BVButton* button : buttons_) button->getLabel()->setFontSize(std::floor(captionSize_ * scale));
}

void UISaveMigrationPanel::doSpeedTest() {
    const auto onMeasured = [this](const std::map<int, unsigned>& latencies) {
        if (isRemoving) return;
        // Each answer books the next test 3 s later, so tests do not overlap. This comes before
        // the check for a parent, or a dropped result would end the chain.
        scheduleOnce(kSpeedTestKey, kSpeedTestPause, [this] { doSpeedTest(); });
        // An answer before the panel is on screen is only the half-done run of one that was open a moment ago.
        if (!parent()) return;
        latencies_ = latencies;
        showServerList();
    };
    // An answer may arrive after the panel is destroyed; whileAlive keeps it from touching a dead
    // object.
    service().runSpeedTesting(servers_, whileAlive(this, onMeasured));
}

void UISaveMigrationPanel::onRemoveFromStack() {
    // Cancels a test already booked; for one still running, the isRemoving check stops the next
    // booking.
    unschedule(kSpeedTestKey);
}

void UISaveMigrationPanel::onClickServerButton(const ServerInfoWithName& server) {
    // The question and the move can outlast the panel, so the redraw is wrapped while the server
    // is captured by value.
    const auto onMoved = whileAlive(this, &UISaveMigrationPanel::showServerList);
    UIMain::getInstance()->showConfirm(tr("迁移存档二次确认", regionName(server)), [=](bool confirmed) {
        if (confirmed) migrateTo(server, onMoved);
    });
}
