// The program that a player starts.
#include <SDL_misc.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <mutex>
#include <regex>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Credentials.h"
#include "host/Session.h"

namespace {

constexpr int kBadUsage = 2;

void setServer(host::SessionOptions& options, const std::string& text) {
    std::smatch parts;
    const bool wellFormed =
        std::regex_match(text, parts, std::regex("(https://)?([A-Za-z0-9.-]+)(?::([1-9][0-9]{0,4}))?"));
    options.serverIsSecure = parts[1].matched;
    options.serverAddress = parts[2];
    options.serverPort = parts[3].matched ? std::stoi(parts[3]) : 0;
    if (!wellFormed || options.serverPort > UINT16_MAX) {
        throw CLI::ValidationError("--server", "expected [https://]ADDRESS[:PORT]");
    }
}

// The game logs every second, which would bury the few lines that are meant for the player.
void logInto(const std::filesystem::path& path) {
    struct File {
        std::mutex mutex;
        std::ofstream stream;
    };
    const auto file = std::make_shared<File>();
    file->stream.open(path);
    stage::setLogSink([file](std::string_view line) {
        const std::scoped_lock lock(file->mutex);
        file->stream << line << std::endl;
    });
}

void play(host::SessionOptions options) {
    if (options.profile.empty()) options.profile = host::Profile::defaultFolder();
    host::Session session(options);
    logInto(session.profile().startLog());
    session.activity().setLinkOpener([](const std::string& address) { SDL_OpenURL(address.c_str()); });
    stage::credentials::useKeyring();
    stage::audio::openDevice();

    session.launch();
    session.window().run();
    stage::audio::closeDevice();
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): declaring an option throws only for a mistake in these lines.
int main(int argc, char** argv) {
    host::SessionOptions options;
    CLI::App app("Mossgate: build a restaurant and keep its customers fed.", "mossgate");
    app.set_version_flag("--version", "Mossgate " MOSSGATE_VERSION);
    app.add_option("--profile", options.profile, "The folder of saves, settings and log [$XDG_DATA_HOME/mossgate]")
        ->type_name("DIR");
    app.add_option("--channel", options.channel, "The distribution channel whose rules apply")
        ->type_name("NAME")
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--server", [&options](const std::string& text) { setServer(options, text); },
           "A running mossgate-server to use in place of the built-in one")
        ->type_name("[https://]ADDRESS[:PORT]");
    app.add_option("--trust", options.trustedCertificates,
                   "Certificate authorities (PEM) to trust besides the system's, such as the one that signed the "
                   "server's certificate")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);

    try {
        app.parse(argc, argv);
        play(options);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::cerr << "mossgate: " << error.what() << " (try --help)\n";
        return kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "mossgate: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
