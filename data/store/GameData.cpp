#include "data/store/GameData.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/store/BinaryReader.hpp"
#include "data/store/BinaryWriter.hpp"
#include "data/store/DecodeError.hpp"
#include "data/store/LanguageType.hpp"
#include "formats/wire/ParseError.hpp"

namespace GameLib::Data {
namespace {

// What a save that fails to decode may still give: a short key of printable ASCII.
constexpr std::size_t kMaxSessionKeyBytes = 64;

bool IsSoundSessionKey(const std::string& key) {
    return key.size() <= kMaxSessionKeyBytes &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Also false for NaN.
bool IsSoundVolume(float volume) {
    return volume >= 0.0f && volume <= 1.0f;
}

}  // namespace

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
    std::optional<std::string> session;
    std::optional<std::string> language;
    std::optional<float> music;
    std::optional<float> sound;
    std::shared_ptr<GameLogic::Data::GameProgressInfo> progress;
    try {
        session = reader.ReadString("sessionKey");
        language = reader.ReadString("langKey");
        music = reader.ReadSingle("bgV");
        sound = reader.ReadSingle("soundV");
        const std::int32_t length = reader.ReadInt32("progress length");
        if (length < 0)
            throw DecodeError(fmt::format("progress length: negative ({})", length));
        // A block shorter than its stated length is a cut-off file: its progress is not trusted.
        const std::span<const std::uint8_t> block =
            reader.ReadBytes(static_cast<std::size_t>(length), "progress");
        try {
            progress = std::make_shared<GameLogic::Data::GameProgressInfo>(
                GameLogic::Data::GameProgressInfo::Parser().ParseFrom(block));
        } catch (const GameLib::Wire::ParseError& error) {
            throw DecodeError(fmt::format("progress: {}", error.what()));
        }
    } catch (...) {
        // The bytes before a failure may be anything (a random file decodes a long "session
        // key" and a huge volume): only a value that is sound reaches the next save.
        const GameData fresh;
        sessionKey = session && IsSoundSessionKey(*session) ? *session : fresh.sessionKey;
        langKey = language && GameLogic::Data::LanguageTypeFromKey(*language) ? *language : fresh.langKey;
        bgV = music && IsSoundVolume(*music) ? *music : fresh.bgV;
        soundV = sound && IsSoundVolume(*sound) ? *sound : fresh.soundV;
        throw;
    }
    sessionKey = std::move(*session);
    langKey = std::move(*language);
    bgV = *music;
    soundV = *sound;
    gamePro = std::move(progress);
    return reader.position();
}

}  // namespace GameLib::Data
