/*
 * Keeps the one installed platform, falls back to an inert base object when there is none, and
 * turns calls into readable text.
 */
#include "engine/platform/Platform.h"

namespace stage {
namespace {

Platform* installed = nullptr;

}  // namespace

void Platform::callVoid(std::string_view, std::string_view, const PlatformArgs&) {}

bool Platform::callBool(std::string_view, std::string_view, const PlatformArgs&) {
    return false;
}

std::string Platform::callString(std::string_view, std::string_view, const PlatformArgs&) {
    return {};
}

std::string describeCall(std::string_view method, const PlatformArgs& args) {
    std::string call = std::string(method) + '(';
    for (const PlatformArg& arg : args) {
        // Comparing addresses finds the first argument, even when a later one has an equal value.
        if (&arg != &args.front()) call += ", ";
        if (const auto* text = std::get_if<std::string>(&arg)) call += *text;
        if (const auto* number = std::get_if<int>(&arg)) call += std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&arg)) call += *flag ? "true" : "false";
    }
    return call + ')';
}

Platform& platform() {
    // Made once and never destroyed, so that calls during program exit still find an object.
    static auto* none = new Platform;
    return installed ? *installed : *none;
}

void setPlatform(Platform* implementation) {
    installed = implementation;
}

}  // namespace stage
