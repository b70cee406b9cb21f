#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "data/store/IEncoding.hpp"

namespace GameLib::Data {

// The save record: the settings and the player's progress that "tmp.trn" holds.
//
// The file has no header and no checksum, little-endian numbers, fields in this order:
// sessionKey and langKey (each a base-128 byte count and the UTF-8 bytes), bgV and soundV
// (IEEE single precision), N (int32, the byte length of the block) and the progress block
// (the GameProgressInfo encoding, N bytes). Bytes after the block are ignored.
class GameData final : public IEncoding {
public:
    // Music volume; the settings screen writes 1 (sound on) or 0 (sound off).
    float bgV = 1;
    // A language key; DataManager takes it as the current language when it is not empty.
    std::string langKey = "zh";
    // Nothing in the game sets it; it is written and read back unchanged.
    std::string sessionKey;
    // Sound-effect volume; the settings screen writes the same value as bgV.
    float soundV = 1;
    // The player's progress, shared with the config holder; none until the game makes one or
    // a save supplies it.
    std::shared_ptr<GameLogic::Data::GameProgressInfo> gamePro;

    // Throws std::invalid_argument("gamePro") for a record without a progress.
    std::vector<std::uint8_t> MarshalBinary() const override;
    // Sets every field from a whole record; the progress only from a whole block. On a failure
    // (DecodeError) the fields read before it are kept only where sound: a session key of at
    // most 64 printable ASCII characters, a language key that names a LanguageType, a volume in
    // [0, 1]; every other field gets its fresh value and the progress stays as it was.
    void UnmarshalBinary(std::span<const std::uint8_t> data) override;
    // UnmarshalBinary that also tells how many bytes the record took (the rest is ignored).
    std::size_t UnmarshalPrefix(std::span<const std::uint8_t> data);
};

}  // namespace GameLib::Data
