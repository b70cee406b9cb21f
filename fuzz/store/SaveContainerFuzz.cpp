// libFuzzer target: arbitrary bytes as a save file. Bytes that do not decode must fail with
// DecodeError only; a save that decodes must encode again, and that encoding must decode to
// the same fields and encode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "data/store/DecodeError.hpp"
#include "data/store/GameData.hpp"

namespace {

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameLib::Data::GameData record;
    std::size_t used = 0;
    try {
        used = record.UnmarshalPrefix(std::span<const std::uint8_t>(data, size));
    } catch (const GameLib::Data::DecodeError&) {
        return 0;
    }
    if (used > size || !record.gamePro)
        std::abort();
    const std::vector<std::uint8_t> written = record.MarshalBinary();
    GameLib::Data::GameData again;
    if (again.UnmarshalPrefix(written) != written.size())
        std::abort();
    if (again.sessionKey != record.sessionKey || again.langKey != record.langKey ||
        !SameBits(again.bgV, record.bgV) || !SameBits(again.soundV, record.soundV) ||
        again.gamePro->ToByteArray() != record.gamePro->ToByteArray())
        std::abort();
    if (again.MarshalBinary() != written)
        std::abort();
    return 0;
}
