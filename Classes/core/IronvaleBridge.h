// Routes the edition SDK's events, which arrive as JSON on any thread, to their callbacks on the engine thread.
#pragma once

#include <functional>
#include <string>

class IronvaleBridge {
public:
    // Gets the event's parameters as a JSON object; `SdkEvent` reads them.
    using Callback = std::function<void(const std::string& json)>;

    IronvaleBridge() = delete;

    // Replaces the key's earlier callback; an empty one removes it.
    static void setCallbackByEvent(const std::string& key, Callback callback);

    // May be called on any thread. A text that names no event is dropped.
    static void onEventCallbackDispatch(const std::string& text);
    static void onCallback(const std::string& key, const std::string& json);
};
