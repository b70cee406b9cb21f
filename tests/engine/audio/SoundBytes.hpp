#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::testing {

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}
inline void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}
inline void PutBytes(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& bytes) {
    for (std::uint8_t b : bytes)
        out.push_back(b);
}

// A 16-bit PCM WAV file of a quiet square wave; `extraChunk` adds an odd-sized chunk before the
// samples, as tagging tools do.
inline std::vector<std::uint8_t> Wav(int frequency, int channels, int frames, bool extraChunk = false) {
    std::vector<std::uint8_t> out;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
    PutTag(out, "RIFF");
    PutU32(out, 0);  // patched below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(frequency));
    PutU32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    PutU16(out, static_cast<std::uint32_t>(channels * 2));
    PutU16(out, 16);
    if (extraChunk) {
        PutTag(out, "LIST");
        PutU32(out, 3);
        PutBytes(out, {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int i = 0; i < frames * channels; ++i)
        PutU16(out, (i / 20) % 2 ? 0x0400 : 0xfc00);
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    std::memcpy(out.data() + 4, &riff, 4);  // little-endian hosts only, as every target is
    return out;
}

// One Ogg page holding `body` as a single packet (bodies up to 255 bytes are enough here).
inline void OggPage(std::vector<std::uint8_t>& out, int headerType, std::int64_t granule,
                    std::uint32_t serial, const std::vector<std::uint8_t>& body) {
    PutTag(out, "OggS");
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(headerType));
    PutU32(out, static_cast<std::uint32_t>(granule & 0xffffffff));
    PutU32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(granule) >> 32));
    PutU32(out, serial);
    PutU32(out, 0);  // sequence
    PutU32(out, 0);  // checksum: not checked by the header probe
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(body.size()));
    PutBytes(out, body);
}

// The pages an Ogg Vorbis file of `frames` frames starts and ends with (no real audio packets).
inline std::vector<std::uint8_t> OggVorbisHeaders(int frequency, int channels, std::int64_t frames) {
    std::vector<std::uint8_t> id = {1,   'v', 'o', 'r', 'b', 'i',
                                    's', 0,   0,   0,   0,   static_cast<std::uint8_t>(channels)};
    PutU32(id, static_cast<std::uint32_t>(frequency));
    id.resize(30, 0);
    std::vector<std::uint8_t> out;
    OggPage(out, 2, 0, 77, id);
    OggPage(out, 0, frames / 2, 77, std::vector<std::uint8_t>(40, 0x55));
    OggPage(out, 0, 999999, 12, std::vector<std::uint8_t>(8, 0));  // another stream's page is not counted
    OggPage(out, 4, frames, 77, std::vector<std::uint8_t>(40, 0x55));
    return out;
}

}  // namespace engine::testing
