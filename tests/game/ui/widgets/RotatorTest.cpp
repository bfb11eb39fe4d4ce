/*
 * Checks that a rotator adds its angles to the object once per engine frame, and that it holds
 * still while the component is disabled or its object is inactive. Each case creates its own
 * engine and object, so no rotation carries over.
 */
#include "game/ui/widgets/Rotator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

// The tolerance absorbs the error of adding rotations up. Differences are not wrapped, so an angle
// of 359.9999 would not match an expected 0.
void ExpectAngles(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct StepCase {
    Vector3 PerStep;
    int Frames;
    Vector3 Expected; // local euler angles, read back in [0, 360)
};

// One step per 60 Hz frame, from the first frame after it is enabled.
TEST(Rotator, AddsItsAnglesOnceAFrame) {
    // Two steps of -30 make -60 and read back as 300; four steps of 100 make 400 and read back as
    // 40.
    const StepCase cases[] = {
        {{0, 0, 10}, 5, {0, 0, 50}},
        {{0, 7.5f, 0}, 4, {0, 30, 0}},
        {{0, 0, -30}, 2, {0, 0, 300}},
        {{0, 100, 0}, 4, {0, 40, 0}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "per step " << c.PerStep.y << "/" << c.PerStep.z);
        engine::Engine engine;
        auto* go = engine::GameObject::Create("Spinner");
        auto* rotator = go->AddComponent<Rotator>();
        rotator->x = c.PerStep.x;
        rotator->y = c.PerStep.y;
        rotator->z = c.PerStep.z;
        engine.RunFrames(c.Frames);
        ExpectAngles(go->GetTransform().LocalEulerAngles(), c.Expected);
    }
}

TEST(Rotator, StopsWhileDisabledOrHiddenAndResumes) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        engine::Engine engine;
        auto* go = engine::GameObject::Create("Spinner");
        auto* rotator = go->AddComponent<Rotator>();
        rotator->z = 10;
        engine.RunFrames(3);
        if (hide)
            go->SetActive(false);
        else
            rotator->SetEnabled(false);
        // These five frames must add nothing and must not be made up for later: three active
        // frames give 30, two more give 50, while catching up would give 100.
        engine.RunFrames(5);
        ExpectAngles(go->GetTransform().LocalEulerAngles(), {0, 0, 30});
        if (hide)
            go->SetActive(true);
        else
            rotator->SetEnabled(true);
        engine.RunFrames(2);
        ExpectAngles(go->GetTransform().LocalEulerAngles(), {0, 0, 50});
    }
}

} // namespace
