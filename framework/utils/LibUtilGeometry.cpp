// Plane and space geometry and texture scaling of LibUtil.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/Color.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/utils/LibUtil.hpp"

namespace GameLib::Utils {
namespace {

constexpr float kRad2Deg = 57.29578f;
constexpr float kSqrt2 = 1.4142135f;

}  // namespace

float LibUtil::SignedAngle(engine::Vector2 from, engine::Vector2 to) {
    // + 0.0f turns a negative zero into a positive one, keeping the result in (-pi, pi].
    const float cross = from.x * to.y - from.y * to.x + 0.0f;
    const float dot = from.x * to.x + from.y * to.y;
    // No normalising is needed, because both lengths scale cross and dot alike. From (1, 0) to (0,
    // 2) cross is 2 and dot is 0, giving pi/2.
    return std::atan2(cross, dot);
}

bool LibUtil::Vector2MovedInOppositeDirections(engine::Vector2 a, engine::Vector2 b, float minDOT) {
    // With minDOT 0 this is true for directions more than 90 degrees apart. A zero vector makes
    // the dot product 0, so it passes only for a positive minDOT.
    return engine::Vector2::Dot(a.normalized(), b.normalized()) < minDOT;
}

bool LibUtil::PointInSector(engine::Vector3 origin, engine::Vector3 dir, float angle, float radius,
                            engine::Vector3 point) {
    const engine::Vector3 p = point - origin;
    if (p.magnitude() > radius)
        return false;
    // Two unit vectors can have a dot product a rounding step above 1, whose arc cosine is NaN:
    // a point straight ahead would read as outside.
    const float cosine = std::clamp(engine::Vector3::Dot(dir.normalized(), p.normalized()), -1.0f, 1.0f);
    // `angle` is the full opening, so 90 accepts points less than 45 degrees to either side; a
    // point exactly on the edge is outside.
    return std::acos(cosine) * kRad2Deg < angle / 2.0f;
}

bool LibUtil::PointInRect(engine::Vector3 origin, engine::Vector3 dir, float height, float width,
                          engine::Vector3 point) {
    const engine::Vector3 v = dir.normalized() * height;
    const engine::Vector3 p = point - origin;
    const float along = engine::Vector3::Dot(p, v);
    // q is the projection of p onto the band's axis. With height 10 along x and p = (4, 0, 2),
    // `along` is 40, the squared length is 100 and q is (4, 0, 0), which leaves the point 2 off
    // the axis.
    const engine::Vector3 q = v * (along / v.sqrMagnitude());
    if (q.magnitude() > v.magnitude())
        return false;
    // The length comparison above ignores direction, so points behind the origin have to be
    // excluded by sign.
    if (along < 0.0f)
        return false;
    // `width` is the full width, hence the half on each side. The distance uses all three axes, so
    // an offset in height counts as well.
    return (p - q).magnitude() <= width * 0.5f;
}

void LibUtil::getRhombusPoints(engine::Vector2 p, std::int32_t step, std::vector<engine::Vector2>& list) {
    const float s = static_cast<float>(step);
    const float span =
        engine::Vector2::Distance(engine::Vector2(p.x, p.y + s), engine::Vector2(p.x - s, p.y));
    // The edge of the diamond is step times the square root of 2 long, so the division gives back
    // the step; rounding removes the float error.
    const auto n = static_cast<std::int32_t>(std::nearbyint(span / kSqrt2));
    // This pass lays n + 1 diagonals of n + 1 points, which leaves gaps between them. The second
    // pass fills these with n diagonals of n points: step 2 gives 9 + 4 = 13 points, and step 0
    // gives only p.
    for (std::int32_t k = 0; k <= n; ++k) {
        const float f = static_cast<float>(k);
        getEdgePoint(engine::Vector2(p.x - s + f, p.y - f), engine::Vector2(p.x + f, p.y + s - f), n + 1,
                     list);
    }
    for (std::int32_t k = 0; k < n; ++k) {
        const float f = static_cast<float>(k);
        getEdgePoint(engine::Vector2(p.x - s + 1.0f + f, p.y - f),
                     engine::Vector2(p.x + f, p.y + s - 1.0f - f), n, list);
    }
}

void LibUtil::getEdgePoint(engine::Vector2 start, engine::Vector2 end, std::int32_t stepLength,
                           std::vector<engine::Vector2>& list) {
    // `end` supplies only the direction; `stepLength` sets the number of points. On a diagonal the
    // unit vector is about (0.707, 0.707), and the factor kSqrt2 makes each step exactly one unit
    // in x and y, up to rounding.
    const engine::Vector2 d = (end - start).normalized();
    for (std::int32_t i = 0; i < stepLength; ++i)
        list.push_back(start + d * static_cast<float>(i) * kSqrt2);
}

float LibUtil::CircleLayout(float sr, float dr, bool rad) {
    // Law of cosines for a triangle with two sides dr and the chord 2 sr. For sr 1 and dr 2 the
    // cosine is (8 - 4) / 8 = 0.5, or 60 degrees. A chord longer than the diameter has no such
    // angle and gives NaN.
    const float theta = std::acos((2.0f * dr * dr - (2.0f * sr) * (2.0f * sr)) / (2.0f * dr * dr));
    return rad ? theta : theta * kRad2Deg;
}

std::unique_ptr<engine::Texture2D> LibUtil::ScaleTextureBilinear(const engine::Texture2D& source,
                                                                 float scaleFactor) {
    // The negated comparison also refuses NaN. A zero or non-finite factor would spoil the
    // division and the conversions to int below.
    if (!(scaleFactor > 0.0f) || !std::isfinite(scaleFactor))
        throw std::invalid_argument("ScaleTextureBilinear needs a positive, finite scale factor");
    const int w = source.width();
    const int h = source.height();
    // Rounding up keeps at least one pixel of a non-empty side: width 3 at factor 0.5 gives 2.
    const int newWidth = static_cast<int>(std::ceil(static_cast<float>(w) * scaleFactor));
    const int newHeight = static_cast<int>(std::ceil(static_cast<float>(h) * scaleFactor));
    auto result = std::make_unique<engine::Texture2D>(newWidth, newHeight);
    // Maps target pixels back to the source: at factor 2, target x 3 reads position 1.5, halfway
    // between columns 1 and 2.
    const float c = 1.0f / scaleFactor;
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            const float sx = c * static_cast<float>(x);
            const float sy = c * static_cast<float>(y);
            const int x0 = std::min(w - 1, static_cast<int>(std::floor(sx)));
            const int y0 = std::min(h - 1, static_cast<int>(std::floor(sy)));
            // At the last column both neighbours are the same pixel, so the edge repeats instead
            // of being read out of bounds: width 4 at factor 2 maps x 7 to 3.5, and x0 and x1 are
            // both 3.
            const int x1 = std::min(w - 1, x0 + 1);
            const int y1 = std::min(h - 1, y0 + 1);
            const float fx = sx - static_cast<float>(x0);
            const float fy = sy - static_cast<float>(y0);
            const engine::Color c00 = source.GetPixel(x0, y0);
            const engine::Color c10 = source.GetPixel(x1, y0);
            const engine::Color c01 = source.GetPixel(x0, y1);
            const engine::Color c11 = source.GetPixel(x1, y1);
            auto blend = [&](float a00, float a10, float a01, float a11) {
                // The four weights add up to 1. With fx 0.5 and fy 0, the two pixels of the upper
                // index row y0 count half each.
                const float v = a00 * (1.0f - fx) * (1.0f - fy) + a10 * fx * (1.0f - fy) +
                                a01 * (1.0f - fx) * fy + a11 * fx * fy;
                // Keeps rounding errors, or source values outside the range, from leaving 0 to 1.
                return std::clamp(v, 0.0f, 1.0f);
            };
            result->SetPixel(
                x, y,
                engine::Color(blend(c00.r, c10.r, c01.r, c11.r), blend(c00.g, c10.g, c01.g, c11.g),
                              blend(c00.b, c10.b, c01.b, c11.b), blend(c00.a, c10.a, c01.a, c11.a)));
        }
    }
    return result;
}

}  // namespace GameLib::Utils
