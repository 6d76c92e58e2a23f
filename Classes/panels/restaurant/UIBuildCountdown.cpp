#include "panels/restaurant/UIBuildCountdown.h"

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "core/Palette.h"
#include "model/rule.h"
#include "ui/BVProgressBar.h"
#include "ui/UICommonProgressBar.h"

using namespace stage;

namespace {

constexpr float kTextInset = 8;
constexpr float kTextHeight = 30;
constexpr float kTimeWidth = 96;

}  // namespace

bool UIBuildCountdown::init(Node* parent, const BuildCountdownLayout& layout, std::function<void()> onPaidFinish,
                            std::function<void()> onFinish) {
    parent->addChild(this);
    const auto addButton = [&](BVButton::eBVBtnType type, std::string_view caption, std::function<void()> onClick) {
        return ui::addButton(
            this, {.type = type, .centre = layout.buttonCentre, .size = layout.buttonSize, .caption = caption},
            std::move(onClick));
    };
    paidButton_ = addButton(layout.paidType, layout.paidCaption, std::move(onPaidFinish));
    finishButton_ = addButton(layout.finishType, "完成按钮", std::move(onFinish));
    addBar(layout);
    return true;
}

void UIBuildCountdown::addBar(const BuildCountdownLayout& layout) {
    const Rect& bar = layout.bar;
    bar_ = make_auto<BVProgressBar>(bar.origin(), bar.size(), this);

    const float textY = bar.y - (bar.height - kTextHeight) / 2;
    const float timeX = bar.maxX() - kTextInset - kTimeWidth;
    ui::addLabel(this, {.key = layout.caption,
                        .box = {bar.x + kTextInset, textY, timeX - bar.x - 2 * kTextInset, kTextHeight},
                        .align = HAlign::left});
    Label* time = ui::addLabel(
        this, {.box = {timeX, textY, kTimeWidth, kTextHeight}, .align = HAlign::right, .color = palette::kWarning});

    countdown_ = make_auto<UICommonProgressBar>();
    countdown_->showSeconds = layout.showSeconds;
    countdown_->onRatio = [this](float ratio) { showRatio(ratio); };
    countdown_->onText = [time](const std::string& text) { time->setText(text); };
    addChild(countdown_);
}

void UIBuildCountdown::start(int startTime, int duration) {
    countdown_->setProgressData(startTime, startTime + duration);
}

void UIBuildCountdown::restartAfterPaidFinish(int startTime, int duration) {
    const bool hadTimeLeft = countdown_->getLeftTime() > 0;
    start(startTime, duration);
    if (hadTimeLeft && finishButton_->isVisible()) BVResUtil::attachRmbSpentParticle(finishButton_);
}

void UIBuildCountdown::showRatio(float ratio) {
    const bool over = ratio >= 1;
    bar_->setRatio(ratio);
    paidButton_->setVisible(!over);
    finishButton_->setVisible(over);
    if (!over) paidButton_->setVal(rule::requireRenQi4Seconds(countdown_->getLeftTime()));
    if (over && onTimeUp) onTimeUp();
}
