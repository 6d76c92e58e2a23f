// The game's one way to the platform: the Android activity and its SDKs, or the desktop host that stands in for them.
// Answers that take time come back as events of `IronvaleBridge`.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class Bridge {
public:
    using ResultCallback = std::function<void(bool success)>;

    Bridge() = delete;

    // The application's life.
    static void onLaunch();
    static void onBackground() {}
    static void onForeground() {}
    static void onExitGame();
    static void exitGame();

    // The build and the device.
    static std::string getPlatformName();
    static std::string getPlatformKey();
    static std::string getFlavor();
    static std::string getVersionCode();
    static std::string getAppName();
    static std::string getUniqueDeviceId();
    static std::string sha256(std::string_view text);
    static bool needLowerFrames();

    // What the distribution channel demands.
    static bool needHideAdBtn();
    static bool needDoPlayTimeLimit();
    static bool needDoPayLimit();
    static bool sdkOfferedIdPanel() { return true; }
    static bool needDoIdVerify() { return true; }
    static bool needCheckPrivicyPolices() { return true; }

    static void nativeShare(const std::string& text);
    static void redrictToLink(const std::string& address);

    // The edition SDK's account.
    enum IronvaleError {
        kErrorPending = 1,
        kErrorNotLoggedIn = 2,
        kErrorUnreadablePayment = 3,
        kErrorNoRealName = 5,
        kErrorUnderEight = 6,
        kErrorSinglePaymentLimit = 7,
        kErrorMonthlyLimit = 8,
    };
    static void onIronvaleLogin(ResultCallback callback);
    static void onIronvaleError(int type);
    static void onLogout();
    static void queryRealName();
    static void verifyRealName();
    // What the last login left; empty before the first.
    static std::string getIronvaleUserId();
    static std::string getIronvaleToken();

    // Purchases.
    using PurchaseCallback = std::function<void(const std::string& productId, const std::string& orderId)>;
    using ProductInfoCallback = std::function<void(const std::string& productId, const std::string& buttonText)>;
    static void iapInit(PurchaseCallback onPurchased, ProductInfoCallback onProductInfo,
                        std::span<const std::string_view> consumableIds,
                        std::span<const std::string_view> nonConsumableIds);
    static void iappPayInit(PurchaseCallback onPurchased, ProductInfoCallback onProductInfo);
    static void onIappayProductInfo(const std::string& productId, const std::string& displayPrice);
    static void iapPurchase(const std::string& productId);
    static void iappPayPurchase(const std::string& productId);

    // Rewarded videos; game code shows them through `AdManager`.
    enum class AdEventType { Started = 0, Finished = 1, Closed = 2, Cancelled = 3 };
    static void adInit();
    static bool isAdReady();
    static bool isAdPlaying();
    static void loadAd();
    static void playAd(const std::string& adId, std::function<void(AdEventType)> callback);
    static void showAd();
    // The activity's own report, whose name it has left in the settings. Engine thread only.
    static void onAdEvent();

    // Analytics that the activity records itself, with or without consent.
    static void logEvent(const std::string& name);
    static void logRegister(const std::string& method, bool success);
    static void logPurchase(const std::string& productId, bool success, int amount);

    // Services that this platform lacks: nothing happens, and no callback is ever called.
    static void reqNotifyPermission() {}
    static void notify(unsigned /*delaySeconds*/, const std::string& /*key*/, const std::string& /*title*/,
                       const std::string& /*text*/) {}
    static void clearNotify() {}
    static void clearNotify(const std::string& /*key*/) {}
    static void cloudSaveInit() {}
    static void save2Cloud(const ResultCallback&) {}
    static void downloadFromCloud(const ResultCallback&) {}
    static void requestReview(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*button*/,
                              const ResultCallback&) {}

    // Where the results of Play Games cloud saving would go.
    static inline ResultCallback _onSave2CloudResp;
    static inline ResultCallback _onLoadFromCloudResp;
};
