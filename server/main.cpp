// mossgate-server: the game's servers as a program of their own. It runs until it is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "server/LocalServer.h"

// NOLINTNEXTLINE(bugprone-exception-escape): declaring an option throws only for a mistake in these lines.
int main(int argc, char** argv) {
    server::Options options{.address = "127.0.0.1"};
    std::string dataDir;
    std::string certificateFile;
    std::string keyFile;

    CLI::App app("The servers of Mossgate.", "mossgate-server");
    app.add_option("--address", options.address, "Where to listen; a loopback address takes the next five as well")
        ->capture_default_str();
    app.add_option("--port", options.port, "The port of every region")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    app.add_option("--data", dataDir, "The folder of the store and of content.json")->required();
    app.add_option("--salt", options.signingSalt, "The salt that the game signs cloud-save requests with")
        ->envname("MOSSGATE_SIGNING_SALT");
    auto* const certificate = app.add_option("--certificate", certificateFile,
                                             "Serve HTTPS with this certificate (PEM, then any that sign it)")
                                  ->check(CLI::ExistingFile);
    app.add_option("--key", keyFile, "The certificate's private key (PEM)")
        ->check(CLI::ExistingFile)
        ->needs(certificate);
    certificate->needs("--key");
    CLI11_PARSE(app, argc, argv);
    options.dataDir = dataDir;
    options.certificateFile = certificateFile;
    options.keyFile = keyFile;

    // Blocked before the server's threads exist, so that they inherit it and the signal waits for this one.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        const server::LocalServer local(options);
        std::cout << "Listening on " << local.addresses().front() << ":" << local.port()
                  << (local.isSecure() ? " with TLS" : "") << std::endl;
        int received = 0;
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
