/*
 * Starts programs through a shell and follows them by their output or their log. A `Process`
 * learns the program's id from the first line of output, and its destructor signals that id and
 * waits for the end. `RunningGame` builds the game's command line on top of this.
 */
#include "tests/support/Programs.h"

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace support {

using namespace std::chrono_literals;

std::string binFolder() {
    // The quotes close before the slash, as in '/build/bin'/mossgate.
    return "'" + std::filesystem::canonical("/proc/self/exe").parent_path().string() + "'/";
}

unsigned long mostOpenFiles() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    return descriptors.rlim_cur;
}

// The shell prints its process id, which the command then takes over.
Process::Process(const std::string& command, int signal)
    : output_(popen(("echo $$; exec " + command).c_str(), "re")), signal_(signal) {
    if (!output_) throw std::runtime_error("cannot start " + command);
    id_ = std::stoi(readLine());
}

Process::~Process() {
    // The signal goes first, as `pclose` waits until the program has ended.
    kill(id_, signal_);
    pclose(output_);
}

// A blank line also comes back empty, just like the end of the output.
std::string Process::readLine() {
    std::string line;
    for (int letter = 0; (letter = std::fgetc(output_)) != EOF && letter != '\n';) line += static_cast<char>(letter);
    return line;
}

RunningGame::RunningGame(const std::string& environment, const std::string& arguments,
                         const std::filesystem::path& folder)
    : profile_(folder.empty() ? newProfile_.path() : folder),
      process_("env SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: LANGUAGE=en " + environment + " " +
                   binFolder() + "mossgate --profile '" + profile().string() + "' " + arguments,
               SIGKILL) {}

bool RunningGame::awaitLog(const std::string& text, const std::function<void()>& nudge) const {
    using Clock = std::chrono::steady_clock;
    for (const auto limit = Clock::now() + 2min; Clock::now() < limit;) {
        // Each pass reads the log from its start, so a line written before the call counts too.
        std::ifstream lines(profile() / "mossgate.log");
        for (std::string line; std::getline(lines, line);) {
            if (line.find(text) != std::string::npos) return true;
        }
        if (nudge) nudge();
        std::this_thread::sleep_for(nudge ? 300ms : 5ms);
    }
    return false;
}

}  // namespace support
