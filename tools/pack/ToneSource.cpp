/*
 * Turns the text of a tone source into the bytes of a WAV file in one pass. RenderTone splits the
 * text into lines, checks each one and appends that line's samples to one growing list, which
 * WavFile finally wraps in a header. The sample rate has to be settled before the first sample,
 * because note lengths are counted in samples. The noise state lives for the whole render, so a
 * later noise note carries on the sequence where an earlier one stopped.
 */
#include "tools/pack/ToneSource.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>
#include <vector>

#include "engine/assets/FileList.hpp"
#include "tools/pack/BundleList.hpp"

namespace ContentPack {
namespace {

constexpr int kMaxMilliseconds = 60000;

// Writes the low bytes of value first, whatever the byte order of the build machine: 4410 (0x113A)
// over 4 bytes becomes 3A 11 00 00.
void AppendLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string WavFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // chunk header, plus the samples. 2205 samples give 4410 data bytes and a size of 4446.
    AppendLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    AppendLittle(out, 16, 4);                                    // format chunk size
    AppendLittle(out, 1, 2);                                     // PCM
    AppendLittle(out, 1, 2);                                     // mono
    AppendLittle(out, static_cast<std::uint32_t>(rate), 4);      // sample rate
    AppendLittle(out, static_cast<std::uint32_t>(rate * 2), 4);  // byte rate
    AppendLittle(out, 2, 2);                                     // block align
    AppendLittle(out, 16, 2);                                    // bits per sample
    out += "data";
    AppendLittle(out, dataBytes, 4);
    for (const std::int16_t sample : samples)
        AppendLittle(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

// Returns a level in -1..1 for a phase in 0..1. A triangle runs from -1 at phase 0 through 0 at
// 0.25 to 1 at 0.5 and back. Only "noise" ignores the phase and advances the caller's state.
float Wave(const std::string& shape, float phase, std::uint32_t& noise) {
    if (shape == "square")
        return phase < 0.5f ? 1.0f : -1.0f;
    if (shape == "triangle")
        return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    if (shape == "noise") {
        noise = noise * 1664525u + 1013904223u;  // a fixed generator keeps the clip reproducible
        // Dropping the low 8 bits leaves a 24-bit number, which a float holds exactly; dividing by
        // 2^23 gives 0 up to just under 2, shifted to -1 up to just under 1.
        return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return std::sin(2.0f * std::numbers::pi_v<float> * phase);
}

}  // namespace

std::string RenderTone(std::string_view text, std::string_view sourceName) {
    int rate = 22050;
    std::vector<std::int16_t> samples;
    std::uint32_t noise = 12345;
    const std::vector<std::string> lines = engine::FileList::SplitLines(text);
    const auto fail = [&](std::size_t line, const std::string& what) {
        throw PackError(std::string(sourceName) + ":" + std::to_string(line + 1) + ": " + what);
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string word;
        if (!(words >> word) || word.front() == '#')
            continue;
        if (word == "rate") {
            if (!samples.empty() || !(words >> rate) || rate < 8000 || rate > 48000)
                fail(i, "'rate <8000..48000>' must come before the first note");
        } else if (word == "rest" || word == "note") {
            float hertz = 0, volume = 0;
            int milliseconds = 0;
            std::string shape = "sine";
            if (word == "note" && !(words >> hertz >> milliseconds >> volume))
                fail(i, "write 'note <hertz> <milliseconds> <volume> [sine|square|triangle|noise]'");
            if (word == "rest" && !(words >> milliseconds))
                fail(i, "write 'rest <milliseconds>'");
            // The shape is optional: when no word is left the extraction fails and "sine" stays.
            // For a rest, hertz and volume are still 0, so the shared range check below passes.
            words >> shape;
            if (milliseconds <= 0 || milliseconds > kMaxMilliseconds || volume < 0 || volume > 1 ||
                hertz < 0 ||
                (shape != "sine" && shape != "square" && shape != "triangle" && shape != "noise"))
                fail(i, "a note lasts 1.." + std::to_string(kMaxMilliseconds) +
                            " ms at a volume of 0..1 with a known shape");
            // At 22050 samples per second, 100 ms gives 2205 samples, and the rise covers the
            // first 88.
            const auto count = static_cast<std::size_t>(static_cast<long>(rate) * milliseconds / 1000);
            const float attack = 0.004f * static_cast<float>(rate);
            for (std::size_t n = 0; n < count; ++n) {
                if (word == "rest") {
                    samples.push_back(0);
                    continue;
                }
                const float t = static_cast<float>(n) / static_cast<float>(rate);
                const float phase = std::fmod(t * hertz, 1.0f);
                const float rise = std::min(1.0f, static_cast<float>(n) / attack);
                // The fade depends on the position within the note, not on time, so notes of
                // different length all end near exp(-5), about 0.7 percent of their volume.
                const float fade = std::exp(-5.0f * static_cast<float>(n) / static_cast<float>(count));
                const float value = Wave(shape, phase, noise) * volume * rise * fade;
                // Full volume peaks at 32000, which fits a 16-bit sample.
                samples.push_back(static_cast<std::int16_t>(std::lround(value * 32000.0f)));
            }
        } else {
            fail(i, "unknown word '" + word + "'; a tone source has 'rate', 'note' and 'rest' lines");
        }
    }
    if (samples.empty())
        throw PackError(std::string(sourceName) + ": a tone source needs at least one note");
    return WavFile(samples, rate);
}

}  // namespace ContentPack
