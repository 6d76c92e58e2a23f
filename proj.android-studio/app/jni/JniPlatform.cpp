#include "JniPlatform.h"

#include "engine/base/Log.h"

namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
constexpr jint kLocalReferences = 32;

// Frees the local references made while it lives. The engine's thread seldom returns to Java, where they would go.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : env_(env) { env_->PushLocalFrame(kLocalReferences); }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// JNI's own text functions speak a modified UTF-8 that breaks emoji, so java.lang.String converts in both directions.
jobject toJava(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (clearException(env)) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jclass string = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    jobject result = env->NewObject(string, constructor, bytes, env->NewStringUTF("UTF-8"));
    return clearException(env) ? nullptr : result;
}

// Adds the argument's type to the signature.
jvalue toJava(JNIEnv* env, const stage::PlatformArg& arg, std::string& signature) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
        signature += kStringType;
        return {.l = toJava(env, *text)};
    }
    if (const auto* number = std::get_if<int>(&arg)) {
        signature += 'I';
        return {.i = *number};
    }
    signature += 'Z';
    return {.z = std::get<bool>(arg)};
}

struct Method {
    std::string_view className;
    std::string_view name;
    std::string_view resultType;
};

// `invoke` makes the call of the method's result type and keeps the result.
template <class Invoke>
void callStatic(JavaVM* vm, const Method& method, const stage::PlatformArgs& args, Invoke invoke) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return stage::log("JniPlatform => %s was called on a thread that Java does not know", method.name);
    }
    const LocalFrame frame(env);

    std::string signature = "(";
    std::vector<jvalue> values;
    for (const stage::PlatformArg& arg : args) values.push_back(toJava(env, arg, signature));
    signature += ")" + std::string(method.resultType);

    jclass type = env->FindClass(std::string(method.className).c_str());
    jmethodID id = type ? env->GetStaticMethodID(type, std::string(method.name).c_str(), signature.c_str()) : nullptr;
    if (id) invoke(env, type, id, values.data());
    if (clearException(env)) stage::log("JniPlatform => %s.%s%s failed", method.className, method.name, signature);
}

}  // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearException(env)) return {};
    const jsize length = env->GetArrayLength(bytes);
    std::string result(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

void JniPlatform::callVoid(std::string_view className, std::string_view method, const stage::PlatformArgs& args) {
    callStatic(vm_, {className, method, "V"}, args,
               [](JNIEnv* env, auto... call) { env->CallStaticVoidMethodA(call...); });
}

bool JniPlatform::callBool(std::string_view className, std::string_view method, const stage::PlatformArgs& args) {
    bool result = false;
    callStatic(vm_, {className, method, "Z"}, args, [&result](JNIEnv* env, auto... call) {
        result = env->CallStaticBooleanMethodA(call...) && !env->ExceptionCheck();
    });
    return result;
}

std::string JniPlatform::callString(std::string_view className, std::string_view method,
                                    const stage::PlatformArgs& args) {
    std::string result;
    callStatic(vm_, {className, method, kStringType}, args, [&result](JNIEnv* env, auto... call) {
        jobject text = env->CallStaticObjectMethodA(call...);
        if (!env->ExceptionCheck()) result = fromJava(env, static_cast<jstring>(text));
    });
    return result;
}
