// The running game on a disk that is really full, and on a profile that it really may not write.
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>

#include "core/UTLanguage.h"
#include "model/BVGameModel.h"
#include "net/MetaResponse.h"
#include "tests/playtest/Driver.h"

namespace fs = std::filesystem;

namespace {

// In namespaces of this process's own, which need no privilege, though a container may forbid them.
bool mountSmallDisk(const fs::path& folder) {
    // The ids are read before `unshare`, because in the new namespace they have no meaning until
    // the maps are written. For user 1000 the line is "0 1000 1": one id, root inside and 1000
    // outside.
    const std::string user = "0 " + std::to_string(geteuid()) + " 1";
    const std::string group = "0 " + std::to_string(getegid()) + " 1";
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged process's `gid_map` until `setgroups` is denied, so this
    // comes first.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    return mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=4m") == 0;
}

// Permissions bind root too from here on, in this thread and in those that it starts.
bool obeyPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) return false;
    // Only the effective set of the calling thread loses the capability. Threads inherit it at
    // their start, so this has to happen before the game makes any.
    capabilities[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    return syscall(SYS_capset, &header, capabilities) == 0;
}

class Disk : public testing::Test {
protected:
    // Runs before `profile` is destroyed, so the folder is no longer a mount point when its turn
    // comes. Where nothing was mounted, the call merely fails.
    ~Disk() override { umount2(profile.path().c_str(), MNT_DETACH); }

    void setWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        for (const auto& entry : fs::recursive_directory_iterator(profile.path())) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
        // The iterator does not yield the folder itself, and while that is writable, new files
        // could still be made in it.
        fs::permissions(profile.path(), fs::perms::owner_write, change);
    }

    void playThrough(const std::function<void()>& spoil, const std::function<void()>& mend) {
        playtest::Driver game({.profile = profile.path()});
        game.run("given consent\ngiven tutorial done\ngiven restaurant 2 2 10\ngiven cash 50000\nenter\nwait 2");
        BVGameModel& model = *BVGameModel::getInstance();
        const BVGameModel::Bytes lastGood = model.getEncodedSqlite();

        spoil();
        model.setCash(77777);
        game.run("wait 5\naway 600\nwait 2\nmonkey 30");
        EXPECT_THAT(game.logLines(), testing::Contains(testing::StartsWith(tr("save_failed_title"))).Times(1));
        // Empty means no answer yet, so the check below fails for a missing answer as well as for
        // a success.
        std::optional<bool> uploaded;
        model.uploadData([&uploaded](const MetaResponse& response) { uploaded = response.ok; });
        game.wait(1);
        EXPECT_EQ(uploaded, false);
        EXPECT_TRUE(model.getEncodedSqlite() == lastGood);

        mend();
        model.setCash(88888);
        game.wait(1.1);
        EXPECT_GE(model.selectRows("resturant").at(0).integer64("cash"), 88888);
    }

    support::TempFolder profile;
};

TEST_F(Disk, FullIsReportedAndTheLastSaveStays) {
    if (!mountSmallDisk(profile.path())) GTEST_SKIP() << "this machine allows no mount in a user namespace";
    const fs::path ballast = profile.path() / "ballast";
    // 8 MiB cannot fit on the 4 MiB disk, so the write has to fail, and what it did write leaves
    // no room.
    playThrough([&] { ASSERT_FALSE(std::ofstream(ballast) << std::string(8 << 20, 'x')); },
                [&] { fs::remove(ballast); });
}

TEST_F(Disk, ReadOnlyIsReportedAndTheLastSaveStays) {
    ASSERT_TRUE(obeyPermissions());
    playThrough([this] { setWritable(false); }, [this] { setWritable(true); });

    setWritable(false);
    EXPECT_THAT([this] { host::Profile{profile.path()}; },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot write the profile")));
    // Deleting files needs a writable folder, now that root is bound too.
    setWritable(true);
}

}  // namespace
