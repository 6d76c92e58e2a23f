/*
 * Turns two channels of float samples into the bytes of a WAV or an MP3 file, returned as a
 * string. The WAV is put together by hand, the MP3 by LAME. Both take the length from the first
 * channel, so the second needs as many samples.
 */
#include "tools/sound/Encode.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "tools/sound/Instrument.h"

namespace synth {

std::string encodeWav(const Stereo& sound) {
    constexpr int kFrameBytes = 4;
    const auto dataBytes = static_cast<std::uint32_t>(sound[0].size() * kFrameBytes);
    std::string file = "RIFF";
    const auto put = [&](std::uint32_t value, int bytes) {
        // Lowest byte first, as RIFF requires: 1000 in two bytes becomes E8 03.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
    };
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data header make 36.
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4);  // size of this chunk
    put(1, 2);   // integer samples
    put(2, 2);   // channels
    put(kSampleRate, 4);
    put(kSampleRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2);  // bits per sample
    file += "data";
    put(dataBytes, 4);
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // Samples must lie within -1 to 1 to fit 16 bits. A negative one wraps to unsigned, and
        // its low two bytes are its two's complement form: -1 gives 01 80.
        for (const auto& channel : sound) put(std::lround(channel[i] * INT16_MAX), 2);
    }
    return file;
}

std::string encodeMp3(const Stereo& sound) {
    constexpr int kKilobitsPerSecond = 160;
    constexpr int kQuickQuality = 7;
    constexpr size_t kEncoderSlack = 16384;
    const auto checked = [](int result) {
        if (result < 0) throw std::runtime_error("the MP3 encoder failed");
        return result;
    };
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobitsPerSecond);
    lame_set_quality(lame.get(), kQuickQuality);
    checked(lame_init_params(lame.get()));

    std::vector<unsigned char> file(2 * sound[0].size() + kEncoderSlack);
    int size = checked(lame_encode_buffer_ieee_float(lame.get(), sound[0].data(), sound[1].data(), sound[0].size(),
                                                     file.data(), file.size()));
    // Flushed bytes go behind those already written, and the tag frame below is complete only
    // after this.
    size += checked(lame_encode_flush(lame.get(), file.data() + size, file.size() - size));
    // The first frame tells players how much padding to skip, so that a loop has no gap.
    lame_get_lametag_frame(lame.get(), file.data(), file.size());
    return {file.begin(), file.begin() + size};
}

}  // namespace synth
