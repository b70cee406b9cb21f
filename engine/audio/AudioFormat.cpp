/*
 * Finds the format, channel count, sample rate and length of a WAV or Ogg file from its headers,
 * without decoding any sound. ProbeAudio picks the prober by the first four bytes. Each prober
 * checks that bytes exist before it reads them, and gives the reason in error when it returns
 * false. On failure info may be partly filled, so it counts only after true.
 */
#include "engine/audio/AudioFormat.hpp"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kMaxChannels = 32;
constexpr int kMaxFrequency = 768000;

// Builds little-endian values byte by byte, so host byte order and alignment do not matter: 44 AC
// in hex gives 0xAC44, or 44100. The caller checks that the bytes exist.
std::uint32_t U16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
    return U16(p) | (U16(p + 2) << 16);
}
std::uint64_t U64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

// Also catches the rates that the probers clamped to the largest int.
bool CheckShape(const AudioInfo& info, std::string& error) {
    if (info.channels < 1 || info.channels > kMaxChannels) {
        error = fmt::format("{} channels is not a channel count a sound can have", info.channels);
        return false;
    }
    if (info.frequency < 1 || info.frequency > kMaxFrequency) {
        error = fmt::format("{} Hz is not a sample rate a sound can have", info.frequency);
        return false;
    }
    return true;
}

// Walks all chunks first and judges afterwards, so their order does not matter.
bool ProbeWav(std::span<const std::uint8_t> b, AudioInfo& info, std::string& error) {
    if (b.size() < 12 || !Tag(b.data() + 8, "WAVE")) {
        error = "a RIFF file that is not WAVE";
        return false;
    }
    bool haveFormat = false;
    int formatTag = 0;
    std::uint32_t blockAlign = 0;
    // -1 means the chunk was not seen, which keeps an empty data chunk of 0 bytes apart from a
    // missing one.
    std::int64_t factFrames = -1;
    std::int64_t dataBytes = -1;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint8_t* chunk = b.data() + at;
        const std::uint64_t size = U32(chunk + 4);
        const std::size_t body = at + 8;
        // Compares with the bytes left instead of adding to the offset, so a huge size cannot
        // overflow. The loop condition keeps body within the file.
        if (size > b.size() - body) {
            error = fmt::format("the \"{}\" chunk runs past the end of the file",
                                std::string_view(reinterpret_cast<const char*>(chunk), 4));
            return false;
        }
        if (Tag(chunk, "fmt ")) {
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            formatTag = static_cast<int>(U16(b.data() + body));
            info.channels = static_cast<int>(U16(b.data() + body + 2));
            // Clamped so that a rate above the int range cannot turn negative.
            info.frequency = static_cast<int>(std::min<std::uint32_t>(U32(b.data() + body + 4), 0x7fffffff));
            blockAlign = U16(b.data() + body + 12);
            haveFormat = true;
        } else if (Tag(chunk, "fact") && size >= 4) {
            factFrames = U32(b.data() + body);
        } else if (Tag(chunk, "data")) {
            dataBytes = static_cast<std::int64_t>(size);
        }
        // A body at 20 with size 5 puts the next chunk at 26. Fewer than 8 bytes left over end the
        // walk.
        at = body + static_cast<std::size_t>(size) + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveFormat || dataBytes < 0) {
        error = haveFormat ? "a WAVE file without a data chunk" : "a WAVE file without a format chunk";
        return false;
    }
    if (!CheckShape(info, error))
        return false;
    info.format = "wav";
    constexpr int kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
    if (formatTag == kPcm || formatTag == kFloat || formatTag == kExtensible) {
        if (blockAlign == 0) {
            error = "the format chunk gives a block size of 0";
            return false;
        }
        // One block holds one sample for every channel: 176400 bytes in blocks of 4 are 44100
        // frames. An incomplete last block is dropped.
        info.frames = dataBytes / blockAlign;
        return true;
    }
    if (factFrames >= 0) {  // compressed encodings state their length here
        info.frames = factFrames;
        return true;
    }
    error = fmt::format("WAVE encoding {} without a \"fact\" chunk is not supported", formatTag);
    return false;
}

// The body is a view into the file's bytes, so those must outlive the page. Length covers header
// and body, and leads to the next page.
struct OggPage {
    int headerType = 0;
    std::int64_t granule = 0;
    std::uint32_t serial = 0;
    std::span<const std::uint8_t> body;
    std::size_t length = 0;
};

// Checks the fixed 27 bytes, then the segment table, then the body, each before relying on it.
// Segments of 255 and 45 give a 29-byte header, a 300-byte body and a length of 329. The offset
// must not lie past the end, or the subtraction would wrap.
bool ReadPage(std::span<const std::uint8_t> b, std::size_t at, OggPage& page, std::string& error) {
    if (b.size() - at < 27 || !Tag(b.data() + at, "OggS")) {
        error = fmt::format("no Ogg page where one should start (byte {})", at);
        return false;
    }
    const std::uint8_t* p = b.data() + at;
    const std::size_t segments = p[26];
    if (b.size() - at - 27 < segments) {
        error = "an Ogg page's segment table runs past the end of the file";
        return false;
    }
    std::size_t bodySize = 0;
    for (std::size_t i = 0; i < segments; ++i)
        bodySize += p[27 + i];
    const std::size_t header = 27 + segments;
    if (b.size() - at - header < bodySize) {
        error = "an Ogg page runs past the end of the file";
        return false;
    }
    page.headerType = p[5];
    page.granule = static_cast<std::int64_t>(U64(p + 6));
    page.serial = U32(p + 14);
    page.body = b.subspan(at + header, bodySize);
    page.length = header + bodySize;
    return true;
}

// The first page identifies the codec; the length comes from walking every page after that.
bool ProbeOgg(std::span<const std::uint8_t> b, AudioInfo& info, std::string& error) {
    OggPage first;
    if (!ReadPage(b, 0, first, error))
        return false;
    const auto id = first.body;
    // Opus counts samples to be skipped at the start in its positions: a last position of 48312
    // with a skip of 312 leaves 48000 frames. Vorbis keeps 0 here.
    std::int64_t preSkip = 0;
    if (id.size() >= 16 && id[0] == 1 && std::memcmp(id.data() + 1, "vorbis", 6) == 0) {
        info.format = "ogg/vorbis";
        info.channels = id[11];
        info.frequency = static_cast<int>(std::min<std::uint32_t>(U32(id.data() + 12), 0x7fffffff));
    } else if (id.size() >= 19 && std::memcmp(id.data(), "OpusHead", 8) == 0) {
        info.format = "ogg/opus";
        info.channels = id[9];
        preSkip = U16(id.data() + 10);
        info.frequency = 48000;  // Opus positions count 48 kHz samples whatever the input rate was
    } else {
        error = "an Ogg stream that is neither Vorbis nor Opus";
        return false;
    }
    if (!CheckShape(info, error))
        return false;
    // The last page of the stream carries the position of its last sample.
    std::int64_t lastGranule = 0;
    // Each page moves the offset by at least 27 bytes, so the walk ends. Trailing bytes that form
    // no page fail the probe.
    for (std::size_t at = 0; at < b.size();) {
        OggPage page;
        if (!ReadPage(b, at, page, error))
            return false;
        // Other streams in the file are passed over by serial. A negative position marks a page on
        // which no packet ends.
        if (page.serial == first.serial && page.granule >= 0)
            lastGranule = std::max(lastGranule, page.granule);
        at += page.length;
    }
    info.frames = std::max<std::int64_t>(0, lastGranule - preSkip);
    return true;
}

}  // namespace

bool ProbeAudio(std::span<const std::uint8_t> bytes, AudioInfo& info, std::string& error) {
    // Clears results left from an earlier call before either prober runs.
    info = AudioInfo{};
    if (bytes.size() >= 4 && Tag(bytes.data(), "RIFF"))
        return ProbeWav(bytes, info, error);
    if (bytes.size() >= 4 && Tag(bytes.data(), "OggS"))
        return ProbeOgg(bytes, info, error);
    error = bytes.empty() ? "no bytes" : "not a WAV or Ogg file";
    return false;
}

}  // namespace engine
