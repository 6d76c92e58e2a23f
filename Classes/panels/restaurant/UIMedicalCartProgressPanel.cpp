/*
 * Shows a cart being built and passes both finish callbacks of the countdown to the model, along
 * with the cart that initForCart stored. The handlers do not close the panel themselves; the
 * model's notice that building has finished does.
 */
#include "panels/restaurant/UIMedicalCartProgressPanel.h"

#include "core/Lifetime.h"
#include "core/events/CustomerEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "panels/restaurant/UIBuildCountdown.h"
#include "ui/UIHints.h"
#include "world/UISyncScene.h"

bool UIMedicalCartProgressPanel::init(BVMedicalCartVO* cart) {
    initForCart(cart, {384, 555}, "机器建造中UI");
    addFrame({.box = {-170, -86, 339, 447}});
    addHeading(nameOf(*cart->detail), 2);
    addPicture(*cart->detail, {2, -140}, 0.8f);

    auto* countdown = make_auto<UIBuildCountdown>(
        this, BuildCountdownLayout{}, [this] { onOilFinishClick(); }, [this] { onFinishClick(); });
    const BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    // The hand points at the finish button only between the two guide steps, with hospital4 done
    // and hospital5 due. The handler is set before start, so that it is in place however little
    // time is left.
    if (guide->isGuided("hospital4") && guide->shouldGuide("hospital5")) {
        countdown->onTimeUp = [countdown] { UIHandHelper::castTo(countdown->finishButton()); };
    }
    countdown->start(cart->buildStartTime, cart->detail->buildDuration);

    closeOn(N_MODEL_FINISH_BUILDING_MEDICAL_CART);
    UISyncScene::getInstance()->hideGuideSquare();
    return true;
}

void UIMedicalCartProgressPanel::onOilFinishClick() const {
    BVGameModel::getInstance()->finishBuildingMedicalCartOil(cart_);
}

void UIMedicalCartProgressPanel::onFinishClick() const {
    BVGameModel::getInstance()->finishBuildingMedicalCart(cart_);
}
