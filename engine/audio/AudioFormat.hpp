#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What a sound file holds, read from its headers without decoding it: the container and
// encoding, the channel count, the sample rate and the number of sample frames.
struct AudioInfo final {
    std::string format;  // "wav", "ogg/vorbis", "ogg/opus"
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;

    double seconds() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// Reads a WAV (RIFF: PCM, IEEE float, or any encoding with a "fact" chunk) or Ogg (Vorbis or
// Opus) file's headers. Every length is checked against what the bytes hold; on failure it
// returns false and says why in `error`.
bool ProbeAudio(std::span<const std::uint8_t> bytes, AudioInfo& info, std::string& error);

}  // namespace engine
