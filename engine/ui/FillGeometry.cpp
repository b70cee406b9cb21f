/*
 * Adds the filled part of an image to a mesh and cuts the texture coordinates to match, so the
 * picture is uncovered rather than squeezed. Straight fills and full radial ones are a single
 * rectangle. A partial radial fill is a fan of triangles around the centre chosen by RadialSector:
 * its outline starts where the first ray leaves the rectangle, passes the corners swept over and
 * ends at the last ray.
 */
#include "engine/ui/FillGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {
namespace {

// Serves as the limit for ray components, squared lengths and degrees alike, so a change affects
// all three.
constexpr float kEpsilon = 1e-4f;

// Where a ray from `c` (inside or on the rectangle) at `degrees` leaves the rectangle.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 d(std::cos(radians), std::sin(radians));
    // The nearest side the ray heads for gives t. From the centre of a 4 by 2 rectangle at 45
    // degrees, x allows 2 / 0.707 = 2.83 and y allows 1 / 0.707 = 1.41, so it leaves through yMax.
    // Components near zero are skipped to avoid dividing by them.
    float t = Mathf::Infinity;
    if (d.x > kEpsilon)
        t = std::min(t, (r.xMax() - c.x) / d.x);
    else if (d.x < -kEpsilon)
        t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > kEpsilon)
        t = std::min(t, (r.yMax() - c.y) / d.y);
    else if (d.y < -kEpsilon)
        t = std::min(t, (r.yMin() - c.y) / d.y);
    if (!std::isfinite(t) || t < 0.0f)
        t = 0.0f;
    return c + d * t;
}

// The sector's centre, its first ray (degrees, counter-clockwise from +x) and its full sweep.
struct Sector {
    Vector2 center;
    float start;
    float range;
};

Sector RadialSector(const Rect& r, FillMethod method, int origin, bool clockwise) {
    // Brings any origin into 0 to 3, so it can index the tables below: -1 % 4 is -1, and (-1 + 4)
    // % 4 is 3.
    origin = ((origin % 4) + 4) % 4;
    Sector s{};
    float middle = 0.0f;  // the direction through the middle of the sector
    if (method == FillMethod::Radial90) {
        const Vector2 corners[4] = {
            {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        // Each direction points from its corner into the rectangle: origin 0 sits at xMin, yMin
        // and looks along 45 degrees, so its sector spans 0 to 90.
        const float middles[4] = {45.0f, -45.0f, 225.0f, 135.0f};
        s.center = corners[origin];
        middle = middles[origin];
        s.range = 90.0f;
    } else if (method == FillMethod::Radial180) {
        const Vector2 edges[4] = {{r.center().x, r.yMin()},
                                  {r.xMin(), r.center().y},
                                  {r.center().x, r.yMax()},
                                  {r.xMax(), r.center().y}};
        const float middles[4] = {90.0f, 0.0f, 270.0f, 180.0f};
        s.center = edges[origin];
        middle = middles[origin];
        s.range = 180.0f;
    } else {
        // A full circle has no edge to swap, so the start is the same for both turning directions.
        const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
        s.center = r.center();
        s.start = starts[origin];
        s.range = 360.0f;
        return s;
    }
    // Clockwise starts at the counter-clockwise edge of the sector and turns the other way.
    s.start = clockwise ? middle + s.range / 2.0f : middle - s.range / 2.0f;
    return s;
}

Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p) {
    // A rectangle with no width or height takes the starting edge of the texture instead of
    // dividing by zero.
    const float u = rect.width != 0.0f ? (p.x - rect.x) / rect.width : 0.0f;
    const float v = rect.height != 0.0f ? (p.y - rect.y) / rect.height : 0.0f;
    return Vector2(uv.x + u * uv.width, uv.y + v * uv.height);
}

void AddRadial(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color, FillMethod method,
               float amount, int origin, bool clockwise) {
    const Sector sector = RadialSector(rect, method, origin, clockwise);
    const float sign = clockwise ? -1.0f : 1.0f;
    const float sweep = sector.range * amount;
    std::vector<Vector2> outline{RayExit(rect, sector.center, sector.start)};
    struct Corner {
        float offset;
        Vector2 point;
    };
    std::vector<Corner> inside;
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                {rect.xMin(), rect.yMax()},
                                {rect.xMax(), rect.yMax()},
                                {rect.xMax(), rect.yMin()}};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - sector.center;
        // A corner that is itself the centre has no angle and is already in the fan.
        if (d.sqrMagnitude() < kEpsilon)
            continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // The angle from the first ray, measured in the turning direction. With a start of 270,
        // counter-clockwise, a corner at 45 gives -225, then 135: a sweep of 90 leaves it out, one
        // of 180 takes it in.
        float offset = std::fmod((angle - sector.start) * sign, 360.0f);
        if (offset < 0.0f)
            offset += 360.0f;
        // Corners on the first or last ray are left out, because the RayExit points already stand
        // there and a double would add an empty triangle.
        if (offset > kEpsilon && offset < sweep - kEpsilon)
            inside.push_back({offset, corner});
    }
    // The corners were visited in a fixed order, but the fan needs them in the order the sweep
    // meets them.
    std::sort(inside.begin(), inside.end(),
              [](const Corner& a, const Corner& b) { return a.offset < b.offset; });
    for (const Corner& c : inside)
        outline.push_back(c.point);
    outline.push_back(RayExit(rect, sector.center, sector.start + sign * sweep));

    // The centre vertex is shared by the whole fan, so an outline of 4 points gives 3 triangles.
    const std::uint32_t center = mesh.AddVertex(sector.center, color, UvAt(rect, uv, sector.center));
    std::uint32_t previous = mesh.AddVertex(outline[0], color, UvAt(rect, uv, outline[0]));
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const std::uint32_t next = mesh.AddVertex(outline[i], color, UvAt(rect, uv, outline[i]));
        mesh.AddTriangle(center, previous, next);
        previous = next;
    }
}

}  // namespace

void AddFilledRect(UiMesh& mesh, const Rect& rect, const Rect& uv, const Color& color, FillMethod method,
                   float amount, int origin, bool clockwise) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0.0f)
        return;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const int axis = method == FillMethod::Horizontal ? 0 : 1;
        // For straight fills only origin 1 means the xMax or yMax end; other values fill from the
        // opposite one.
        const bool fromEnd = origin == 1;
        Rect part = rect;
        Rect partUv = uv;
        // Rectangle and texture are cut by the same share: a width of 200 at 0.25 gives 50, which
        // from the far end starts at xMax - 50.
        const float size = rect.size()[axis] * amount;
        const float uvSize = uv.size()[axis] * amount;
        if (axis == 0) {
            part.width = size;
            partUv.width = uvSize;
            if (fromEnd) {
                part.x = rect.xMax() - size;
                partUv.x = uv.xMax() - uvSize;
            }
        } else {
            part.height = size;
            partUv.height = uvSize;
            if (fromEnd) {
                part.y = rect.yMax() - size;
                partUv.y = uv.yMax() - uvSize;
            }
        }
        mesh.AddRect(part, partUv, color);
        return;
    }
    // A full radial fill needs no fan. This also keeps a sweep of 360 degrees, whose first and
    // last rays coincide, out of AddRadial.
    if (amount >= 1.0f) {
        mesh.AddRect(rect, uv, color);
        return;
    }
    AddRadial(mesh, rect, uv, color, method, amount, origin, clockwise);
}

}  // namespace engine
