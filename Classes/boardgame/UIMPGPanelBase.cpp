/*
 * Gives the pop-ups their common life: init dims the screen and slides the panel in, buttons work
 * until leaving_ is set, and onExit slides it out and removes it. An answer goes through
 * leaveAfter, which sets the flag, calls the owner and then starts the slide. Derived panels add
 * their children before calling init, because the fade is passed on to children that already
 * exist.
 */
#include "boardgame/UIMPGPanelBase.h"

#include "engine/actions/Actions.h"
#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"

using namespace stage;

namespace {

constexpr float kSlideSeconds = 0.25f;
// The backdrop is twice the screen's size to allow for this offset: at a height of 640 it reaches
// 640 from its middle, and 320 + 300 = 620 are needed.
constexpr Vec2 kSlide{0, -300};
constexpr float kWidestUsualScreen = 1.78f;
constexpr double kLayoutAspect = 1139.0 / 640;
constexpr Color kTitleOutline{76, 29, 124};

}  // namespace

float UIMPGPanelBase::getPanelScale() {
    // At the layout's own aspect the scale is 2, and at 4:3 it drops to about 1.5. Beyond
    // kWidestUsualScreen the formula turns round and the scale shrinks as the screen widens: an
    // aspect of 2 gives about 2.14.
    const float aspect = visibleSize().width / visibleSize().height;
    return static_cast<float>(2 *
                              (aspect <= kWidestUsualScreen ? aspect / kLayoutAspect : 1.2f / aspect * kLayoutAspect));
}

bool UIMPGPanelBase::init(bool modal) {
    const Vec2 centre = visibleSize().centre();
    setScale(getPanelScale());
    setPosition(centre + kSlide);
    setOpacity(0);

    // Large enough to cover the screen all the way through the slide.
    Sprite* backdrop = board::makeBackdrop({}, visibleSize() * (2 / scale()));
    if (modal) listenToTouch(backdrop, {.began = [](Touch&) { return true; }, .swallows = true});
    // The negative order puts the backdrop behind the children, which were added before it.
    addChild(backdrop, -1);

    run(act::parallel({act::moveTo(kSlideSeconds, centre), act::fadeIn(kSlideSeconds)}));
    // Comes after the backdrop is added, so that it fades with the rest.
    board::fadeTogether(this);
    return true;
}

void UIMPGPanelBase::onExit(float delay) {
    // Set here as well, because a panel may call onExit directly without going through leaveAfter.
    leaving_ = true;
    run(act::sequence(
        {act::delay(delay),
         act::parallel({act::moveTo(kSlideSeconds, visibleSize().centre() + kSlide), act::fadeOut(kSlideSeconds)}),
         act::call([this] { exit(); })}));
}

void UIMPGPanelBase::leaveAfter(const std::function<void()>& answer) {
    // Tests and sets the flag in one step before the answer runs, so an answer that leads back
    // here does nothing.
    if (std::exchange(leaving_, true)) return;
    // The answer may take the panel off the screen.
    const Ref<Node> self = this;
    if (answer) answer();
    onExit(0);
}

void UIMPGPanelBase::addTitle(const std::string& text, float y, float fontSize) {
    Label* title = ui::addLabel(
        this, {.text = text, .size = fontSize, .box = {0, y, 260, 48}, .anchor = anchor::kCentre, .bold = true});
    title->setOutline(kTitleOutline, 4);
    title->setScale(0.5f);
}

Button* UIMPGPanelBase::addButton(const std::string& frame, const std::string& pressedFrame, Vec2 centre,
                                  std::function<void()> onClick) {
    Button* button = Button::fromFrames(frame, pressedFrame);
    button->setPosition(centre);
    button->setOnClick([this, onClick = std::move(onClick)] {
        // Checked at the moment of the click, so buttons go dead during the slide out.
        if (!leaving_) onClick();
    });
    addChild(button);
    return button;
}

Button* UIMPGPanelBase::addKey(const KeyLayout& layout, std::function<void()> onClick) {
    const Size size = layout.box.size();
    Button* key = addButton(layout.frame, layout.frame + std::string("Down"), layout.box.origin(), std::move(onClick));
    key->setNineSlice();
    key->setSize(size);
    // A caption is shown at half scale, so 1.7 times the key's size fills 0.85 of it: a key 90
    // wide gets a box of 153, seen as 76.5.
    board::addCaption(key, {.key = layout.caption,
                            .size = layout.captionSize,
                            .box = {size.centre() + Vec2{0, layout.captionLift}, size * 1.7f},
                            .anchor = anchor::kCentre});
    return key;
}

void UIMPGPanelBase::addCloseButton(Vec2 centre, std::function<void()> onClick) {
    addButton("MPGCloseBtn", "MPGCloseBtnDown", centre, std::move(onClick));
}
