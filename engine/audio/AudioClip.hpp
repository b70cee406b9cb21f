#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioBackend;

// What a backend keeps of a decoded clip (the mixer's samples).
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

// A sound decoded from the bytes of a WAV or Ogg file, ready for the backend that decoded it.
// Shared: voices and the asset cache hold it by shared_ptr.
class AudioClip final {
public:
    AudioClip(std::string name, int frequency, int channels, std::int64_t frames, const AudioBackend* backend,
              std::unique_ptr<AudioClipData> data);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes with the current backend (Audio::backend()). nullptr, logged at error level with
    // the clip's name, when the bytes are not a sound it can play.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& name() const { return name_; }
    // Seconds of one pass.
    float length() const {
        return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f;
    }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::int64_t samples() const { return frames_; }

    const AudioBackend* backend() const { return backend_; }
    AudioClipData* data() const { return data_.get(); }

private:
    std::string name_;
    int frequency_;
    int channels_;
    std::int64_t frames_;
    const AudioBackend* backend_;
    std::unique_ptr<AudioClipData> data_;
};

}  // namespace engine
