// One of the places where bytes from outside enter the game or its server, set up to take any input, again and again.
// A process has one target, since the game's singletons live as long as it does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

class Target {
public:
    virtual ~Target() = default;

    // The first byte chooses among the target's ways in. Throws when the input has broken a promise.
    void run(std::string_view input) {
        if (!input.empty()) feed(static_cast<unsigned char>(input.front()), input.substr(1));
    }

    // Sound inputs. They are made by the code itself, so they follow every change of a format.
    std::vector<std::string> seeds;

protected:
    virtual void feed(unsigned way, std::string_view bytes) = 0;

    void addSeed(std::size_t way, const std::string& bytes) { seeds.push_back(static_cast<char>(way) + bytes); }
};

inline void require(bool holds, const char* complaint) {
    if (!holds) throw std::logic_error(complaint);
}

std::unique_ptr<Target> makeCloudSave();
// The same, with a change of the caller's own made to the save after every file that is refused, before the check.
std::unique_ptr<Target> makeCloudSave(std::function<void()> afterRefusal);
std::unique_ptr<Target> makeReplies();
std::unique_ptr<Target> makeSdkEvents();
std::unique_ptr<Target> makeRequests();

inline std::map<std::string, std::unique_ptr<Target> (*)()> targets() {
    return {{"save", makeCloudSave}, {"replies", makeReplies}, {"sdk", makeSdkEvents}, {"server", makeRequests}};
}

}  // namespace fuzz
