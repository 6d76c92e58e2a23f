/*
 * Checks the services that need no scene: files, values, property lists, sound, settings,
 * credentials, random numbers and locales. The fixture points the writable path at a folder of its
 * own and collects log lines in `logged`, so a test can damage a file and then check both the
 * fallback value and the complaint. The path has to be set before a test writes files or reads
 * settings. Teardown removes the folder again.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Credentials.h"
#include "engine/platform/Files.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemLanguage.h"

using namespace stage;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class Services : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder);
        files::setWritablePath(folder);
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink refers to this fixture, so it is taken out before the fixture goes away.
    void TearDown() override {
        setLogSink({});
        std::filesystem::remove_all(folder);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(files::writeAtomically(files::writablePath() + name, bytes));
        return files::writablePath() + name;
    }

    // The process id keeps test processes that run side by side out of each other's files. The
    // missing final slash is deliberate input for the first test.
    const std::string folder = ::testing::TempDir() + "stage-services-" + std::to_string(getpid());
    std::vector<std::string> logged;
};

TEST_F(Services, TheWritablePathEndsInASlash) {
    // Callers join the path and a file name directly, so the slash is added when absent and not
    // doubled when present.
    EXPECT_EQ(files::writablePath(), folder + "/");
    files::setWritablePath(folder + "/");
    EXPECT_EQ(files::writablePath(), folder + "/");
}

TEST_F(Services, ValuesConvertBetweenTextsAndNumbers) {
    // A text is read as far as it looks like a number, and the fraction is then cut off. What is
    // no finite number gives 0, and too large a number stops at the limit of int.
    EXPECT_EQ(Value(" 12.9kg").asInt(), 12);
    EXPECT_EQ(Value("-0.5").asFloat(), -0.5f);
    EXPECT_EQ(Value("soup").asInt(), 0);
    EXPECT_EQ(Value("nan").asDouble(), 0);
    EXPECT_EQ(Value(1e300).asInt(), INT_MAX);
    EXPECT_EQ(Value(2.5).asString(), "2.5");
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_TRUE(Value(3)["key"]["deeper"].isNull());
}

TEST_F(Services, FormatTakesAnyWidthAndSurvivesAWrongPattern) {
    // The argument's own type decides its width, so a 64-bit number passes through a plain %d.
    // 0.25 lies exactly halfway and rounds to the even digit, 0.2.
    EXPECT_EQ(format("%s %02d %ld %d %.1f%%", std::string("a"), 7, -1, 5'000'000'000, 0.25f),
              "a 07 -1 5000000000 0.2%");
    // With an argument missing, the pattern comes back unformatted.
    EXPECT_EQ(format("%d %d", 1), "%d %d");
}

TEST_F(Services, ABadFileGivesOneLineThatNamesIt) {
    for (const std::string& path : {write("cut.plist", "<plist><dict><key>a"),
                                    write("odd.plist", "<plist><x/></plist>"), folder + "/absent.plist"}) {
        logged.clear();
        EXPECT_TRUE(loadPropertyList(path).isNull());
        // The second load fails as well but adds no line, so a file that is asked for again and
        // again does not flood the log.
        EXPECT_TRUE(loadPropertyList(path).isNull());
        EXPECT_THAT(logged, ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Services, SoundNeedsNoDeviceAndSurvivesABadFile) {
    // Each call gets its own id even with no device open and no such file, and the two failures
    // share one log line.
    EXPECT_NE(audio::playEffect("absent.wav"), audio::playEffect("absent.wav"));
    // SDL reads this variable when its audio starts, so it has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio::openDevice();
    audio::playMusic(write("noise.mp3", "no music"));
    audio::stopEffect(audio::playEffect(write("noise.wav", "no sound")));
    audio::closeDevice();
    EXPECT_THAT(logged, ElementsAre(HasSubstr("absent.wav"), HasSubstr("noise.mp3"), HasSubstr("noise.wav")));
}

TEST_F(Services, SettingsSurviveARestartAndHoldNoCredential) {
    Settings before;
    before.set("text", " <汤> & ");
    before.set("blank", " ");
    before.set("number", -4);
    before.set("flag", true);
    credentials::set("password", "sesame");
    ASSERT_TRUE(before.flush());

    Settings after;
    // Markup characters and outer spaces have to come through the file unchanged, and a text that
    // is nothing but a space must not turn into an empty one.
    EXPECT_EQ(after.getString("text"), " <汤> & ");
    EXPECT_EQ(after.getString("blank"), " ");
    EXPECT_EQ(after.getInt("number"), -4);
    EXPECT_TRUE(after.getBool("flag"));
    EXPECT_EQ(after.getInt("absent", 9), 9);
    EXPECT_EQ(credentials::get("password"), "sesame");
    EXPECT_THAT(*files::read(folder + "/settings.plist"), Not(HasSubstr("sesame")));
}

TEST_F(Services, DamagedSettingsAreSetAsideAndAFailedWriteKeepsTheOldOnes) {
    const std::string path = write("settings.plist", "<plist><di");
    Settings store;
    EXPECT_EQ(store.getInt("lang", 1), 1);
    // The unreadable bytes are kept under another name, so that the next flush cannot overwrite
    // them.
    EXPECT_EQ(files::read(path + ".damaged"), "<plist><di");

    store.set("lang", 2);
    ASSERT_TRUE(store.flush());
    // A directory in the place of the temporary file makes the write fail before the real file is
    // touched, so a fresh Settings still reads 2.
    std::filesystem::create_directory(path + ".new");
    store.set("lang", 3);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(Settings().getInt("lang"), 2);
}

TEST_F(Services, RandomNumbersIncludeBothEndsAndAFixedSeedHolds) {
    std::set<int> seen;
    // With four possible values, the chance that 200 draws miss one is about 4 in 10^25.
    for (int i = 0; i < 200; ++i) seen.insert(randomInt(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    fixRandomSeed(5);
    // A fixed seed wins over a later ordinary one. The equality also shows that the engine's
    // numbers follow the lrand48 sequence from a state of their own, since two draws from one
    // shared state would differ.
    seedRandom(6);
    srand48(5);
    EXPECT_EQ(random31(), lrand48());
}

TEST_F(Services, LocalesBecomeLanguageCodes) {
    // Region and encoding are dropped, except that for Chinese the region selects the script. In a
    // list the first entry counts, and "C", which names no language, falls back to English.
    for (const auto& [locale, code] : std::vector<std::pair<std::string, std::string>>{{"de_AT.UTF-8", "de"},
                                                                                       {"zh_CN", "zh-Hans"},
                                                                                       {"zh_TW.UTF-8", "zh-Hant"},
                                                                                       {"fr:zh_HK", "fr"},
                                                                                       {"C.UTF-8", "en"}}) {
        overrideSystemLanguage(locale);
        EXPECT_EQ(systemLanguage(), code) << locale;
    }
}

}  // namespace
