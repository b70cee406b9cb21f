/*
 * Checks that the length and format of a sound are read from its headers alone, without decoding
 * samples. Byte images of WAV and Ogg files are built in memory, handed to ProbeAudio and compared
 * with known figures; damaged copies must be refused with an exact reason. The damaged ones are
 * made by cutting or patching valid images at fixed offsets, so they depend on the byte layout the
 * helpers write.
 */
#include "engine/audio/AudioFormat.hpp"

#include <gtest/gtest.h>

#include "tests/engine/audio/SoundBytes.hpp"

namespace engine {
namespace {

using testing::OggPage;
using testing::OggVorbisHeaders;
using testing::Wav;

TEST(AudioFormat, WavFilesAreMeasuredFromTheirHeaders) {
    AudioInfo info;
    std::string error;
    // 4000 frames at 8000 per second last 0.5 s.
    ASSERT_TRUE(ProbeAudio(Wav(8000, 1, 4000), info, error)) << error;
    EXPECT_EQ(info.format, "wav");
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.frequency, 8000);
    EXPECT_EQ(info.frames, 4000);
    EXPECT_DOUBLE_EQ(info.seconds(), 0.5);

    ASSERT_TRUE(ProbeAudio(Wav(22050, 2, 2205, true), info, error)) << error;
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, 2205) << "an odd chunk before the samples is skipped with its pad byte";
}

TEST(AudioFormat, OggStreamsAreMeasuredByTheirLastPagePosition) {
    AudioInfo info;
    std::string error;
    // The stream's pages carry the positions 0, 11025 and 22050, and a page of another stream says
    // 999999. Only the last page with the first page's serial counts: 22050 / 44100 is 0.5 s.
    ASSERT_TRUE(ProbeAudio(OggVorbisHeaders(44100, 2, 22050), info, error)) << error;
    EXPECT_EQ(info.format, "ogg/vorbis");
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, 22050);
    EXPECT_DOUBLE_EQ(info.seconds(), 0.5);

    std::vector<std::uint8_t> opus;
    std::vector<std::uint8_t> head = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1};
    // Pre-skip of 312 frames, followed by the input rate. Opus positions count at 48000 per second
    // whatever that rate is, so the length is (48312 - 312) / 48000, exactly 1 s.
    testing::PutU16(head, 312);
    testing::PutU32(head, 16000);
    head.resize(19, 0);
    OggPage(opus, 2, 0, 5, head);
    OggPage(opus, 4, 48312, 5, std::vector<std::uint8_t>(10, 1));
    ASSERT_TRUE(ProbeAudio(opus, info, error)) << error;
    EXPECT_EQ(info.format, "ogg/opus");
    EXPECT_EQ(info.frequency, 48000);
    EXPECT_DOUBLE_EQ(info.seconds(), 1.0) << "the pre-skip is not part of the sound";
}

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
};

std::vector<BadFile> BadFiles() {
    std::vector<BadFile> cases;
    cases.push_back({"empty", {}, "no bytes"});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg file"});
    std::vector<std::uint8_t> truncated = Wav(8000, 1, 100);
    // Takes 10 of the 200 sample bytes while the chunk header still promises 200.
    truncated.resize(truncated.size() - 10);
    cases.push_back({"truncated", truncated, "the \"data\" chunk runs past the end of the file"});
    std::vector<std::uint8_t> noData = Wav(8000, 1, 0);
    // With no frames the file ends in the 8-byte header of the data chunk, so this removes the
    // chunk entirely.
    noData.resize(noData.size() - 8);
    cases.push_back({"no data", noData, "a WAVE file without a data chunk"});
    std::vector<std::uint8_t> zeroChannels = Wav(8000, 1, 10);
    // Offset 22 is the low byte of the channel count, after 20 bytes of RIFF and "fmt " headers
    // and the 2-byte encoding.
    zeroChannels[22] = 0;
    cases.push_back({"zero channels", zeroChannels, "0 channels is not a channel count a sound can have"});
    std::vector<std::uint8_t> adpcm = Wav(8000, 1, 10);
    adpcm[20] = 2;
    cases.push_back(
        {"adpcm without fact", adpcm, "WAVE encoding 2 without a \"fact\" chunk is not supported"});
    std::vector<std::uint8_t> cutOgg = OggVorbisHeaders(44100, 2, 100);
    // The last page promises a body of 40 bytes and keeps 35.
    cutOgg.resize(cutOgg.size() - 5);
    cases.push_back({"cut ogg", cutOgg, "an Ogg page runs past the end of the file"});
    std::vector<std::uint8_t> notVorbis = OggVorbisHeaders(44100, 2, 100);
    // The page header takes 28 bytes and the packet starts with a type byte, so offset 29 is the
    // "v" of "vorbis".
    notVorbis[29] = 'x';
    cases.push_back({"other codec", notVorbis, "an Ogg stream that is neither Vorbis nor Opus"});
    return cases;
}

TEST(AudioFormat, DamagedOrForeignFilesAreRefusedWithTheReason) {
    for (const BadFile& bad : BadFiles()) {
        AudioInfo info;
        std::string error;
        EXPECT_FALSE(ProbeAudio(bad.bytes, info, error)) << bad.name;
        EXPECT_EQ(error, bad.error) << bad.name;
    }
}

}  // namespace
}  // namespace engine
