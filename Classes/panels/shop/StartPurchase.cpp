/*
 * Decides whether a purchase may go ahead and passes an approved one to Bridge. approvePurchase
 * checks for product info, then whether the payment rules apply at all, and then asks for a
 * verdict on the price. Each refusal puts a message or a question on the screen.
 */
#include "panels/shop/StartPurchase.h"

#include "core/Bridge.h"
#include "core/UTLanguage.h"
#include "features/BVIAPModel.h"
#include "features/BVRealNameHelper.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"
#include "world/BVSceneMediator.h"

namespace {

bool mustCheckPayment() {
    // All four conditions must hold; if one fails, the purchase is approved without a look at its
    // price.
    return Bridge::needDoIdVerify() && !Bridge::sdkOfferedIdPanel() && BVGameModel::isOpeningRealNameLimit() &&
           UTLanguage::isSystemZH();
}

void askToVerify() {
    UIMain::getInstance()->showConfirm(
        "根据国家相关法律规定，您尚未进行实名登记，无法支付，请进行实名认证登记后再进行购买。", [](bool confirmed) {
            if (confirmed) BVSceneMediator::instance->showRealNameVerifyPanel();
        });
}

bool refuse(const std::string& reason) {
    UIMain::getInstance()->showAlertBox(reason);
    return false;
}

}  // namespace

bool approvePurchase(const std::string& productId) {
    if (!BVIAPModel::getInstance()->hasProductInfo()) return refuse(tr("IAP无法获取"));
    if (!mustCheckPayment()) return true;

    switch (BVRealNameHelper::askForPayment(BVGameModel::getIapInfoByName(productId).price)) {
        // The refusal does not wait for the player's answer. Confirming only opens the
        // verification, so the purchase has to be started again afterwards.
        case BVGameModel::kPaymentNeedsRealName: askToVerify(); return false;
        case BVGameModel::kPaymentTooYoung:
            return refuse(
                "根据我国相关法律规定，年龄小于8岁的未成年人不允许在网络游戏中消费。请注意理性消费，享受健康生活。");
        case BVGameModel::kPaymentOverSingleLimit:
            return refuse("您已达到单笔金额充值上限，请选购价格更低的商品进行购买。请注意理性消费，享受健康生活。");
        case BVGameModel::kPaymentOverMonthlyLimit:
            return refuse(
                "该月您已达到相关法律规定的消费上限，如需继续消费消费请等待下月。请注意理性消费，享受健康生活。");
        default: return true;
    }
}

void startPurchase(const std::string& productId) {
    if (approvePurchase(productId)) Bridge::iapPurchase(productId);
}
