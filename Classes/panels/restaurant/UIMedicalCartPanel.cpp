/*
 * Gives the medical cart panels their common set-up and drawing. A derived panel calls initForCart
 * first, which sizes and titles it and stores the cart as a bare pointer, and then adds headings,
 * pictures and closing notices.
 */
#include "panels/restaurant/UIMedicalCartPanel.h"

#include "BVResUtil.h"
#include "core/Palette.h"
#include "core/UTLanguage.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "model/BVDetailedVOs.h"

using namespace stage;

void UIMedicalCartPanel::initForCart(BVMedicalCartVO* cart, Size size, std::string_view titleKey) {
    UIPanelBase::init(size.width, size.height);
    setTitle(titleKey);
    cart_ = cart;
}

void UIMedicalCartPanel::closeOn(const Notice<int>& notice) {
    addCustomeListener(notice, [this] { closeMe(); });
}

std::string UIMedicalCartPanel::nameOf(const BVMedicalCartDetail& detail) {
    return tr(format("medical_cart_name_%d", detail.id));
}

void UIMedicalCartPanel::addHeading(const std::string& text, float x) {
    addLabel({.text = text, .box = {x, -90, 302, 40}, .anchor = anchor::kTop, .color = palette::kLightGrey});
}

void UIMedicalCartPanel::addPicture(const BVMedicalCartDetail& detail, Vec2 top, float scale) {
    // The sprite opens on the still idle frame and then loops the idle animation. The picture goes
    // by resId, whereas nameOf goes by id, so the two can vary separately.
    addSprite({.frame = BVResUtil::getMedicalCartInitFrameName(detail.resId, "idle"),
               .at = top,
               .anchor = anchor::kTop,
               .scale = scale})
        ->run(act::forever(act::animate(BVResUtil::getMedicalCartAnim(detail.resId, "idle"))));
}
