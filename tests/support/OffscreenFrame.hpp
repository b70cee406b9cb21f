#pragma once

// What an offscreen test reads back from the GL backend, and how it compares colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderBackend.hpp"

namespace wx_test {

// One read-back frame: rows from the top, four bytes (RGBA) a pixel.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Throws std::out_of_range outside the frame, so a probe that misses fails by name.
    engine::Color32 At(int x, int y) const;
    // The nearest pixel inside the frame, for probes projected from world points.
    engine::Color32 AtClamped(int x, int y) const;
    // The first byte of a pixel, for tests that compare raw channels.
    const std::uint8_t* Bytes(int x, int y) const;
};

// The GL backend of an offscreen test, keeping each drawn frame for ReadFrame and screenshots;
// null when no GL context is current.
std::unique_ptr<engine::GlRenderBackend> PreservingBackend();

// The frame the backend last drew; a failed read is a test failure and an empty frame.
Frame ReadFrame(engine::RenderBackend& backend);

// Red, green and blue each within `tolerance` (alpha is not compared: the window's may be
// anything).
::testing::AssertionResult ColorNear(engine::Color32 actual, engine::Color32 expected, int tolerance = 3);
::testing::AssertionResult ColorNear(engine::Color32 actual, engine::Color expected, int tolerance = 3);

}  // namespace wx_test
