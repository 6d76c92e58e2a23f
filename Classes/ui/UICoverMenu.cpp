// What the cover offers beside the way in: the slide-out menu with language and cloud download, and the announcement.
#include <algorithm>
#include <cmath>

#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "model/BVGameModel.h"
#include "model/Login.h"
#include "net/BVNetworkService.h"
#include "panels/shop/UISelectLanguage.h"
#include "ui/UICover.h"

using namespace stage;

namespace {

constexpr float kMenuScale = 1.2f;
constexpr float kMenuMargin = 3;
constexpr float kSlideSeconds = 0.3f;

constexpr Color kAnnouncementInk{114, 90, 146};
constexpr float kAnnouncementHeight = 300;

// The button comes back already parented, anchored and scaled. The scale has to be set here
// because initMenu lays out the column from the settings button's bounding box, which includes it.
Button* addMenuButton(Node* parent, const char* normal, const char* pressed, Vec2 position, Vec2 anchor,
                      std::function<void()> onClick) {
    Button* button = BTN(normal, position, std::move(onClick), parent);
    button->setFrames(normal, pressed);
    button->setAnchor(anchor);
    button->setScale(kMenuScale);
    return button;
}

}  // namespace

// Drops the earlier button and column before building new ones, so a repeat call leaves one set,
// closed again whatever its state was.
void UICover::initMenu() {
    menuOpen_ = false;
    removeChild(settingsButton_);
    removeChild(menuNode_);

    // The corner and the column's pitch are whole points; the column's edge follows the screen's own.
    settingsButton_ =
        addMenuButton(this, "option", "option_pressed", {std::trunc(size().width - kMenuMargin), kMenuMargin},
                      anchor::kBottomRight, [this] { onClickSettingButton(); });
    // One scaled button plus a margin below and above it. A button 60.5 high gives a gap of 66.5
    // and a step of 66, so the column's entries stand at 0, 66 and 132 above the group's origin.
    const float gap = settingsButton_->boundingBox().height + 2 * kMenuMargin;
    const float step = std::trunc(gap);
    // The group's origin lies on the right edge and its buttons are anchored by their left side,
    // so the closed column is just out of view.
    menuNode_ = ui::addGroup(this, {size().width, gap});
    languageButton_ = addMenuButton(menuNode_, "language", "language_pressed", {}, anchor::kBottomLeft,
                                    [this] { onLanguageClick(); });
    cloudButton_ = addMenuButton(menuNode_, "cloud_download_cl", "cloud_download_pressed_cl", {0, step},
                                 anchor::kBottomLeft, [this] { onZenvoroCloudLoadClick(); });
    addAccountButton({0, 2 * step});
    showMenuUnlessLocked();
}

// Changes visibility alone. The column's place and menuOpen_ stay as they are, so the menu returns
// in the state it was hidden in.
void UICover::showMenuUnlessLocked() {
    settingsButton_->setVisible(!lockLayer_);
    menuNode_->setVisible(!lockLayer_);
}

void UICover::onClickSettingButton() {
    // A tap in mid-slide is dropped: the slide is relative, so it has to start from one of the two
    // resting places to end on the other.
    const bool menuMoving = menuNode_->hasActions();
    if (menuMoving) return;
    // Brings the column's left edge in line with the settings button's. A button 80 wide gives 83,
    // the same distance its own left edge has from the screen's right side.
    const float distance = kMenuMargin + settingsButton_->boundingBox().width;
    menuNode_->run(act::moveBy(kSlideSeconds, {menuOpen_ ? distance : -distance, 0}));
    menuOpen_ = !menuOpen_;
}

void UICover::onLanguageClick() {
    showPanelOnStack(make_auto<UISelectLanguage>(), true);
}

void UICover::onPanelLanguageChanged() {
    // Made anew, so that a picture of the new language takes effect.
    Node* column = languageButton_->parent();
    // Place, anchor and scale are read before the removal, since the old button may not outlive
    // it.
    const Vec2 place = languageButton_->position();
    const Vec2 pivot = languageButton_->anchor();
    const float scale = languageButton_->scaleX();
    languageButton_->removeFromParent();
    languageButton_ = BTN(
        "language", place, [this] { onLanguageClick(); }, column);
    languageButton_->setFrames("language", "language_pressed");
    languageButton_->setAnchor(pivot);
    languageButton_->setScale(scale);

    continueLabel_->setText(tr("点击继续"));
    addTitle();
    changeLogoStatus(online_);
}

// First step of the cloud download: ask for the record's time, let onCloudRecord put the question
// to the player, then fetch in downloadCloudSave. Without an account it ends here, before the lock
// is taken.
void UICover::onZenvoroCloudLoadClick() {
    if (BVGameModel::loggedInAccount().empty()) return showAlertBox(login::kNotLoggedInNotice);
    lockUI();
    BVNetworkService::getInstance()->checkIfServerContainsRecord(whileAlive(
        this, [this](const std::string& recordTime, std::int64_t, const MetaResponse&) { onCloudRecord(recordTime); }));
}

void UICover::onCloudRecord(const std::string& recordTime) {
    // Unlocking comes before the branches, so the lock taken for the query is released whatever
    // the answer was.
    unlockUI();
    if (recordTime.empty()) return showAlertBox("操作失败-未登陆");
    if (recordTime == "none") return showAlertBox(tr("找不到存档"));
    // From here recordTime is a real time to show. The screen is unlocked while the question is
    // open, and a refusal changes nothing.
    showConfirm(tr("下载存档确认", recordTime), [this](bool confirmed) {
        if (confirmed) downloadCloudSave();
    });
}

void UICover::downloadCloudSave() {
    // The login is fetching the same save. A second request would get no answer, and the lock would stay for ever.
    if (BVGameModel::getInstance()->isDownloading()) return;
    // Locked only after the early return above, as that path has no reply to unlock it. The reply
    // unlocks on success and on failure alike.
    lockUI();
    BVGameModel::getInstance()->downloadData(whileAlive(this, [this](const MetaResponse& response) {
        unlockUI();
        showAlertBox(response.ok ? tr("下载数据成功") : response.message);
    }));
}

void UICover::checkIfHasAnnouncement() {
    // The callback captures nothing of the cover, so it needs no whileAlive guard. The text
    // travels on as an event, and an empty one is not sent.
    BVNetworkService::getInstance()->checkAnnouncement(UTLanguage::getLangCode(),
                                                       [](const MetaResponse&, const std::string& text) {
                                                           if (!text.empty()) emit(N_UICOVER_ANNOUNCEMENT, text);
                                                       });
}

void UICover::onAnnouncementEvent(const std::string& text) {
    // The bubble hangs from the logo, but no lower than it takes to leave the account's name readable above it.
    constexpr float kBubbleHeight = 250;
    const float highest = accountLabel_->boundingBox().y - kMenuMargin;
    Vec2 tip = size().centre() + Vec2{-150, 140};
    // The tip is the middle of the bubble's right side, so the top lies 125 above it. With the
    // name's lower edge at 400, highest is 397 and tip.y at most 272.
    tip.y = std::min(tip.y, highest - kBubbleHeight / 2);
    // The right side is 150 left of the centre, so this width keeps the left side 45 from the
    // cover's edge on a screen of any width.
    const float width = size().width / 2 - 195;
    ui::addFrame(this, {.frame = "frame_dialogue", .box = {tip, Size{width, kBubbleHeight}}, .anchor = anchor::kRight});
    ui::addSprite(this, {.frame = "frame_dialogue_direction", .at = tip - Vec2{0, 30}, .anchor = anchor::kTopLeft});

    auto* view = make<ScrollView>(ScrollView::Direction::vertical, Size{width, 180});
    view->setBounces(true);
    view->setAnchor(anchor::kRight);
    view->setPosition(tip);
    // The window is 180 high over an inner area of 300, which leaves 120 to scroll.
    view->setInnerSize({width, kAnnouncementHeight});
    addChild(view);
    ui::addLabel(view, {.text = text,
                        .size = 24,
                        .box = {5, kAnnouncementHeight, width - 15, kAnnouncementHeight},
                        .vAlign = VAlign::top,
                        .color = kAnnouncementInk});
}
