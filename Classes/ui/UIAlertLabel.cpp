#include "ui/UIAlertLabel.h"

#include "core/Palette.h"
#include "engine/actions/Actions.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "ui/BVLabel.h"
#include "ui/Layout.h"

using namespace stage;

namespace {

constexpr float kSpacing = 25;
// A toast passes over panels' titles and names. The slim, see-through backing hugging its text lets it read over any
// panel, while the rest of the panel, and dimly what lies under the text, still shows.
constexpr const char* kBackingFrame = "mainframe_1_transparent";
constexpr std::uint8_t kBackingOpacity = 120;
constexpr Size kBackingMargin{24, 6};

float toastOffsetY = 0;

}  // namespace

bool UIAlertLabel::init() {
    const Size screen = visibleSize();
    const Vec2 end{screen.width / 2, screen.height - 180 + kSpacing + toastOffsetY};
    setPosition({end.x, screen.height * 0.7 + toastOffsetY});
    toastOffsetY -= kSpacing;

    toastLabel_ = BVLabel::create(30, 0, 0, this, "");
    toastLabel_->setBold();
    toastLabel_->setOutline(palette::kAlert, 2);
    toastLabel_->setDimensions({screen.width, 0});
    toastLabel_->setHAlign(HAlign::centre);
    backing_ = ui::addFrame(this, {.frame = kBackingFrame, .anchor = anchor::kCentre, .z = -1});
    backing_->setOpacity(kBackingOpacity);
    backing_->setVisible(false);

    setScale(0.1f);
    run(act::sequence(
        {act::eased(ease::backOut, act::scaleTo(0.3f, 1)), act::moveTo(3.5f, end), act::call([this] { closeMe(); })}));
    return true;
}

void UIAlertLabel::showAlert(const std::string& text) {
    toastLabel_->setText(text);
    const Rect covered = toastLabel_->toParentTransform().apply(toastLabel_->textBounds());
    backing_->setVisible(!text.empty());
    backing_->setSize({covered.width + 2 * kBackingMargin.width, covered.height + 2 * kBackingMargin.height});
    backing_->setPosition(covered.centre());
}

void UIAlertLabel::closeMe() {
    toastOffsetY += kSpacing;
    removeFromParent();
}
