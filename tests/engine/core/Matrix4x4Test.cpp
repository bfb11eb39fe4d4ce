/*
 * Checks 4x4 matrices from storage layout up to camera projections. Matrices multiply column
 * vectors, so in a product the rightmost factor acts first, and a view-projection is the
 * projection times the inverse of the camera's world matrix. View space looks along +z, and
 * visible points land between -1 and 1 on each axis. The inverse tests share NearIdentity, which
 * compares with the identity element by element.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

::testing::AssertionResult NearIdentity(const Matrix4x4& m, float eps) {
    const Matrix4x4 id = Matrix4x4::Identity();
    for (int i = 0; i < 16; ++i)
        if (std::abs(m.m[i] - id.m[i]) > eps)
            return ::testing::AssertionFailure() << "element " << i << " = " << m.m[i];
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Column 3 starts at index 3 * 4 = 12, so the translation sits in 12 to 14. The call operator
    // takes the row first: t(0, 3) is the same element as m[12].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Forward (0, 0, 1) is scaled to (0, 0, 2), turned by yaw 90 to (2, 0, 0) and moved to (12, 0,
    // 0). MultiplyVector leaves the translation out and stops at (2, 0, 0).
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::Forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.MultiplyPoint(Vector3::Forward()), Vector3(12, 0, 0));
    EXPECT_EQ(m.MultiplyVector(Vector3::Forward()), Vector3(2, 0, 0));
    const Matrix4x4 composed = Matrix4x4::Translate({10, 0, 0}) *
                               Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 2, 2});
    EXPECT_EQ(composed.MultiplyPoint3x4({1, 2, 3}), m.MultiplyPoint3x4({1, 2, 3}));
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity) {
    struct Case {
        Vector3 pos, euler, scale;
    };
    // The cases include uneven scale, a pitch of 270 and a mirroring scale of -1, so an inverse
    // that merely transposes the rotation part would fail.
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                          {{1, -2, 3}, {10, 20, 30}, {1, 2, 3}},
                          {{-50, 7, 0.5f}, {270, 45, 180}, {0.25f, 4, 1}},
                          {{3, 3, 3}, {0, 90, 0}, {-1, 1, 1}}};
    for (const Case& c : cases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
        EXPECT_TRUE(NearIdentity(m * m.Inverse(), 1e-4f));
        EXPECT_TRUE(NearIdentity(m.Inverse() * m, 1e-4f));
    }
}

TEST(Matrix4x4, InverseOfGeneralAndSingularMatrices) {
    Matrix4x4 general;
    // Read column by column, these values give a bottom row of (0, 0, 1, 2). That is not an affine
    // matrix, so the inverse cannot assume (0, 0, 0, 1) there.
    const float values[16] = {2, 0, 1, 0, 1, 3, 0, 0, 0, 1, 4, 1, 1, 0, 0, 2};
    for (int i = 0; i < 16; ++i)
        general.m[i] = values[i];
    EXPECT_TRUE(NearIdentity(general * general.Inverse(), 1e-5f));
    EXPECT_NEAR(general.Determinant() * general.Inverse().Determinant(), 1.0f, 1e-5f);
    // A scale of 0 flattens y, so the determinant is 0 and no inverse exists; the zero matrix is
    // returned in its place.
    const Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    EXPECT_EQ(singular.Determinant(), 0.0f);
    EXPECT_EQ(singular.Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3}).Transpose();
    // The translation moves from the last column to the last row, and transposing again restores
    // it.
    EXPECT_EQ(t.GetRow(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.Transpose(), Matrix4x4::Translate({1, 2, 3}));
}

TEST(Matrix4x4, PerspectiveMapsViewCentreToOriginAndDepthToMinusOneOne) {
    // The field of view of 60 degrees is the vertical one. MultiplyPoint divides by w, which turns
    // the near distance 0.3 into -1 and the far distance 100 into 1.
    const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 100.0f);
    const Vector3 centre = p.MultiplyPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.3f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    // Top edge of the field of view at distance d is at d * tan(30 deg).
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * engine::Mathf::Deg2Rad), 10}).y, 1.0f, 1e-4f);
    // Right is right: +x on screen.
    EXPECT_GT(p.MultiplyPoint({1, 0, 10}).x, 0.0f);
}

TEST(Matrix4x4, OrthoMapsViewCentreToOrigin) {
    const Matrix4x4 o = Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.1f, 50);
    const Vector3 centre = o.MultiplyPoint({0, 0, 20});
    EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
    // The upper right far corner of the volume maps to (1, 1, 1) and the lower left near corner to
    // (-1, -1, -1).
    EXPECT_EQ(o.MultiplyPoint({8, 4.5f, 50}), Vector3(1, 1, 1));
    EXPECT_EQ(o.MultiplyPoint({-8, -4.5f, 0.1f}), Vector3(-1, -1, -1));
    // For a volume that is not centred on the axis, its midpoint (5, 10, 0.5) is what maps to the
    // origin.
    const Matrix4x4 offCentre = Matrix4x4::Ortho(0, 10, 0, 20, 0, 1);
    EXPECT_EQ(offCentre.MultiplyPoint({5, 10, 0.5f}), Vector3(0, 0, 0));
}

TEST(Matrix4x4, LookAtViewMatrixCentresTheTarget) {
    const Vector3 eye{0, 10, -10};
    const Vector3 target{2, 0, 3};
    // LookAt gives the eye's placement in the world, not a view matrix, which is why it is
    // inverted before the projection is applied.
    const Matrix4x4 world = Matrix4x4::LookAt(eye, target, Vector3::Up());
    EXPECT_EQ(world.GetPosition(), eye);
    EXPECT_EQ(world.MultiplyVector(Vector3::Forward()), (target - eye).Normalized());
    const Matrix4x4 viewProj = Matrix4x4::Perspective(45, 1.5f, 0.1f, 100) * world.Inverse();
    const Vector3 onScreen = viewProj.MultiplyPoint(target);
    EXPECT_NEAR(onScreen.x, 0.0f, 1e-5f);
    EXPECT_NEAR(onScreen.y, 0.0f, 1e-5f);
    // With the eye on the target there is no direction to look in, so the rotation stays identity
    // and the translation remains.
    EXPECT_EQ(Matrix4x4::LookAt(eye, eye, Vector3::Up()), Matrix4x4::Translate(eye));
}
