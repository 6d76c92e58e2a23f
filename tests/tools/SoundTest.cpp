// The notation means what its README says, and what is rendered from it plays cleanly.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "tools/sound/Instrument.h"
#include "tools/sound/Score.h"

namespace synth {
namespace {

Score scoreOf(const std::string& text) {
    std::istringstream in(text);
    return Score::read(in);
}

// Each of the three bars lasts 2 seconds and each symbol 1. In the first bar the dot is silent and
// 1 plays the chord's A3 (57) from second 1. The dash holds it across the bar line to second 3,
// which makes it 2 seconds long; F#4 (66) follows. The figure then starts again in the third bar,
// where chord B rules from second 5, so the same 1 gives Bb3 (58).
TEST(Sound, FiguresRepeatHoldAcrossBarsAndFollowTheChords) {
    const Score score = scoreOf("bar 2\nchord A: A3\nchord B: Bb3\nloop: A | A | A B\nbass 1 0 1-3: . 1\n  | - F#4");
    const auto note = [](int pitch, double start, double seconds) {
        return AllOf(testing::Field(&Note::pitch, pitch), testing::Field(&Note::start, start),
                     testing::Field(&Note::seconds, seconds));
    };
    EXPECT_THAT(score.notes, ElementsAre(note(57, 1, 2), note(66, 3, 1), note(58, 5, 1)));
    EXPECT_EQ(score.loopSeconds, 6);
    EXPECT_THAT([] { scoreOf("bar 2\nbass 1 0 1: H4"); },
                testing::ThrowsMessage<std::runtime_error>("line 2: H4 is not a note"));
}

TEST(Sound, EveryFileDecodesWithoutClippingAndEndsQuietlyOrOnTheBeat) {
    // Must be set before the device is opened, because SDL picks its driver then. The dummy driver
    // needs no sound hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // One channel of floats with no changes allowed: the mixer converts loaded files to this
    // format, and the cast and the length below depend on it.
    ASSERT_EQ(Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, 1024, nullptr, 0), 0) << SDL_GetError();
    for (const auto& source : std::filesystem::directory_iterator(MOSSGATE_SOURCE_DIR "/art/sound")) {
        if (source.path().extension() != ".score") continue;
        SCOPED_TRACE(source.path().stem());
        std::ifstream in(source.path());
        const Score score = Score::read(in);
        // Freed at the end of each pass, and so before the mixer closes.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
            Mix_LoadWAV((MOSSGATE_RES_DIR / source.path().stem()).c_str()), Mix_FreeChunk);
        ASSERT_TRUE(chunk) << SDL_GetError();
        const std::span samples(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));

        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Full scale is 1. Negating the lowest sample gives its distance from zero, so -0.7 and
        // 0.6 make a peak of 0.7. The lower limit catches a silent file.
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.05), testing::Lt(0.9)));
        // A jump from or to silence would be heard as a click.
        EXPECT_NEAR(samples.front(), 0, 0.02);
        EXPECT_NEAR(samples.back(), 0, 0.02);
        if (score.loopSeconds > 0) {
            // With one channel, samples divided by the rate are seconds. A loop of 6 seconds may
            // last from 5.94 to 6.06.
            EXPECT_NEAR(double(samples.size()) / kSampleRate, score.loopSeconds, 0.06);
        }
    }
    Mix_CloseAudio();
    SDL_Quit();
}

}  // namespace
}  // namespace synth
