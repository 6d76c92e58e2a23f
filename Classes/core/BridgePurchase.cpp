// A purchase: log in if need be, place the order, pay it, and hand the product to the purchase model.
#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "core/JavaClass.h"
#include "core/SdkEvent.h"
#include "core/SdkProtocol.h"
#include "core/UTLanguage.h"
#include "core/events/HudEvents.h"
#include "model/BVGameModel.h"
#include "ui/UIMain.h"

namespace {

// Both are empty until iappPayInit has run, so they are checked before each call.
Bridge::PurchaseCallback purchaseCallback;
Bridge::ProductInfoCallback productInfoCallback;

// The SDK's terms, which are shown as they stand in every language. Null for a failure that has no alert.
const char* alertOf(int error) {
    switch (error) {
        case Bridge::kErrorNotLoggedIn: return "您尚未登录账号，请检查网络及账号状态并重启游戏";
        case Bridge::kErrorUnreadablePayment: return "支付数据无法读取。如果支付尚未完成，请重新尝试。";
        case Bridge::kErrorNoRealName:
            return "根据国家相关法律规定，您尚未进行实名登记，无法支付，请进行实名认证登记后再进行购买。";
        case Bridge::kErrorUnderEight:
            return "根据我国相关法律规定，年龄小于8岁的未成年人不允许在网络游戏中消费。请注意理性消费，享受健康生活。";
        case Bridge::kErrorSinglePaymentLimit:
            return "您已达到单笔金额充值上线，请选购价格更低的商品进行购买。请注意理性消费，享受健康生活。";
        case Bridge::kErrorMonthlyLimit:
            return "该月您已达到相关法律规定的消费上限，如需继续消费消费请等待下月。请注意理性消费，享受健康生活。";
        default: return nullptr;
    }
}

// Turns the code of a refused order into an error that has an alert. For instance, "10085" gives
// kErrorSinglePaymentLimit. An absent code equals none of the strings and so ends, like an
// unlisted one, as kErrorUnreadablePayment.
Bridge::IronvaleError refusalOf(const std::optional<std::string>& code) {
    if (code == "10083") return Bridge::kErrorUnderEight;
    if (code == "10084" || code == "10085") return Bridge::kErrorSinglePaymentLimit;
    if (code == "10086" || code == "10087") return Bridge::kErrorMonthlyLimit;
    if (code == "10088") return Bridge::kErrorNoRealName;
    return Bridge::kErrorUnreadablePayment;
}

// An answer without a code raises an alert. Any code other than kPaid just hides the indicator and
// leaves the handlers set, so a later kPaid for the same order is still delivered.
void onPayAnswer(const std::string& productId, const std::string& orderId, const SdkEvent& answer) {
    if (!answer.errorCode()) return Bridge::onIronvaleError(Bridge::kErrorUnreadablePayment);
    UIMain::getInstance()->hideIndicator();
    if (answer.errorCode() != sdk::kPaid) return;

    // An order is delivered once, however often the SDK repeats itself.
    IronvaleBridge::setCallbackByEvent(sdk::kPrePayEvent, nullptr);
    IronvaleBridge::setCallbackByEvent(sdk::kPayEvent, nullptr);
    // Called last, because a purchase started from this callback sets its own handlers, which the
    // clearing above would otherwise wipe out.
    if (purchaseCallback) purchaseCallback(productId, orderId);
}

// Payment goes ahead only with the right code, an order id and the payment data; if one is
// lacking, the purchase ends here with an alert.
void onPrePayAnswer(const std::string& productId, const SdkEvent& answer) {
    const auto orderId = answer.extra("OrderId");
    const auto payData = answer.extra("Extra");
    if (answer.errorCode() != sdk::kOrderPlaced || !orderId || !payData) {
        return Bridge::onIronvaleError(refusalOf(answer.errorCode()));
    }
    // The handler carries the order's ids with it, since the payment's answer is read for its code
    // alone.
    IronvaleBridge::setCallbackByEvent(sdk::kPayEvent, [productId, orderId](const std::string& json) {
        onPayAnswer(productId, *orderId, SdkEvent(json));
    });
    kActivity.call("iappDoPay", {*orderId, *payData});
}

}  // namespace

void Bridge::iapInit(PurchaseCallback onPurchased, ProductInfoCallback onProductInfo,
                     std::span<const std::string_view> /*consumableIds*/,
                     std::span<const std::string_view> /*nonConsumableIds*/) {
    iappPayInit(std::move(onPurchased), std::move(onProductInfo));
}

void Bridge::iappPayInit(PurchaseCallback onPurchased, ProductInfoCallback onProductInfo) {
    kActivity.call("iappPayInit");
    // Both must be stored before the loop below, which reaches productInfoCallback through
    // onIappayProductInfo and would otherwise skip the products.
    purchaseCallback = std::move(onPurchased);
    productInfoCallback = std::move(onProductInfo);
    for (const auto& entry : BVGameModel::loadIapConfig()) onIappayProductInfo(entry.productId, entry.displayPrice);
}

void Bridge::onIappayProductInfo(const std::string& productId, const std::string& displayPrice) {
    if (productInfoCallback) productInfoCallback(productId, tr("购买按钮") + "\n" + displayPrice);
}

void Bridge::iapPurchase(const std::string& productId) {
    iappPayPurchase(productId);
}

// The indicator goes up first and stays through login, order and payment; onPayAnswer or
// onIronvaleError takes it down. Without a stored user, the purchase logs in and then calls itself
// again. A login counts as successful only once acceptLogin has stored an id, so the second pass
// goes on to the order.
void Bridge::iappPayPurchase(const std::string& productId) {
    UIMain::getInstance()->showIndicator();

    const std::string userId = getIronvaleUserId();
    if (userId.empty()) {
        onIronvaleLogin([productId](bool success) {
            // A repeated answer to this login must not order the product again.
            IronvaleBridge::setCallbackByEvent(sdk::kLoginEvent, nullptr);
            success ? iappPayPurchase(productId) : onIronvaleError(kErrorNotLoggedIn);
        });
        return;
    }

    IronvaleBridge::setCallbackByEvent(
        sdk::kPrePayEvent, [productId](const std::string& json) { onPrePayAnswer(productId, SdkEvent(json)); });
    // The activity gets the product id from the configuration, while the answers and
    // purchaseCallback keep the one that the caller passed.
    const auto info = BVGameModel::getIapInfoByName(productId);
    kActivity.call("iappDoPrePay", {info.productId, info.index, userId, info.kind, info.price});
}

// kErrorPending changes nothing, so the indicator stays up. A number without an alert, such as 4,
// takes the indicator down silently.
void Bridge::onIronvaleError(int type) {
    if (type == kErrorPending) return;
    if (const char* alert = alertOf(type)) emit(N_ALERT_BOX, alert);
    UIMain::getInstance()->hideIndicator();
}
