// The one door to the platform: a static method, called by class, name and arguments. JNI stands behind it on a
// device, the host on the desktop.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace stage {

using PlatformArg = std::variant<std::string, int, bool>;
using PlatformArgs = std::vector<PlatformArg>;

// For logs and tests: "logRegister(mail, true)".
std::string describeCall(std::string_view method, const PlatformArgs& args);

// This base is the platform of a run that has none: it does nothing and answers false or an empty text.
class Platform {
public:
    virtual ~Platform() = default;
    virtual void callVoid(std::string_view className, std::string_view method, const PlatformArgs& args);
    virtual bool callBool(std::string_view className, std::string_view method, const PlatformArgs& args);
    virtual std::string callString(std::string_view className, std::string_view method, const PlatformArgs& args);
};

Platform& platform();
// Not owned; null goes back to having none.
void setPlatform(Platform* implementation);

}  // namespace stage
