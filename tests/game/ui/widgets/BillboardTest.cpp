/*
 * Steps a small engine scene and checks that a billboard copies the rotation of the camera tagged
 * MainCamera, keeps its own position, and is left alone when no camera has that tag.
 */
#include "game/ui/widgets/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// Compares each axis with a small tolerance, since rotated vectors carry float rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Each frame the billboard takes the main camera's orientation, wherever it stands.
TEST(Billboard, TakesTheMainCamerasOrientationEachFrame) {
    engine::Engine engine;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // The tag makes this the main camera; the second test leaves it out.
    camera->GetGameObject().SetTag("MainCamera");
    auto* go = engine::GameObject::Create("Label");
    go->GetTransform().SetPosition({4, 1, -2});
    go->AddComponent<Billboard>();

    const Vector3 views[] = {{90, 0, 0}, {60, 30, 0}, {30, -45, 10}, {0, 180, 0}};
    for (const Vector3& view : views) {
        SCOPED_TRACE(::testing::Message() << view.x << ", " << view.y << ", " << view.z);
        camera->GetTransform().SetEulerAngles(view);
        engine.Step();
        const engine::Transform& t = go->GetTransform();
        ExpectNear(t.Forward(), camera->GetTransform().Forward());
        // Forward alone would miss a roll, such as the 10 degrees in the third view, so Up is
        // compared too.
        ExpectNear(t.Up(), camera->GetTransform().Up());
        ExpectNear(t.Position(), {4, 1, -2});
    }
}

TEST(Billboard, KeepsItsRotationWithoutAMainCamera) {
    engine::Engine engine;
    auto* other = engine::GameObject::Create("UiCamera")->AddComponent<engine::Camera>();
    other->GetTransform().SetEulerAngles({45, 0, 0});
    auto* go = engine::GameObject::Create("Label");
    go->GetTransform().SetEulerAngles({0, 90, 0});
    go->AddComponent<Billboard>();
    engine.Step();
    // A turn of 90 about y points forward along x; copying the untagged camera's 45 degree pitch
    // would give another direction.
    ExpectNear(go->GetTransform().Forward(), {1, 0, 0});
}

} // namespace
