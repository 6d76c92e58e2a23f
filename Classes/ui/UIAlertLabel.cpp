#include "ui/UIAlertLabel.h"

#include "core/Palette.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/BVLabel.h"

using namespace stage;

namespace {

constexpr float kSpacing = 25;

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

    setScale(0.1f);
    run(act::sequence(
        {act::eased(ease::backOut, act::scaleTo(0.3f, 1)), act::moveTo(3.5f, end), act::call([this] { closeMe(); })}));
    return true;
}

void UIAlertLabel::closeMe() {
    toastOffsetY += kSpacing;
    removeFromParent();
}
