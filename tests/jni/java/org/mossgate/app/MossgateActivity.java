package org.mossgate.app;

import java.util.ArrayList;
import java.util.List;

/** An activity that writes down how the library calls it. */
public final class MossgateActivity {
    public static final List<String> calls = new ArrayList<>();

    public static void record(Object... nameAndArguments) {
        calls.add(List.of(nameAndArguments).toString());
    }

    public static native void onAdEvent();

    static String getBuildFlavor() { return "风味😀"; }
    static String getPlatformName() { return "huawei"; }
    static String getUniqueDeviceId() { return "device"; }
    static String getAppVersion() { return null; }
    static String getAppName() { throw new IllegalStateException("thrown on purpose"); }
    static boolean needLowerFrames() { return true; }
    static boolean onExitGame() { record("onExitGame"); return false; }

    static void nativeShare(String text) { record("nativeShare", text); }
    static void openLink(String address) { record("openLink", address); }
    static void exitGame() { record("exitGame"); }
    static void onLogout() { record("onLogout"); }
    static void queryRealName(String user, String token) { record("queryRealName", user, token); }
    static void verifyId(String user, String token) { record("verifyId", user, token); }
    static void onIronvaleLogin() { record("onIronvaleLogin"); }
    static void iappPayInit() { record("iappPayInit"); }
    static void iappDoPrePay(String product, int index, String user, String kind, int price) {
        record("iappDoPrePay", product, index, user, kind, price);
    }
    static void iappDoPay(String order, String data) { record("iappDoPay", order, data); }
    static void loadAd() { record("loadAd"); }
    static void showAd() { record("showAd"); }
    static void logEvent(String name, String kind, String value) { record("logEvent", name, kind, value); }
    static void logRegister(String method, boolean success) { record("logRegister", method, success); }
    static void logPurchase(String product, boolean success, int amount) {
        record("logPurchase", product, success, amount);
    }
}
