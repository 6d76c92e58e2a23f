// The hooks of an analytics service that this edition is built without; they record nothing.
#pragma once

#include <string>

class Analytics {
public:
    Analytics() = delete;

    static void Init() {}
    static void LogEvent(const std::string& /*name*/) {}
};
