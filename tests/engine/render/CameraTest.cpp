/*
 * Exercises Camera through its public calls: conversion between world, viewport and screen space,
 * the list of active cameras, draw order, layer masks and view culling. Each test constructs an
 * Engine before it makes any camera, and the expected values assume a new camera at the origin
 * looking along +z in perspective. Conversions are checked both as round trips and against numbers
 * worked out by hand, so an error that cancels itself out in a round trip can still be caught.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The tag is set before the component is added, so the camera carries its final tag from the
// moment it exists. The game object holds the camera; callers use the pointer but do not free it.
Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    return go->AddComponent<Camera>();
}

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Name becomes part of the generated test name, so it must be unique in the suite and hold only
// letters and digits.
struct ProjectionCase {
    const char* Name;
    bool Orthographic;
    Vector3 Position;
    Vector3 Euler;
};

} // namespace

class CameraRoundTrip : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBackGivesThePoint) {
    Engine engine;
    const ProjectionCase& c = GetParam();
    Camera* cam = MakeCamera("cam");
    cam->SetOrthographic(c.Orthographic);
    // The field of view shapes the perspective cases and the orthographic size the others; setting
    // both lets one body serve every case.
    cam->SetFieldOfView(65.0f);
    cam->SetOrthographicSize(7.0f);
    cam->GetTransform().SetPosition(c.Position);
    cam->GetTransform().SetEulerAngles(c.Euler);

    // Each point has to lie in front of all four cameras. For the camera at (0, 12, -5) pitched 65
    // degrees, the origin is about 13 units deep: 12 * sin 65 + 5 * cos 65.
    const Vector3 points[] = {{0, 0, 0}, {3, 1, 4}, {-5, 0.5f, 2}, {2, -1, 10}};
    for (Vector3 world : points) {
        const Vector3 screen = cam->WorldToScreenPoint(world);
        // The z value is the depth that the way back needs to undo the perspective divide, so the
        // test stops here if it is not positive.
        ASSERT_GT(screen.z, 0.0f) << "test points lie in front of the camera";
        ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, 1e-3f);
        // The ray through the screen point passes through the point.
        const Ray ray = cam->ScreenPointToRay(screen);
        // With a unit direction this is the distance to the spot on the ray nearest the point, so
        // the check below measures only the sideways miss and does not depend on where the ray
        // starts.
        const float along = Vector3::Dot(world - ray.Origin, ray.Direction);
        ExpectNear(ray.GetPoint(along), world, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothProjections, CameraRoundTrip,
    ::testing::Values(ProjectionCase{"PerspectiveFollow", false, {0, 12, -5}, {65, 0, 0}},
                      ProjectionCase{"PerspectiveTurned", false, {1, 2, -20}, {0, 30, 0}},
                      ProjectionCase{"OrthoFollow", true, {0, 12, -5}, {65, 0, 0}},
                      ProjectionCase{"OrthoRolled", true, {1, 2, -20}, {10, -20, 5}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Camera, ScreenCentreAndCornersFollowThePixelRect) {
    Engine engine;
    engine.GetApplication().ScreenWidth = 800;
    engine.GetApplication().ScreenHeight = 400;
    Camera* cam = MakeCamera("cam");
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    // Straight ahead lands in the centre of the screen, at its distance.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {400, 200, 10}, 1e-3f);

    // The right half of the screen is 400 by 400, so the aspect falls to 1 and the centre moves to
    // x = 400 + 200 = 600.
    cam->SetPixelRect(Rect(400, 0, 400, 400));
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 0, 10}), {600, 200, 10}, 1e-3f);
    // The top edge of a 90 degree view at distance 10 is 10 units up.
    cam->SetFieldOfView(90.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 10, 10}), {600, 400, 10}, 1e-3f);

    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);
    // Size 5 is half the view height, and aspect 1 makes the half width 5 too. The point (-5, 5)
    // is therefore the top left corner, viewport (0, 1), while z stays the plain distance.
    ExpectNear(cam->WorldToViewportPoint({-5, 5, 3}), {0, 1, 3}, 1e-5f);
}

TEST(Camera, ProjectionMatrixAgreesWithViewportConversion) {
    Engine engine;
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera("cam");
        cam->SetOrthographic(ortho);
        cam->GetTransform().SetPosition({2, 5, -3});
        cam->GetTransform().SetEulerAngles({40, 15, 0});
        const Vector3 world(1, 0, 6);
        const Vector3 viewport = cam->WorldToViewportPoint(world);
        // The camera matrix applies first, then the projection. Viewport runs from 0 to 1 and
        // these coordinates from -1 to 1, hence viewport * 2 - 1 below. Depth is not compared,
        // because viewport z is a distance.
        const Vector3 ndc = (cam->ProjectionMatrix() * cam->WorldToCameraMatrix()).MultiplyPoint(world);
        EXPECT_NEAR(ndc.x, viewport.x * 2 - 1, 1e-4f) << "orthographic " << ortho;
        EXPECT_NEAR(ndc.y, viewport.y * 2 - 1, 1e-4f) << "orthographic " << ortho;
    }
}

TEST(Camera, PointOnTheCameraPlaneGivesFiniteValues) {
    Engine engine;
    Camera* cam = MakeCamera("cam");
    // Depth is zero here, so a plain perspective divide would give infinity or NaN.
    const Vector3 v = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST(Camera, OrthographicRayRunsAlongForward) {
    Engine engine;
    Camera* cam = MakeCamera("cam");
    cam->SetOrthographic(true);
    cam->GetTransform().SetEulerAngles({90, 0, 0});
    // A corner pixel is used because an orthographic ray must keep the camera's direction anywhere
    // on the screen; a perspective ray there would lean outwards.
    const Ray ray = cam->ScreenPointToRay({0, 0, 0});
    ExpectNear(ray.Direction, {0, -1, 0}, 1e-5f);
    EXPECT_NEAR(ray.Origin.y, -cam->NearClipPlane(), 1e-5f);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* ui = MakeCamera("ui");
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never main";
    Camera* first = MakeCamera("first", "MainCamera");
    Camera* second = MakeCamera("second", "MainCamera");
    EXPECT_EQ(Camera::Main(), first);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), second) << "re-enabling puts a camera last";

    second->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    // The order was ui, second, first after the re-enabling; deactivating the object of second
    // takes it out and leaves the rest in place.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{ui, first}));

    DestroyImmediate(&first->GetGameObject());
    // Nothing qualifies now: second is still inactive and ui has no main tag.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, DrawOrderFollowsDepth) {
    Engine engine;
    Camera* a = MakeCamera("a");
    Camera* b = MakeCamera("b");
    Camera* c = MakeCamera("c");
    a->SetDepth(1);
    b->SetDepth(-1);
    c->SetDepth(1);
    // Lower depth draws first, and the tie between a and c at depth 1 keeps their creation order.
    EXPECT_EQ(Camera::CamerasInDrawOrder(), (std::vector<Camera*>{b, a, c}));
}

TEST(Camera, CullingMaskSelectsLayers) {
    Engine engine;
    Camera* cam = MakeCamera("cam");
    EXPECT_TRUE(cam->ShowsLayer(31));
    cam->SetCullingMask(1u << 5);
    EXPECT_TRUE(cam->ShowsLayer(5));
    EXPECT_FALSE(cam->ShowsLayer(0));
    // A layer outside the mask's bits must be answered without shifting by it, since a negative
    // shift is undefined in C++.
    EXPECT_FALSE(cam->ShowsLayer(-1));
}

TEST(Camera, BoundsOutsideTheViewAreReportedForBothProjections) {
    Engine engine;
    for (bool ortho : {false, true}) {
        Camera* cam = MakeCamera("cam");
        cam->SetOrthographic(ortho);
        struct Case {
            Vector3 Centre;
            bool Seen;
        };
        // The box at 5000 is straight ahead, so only the depth limit can reject it. The one
        // centred on the camera counts as seen although its centre has zero depth.
        for (Case c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{100, 0, 10}, false},
                       Case{{0, -100, 10}, false}, Case{{0, 0, 5000}, false}, Case{{0, 0, 0}, true}})
            EXPECT_EQ(cam->IsInView(Bounds(c.Centre, Vector3::One())), c.Seen)
                << "orthographic " << ortho << " at " << c.Centre.x << "," << c.Centre.y << "," << c.Centre.z;
    }
}
