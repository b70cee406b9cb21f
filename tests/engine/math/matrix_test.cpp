/*
 * Fixes the conventions of Matrix4x4: column-major storage, column vectors with the right-hand
 * factor applied first, and view and projection matrices that follow OpenGL clip space. Matrices
 * built in one step are compared with products of simpler ones and with the equivalent quaternion
 * arithmetic, so a changed convention shows up as a disagreement between the two routes. A
 * constant table of placements feeds both the composition and the inversion tests. The later tests
 * go from world space through the view matrix to normalised device coordinates.
 */
#include "engine/math/Matrix4x4.hpp"

#include <gtest/gtest.h>

#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

// Input for one TRS matrix; euler holds degrees about x, y and z, as Quaternion::Euler takes them.
struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Runs from the identity through a pure quarter turn and a non-uniform scale to a mirrored case,
// whose negative x scale makes the determinant negative.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 7}, {30, -45, 10}, {2, 0.5f, 3}},
    {{10, -20, 5}, {-80, 170, 45}, {-1, 1, 2}},
};

TEST(Matrix4x4, StorageIsColumnMajorForOpenGL) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // An element sits at row + 4 * column, so the translation in column 3 fills m[12] to m[14].
    // This is the layout OpenGL reads without a transpose.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    // The call operator takes the row first, then the column.
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.transpose()(3, 0), 1.0f);
    EXPECT_EQ(t.transpose().transpose(), t);
}

TEST(Matrix4x4, TRSMatchesScaleThenQuaternionThenTranslation) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const Placement& p : kPlacements) {
        const Quaternion rotation = Quaternion::Euler(p.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(p.position, rotation, p.scale);
        // The rightmost factor acts first, so a point is scaled, then rotated, then moved. In
        // another order a non-uniform scale would shear the rotated axes.
        EXPECT_TRUE(Near(
            trs, Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(p.scale)));
        for (const Vector3& point : points) {
            const Vector3 expected = p.position + rotation * Vector3::Scale(p.scale, point);
            EXPECT_TRUE(Near(trs.MultiplyPoint3x4(point), expected, 1e-4f));
            // MultiplyPoint agrees with the 3x4 form here because an affine matrix leaves w at 1,
            // so dividing by w changes nothing.
            EXPECT_TRUE(Near(trs.MultiplyPoint(point), expected, 1e-4f));
            // Directions take rotation and scale but no translation, so p.position is missing from
            // the expected value.
            EXPECT_TRUE(Near(trs.MultiplyVector(point), rotation * Vector3::Scale(p.scale, point), 1e-4f));
        }
    }
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    const Matrix4x4 moveThenTurn =
        Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Translate({0, 0, 1});
    // The origin moves to (0, 0, 1) first, and the 90 degree yaw then swings it to (1, 0, 0).
    EXPECT_TRUE(Near(moveThenTurn.MultiplyPoint3x4(Vector3::zero), Vector3::right));
    const Matrix4x4 turnThenMove =
        Matrix4x4::Translate({0, 0, 1}) * Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Here the turn acts first and leaves the origin where it is, so only the move shows.
    EXPECT_TRUE(Near(turnThenMove.MultiplyPoint3x4(Vector3::zero), Vector3::forward));
    EXPECT_EQ(Matrix4x4::identity * moveThenTurn, moveThenTurn);
}

TEST(Matrix4x4, InverseUndoesAffineAndProjectiveMatrices) {
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        // Multiplying on either side must give the identity; the second check also runs the static
        // form of the inverse.
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity, 1e-5f));
        EXPECT_TRUE(Near(m * Matrix4x4::Inverse(m), Matrix4x4::identity, 1e-5f));
    }
    // A projection's last row is not (0, 0, 0, 1), so this needs a full 4x4 inverse. A shortcut
    // that transposes the rotation and negates the translation would fail here.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_TRUE(Near(projection.inverse() * projection, Matrix4x4::identity, 1e-4f));
    EXPECT_TRUE(Near(Matrix4x4::identity.inverse(), Matrix4x4::identity));
}

TEST(Matrix4x4, DeterminantAndSingularMatrices) {
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
    EXPECT_NEAR(Matrix4x4::Rotate(Quaternion::Euler(20, 30, 40)).determinant(), 1.0f, 1e-5f);
    // Mirroring one axis flips the sign of the determinant while its size stays 1.
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({-1, 1, 1}).determinant(), -1.0f);
    // A zero scale flattens space and cannot be undone; the inverse is then the zero matrix
    // instead of infinities or NaN.
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_EQ(flat.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, RecoversRotationAndScaleOfTRS) {
    const Quaternion rotation = Quaternion::Euler(30, -45, 10);
    // Positive scales make the split into rotation and scale unique. With a negative one, the
    // matrix cannot tell which axis was mirrored, since mirroring x equals mirroring y plus a half
    // turn about z.
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 0.5f, 3});
    EXPECT_TRUE(Near(m.rotation(), rotation));
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 0.5f, 3)));
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

// Camera at the origin looking down world +z; NDC is x right, y up, z from -1 (near) to 1 (far).
TEST(Matrix4x4, PerspectiveMapsTheViewFrustumToOpenGLClipSpace) {
    const float fov = 60;
    const float aspect = 2;
    const float zNear = 0.5f;
    const float zFar = 100;
    const Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Even for a camera with an identity placement the view matrix is not the identity: it negates
    // z, because OpenGL looks down -z.
    const Matrix4x4 view = Matrix4x4::WorldToCamera(Matrix4x4::identity);
    const Matrix4x4 viewProjection = projection * view;

    // MultiplyPoint divides by w, which is what takes clip space to NDC; without it the near plane
    // would not land on -1.
    EXPECT_TRUE(Near(viewProjection.MultiplyPoint({0, 0, zNear}), Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(viewProjection.MultiplyPoint({0, 0, zFar}), Vector3(0, 0, 1), 1e-4f));
    // The top edge of the vertical field of view and the right edge (scaled by the aspect ratio).
    const float halfHeight = 10 * std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // At distance 10 the half height is 10 * tan(30°), about 5.77, and the half width is twice
    // that, about 11.55. ToVector2 drops the depth, which is not under test here.
    EXPECT_TRUE(Near(viewProjection.MultiplyPoint({0, halfHeight, 10}).ToVector2(), Vector2(0, 1)));
    EXPECT_TRUE(Near(viewProjection.MultiplyPoint({halfHeight * aspect, 0, 10}).ToVector2(), Vector2(1, 0)));
    // Clip-space w is the distance in front of the camera.
    EXPECT_FLOAT_EQ((viewProjection * Vector4(0, 0, 7, 1)).w, 7.0f);
}

TEST(Matrix4x4, ViewMatricesFlipZSoTheCameraLooksDownItsForward) {
    const Vector3 eye(3, 10, -8);
    const Vector3 target(1, 0, 4);
    const Matrix4x4 cameraPlacement =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::one);
    // WorldToCamera takes the camera's placement in the world, not its inverse, and does both the
    // inversion and the z flip.
    const Matrix4x4 view = Matrix4x4::WorldToCamera(cameraPlacement);
    // LookAtView gives the world-to-camera matrix, while LookAt gives the camera's placement;
    // mixing them up would move the scene the wrong way.
    EXPECT_TRUE(Near(Matrix4x4::LookAtView(eye, target), view, 1e-5f));
    EXPECT_TRUE(Near(Matrix4x4::LookAt(eye, target), cameraPlacement));

    // The target lies on the view axis at -distance, the way OpenGL expects.
    const Vector3 viewTarget = view.MultiplyPoint3x4(target);
    // The offset (-2, -10, 12) has length sqrt(248), about 15.75, so the target lands near z =
    // -15.75.
    EXPECT_TRUE(Near(viewTarget, Vector3(0, 0, -Vector3::Distance(eye, target)), 1e-4f));
    // The camera's right stays right on screen (no mirror) and world up is up.
    const Vector3 camRight = cameraPlacement.MultiplyVector(Vector3::right);
    EXPECT_GT(view.MultiplyPoint3x4(target + camRight).x, 0.0f);
    EXPECT_GT(view.MultiplyPoint3x4(target + Vector3::up).y, 0.0f);
    // Rotation and translation contribute 1 and the z flip contributes -1. Code that relies on
    // triangle winding has to take this change of handedness into account.
    EXPECT_NEAR(view.determinant(), -1.0f, 1e-5f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToTheUnitCube) {
    const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 50);
    // Near and far are positive distances along -z, so the box runs from z = -0.1 to z = -50.
    EXPECT_TRUE(Near(ortho.MultiplyPoint({-4, -2, -0.1f}), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(ortho.MultiplyPoint({4, 2, -50}), Vector3(1, 1, 1)));
    // A screen-space canvas: pixels with the origin bottom-left.
    const Matrix4x4 canvas = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
    EXPECT_TRUE(Near(canvas.MultiplyPoint({0, 0, 0}), Vector3(-1, -1, 0)));
    // Pixel 960 is half of 1920 and gives 0; the top row, 1080, gives 1. Depth 0 lies midway
    // between near and far and stays 0.
    EXPECT_TRUE(Near(canvas.MultiplyPoint({960, 1080, 0}), Vector3(0, 1, 0)));
}

}  // namespace
}  // namespace engine
