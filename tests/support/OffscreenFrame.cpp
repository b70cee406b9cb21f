/*
 * Turns what the GL backend last drew into a Frame that tests probe by pixel, and compares colours
 * with a tolerance. The backend comes from PreservingBackend so that the drawn picture is kept,
 * the test draws, and ReadFrame then copies it out. Pixel lookups all end in Bytes, which holds
 * the one range check.
 */
#include "tests/support/OffscreenFrame.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wx_test {

const std::uint8_t* Frame::Bytes(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + "x" + std::to_string(height) +
                                " frame");
    // In a frame 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The widening comes
    // before the multiplication, so a large frame cannot overflow int.
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
}

engine::Color32 Frame::At(int x, int y) const {
    const std::uint8_t* p = Bytes(x, y);
    return {p[0], p[1], p[2], p[3]};
}

engine::Color32 Frame::AtClamped(int x, int y) const {
    // The frame must not be empty, since std::clamp needs an upper bound no lower than 0.
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

std::unique_ptr<engine::GlRenderBackend> PreservingBackend() {
    auto backend = engine::GlRenderBackend::Create();
    if (backend)
        backend->SetPreserveFrames(true);
    return backend;
}

Frame ReadFrame(engine::RenderBackend& backend) {
    Frame frame;
    EXPECT_TRUE(backend.ReadPixels(frame.width, frame.height, frame.rgba))
        << "the frame could not be read back";
    return frame;
}

::testing::AssertionResult ColorNear(engine::Color32 actual, engine::Color32 e, int tolerance) {
    if (std::abs(actual.r - e.r) <= tolerance && std::abs(actual.g - e.g) <= tolerance &&
        std::abs(actual.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b} << ") expected ("
           << int{e.r} << ", " << int{e.g} << ", " << int{e.b} << ") within " << tolerance;
}

::testing::AssertionResult ColorNear(engine::Color32 actual, engine::Color expected, int tolerance) {
    return ColorNear(actual, expected.ToColor32(), tolerance);
}

}  // namespace wx_test
