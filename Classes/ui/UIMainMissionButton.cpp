/*
 * Keeps one task button on the main screen and swaps its look between a still picture and an
 * animation. Each swap goes through replaceMissionButton, which hooks up the click and works out
 * the visibility again, so a button made while the restaurant rises stays hidden until the rise
 * ends. The raise handlers use the button without a null check, so one has to be added before they
 * run.
 */
#include <cmath>

#include "BVResUtil.h"
#include "core/Lifetime.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "model/BVGameModel.h"
#include "panels/shop/UITaskDetailPanel.h"
#include "ui/Layout.h"
#include "ui/UIMain.h"
#include "ui/UITop.h"

using namespace stage;

namespace {

constexpr float kBelowTop = 52;
constexpr int kReviewLevel = 3;

}  // namespace

void UIMain::addMissionButton() {
    replaceMissionButton(Button::fromFrames("notaskup", "notaskdown", "notaskdown"));
}

void UIMain::replaceMissionButton(Button* button) {
    if (missionButton_) missionButton_->removeFromParent();
    // The y is cut to a whole number: a height of 640.5 gives 588, not 588.5.
    missionButton_ = ui::hang(this, button, {1, std::trunc(visibleSize().height - kBelowTop)});
    missionButton_->setOnClick([this] { onMissionButtonClick(); });
    refreshMissionButton();
}

void UIMain::refreshMissionButton() {
    missionButton_->setVisible(topBar_->isVisible() && !restaurantRising_);
}

void UIMain::onMissionButtonClick() {
    showPanelOnStack(make_auto<UITaskDetailPanel>());
    addMissionButton();
}

void UIMain::onNewTaskArragement() {
    Button* button = Button::fromFrames("empty");
    Sprite* picture = ui::addSprite(button, {.frame = "task_up_0", .anchor = anchor::kBottomLeft, .z = -1});
    picture->run(act::forever(act::animate(BVResUtil::getTaskBtnAnimation())));
    // The click belongs to the button, so it takes the size of the picture inside it.
    button->setSize(picture->size());
    replaceMissionButton(button);
}

void UIMain::onTaskFinished() {
    if (!taskPanelOpen) onNewTaskArragement();
}

void UIMain::onRaiseStarted() {
    restaurantRising_ = true;
    refreshMissionButton();
}

void UIMain::onRaiseFinished() {
    restaurantRising_ = false;
    refreshMissionButton();
    BVGameModel* model = BVGameModel::getInstance();
    if (model->level >= kReviewLevel) model->requestAppReviewIfNotDidThisBefore();
}
