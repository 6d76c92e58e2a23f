/*
 * Turns calls without a result into text, and answers the others by method name alone, whatever
 * the class or arguments.
 */
#include "tests/support/RecordingPlatform.h"

namespace support {

void RecordingPlatform::callVoid(std::string_view, std::string_view method, const stage::PlatformArgs& args) {
    calls_.push_back(stage::describeCall(method, args));
}

bool RecordingPlatform::callBool(std::string_view, std::string_view method, const stage::PlatformArgs&) {
    // An unknown name gets false, and an entry.
    return flags[std::string(method)];
}

std::string RecordingPlatform::callString(std::string_view, std::string_view method, const stage::PlatformArgs&) {
    return texts[std::string(method)];
}

}  // namespace support
