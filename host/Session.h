// One run of the game on the desktop: its profile, its servers, the activity's stand-in and the window. The game's
// singletons live as long as the process, so a process has one session.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/desktop/Window.h"
#include "host/Activity.h"
#include "host/Profile.h"

namespace server {
class LocalServer;
}

namespace host {

struct SessionOptions {
    std::filesystem::path profile;
    // No rule of a distribution channel applies to this one.
    std::string channel = "desktop";
    // Empty starts a server inside the game, with its data in the profile.
    std::string serverAddress;
    // 0 is the usual one.
    int serverPort = 0;
    // That server speaks TLS alone.
    bool serverIsSecure = false;
    // A PEM file of certificate authorities that may sign a server's certificate, besides the system's.
    std::filesystem::path trustedCertificates;
    // For a profile that has none yet; empty makes one up.
    std::string deviceId;
    stage::Window::Mode mode = stage::Window::Mode::onScreen;
};

class Session {
public:
    // This and `launch` throw std::runtime_error with a message for the player.
    explicit Session(const SessionOptions& options);
    ~Session();

    // Starts the application, which opens the window unless it is open already.
    void launch();

    const Profile& profile() const { return profile_; }
    Activity& activity() { return activity_; }
    stage::Window& window() { return window_; }
    // Null when the game talks to a server elsewhere.
    server::LocalServer* localServer() { return localServer_.get(); }

private:
    void connectServers(const SessionOptions& options);

    Profile profile_;
    Activity activity_;
    std::unique_ptr<server::LocalServer> localServer_;
    stage::Window window_;
};

}  // namespace host
