// libFuzzer target: arbitrary bytes as what a peer sends, arriving in arbitrary pieces. However
// the stream is cut, it yields the same bodies and the same verdict as the stream in one piece;
// every body is one the stream carries after a magic and its length; and what the assembler
// keeps between reads never exceeds one frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "framework/net/ClientSocket/FrameAssembler.hpp"
#include "framework/net/ClientSocket/IProtocol.hpp"

namespace {

using GameLib::Net::ClientSocket::FrameAssembler;
using GameLib::Net::ClientSocket::kJsonJsonMagic;

constexpr int kHeaderLength = 8;
constexpr int kSizeLength = 4;
constexpr std::int32_t kMaxBody = 4096;
constexpr std::size_t kFrameHeader = kHeaderLength + kSizeLength;

struct Outcome {
    std::vector<std::vector<std::uint8_t>> bodies;
    bool trusted = true;
};

FrameAssembler MakeAssembler() {
    return FrameAssembler(kJsonJsonMagic, kHeaderLength, kSizeLength, kMaxBody);
}

void FeedChecked(FrameAssembler& assembler, const std::uint8_t* bytes, std::size_t count, Outcome& outcome) {
    if (!outcome.trusted)
        return;
    outcome.trusted = assembler.Feed(
        bytes, count, [&](std::vector<std::uint8_t> body) { outcome.bodies.push_back(std::move(body)); });
    if (assembler.Buffered() >= kFrameHeader + static_cast<std::size_t>(kMaxBody))
        std::abort();
}

// True when the body follows a magic and a big-endian length equal to its size in the stream.
bool CarriedByStream(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& body) {
    std::uint8_t header[kFrameHeader];
    for (int i = 0; i < kHeaderLength; ++i)
        header[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(kJsonJsonMagic) >> (8 * (7 - i)));
    for (int i = 0; i < kSizeLength; ++i)
        header[kHeaderLength + i] = static_cast<std::uint8_t>(body.size() >> (8 * (kSizeLength - 1 - i)));
    const std::size_t frame = kFrameHeader + body.size();
    for (std::size_t at = 0; at + frame <= size; ++at)
        if (std::memcmp(data + at, header, kFrameHeader) == 0 &&
            (body.empty() || std::memcmp(data + at + kFrameHeader, body.data(), body.size()) == 0))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte seeds the piece sizes; the rest is the stream.
    std::uint32_t state = data[0] * 2654435761u + 1;
    const std::uint8_t* stream = data + 1;
    const std::size_t length = size - 1;

    FrameAssembler whole = MakeAssembler();
    Outcome once;
    FeedChecked(whole, stream, length, once);

    FrameAssembler pieces = MakeAssembler();
    Outcome cut;
    for (std::size_t at = 0; at < length;) {
        state = state * 1103515245u + 12345u;
        const std::size_t piece = std::min<std::size_t>(length - at, (state >> 16) % 40);
        FeedChecked(pieces, stream + at, piece, cut);
        at += piece;
    }

    if (once.trusted != cut.trusted || once.bodies != cut.bodies)
        std::abort();
    for (const auto& body : once.bodies)
        if (body.size() > static_cast<std::size_t>(kMaxBody) || !CarriedByStream(stream, length, body))
            std::abort();
    return 0;
}
