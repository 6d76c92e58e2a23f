// What the Java side calls: the library's loading, and the native methods of the activity and the SDKs' helpers.
#include "JniPlatform.h"
#include "core/BVApplication.h"
#include "core/Bridge.h"
#include "core/IronvaleBridge.h"
#include "engine/base/Log.h"

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static JniPlatform platform(vm);
    stage::setPlatform(&platform);
    stage::log("main => creating the application");
    BVApplication::create();
    return JNI_VERSION_1_6;
}

// The activity calls this on the engine's thread, since the event's name waits in the settings until the next event.
JNIEXPORT void JNICALL Java_org_mossgate_app_MossgateActivity_onAdEvent(JNIEnv*, jclass) {
    Bridge::onAdEvent();
}

JNIEXPORT void JNICALL Java_org_ironvale_QMXAndroidNDKHelper_nativeCallHandler(JNIEnv* env, jclass, jstring json) {
    IronvaleBridge::onEventCallbackDispatch(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_org_larkspur_GPGBridge_gpgDidDownloadFromCloud(JNIEnv*, jclass, jboolean success) {
    if (Bridge::_onLoadFromCloudResp) Bridge::_onLoadFromCloudResp(success);
}

JNIEXPORT void JNICALL Java_org_larkspur_GPGBridge_gpgDidSaveToCloud(JNIEnv*, jclass, jboolean success) {
    if (Bridge::_onSave2CloudResp) Bridge::_onSave2CloudResp(success);
}
}
