// The two Java classes whose static methods the game calls.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Platform.h"

// Holds no Java object, just the class's name, and hands each call to the platform layer.
struct JavaClass {
    // Slashes part the packages, as JNI writes them. This is a view, so the text must outlive the
    // object, as the literals below do.
    std::string_view path;

    void call(std::string_view method, const stage::PlatformArgs& args = {}) const {
        stage::platform().callVoid(path, method, args);
    }
    bool getBool(std::string_view method) const { return stage::platform().callBool(path, method, {}); }
    std::string getString(std::string_view method) const { return stage::platform().callString(path, method, {}); }
};

inline constexpr JavaClass kActivity{"org/mossgate/app/MossgateActivity"};
inline constexpr JavaClass kThinkingDataHelper{"org/ThinkingData/ThinkingDataHelper"};
