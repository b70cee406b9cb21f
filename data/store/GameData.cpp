#include "data/store/GameData.hpp"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "data/store/BinaryReader.hpp"
#include "data/store/BinaryWriter.hpp"
#include "data/store/DecodeError.hpp"
#include "formats/wire/ParseError.hpp"

namespace GameLib::Data {

std::vector<std::uint8_t> GameData::MarshalBinary() const {
    if (!gamePro)
        throw std::invalid_argument("gamePro");
    const std::vector<std::uint8_t> block = gamePro->ToByteArray();
    if (block.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("a progress block longer than 2^31 - 1 bytes");
    BinaryWriter writer;
    writer.WriteString(sessionKey);
    writer.WriteString(langKey);
    writer.WriteSingle(bgV);
    writer.WriteSingle(soundV);
    writer.WriteInt32(static_cast<std::int32_t>(block.size()));
    writer.WriteBytes(block);
    return writer.Take();
}

void GameData::UnmarshalBinary(std::span<const std::uint8_t> data) {
    UnmarshalPrefix(data);
}

std::size_t GameData::UnmarshalPrefix(std::span<const std::uint8_t> data) {
    BinaryReader reader(data);
    sessionKey = reader.ReadString("sessionKey");
    langKey = reader.ReadString("langKey");
    bgV = reader.ReadSingle("bgV");
    soundV = reader.ReadSingle("soundV");
    const std::int32_t length = reader.ReadInt32("progress length");
    if (length < 0)
        throw DecodeError(fmt::format("progress length: negative ({})", length));
    // A block shorter than its stated length is a cut-off file: its progress is not trusted.
    const std::span<const std::uint8_t> block =
        reader.ReadBytes(static_cast<std::size_t>(length), "progress");
    try {
        gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>(
            GameLogic::Data::GameProgressInfo::Parser().ParseFrom(block));
    } catch (const GameLib::Wire::ParseError& error) {
        throw DecodeError(fmt::format("progress: {}", error.what()));
    }
    return reader.position();
}

}  // namespace GameLib::Data
