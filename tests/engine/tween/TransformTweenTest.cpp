/*
 * Animates the transforms of scene objects and compares position, rotation and scale with
 * hand-worked values part way and at the end. Most tests use a linear ease so that the share of
 * time passed equals the share of the path covered. Rotations are compared as angles round the
 * circle, because the same pose can be read back as different numbers. The later tests cover
 * lifetime: what happens to a tween, and to its OnKill callback, when its target is destroyed or
 * its tweens are killed.
 */
#include "engine/core/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Four steps make exactly one second, the length of most tweens here, so the first two steps show
// a quarter and a half of the path.
constexpr float kStep = 0.25f;

float Yaw(const Transform& t) {
    return t.EulerAngles().y;
}

// Distance between two angles the short way round, in degrees.
float AngleGap(float a, float b) {
    // A plain difference would put 359.999 and 0 almost a full turn apart. Wrapping also lets an
    // end value of 390 match a yaw read back as 30.
    return Mathf::Abs(Mathf::DeltaAngle(a, b));
}

// Has no behaviour; it gives tweens a target on an object other than its Transform.
class Marker : public Component {};

} // namespace

TEST(TransformTween, MovesWorldAndLocalPositionAndScale) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    GameObject* other = GameObject::Create("Other");
    Tween::Move(child->GetTransform(), {14, 0, 0}, 1).SetEase(Ease::Linear);
    Tween::LocalMove(other->GetTransform(), {0, 2, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(other->GetTransform(), 3, 1).SetEase(Ease::Linear);
    engine.Step(kStep);
    engine.Step(kStep);
    // The child starts at world x 10, inherited from its parent, so halfway to 14 is 12. Taking
    // the target as a local position would give a different value.
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform().Position(), {12, 0, 0}));
    EXPECT_EQ(other->GetTransform().LocalPosition(), Vector3(0, 1, 0));
    // A single number scales all three axes: from 1 to 3, halfway is 2.
    EXPECT_EQ(other->GetTransform().LocalScale(), Vector3(2, 2, 2));
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_TRUE(Vector3::Approximately(child->GetTransform().Position(), {14, 0, 0}));
}

TEST(TransformTween, EulerRotateModes) {
    struct Case {
        const char* name;
        float startYaw, endYaw;
        RotateMode mode;
        float quarterYaw, halfYaw;
    };
    const Case cases[] = {
        {"shortest way through 0", 350, 10, RotateMode::Fast, 355, 0},
        {"shortest way backwards", 10, 350, RotateMode::Fast, 5, 0},
        {"numerically down through 180", 350, 10, RotateMode::FastBeyond360, 265, 180},
        {"a whole turn", 30, 390, RotateMode::FastBeyond360, 120, 210},
    };
    // From 350 to 10, Fast turns by +20 and passes 355 and 0. FastBeyond360 keeps the plain
    // difference of -340, so a quarter is 350 - 85 = 265 and half is 180. From 30 to 390 it makes
    // the whole turn, passing 120 and 210.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        GameObject* go = GameObject::Create();
        go->GetTransform().SetEulerAngles({0, c.startYaw, 0});
        Tween::Rotate(go->GetTransform(), Vector3(0, c.endYaw, 0), 1, c.mode).SetEase(Ease::Linear);
        engine.Step(kStep);
        EXPECT_LT(AngleGap(Yaw(go->GetTransform()), c.quarterYaw), 1e-3f);
        engine.Step(kStep);
        EXPECT_LT(AngleGap(Yaw(go->GetTransform()), c.halfYaw), 1e-3f);
        engine.Step(kStep);
        engine.Step(kStep);
        EXPECT_LT(AngleGap(Yaw(go->GetTransform()), c.endYaw), 1e-3f);
    }
}

TEST(TransformTween, AxisAddModesTurnAboutWorldOrOwnAxes) {
    struct Case {
        RotateMode mode;
        Vector3 forward;
    };
    // Yawed a quarter turn, then a pitch of 90 added: about world x the forward (along +x) stays put;
    // about its own x it turns to look down.
    const Case cases[] = {{RotateMode::WorldAxisAdd, {1, 0, 0}}, {RotateMode::LocalAxisAdd, {0, -1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Engine engine;
        GameObject* go = GameObject::Create();
        go->GetTransform().SetEulerAngles({0, 90, 0});
        // The ease does not matter here, since the direction is checked only after the full 0.5 s.
        Tween::Rotate(go->GetTransform(), Vector3(90, 0, 0), 0.5f, c.mode);
        engine.Step(kStep);
        engine.Step(kStep);
        EXPECT_TRUE(Vector3::Approximately(go->GetTransform().Forward(), c.forward, 1e-4f));
    }
}

TEST(TransformTween, LocalRotationBeyond360LoopsAFullSpin) {
    Engine engine;
    GameObject* go = GameObject::Create();
    go->GetTransform().SetLocalEulerAngles({0, 20, 0});
    Tween::LocalRotate(go->GetTransform(), Vector3(0, 380, 0), 4, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    // 24 steps are 6 s, one and a half passes of 4 s. Each pass turns 360 degrees from 20, so the
    // second stands at 20 + 180 = 200.
    for (int i = 0; i < 4 * 4 + 8; ++i)
        engine.Step(kStep); // one turn and a half
    EXPECT_LT(AngleGap(go->GetTransform().LocalEulerAngles().y, 200), 1e-3f);
}

TEST(TransformTween, QuaternionRotationTakesTheShorterArc) {
    Engine engine;
    GameObject* go = GameObject::Create();
    go->GetTransform().SetEulerAngles({0, 300, 0});
    Tween::Rotate(go->GetTransform(), Quaternion::Euler(0, 20, 0), 1).SetEase(Ease::Linear);
    engine.Step(kStep);
    // The shorter arc from 300 to 20 is +80 through 0, and a quarter of it gives 320. The longer
    // way round would be at 230.
    EXPECT_LT(AngleGap(Yaw(go->GetTransform()), 320), 1e-2f);
}

TEST(TransformTween, JumpArcsAboveTheStraightPathAndLandsOnTheEnd) {
    struct Case {
        int jumps;
        float yAtQuarter, yAtHalf;
    };
    // The jump height is 2. A single jump is a parabola over the whole second, 4 * 2 * t * (1 -
    // t), which is 1.5 at a quarter and 2 at half. Two jumps take half a second each, so the
    // quarter is the first peak and the half is a landing.
    const Case cases[] = {{1, 1.5f, 2.0f}, {2, 2.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        Engine engine;
        GameObject* go = GameObject::Create();
        Tween::Jump(go->GetTransform(), {4, 0, 0}, 2, c.jumps, 1).SetEase(Ease::Linear);
        engine.Step(kStep);
        EXPECT_TRUE(Vector3::Approximately(go->GetTransform().Position(), {1, c.yAtQuarter, 0}));
        engine.Step(kStep);
        EXPECT_TRUE(Vector3::Approximately(go->GetTransform().Position(), {2, c.yAtHalf, 0}));
        engine.Step(kStep);
        engine.Step(kStep);
        // Compared exactly, not approximately: the last step must set the end position itself,
        // with no height left over.
        EXPECT_EQ(go->GetTransform().Position(), Vector3(4, 0, 0));
    }
}

TEST(TransformTween, PunchSwingsOutAndSettlesWhereItStarted) {
    struct Case {
        float elasticity;
        float lowest; // least value seen along the punch axis
    };
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, -0.75f}}; // the second half-swing has 3/4 strength
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elasticity);
        Engine engine;
        GameObject* go = GameObject::Create();
        go->GetTransform().SetLocalPosition({1, 0, 0});
        Tween::PunchPosition(go->GetTransform(), {0, 1, 0}, 1, 4, c.elasticity).SetEase(Ease::Linear);
        // Both start outside any value the punch can reach, so the first sample replaces them.
        float highest = -10, lowest = 10;
        // Small steps catch the peaks to within 0.01, and 64 of them add up to exactly one second,
        // so the final position can be compared without tolerance.
        for (int i = 0; i < 64; ++i) {
            engine.Step(1.0f / 64.0f);
            highest = Mathf::Max(highest, go->GetTransform().LocalPosition().y);
            lowest = Mathf::Min(lowest, go->GetTransform().LocalPosition().y);
            EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 1.0f);
        }
        EXPECT_NEAR(highest, 1.0f, 0.01f);
        // With elasticity 0 the object never goes behind its starting point; with 1 it swings
        // through to the other side.
        EXPECT_NEAR(lowest, c.lowest, 0.01f);
        EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(1, 0, 0));
    }
}

TEST(TransformTween, KilledPunchScaleStopsWhereItStands) {
    Engine engine;
    GameObject* go = GameObject::Create();
    Tween::PunchScale(go->GetTransform(), {0.5f, 0.5f, 0.5f}, 1).SetId("Punch");
    engine.Step(0.05f);
    const Vector3 mid = go->GetTransform().LocalScale();
    EXPECT_GT(mid.x, 1.0f);
    // Killing neither completes the tween nor restores the old scale. The object keeps the scale
    // of that moment, and a further step must not change it.
    Tween::Kill("Punch");
    engine.Step(0.05f);
    EXPECT_EQ(go->GetTransform().LocalScale(), mid);
}

TEST(TransformTween, ADestroyedTargetKillsItsTweens) {
    Engine engine;
    GameObject* go = GameObject::Create();
    Marker* marker = go->AddComponent<Marker>();
    float value = 0;
    int killed = 0, updates = 0;
    Tween::Move(go->GetTransform(), {5, 0, 0}, 1).SetId("Fly").OnKill([&] { ++killed; });
    Tween::To(
        Unowned, [&] { return value; },
        [&](float v) {
            value = v;
            ++updates;
        },
        1, 1)
        .SetTarget(marker)
        .OnKill([&] { ++killed; });
    engine.Step(kStep);
    EXPECT_EQ(updates, 1);
    Destroy(go);
    engine.Step(kStep); // the object lives to the end of this frame
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Tween::IsTweening("Fly"));
    engine.Step(kStep);
    // Both tweens must report the kill exactly once, and the setter must not run again after its
    // component is gone.
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST(TransformTween, APausedTweenOfADestroyedTargetIsKilledToo) {
    Engine engine;
    GameObject* go = GameObject::Create();
    int killed = 0;
    TweenHandle h = Tween::Move(go->GetTransform(), {5, 0, 0}, 1).OnKill([&] { ++killed; });
    engine.Step(kStep);
    h.Pause();
    DestroyImmediate(go);
    // The object is already gone when this step begins. A paused tween does not advance, but its
    // target must still be checked, or it would stay in the list for good.
    engine.Step(kStep);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(h.IsActive());
    h.Play(); // nothing left to resume
    engine.Step(kStep);
    EXPECT_EQ(killed, 1);
}

TEST(TransformTween, ATargetDestroyedByAnEarlierCallbackInTheSameUpdateIsNotTouched) {
    Engine engine;
    GameObject* go = GameObject::Create();
    // Created before the move so that it is updated first. Its 0.1 s ends inside the first step,
    // so the object disappears between the updates of two tweens in the same pass, and the move
    // has to check its target right before using it.
    Tween::Wait(Unowned, 0.1f).OnComplete([go] { DestroyImmediate(go); });
    int killed = 0;
    Tween::Move(go->GetTransform(), {5, 0, 0}, 1).OnKill([&] { ++killed; });
    engine.Step(kStep);
    EXPECT_EQ(killed, 1);
}

TEST(TransformTween, KillAllOfAnObjectTakesItsTransformAndComponentTweens) {
    Engine engine;
    GameObject* go = GameObject::Create();
    GameObject* other = GameObject::Create();
    Marker* marker = go->AddComponent<Marker>();
    float value = 0;
    Tween::Move(go->GetTransform(), {5, 0, 0}, 1);
    Tween::To(
        Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
        .SetTarget(marker);
    Tween::Move(other->GetTransform(), {5, 0, 0}, 1);
    EXPECT_TRUE(Tween::IsTweening(go->GetTransform()));
    // Asking by Transform takes just the move; the tween bound to the marker is left. Asking by
    // GameObject then finds that one, so the order of these two calls matters for the counts.
    EXPECT_EQ(Tween::KillAll(go->GetTransform()), 1);
    EXPECT_EQ(Tween::KillAll(*go), 1);
    EXPECT_FALSE(Tween::IsTweening(*go));
    EXPECT_TRUE(Tween::IsTweening(other->GetTransform()));
}

TEST(TransformTween, RelativeMoveAndSnapping) {
    Engine engine;
    GameObject* go = GameObject::Create();
    go->GetTransform().SetPosition({2, 0, 0});
    // The end value is an offset here: the path runs from 2 to 2 + 1 = 3, and a quarter of it is
    // 2.25.
    Tween::Move(go->GetTransform(), {1, 0, 0}, 1).SetRelative().SetEase(Ease::Linear);
    GameObject* snapped = GameObject::Create();
    Tween::Move(snapped->GetTransform(), {3, 0, 0}, 1, true).SetEase(Ease::Linear);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 2.25f);
    EXPECT_FLOAT_EQ(snapped->GetTransform().Position().x, 1.0f); // 0.75 rounded
    for (int i = 0; i < 3; ++i)
        engine.Step(kStep);
    EXPECT_FLOAT_EQ(go->GetTransform().Position().x, 3.0f);
}
