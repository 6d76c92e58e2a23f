/*
 * Presents a medical cart that is not built yet, with its name, picture, description and price.
 * init does all the drawing after initForCart has bound the cart, and a tap asks the model to
 * build it. The panel does not close on the tap but when the model reports that building has
 * started.
 */
#include "panels/restaurant/UIMedicalCartBuildPanel.h"

#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "core/events/CustomerEvents.h"
#include "features/BVNewbeGuide.h"
#include "model/BVGameModel.h"
#include "ui/UIHints.h"

using namespace stage;

namespace {

// True only between two tutorial steps, with hospital2 done and hospital3 still open. init uses it
// to show the hand and onSetupClick to complete the step.
bool tutorialAsksForBuild() {
    const BVNewbeGuide* guide = BVNewbeGuide::getInstance();
    return guide->isGuided("hospital2") && guide->shouldGuide("hospital3");
}

}  // namespace

bool UIMedicalCartBuildPanel::init(BVMedicalCartVO* cart) {
    initForCart(cart, {365, 554}, "建造按钮");
    addFrame({.box = {-159, -81, 321, 447}});
    addHeading(nameOf(*cart->detail), 2);
    addPicture(*cart->detail, {2, -140}, 0.9f);
    // The text is picked by the cart's kind, so kind 2 reads medical_cart_exp2; a new kind needs a
    // text under such a key.
    addLabel({.text = tr(format("medical_cart_exp%d", kindOf(cart->id))),
              .size = 25,
              .box = {2, -366, 305, 70},
              .anchor = anchor::kTop,
              .color = palette::kAccent,
              .bold = true})
        ->setOutline(color::kBlack, kAccentOutline);

    BVButton* build =
        addButton({.type = BTN_YELLOW_CASH, .centre = {2, -482}, .size = {313, 85}, .caption = "建造按钮"},
                  [this] { onSetupClick(); });
    build->setVal(cart->detail->buildPrice);
    if (tutorialAsksForBuild()) UIHandHelper::castTo(build);

    closeOn(N_MODEL_START_BUILDING_MEDICAL_CART);
    return true;
}

void UIMedicalCartBuildPanel::onSetupClick() {
    // Asked again at the tap, so a build outside the tutorial leaves the step untouched.
    if (tutorialAsksForBuild()) BVNewbeGuide::getInstance()->setGuided("hospital3");
    BVGameModel::getInstance()->buildMedicalCart(cart_);
}
