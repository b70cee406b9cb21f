/*
 * Tests how a byte stream is cut back into frames, each made of an eight-byte magic, a four-byte
 * big-endian length and the body. Frame builds valid input, and FeedInPieces pushes a stream
 * through a FrameAssembler in chosen pieces, gathering bodies and noting a refusal. The cases vary
 * where reads end, what garbage comes before a frame and what length the header claims.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/net/ClientSocket/FrameAssembler.hpp"
#include "framework/net/ClientSocket/IProtocol.hpp"

namespace GameLib::Net::ClientSocket {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(const Bytes& body) {
    return BuildFrame(kJsonJsonMagic, body);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The flag turns false at the first refused Feed and stays false.
struct Collected {
    std::vector<Bytes> bodies;
    bool sane = true;
};

// Cuts are ascending offsets into the whole stream. The stream's end is added as the last one, so
// an empty list means a single Feed and {13} means bytes 0 to 12, then the rest.
Collected FeedInPieces(const Bytes& stream, const std::vector<size_t>& cuts, std::int32_t cap = 1 << 20) {
    FrameAssembler assembler(kJsonJsonMagic, 8, 4, cap);
    Collected out;
    size_t start = 0;
    std::vector<size_t> ends = cuts;
    ends.push_back(stream.size());
    for (size_t end : ends) {
        // Once a Feed has been refused, the short-circuit keeps any further bytes from reaching
        // the assembler.
        out.sane = out.sane && assembler.Feed(stream.data() + start, end - start,
                                              [&](Bytes body) { out.bodies.push_back(std::move(body)); });
        start = end;
    }
    return out;
}

TEST(FrameAssemblerTest, BuildsTheFrameBytesTheServerExpects) {
    EXPECT_EQ(Frame({0x08, 0x01}),
              (Bytes{0x6A, 0x73, 0x6F, 0x6E, 0x6A, 0x73, 0x6F, 0x6E, 0x00, 0x00, 0x00, 0x02, 0x08, 0x01}));
    // An empty body still has its header: 8 + 4 bytes.
    EXPECT_EQ(Frame({}).size(), 12u);
}

TEST(FrameAssemblerTest, AFrameSplitAtEveryOffsetDecodesOnceWhenItsLastByteArrives) {
    Bytes frame = Frame({0x08, 0x02, 0x10, 0x20});
    // The frame has 16 bytes, so cuts run from 1 to 15 and fall inside the magic, the length and
    // the body in turn.
    for (size_t cut = 1; cut < frame.size(); ++cut) {
        FrameAssembler assembler(kJsonJsonMagic, 8, 4, 1 << 20);
        int bodies = 0;
        assembler.Feed(frame.data(), cut, [&](Bytes) { ++bodies; });
        EXPECT_EQ(bodies, 0) << "cut at " << cut;
        assembler.Feed(frame.data() + cut, frame.size() - cut, [&](Bytes body) {
            ++bodies;
            EXPECT_EQ(body, (Bytes{0x08, 0x02, 0x10, 0x20}));
        });
        EXPECT_EQ(bodies, 1) << "cut at " << cut;
        EXPECT_EQ(assembler.Buffered(), 0u);
    }
}

TEST(FrameAssemblerTest, StreamsOfSeveralFramesAndGarbageYieldEveryBodyInOrder) {
    struct Case {
        const char* what;
        Bytes stream;
        std::vector<size_t> cuts;
        std::vector<Bytes> bodies;
    };
    // This frame has 14 bytes, so the cut at 13 below withholds its last body byte; the second
    // read then completes it and brings the whole empty frame along.
    Bytes home = Frame({0x08, 0x01});
    Bytes empty = Frame({});
    // Garbage that begins like the magic is the hard case. In the partial-magic row the sixth byte
    // breaks the match, and the search must still find the real magic starting at offset 5.
    Case cases[] = {
        {"two frames in one read", Concat({home, empty}), {}, {{0x08, 0x01}, {}}},
        {"garbage before a frame", Concat({{0x01, 0x6A, 0x73, 0xFF}, home}), {}, {{0x08, 0x01}}},
        {"a partial magic before a frame",
         Concat({{0x6A, 0x73, 0x6F, 0x6E, 0x6A}, home}),
         {},
         {{0x08, 0x01}}},
        {"a body that arrives later", Concat({home, empty}), {13}, {{0x08, 0x01}, {}}},
        {"fewer than twelve bytes", {0x6A, 0x73}, {}, {}},
    };
    for (const Case& c : cases) {
        Collected got = FeedInPieces(c.stream, c.cuts);
        EXPECT_TRUE(got.sane) << c.what;
        EXPECT_EQ(got.bodies, c.bodies) << c.what;
    }
}

TEST(FrameAssemblerTest, NegativeOrOversizedLengthsAreRefusedBeforeAnythingIsAllocated) {
    // Just a header with length 0. No body follows in the streams below, so a refusal can only
    // come from the length field at bytes 8 to 11.
    Bytes header = Frame({});
    Bytes negative = header;
    negative[8] = 0xFF;  // length -16777216 + ...
    Bytes oversized = header;
    oversized[8] = 0x00, oversized[9] = 0x10, oversized[10] = 0x00, oversized[11] = 0x01;  // 1 MiB + 1
    EXPECT_FALSE(FeedInPieces(negative, {}).sane);
    EXPECT_FALSE(FeedInPieces(oversized, {}).sane);
    Bytes atCap = header;
    atCap[9] = 0x10, atCap[10] = 0x00, atCap[11] = 0x00;  // exactly 1 MiB: allowed, waits for the body
    Collected waiting = FeedInPieces(atCap, {});
    EXPECT_TRUE(waiting.sane);
    EXPECT_TRUE(waiting.bodies.empty());
}

}  // namespace
}  // namespace GameLib::Net::ClientSocket
