#pragma once

#include <string_view>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLib::Audio {

// Where the sound manager reads the sound table. The config holder implements it; a row lives
// for the whole run, so its address identifies the key. A key without a row throws
// std::out_of_range.
class IAudioConfig {
public:
    virtual ~IAudioConfig() = default;
    virtual const GameLib::Data::AudioClipConfig& getAudioClipConfig(std::string_view key) = 0;
};

}  // namespace GameLib::Audio
