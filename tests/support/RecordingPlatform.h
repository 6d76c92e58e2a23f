// A platform that writes down how the game calls it, and answers questions from a table.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Platform.h"

namespace support {

class RecordingPlatform : public stage::Platform {
public:
    // It is the engine's platform for as long as it lives.
    RecordingPlatform() { stage::setPlatform(this); }
    ~RecordingPlatform() override { stage::setPlatform(nullptr); }

    void callVoid(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    bool callBool(std::string_view className, std::string_view method, const stage::PlatformArgs& args) override;
    std::string callString(std::string_view className, std::string_view method,
                           const stage::PlatformArgs& args) override;

    // The calls without a result since the last `take`, such as "logRegister(mail, true)".
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    // By method name.
    std::map<std::string, std::string> texts{{"getPlatformName", "desktop"}, {"getUniqueDeviceId", "device"}};
    std::map<std::string, bool> flags;

private:
    std::vector<std::string> calls_;
};

}  // namespace support
