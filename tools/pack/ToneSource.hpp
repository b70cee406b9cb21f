#pragma once

#include <string>
#include <string_view>

namespace ContentPack {

// Renders a ".tone" source, a short clip described as text, to a 16-bit mono PCM WAV file:
//
//   # comment
//   rate <samples per second>            (optional, 22050 when absent)
//   note <hertz> <milliseconds> <volume 0..1> [sine|square|triangle|noise]
//   rest <milliseconds>
//
// Notes play one after another; each rises over 4 ms and fades out exponentially, so clips
// start and end without clicks. The same text gives the same bytes on every build.
// Throws PackError naming the source and line.
std::string RenderTone(std::string_view text, std::string_view sourceName);

}  // namespace ContentPack
