// The platform on a device: static methods of Java classes, called through JNI on the calling thread. A missing method
// or a Java exception is logged and answers false or an empty text.
#pragma once

#include <jni.h>

#include "engine/platform/Platform.h"

class JniPlatform : public stage::Platform {
public:
    explicit JniPlatform(JavaVM* vm) : vm_(vm) {}

    void callVoid(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    bool callBool(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    std::string callString(std::string_view className, std::string_view method,
                           const stage::PlatformArgs& args) override;

private:
    JavaVM* vm_;
};

// As UTF-8; empty for null.
std::string fromJava(JNIEnv* env, jstring text);
