#include "panels/shop/UIDailyClaimPanel.h"

#include <algorithm>

#include "core/Lifetime.h"
#include "engine/base/Format.h"
#include "model/BVDailyRewardVO.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"

using namespace stage;

namespace {

constexpr Rect kDayBoxes[] = {{-270, -160, 170, 170}, {-90, -160, 170, 170},  {90, -160, 170, 170},
                              {270, -160, 170, 170},  {-270, -340, 170, 170}, {-90, -340, 170, 170},
                              {180, -340, 350, 170}};

}  // namespace

bool UIDailyClaimPanel::init(const BVDailyRewardVO* reward) {
    if (!UIPanelBase::init(740, 440)) return false;
    for (const Rect& box : kDayBoxes) {
        dayFrames_.push_back(addFrame({.frame = "mainframe_2", .box = box, .anchor = anchor::kCentre}));
    }
    const int days = std::min<int>(reward->getLen(), dayFrames_.size());
    initButtons(days, reward->getTodayIndex());
    initInfo(days, *reward);
    return true;
}

void UIDailyClaimPanel::initButtons(int days, int today) {
    for (int day = 0; day < days; ++day) {
        // The last day of the cycle has the wide button, whichever frame it falls on.
        const bool isLast = day == days - 1;
        const Vec2 centre = isLast ? Vec2{175, 30} : Vec2{85, 30};
        const Size size = isLast ? Size{330, 50} : Size{150, 50};
        BVButton* button = ui::addButton(dayFrames_[day], {BTN_YELLOW, centre, size, "认领"});
        button->clickHandler = [button] { onTouchClaimButton(button); };
        button->setEnabled(day == today);
    }
}

void UIDailyClaimPanel::initInfo(int days, const BVDailyRewardVO& reward) {
    for (int day = 0; day < days; ++day) {
        Node* frame = dayFrames_[day];
        ui::addSprite(frame, {.frame = "icon_cash", .at = {110, 160}, .anchor = anchor::kTopLeft, .scale = 0.8f});
        ui::addLabel(frame, {.text = std::to_string(reward.getAmount(day)),
                             .type = BVLabel::NUMBER_FONT,
                             .box = {frame->size().centre(), {150, 44}},
                             .anchor = anchor::kCentre});
        ui::addLabel(frame,
                     {.key = format("第%d天", day + 1), .size = 25, .box = {15, 155, 150, 30}, .align = HAlign::left})
            ->setOutline({255, 125, 0}, 8);
    }
}

void UIDailyClaimPanel::onTouchClaimButton(BVButton* button) {
    BVGameModel::getInstance()->claimDailyRewards([claimed = Ref<BVButton>(button)](int result) {
        if (result < 1) return UIMain::getInstance()->showAlertBox("claimed failed");
        claimed->setEnabled(false);
        UIMain::getInstance()->showAlertBox("test claimed");
    });
}
