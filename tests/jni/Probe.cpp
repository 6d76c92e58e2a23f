// The native half of BridgeTest.java: it makes the game's library call Java, and runs the engine's frames.
#include <jni.h>

#include "core/Bridge.h"
#include "core/ThinkingDataBridge.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

// Java finds a native method by this name, so `name` must equal the method in BridgeTest. A probe
// that needs no arguments leaves them out: Java still passes the environment and the class, and
// the function ignores them.
#define PROBE(name, ...) extern "C" JNIEXPORT void JNICALL Java_BridgeTest_##name(__VA_ARGS__)

// Without this, Java would find the game's own through this library and run it a second time.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    // Any answer that is not a known version makes Java refuse the library, so loading fails when
    // no application exists yet.
    return stage::Application::current() ? JNI_VERSION_1_6 : JNI_ERR;
}

PROBE(boot, JNIEnv* env, jclass, jstring profile) {
    // The characters belong to this call until ReleaseStringUTFChars, so they are released after
    // the last use of `path`.
    const char* path = env->GetStringUTFChars(profile, nullptr);
    stage::files::setWritablePath(path);
    stage::files::addSearchPath("res");
    env->ReleaseStringUTFChars(profile, path);
}

PROBE(runFrame) {
    stage::director().tick(1.0 / 60);
}

PROBE(shareInformation) {
    // One string carries every answer back through a single Java call. The fifth field is "lower"
    // or empty, but its bar is there either way, so the device id stays sixth.
    Bridge::nativeShare(Bridge::getFlavor() + "|" + Bridge::getPlatformKey() + "|" + Bridge::getVersionCode() + "|" +
                        Bridge::getAppName() + "|" + (Bridge::needLowerFrames() ? "lower|" : "|") +
                        Bridge::getUniqueDeviceId());
}

PROBE(callActivity) {
    Bridge::redrictToLink("https://localhost/");
    Bridge::onExitGame();
    Bridge::onLogout();
    Bridge::loadAd();
    Bridge::logEvent("opened");
    Bridge::logRegister("mail", true);
    Bridge::logPurchase("oil1", false, 6);
}

PROBE(callAnalytics) {
    ThinkingDataBridge::initThinkingData();
    // Consent is given after the start and before the first event, and is taken back at the end so
    // that it does not leak into later probes.
    stage::settings().set(kPrivacyConsentSetting, true);
    ThinkingDataBridge::logEvent("plain");
    ThinkingDataBridge::logEvent("rich", "{}");
    // The emoji lies outside the 16-bit range: UTF-8 writes it in four bytes, JNI's modified UTF-8
    // as two surrogates of three bytes each.
    ThinkingDataBridge::setUserPorperty("name", "玩家😀");
    ThinkingDataBridge::setUserPorperty("level", -3);
    ThinkingDataBridge::setUserPorpertyOnce("first", "1");
    ThinkingDataBridge::addUserPorperty("logins", 2);
    stage::settings().remove(kPrivacyConsentSetting);
}

PROBE(logInAndAskRealName) {
    // Both requests wait for the answer to the login, whatever its result.
    Bridge::onIronvaleLogin([](bool) {
        Bridge::queryRealName();
        Bridge::verifyRealName();
    });
}

PROBE(buy) {
    Bridge::iappPayInit(nullptr, nullptr);
    Bridge::iapPurchase("com.zenvoro.quillmoor.oil1");
}

PROBE(playAd) {
    Bridge::playAd("tvman", [](Bridge::AdEventType event) {
        Bridge::nativeShare("ad event " + std::to_string(static_cast<int>(event)));
    });
    stage::settings().set("onAdEvent=EventName", "TT_AD_FINISH");
}
