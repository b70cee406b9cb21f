/*
 * Maps points between screen pixels and a widget's local units through its Transform. Both
 * directions call GetWorldCorners for its side effect of bringing the Transforms up to date, and
 * drop the corners.
 */
#include "engine/ui/RectTransformUtility.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              Vector2& local) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);  // brings the placement up to date
    const Matrix4x4& m = rect.transform().localToWorldMatrix();
    // Determinant of the matrix's x, y part. A scale of 0 on either axis makes it 0, and the
    // function then returns with local untouched.
    const float determinant = m.m[0] * m.m[5] - m.m[4] * m.m[1];
    if (std::fabs(determinant) < 1e-12f)
        return false;
    const Vector3 p = rect.transform().InverseTransformPoint(Vector3(screen.x, screen.y, 0.0f));
    local = Vector2(p.x, p.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    // The order matters: local is set only when the conversion succeeds.
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, Vector2 local) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    const Vector3 p = rect.transform().TransformPoint(Vector3(local.x, local.y, 0.0f));
    return Vector2(p.x, p.y);
}

}  // namespace engine
