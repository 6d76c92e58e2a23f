/*
 * Puts together the title screen and runs its own panel stack, input and lock. `init` builds the
 * picture first, then the status, menu and panel stack, and starts the login last, because the
 * login's handlers use those nodes. Taps stay disabled until a login has an outcome. `lockLayer_`
 * doubles as the lock's state: lock and unlock set it, and the tap handler ignores taps while it
 * is there.
 */
#include "ui/UICover.h"

#include <vector>

#include "BVResUtil.h"
#include "core/Bridge.h"
#include "core/Lifetime.h"
#include "core/UTLanguage.h"
#include "core/events/AccountEvents.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/widgets/Button.h"
#include "panels/shop/UIPrivicyPolicesPanel.h"
#include "ui/Backdrop.h"
#include "ui/LeaveGame.h"
#include "ui/UIAlert.h"
#include "ui/UIIndicator.h"
#include "ui/UIPanelStack.h"
#include "ui/UITitle.h"

using namespace stage;

namespace {

constexpr int kBackgroundZOrder = -10000;
constexpr int kLockZOrder = 1;
constexpr int kPanelStackZOrder = 100000;
constexpr int kMaskOpacity = 100;
// The dishes bob through the status text's band, and the text fades in and out. A backing that does not blink lies
// between them, so that no dish is ever seen across the text.
constexpr int kContinueBackingZOrder = -1;
constexpr const char* kContinueBackingFrame = "mainframe_1_transparent";
constexpr int kContinueBackingOpacity = 150;
constexpr Size kContinueBackingMargin{36, 6};
// Marks the panels that a tap on the mask leaves open.
constexpr int kSurvivesMaskTag = 1;

// A cluster at either side, and a random scatter along the bottom between them.
std::vector<Vec2> dishPlaces(int width) {
    std::vector<Vec2> places{{50, 320}, {68, 300}, {100, 220}};
    // Columns of two or three dishes stand at random steps. With a width of 720 and steps of, say,
    // 225, they start at 0, 225, 450 and 675; the next, 900, lies past the limit of 820.
    for (int x = 0; x < width + 100; x += randomInt(200, 250)) {
        for (int left = randomInt(2, 3); left > 0; --left) places.push_back({x + randomInt(0, 30), randomInt(30, 150)});
    }
    // Mirrors the left cluster: at a width of 720 these dishes stand at x 670, 652 and 620.
    places.insert(places.end(), {{width - 50, 320}, {width - 68, 300}, {width - 100, 220}});
    return places;
}

}  // namespace

UICover::~UICover() {
    SpriteFrame::unloadSheet("Cover.plist");
}

bool UICover::init() {
    listenToKeys(this, {.pressed = [this](int key) { handleKeyPress(key); }});
    tapListener_ = listenToTouch(this, {.began = [this](Touch&) {
                                     onTapContinue();
                                     return true;
                                 }});
    // `enableSingleTouch` turns taps on once the login has an outcome. Until then this disabled
    // state also keeps the account button off.
    tapListener_->setEnabled(false);
    BVResUtil::initSoundSettings();
    BVResUtil::playBgm("bgm.mp3");

    addChild(makeDriftingBackdrop(), kBackgroundZOrder);
    addDishes();
    addLogo();
    addTitle();
    addContinueLabel();
    initStatusLogo();
    initMenu();
    addPanelStack();
    addCornerText("version: " + Bridge::getVersionCode(), 10);

    listeners_.on(ON_PANEL_LANGUAGE_CHANGED, this, &UICover::onPanelLanguageChanged);
    listeners_.on(N_UICOVER_SHOW_ALERT, this, &UICover::showAlertBox);
    listeners_.on(N_UICOVER_SHOW_PANEL, [this](IStackablePanel* panel) { showPanelOnStack(panel, true); });
    listeners_.on(N_UICOVER_ANNOUNCEMENT, this, &UICover::onAnnouncementEvent);
    // Comes after the panel stack and the labels, because it may push a consent panel at once and
    // its handlers write to the labels.
    startLogin();

    for (const char* name : {"cover/Icon", "no_food_cover_0"}) {
        if (SpriteFrame* frame = SpriteFrame::find(name)) frame->texture()->setFilter(Texture::Filter::nearest);
    }
    return true;
}

void UICover::addDishes() {
    float delay = 0.4f;
    for (const Vec2 place : dishPlaces(static_cast<int>(size().width))) {
        UICuisine* dish = UICuisine::create();
        // The negated height serves as z order, so a dish lower on the screen covers a higher one:
        // y 30 gives -30, which lies over -220. Even that stays behind the backing of the status
        // text at -1.
        addChild(dish, -static_cast<int>(place.y));
        dish->show(delay, place.x, place.y);
        delay += 0.1f;
    }
}

void UICover::addLogo() {
    const Vec2 centre = size().centre();
    const auto settle = [&](float seconds, float scale, float lift) {
        return act::eased(ease::Out{2},
                          act::parallel({act::scaleTo(seconds, scale), act::moveTo(seconds, centre + Vec2{0, lift})}));
    };
    Sprite* logo = ui::addSprite(this, {.frame = "cover/Icon", .at = {centre.x, 0.8 * size().height}, .scale = 0.1f});
    logo->setOpacity(0);
    // The logo grows past its final size to 1.2 in 0.3 seconds and settles to 1 in another 0.2.
    // The announcement is checked after that, when the rest of `init` has long run.
    logo->run(act::sequence({act::parallel({act::fadeIn(0.3f), settle(0.3f, 1.2f, 30)}), settle(0.2f, 1, 50),
                             act::call([this] { checkIfHasAnnouncement(); })}));
}

void UICover::addTitle() {
    // The old title goes first, so that calling this again replaces the title instead of stacking
    // a second one over it.
    removeChild(title_);
    UITitle* title = UITitle::create();
    title->setPosition(size().centre() - Vec2{0, 110});
    // Fits the title to four fifths of the screen: on a width of 1000, a title 1600 wide is scaled
    // to 0.5.
    title->setScale(0.8f * size().width / title->getWidth());
    addChild(title);
    title_ = title;
}

void UICover::addContinueLabel() {
    continueLabel_ = ui::addLabel(
        this, {.key = "自动登陆中", .size = 80, .box = {size().width / 2 - 200, 100, 400, 80}, .bold = true});
    continueLabel_->setOutline(color::kBlack, 4);
    const Rect band = continueLabel_->boundingBox();
    // The margin is added on both sides, so a band of 400 by 80 gets a backing of 472 by 92.
    NineSlice* backing =
        ui::addFrame(this, {.frame = kContinueBackingFrame,
                            .box = {band.centre(), Size{band.width + 2 * kContinueBackingMargin.width,
                                                        band.height + 2 * kContinueBackingMargin.height}},
                            .anchor = anchor::kCentre,
                            .z = kContinueBackingZOrder});
    backing->setOpacity(kContinueBackingOpacity);
    continueLabel_->run(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

Label* UICover::addCornerText(const std::string& text, float drop) {
    Label* label = ui::addLabel(
        this, {.text = text, .size = 28, .box = {20, size().height - drop, 200, 40}, .align = HAlign::left});
    label->setOutline(color::kBlack.withAlpha(160), 1.5f);
    return label;
}

void UICover::addPanelStack() {
    indicator_ = make_auto<UIIndicator>();
    addChild(indicator_);

    panelStack_ = make_auto<UIPanelStack>();
    addChild(panelStack_, kPanelStackZOrder);

    panelStack_->addMask(kMaskOpacity, [this] {
        // The top panel is looked up at the moment of the tap, so one tap removes one panel at
        // most, and a tagged panel on top also shields those beneath it.
        IStackablePanel* top = panelStack_->top();
        if (top && top->tag() != kSurvivesMaskTag) panelStack_->remove(top);
    });
}

void UICover::showPanelOnStack(IStackablePanel* panel, bool closeOnMask) {
    if (!panel) return;
    if (!closeOnMask) panel->setTag(kSurvivesMaskTag);
    panelStack_->push(panel);
}

void UICover::showAlertBox(const std::string& text) {
    auto* alert = make_auto<UIAlert>();
    alert->showAlert(text);
    showPanelOnStack(alert, true);
}

void UICover::showConfirm(const std::string& text, std::function<void(bool)> callback) {
    auto* alert = make_auto<UIAlert>();
    alert->showConfirm(text, std::move(callback));
    showPanelOnStack(alert, true);
}

void UICover::lockUI() {
    // A second lock keeps the existing layer, so locks do not nest and a single unlock lifts them.
    if (lockLayer_) return;
    lockLayer_ = make<ColorLayer>(color::kBlack.withAlpha(128));
    addChild(lockLayer_, kLockZOrder);
    showMenuUnlessLocked();
}

void UICover::unlockUI() {
    // The field is cleared before the menu is refreshed, so that the refresh already sees the
    // screen as unlocked.
    removeChild(std::exchange(lockLayer_, nullptr));
    showMenuUnlessLocked();
}

void UICover::handleKeyPress(int key) {
    // While the indicator shows, the back key does nothing, neither closing a panel nor leaving
    // the game.
    if (key != kKeyBack || indicator_->isShowed()) return;
    if (IStackablePanel* top = panelStack_->top()) {
        // The tag against mask taps does not count here: the back key removes a tagged panel too,
        // unless it is a `UIConsentPanel`.
        if (!dynamic_cast<UIConsentPanel*>(top)) panelStack_->remove(top);
    } else {
        leaveGame(this);
    }
}
