// The parameters of an edition SDK event. A member that is missing or of another type reads as nothing, and so does
// every member of a text that is no JSON object.
#pragma once

#include <map>
#include <optional>
#include <string>

class SdkEvent {
public:
    explicit SdkEvent(const std::string& json);

    std::optional<std::string> errorCode() const { return text("ErrorCode"); }
    std::optional<std::string> text(const std::string& name) const;
    std::optional<int> integer(const std::string& name) const;
    // A text member of the object "Extra".
    std::optional<std::string> extra(const std::string& name) const;

private:
    std::map<std::string, std::string> texts_;
    std::map<std::string, int> integers_;
    std::map<std::string, std::string> extras_;
};
