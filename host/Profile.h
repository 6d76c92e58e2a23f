// The folder that holds one player's settings, saves and local server. One running game holds it at a time.
#pragma once

#include <filesystem>
#include <string>

namespace host {

class Profile {
public:
    // Where a player's profile is unless the command line names another.
    static std::filesystem::path defaultFolder();

    // Makes the folder, readable by its owner alone, when it is not there. Throws std::runtime_error with a message
    // for the player when the folder cannot be written or another game holds it.
    explicit Profile(const std::filesystem::path& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // The local server's data.
    std::filesystem::path serverFolder() const;
    // The log of this start, once the log of the start before has been moved aside, where it stays until the next.
    std::filesystem::path startLog() const;

    // The text that identifies this profile as a device. A profile without one keeps `proposal`, or a random one when
    // that is empty.
    std::string deviceId(const std::string& proposal = {}) const;

private:
    std::filesystem::path folder_;
    int lock_ = -1;
};

}  // namespace host
