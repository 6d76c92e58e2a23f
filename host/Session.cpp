#include "host/Session.h"

#include "core/BVApplication.h"
#include "engine/base/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "net/ServerSettings.h"
#include "server/LocalServer.h"

namespace host {

Session::Session(const SessionOptions& options)
    : profile_(options.profile),
      activity_(profile_.deviceId(options.deviceId), options.channel),
      window_(options.mode) {
    stage::files::setWritablePath(profile_.folder());
    connectServers(options);
    BVApplication::create();
}

Session::~Session() = default;

void Session::connectServers(const SessionOptions& options) {
    const int port = options.serverPort == 0 ? kServerPort : options.serverPort;
    stage::http::setTrustedCertificates(options.trustedCertificates.string());
    if (!options.serverAddress.empty()) {
        return serversettings::pointAt(server::regionAddresses(options.serverAddress), port, options.serverIsSecure);
    }
    localServer_ = std::make_unique<server::LocalServer>(server::Options{
        .dataDir = profile_.serverFolder(),
        .port = port,
        .clock = stage::unixTime,
        .signingSalt = serversettings::signingSalt(),
    });
    serversettings::pointAt(localServer_->addresses(), localServer_->port());
}

void Session::launch() {
    if (!stage::Application::current()->onLaunched()) throw std::runtime_error("the game could not start");
}

}  // namespace host
