// The timers that make the restaurant look alive: boosted lines, small talk, and staff who change seats.
#include <algorithm>

#include "core/BVTimer.h"
#include "core/UTMath.h"
#include "core/events/RestaurantEvents.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scheduler.h"
#include "model/BVGameModel.h"
#include "world/BVScene.h"
#include "world/BVSceneMediator.h"
#include "world/BVTiledMap.h"
#include "world/Staff.h"
#include "world/VWCheckout.h"
#include "world/VWDecoration.h"
#include "world/VWMissionNpc.h"
#include "world/VWNpc.h"
#include "world/VWTVManNpc.h"

using stage::randomInt;
using stage::scheduler;

namespace {

// Keeps the restaurant moving on repeating timers, without any action of the player. A check each
// second asks the model which lines are boosted and passes the answer on to the cashier's bowing
// and the machines' look; both act only on a change, so hearing the same answer again alters
// nothing. Two maps keyed by line hold that state. The other timers advance a shader clock, pick
// someone for a chat bubble and swap two seats.
constexpr float kShaderStep = 0.05f;
constexpr float kShaderPeriod = 20;
constexpr int kShortestStaffSilence = 30;
constexpr int kLongestStaffSilence = 60;
constexpr float kChatInterval = 15;
constexpr float kSeatSwapInterval = 9;

enum ChatRole { kTVManRole = 101, kMissionGiverRole = 201, kCheckoutRole = 301 };

std::string bowKey(int lineX) {
    return stage::format("bowCheckout-%d", lineX);
}

void chat(VWObject* speaker, ChatRole role) {
    if (speaker) speaker->headChat(BVGameModel::getInstance()->pickChatByRole(role));
}

bool isServiceSeat(const VWDecoration* decoration) {
    const std::string& resId = decoration->decorationVO->resId;
    return resId == "automatic-service_back" || resId == "automatic-service_face";
}

}  // namespace

void BVSceneMediator::startBoostServiceChecker() {
    // The event starts the bowing at once, but the check below stops it again if the model does
    // not count the line as boosted.
    listeners_.on(BOOST_CHECKOUT_MOVEMENT, this, &BVSceneMediator::speedUpCheckout);
    scheduler().every(this, "boostServiceChecker", 1, [this] {
        for (int lineX = 0; lineX < model_->getLineCount(); ++lineX) {
            const bool boosted = model_->isAdBoostService(lineX);
            boosted ? keepMoveCheckoutByLineX(lineX) : stopMoveCheckoutByLineX(lineX);
            changeMachineIntoCrazyModelByLineX(boosted, lineX);
        }
    });
}

void BVSceneMediator::keepMoveCheckoutByLineX(int lineX) {
    if (movingCheckouts_.contains(lineX)) return;
    movingCheckouts_[lineX] = true;
    scheduler().every(this, bowKey(lineX), 1, [this, lineX] {
        // Looked up at each bow rather than captured, since the line may have no checkout at that
        // moment.
        if (VWCheckout* checkout = scene_->getCheckout(lineX)) checkout->bow();
    });
}

void BVSceneMediator::stopMoveCheckoutByLineX(int lineX) {
    // The map entry stands for a running timer; erase answers 0 for a line that is not bowing, and
    // nothing is cancelled.
    if (movingCheckouts_.erase(lineX) > 0) scheduler().cancel(this, bowKey(lineX));
}

void BVSceneMediator::lineSpeedUpStatusInit() {
    lineServiceModes_.clear();
    for (int lineX = 0; lineX < model_->getLineCount(); ++lineX) lineServiceModes_[lineX] = false;
}

void BVSceneMediator::changeMachineIntoCrazyModelByLineX(bool crazy, int lineX) {
    // A line missing from the map is entered as false, so its first call with false does nothing
    // and its first with true switches the look.
    if (std::exchange(lineServiceModes_[lineX], crazy) == crazy) return;
    emit(crazy ? N_UI_LINE_START_SPEED_UP_SERVICE : N_UI_LINE_FINISHED_SPEED_UP_SERVICE, lineX);
    scene_->changeMachineIntoCrazyModeByLineX(crazy, lineX);
}

void BVSceneMediator::startRunningGlobalShaderScheduler() {
    scheduler().every(this, "globalShaderScheduler", kShaderStep, [this] {
        shaderTime_ += kShaderStep;
        if (shaderTime_ > kShaderPeriod) {
            stage::log("%f", shaderTime_);
            // Subtracting the period instead of setting zero keeps the overshoot: 20.03 goes on
            // from 0.03.
            shaderTime_ -= kShaderPeriod;
        }
        if (stage::Shader* rainbow = stage::Shader::find("machnieCrazy.fsh")) rainbow->setUniform("time", shaderTime_);
    });
}

void BVSceneMediator::startUpdateNpcDialog() {
    if (std::exchange(npcDialogRunning_, true)) return;
    updateNpcDialog();
}

void BVSceneMediator::updateNpcDialog() {
    if (!npcDialogRunning_) return;
    // Each round books the next one itself, so the pause is drawn anew every time.
    BVTimer::after(randomInt(kShortestStaffSilence, kLongestStaffSilence), "updateNpcDialog", [this] {
        scene_->updateBuffNpcDialog(true, kStaff[randomInt(0, kStaff.size() - 1)].role);
        updateNpcDialog();
    });
}

void BVSceneMediator::scheduleChats() {
    scheduler().cancel(this, "chatOnce");
    scheduler().every(this, "chatOnce", kChatInterval, [this] { chatOnce(); });
}

void BVSceneMediator::chatOnce() {
    const int draw = randomInt(1, 3);
    if (draw == 1) {
        chat(scene_->map()->tvMan, kTVManRole);
    } else if (draw == 2) {
        chat(scene_->map()->missionNpc, kMissionGiverRole);
    } else if (model_->getCustomerNum() > 0) {
        chat(scene_->getCheckout(randomInt(0, model_->getLineCount() - 1)), kCheckoutRole);
    }
}

void BVSceneMediator::scheduleDecoMoves() {
    scheduler().cancel(this, "decoSwitchPosOnce");
    scheduler().every(this, "decoSwitchPosOnce", kSeatSwapInterval, [this] { decoSwitchPosOnce(); });
}

void BVSceneMediator::decoSwitchPosOnce() {
    // A copy, because the filter and the shuffle below would otherwise change the map's own list.
    std::vector<VWDecoration*> seats = scene_->map()->decorations;
    // One hidden decoration of whatever kind calls off this round, which is why the test comes
    // before the filter.
    if (!std::ranges::all_of(seats, &VWDecoration::isVisible)) return;
    std::erase_if(seats, std::not_fn(isServiceSeat));
    if (seats.size() < 2) return;

    // After the shuffle the first two form a random pair of the service seats.
    VECTOR_SHUFFLE(seats);
    VWNpc::swapSeats(seats[0], seats[1]);
}
