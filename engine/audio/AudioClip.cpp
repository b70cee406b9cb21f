/*
 * Stores the facts of a decoded sound and leaves decoding to whichever backend is installed at the
 * call; the backend pointer is not owning, so a clip does not keep its backend alive.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioBackend.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::int64_t frames,
                     const AudioBackend* backend, std::unique_ptr<AudioClipData> data)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      frames_(frames),
      backend_(backend),
      data_(std::move(data)) {}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    return Audio::backend().Decode(std::move(name), bytes);
}

}  // namespace engine
