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

Platform& platform() {
    static auto* none = new Platform;
    return installed ? *installed : *none;
}

void setPlatform(Platform* implementation) {
    installed = implementation;
}

}  // namespace stage
