/*
 * Turns a command-line shot into a Shot, and two renders of one scene into a smaller picture with
 * transparency. ParseShot fills the name, file and view, sending the numbers through Number. Matte
 * shares no state with it and works only on the pixel buffers it is given. Both report bad input
 * by throwing std::invalid_argument.
 */
#include "tools/iconshot/IconShot.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace IconShot {

namespace {

float Number(const std::string& digits, const std::string& shot) {
    std::size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(digits, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stof stops at the first character it cannot use, so "90x" gives used 2 against size 3 and is
    // refused. Empty text needs its own test, because its used of 0 would equal its size.
    if (digits.empty() || used != digits.size())
        throw std::invalid_argument("the view of '" + shot + "' is not yaw[:zoom] in numbers");
    return value;
}

}  // namespace

Shot ParseShot(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0 || equals + 1 == text.size())
        throw std::invalid_argument("a shot is name=template.json[@yaw], got '" + text + "'");
    Shot shot;
    shot.name = text.substr(0, equals);
    std::string file = text.substr(equals + 1);
    // Cuts at the last '@', so earlier ones stay in the file name. "a=b.json@90:2" gives file
    // b.json, yaw 90 and zoom 2; without '@' the defaults of Shot stay.
    if (const std::size_t at = file.rfind('@'); at != std::string::npos) {
        const std::string view = file.substr(at + 1);
        const std::size_t colon = view.find(':');
        shot.yaw = Number(view.substr(0, colon), text);
        if (colon != std::string::npos) {
            shot.zoom = Number(view.substr(colon + 1), text);
            // Written as a negated comparison so that NaN, which stof accepts, is refused too.
            if (!(shot.zoom >= 1.0f))
                throw std::invalid_argument("the zoom of '" + text + "' must be 1 or more");
        }
        file.resize(at);
    }
    // Catches "a=@90", which passes the first check but has nothing left once the view is cut off.
    if (file.empty())
        throw std::invalid_argument("a shot is name=template.json[@yaw], got '" + text + "'");
    shot.templateFile = file;
    return shot;
}

Picture Matte(int width, int height, const std::vector<std::uint8_t>& overBlack,
              const std::vector<std::uint8_t>& overWhite, int factor) {
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (factor < 1 || width % factor != 0 || height % factor != 0 || overBlack.size() != size ||
        overWhite.size() != size)
        throw std::invalid_argument("the two frames must be width x height RGBA, a multiple of the factor");
    Picture out;
    out.width = width / factor;
    out.height = height / factor;
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Premultiplied sums over the square, so transparent pixels do not darken the edge.
            double colour[3] = {0.0, 0.0, 0.0};
            double coverage = 0.0;
            for (int sy = 0; sy < factor; ++sy) {
                // The frames keep the bottom row first; the picture starts at the top.
                const int row = height - 1 - (y * factor + sy);
                for (int sx = 0; sx < factor; ++sx) {
                    const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x * factor + sx)) *
                                          4;
                    // White shows through by 1 - alpha, averaged over the three channels. A grey
                    // pixel of 100 over black and 202 over white differs by 102 / 255 = 0.4, so
                    // its alpha is 0.6.
                    double shows = 0.0;
                    for (int c = 0; c < 3; ++c)
                        shows += (overWhite[i + c] - overBlack[i + c]) / 255.0;
                    const double alpha = std::clamp(1.0 - shows / 3.0, 0.0, 1.0);
                    coverage += alpha;
                    for (int c = 0; c < 3; ++c)
                        colour[c] += overBlack[i + c] / 255.0;  // over black: colour x alpha
                }
            }
            const double n = static_cast<double>(factor) * factor;
            const std::size_t o = (static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) +
                                   static_cast<std::size_t>(x)) *
                                  4;
            const double alpha = coverage / n;
            for (int c = 0; c < 3; ++c) {
                // Dividing by alpha undoes the premultiplying. One opaque white sample among four
                // gives 0.25 / 0.25 = 1, full white at alpha 64. A fully transparent square stays
                // black instead of dividing by zero.
                const double straight = alpha > 0.0 ? colour[c] / n / alpha : 0.0;
                out.rgba[o + c] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0, 1.0) * 255.0));
            }
            out.rgba[o + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0));
        }
    }
    return out;
}

}  // namespace IconShot
