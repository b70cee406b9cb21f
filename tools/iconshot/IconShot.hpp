#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace IconShot {

// One picture to make: the template file drawn into <name>.png, turned `yaw` degrees about the
// up axis before the view is taken. With a `zoom` above 1 the view closes in on the top
// 1 / zoom of the model's height (a tower's weapon) instead of the whole model.
struct Shot {
    std::string name;
    std::string templateFile;
    float yaw = 200.0f;
    float zoom = 1.0f;
};

// "name=file", "name=file@yaw" or "name=file@yaw:zoom". Throws std::invalid_argument on
// anything else.
Shot ParseShot(const std::string& text);

// A picture with straight (not premultiplied) alpha, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The picture a scene makes over a black and over a white background, each RGBA8 with the
// bottom row first, as a transparent picture: what the backgrounds show through is the
// transparency, and the colour is what is left over black once that is taken away. The result
// is `factor` times smaller on each side (each pixel the mean of a factor x factor square), so
// the edges are smooth.
Picture Matte(int width, int height, const std::vector<std::uint8_t>& overBlack,
              const std::vector<std::uint8_t>& overWhite, int factor);

}  // namespace IconShot
