/*
 * Checks the CommonUtil helpers that need a live scene: open directions found by ray casts, points
 * in colliders, camera view, render queues, effect lengths and animator clips. Each scene is built
 * in code under an engine::Engine that is created before its objects, and loops that need a clean
 * scene make a new engine for each round. The geometry is chosen so that expected values can be
 * worked out by hand. Null and incomplete arguments are tested beside the normal cases, because
 * the helpers answer them with an empty or false result.
 */
#include "game/core/CommonUtil.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::GameObject;
using engine::Vector3;

namespace {

// A wall 2 high standing on the ground, its near face 2.9 north (+z) of the origin and 5 wide: from a
// probe at the origin it blocks the headings within atan(2.5 / 2.9) = 40.8 degrees of north.
GameObject* MakeNorthWall(int layer = 0) {
    GameObject* wall = GameObject::Create("wall");
    wall->SetLayer(layer);
    wall->GetTransform().SetPosition(Vector3(0.0f, 1.0f, 3.0f));
    wall->AddComponent<engine::BoxCollider>()->SetSize(Vector3(5.0f, 2.0f, 0.2f));
    return wall;
}

// A bare object at the origin with no collider of its own, so there is nothing on it for its own
// rays to hit. The yaw decides which world direction its headings are counted from.
GameObject* MakeProbe(float yaw) {
    GameObject* probe = GameObject::Create("probe");
    probe->GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    return probe;
}

using Arcs = std::vector<std::pair<int, int>>;

} // namespace

// Headings are whole degrees from 1 to 360, so a full circle is the single pair {1, 360}. A null
// probe gives no arc at all, which is the same answer as being walled in.
TEST(CommonUtilEngine, FindOpenArcsWithoutWallsIsOneArcRoundTheCircle) {
    engine::Engine engine;
    EXPECT_EQ(CommonUtil::FindOpenArcs(MakeProbe(0.0f), 10.0f, engine::Physics::AllLayers), (Arcs{{1, 360}}));
    EXPECT_TRUE(CommonUtil::FindOpenArcs(nullptr, 10.0f, engine::Physics::AllLayers).empty());
}

TEST(CommonUtilEngine, FindOpenArcsAroundAWallOnOneSide) {
    struct Case {
        const char* Name;
        float Yaw;
        float Distance;
        uint32_t Mask;
        Arcs Expected;
    };
    // An arc starts at its first open degree and ends at the first blocked one, or at 360 if still
    // open there. Facing the wall, 41 is the first heading past 40.8 and 320, only 40 degrees off
    // north, is blocked again. Arcs are not joined across 360, so a wall on the left leaves two.
    // Rays of 2.5 stop short of the near face at 2.9, and the last mask leaves out layer 9, where
    // the wall is.
    const Case cases[] = {
        // blocked from 1 to 40 and from 320 to 360, so one arc ends where the wall begins again
        {"facing the wall", 0.0f, 10.0f, engine::Physics::AllLayers, {{41, 320}}},
        // the wall now lies at heading 270: an arc from the start and one still open at 360
        {"wall on the left", 90.0f, 10.0f, engine::Physics::AllLayers, {{1, 230}, {311, 360}}},
        {"rays too short", 0.0f, 2.5f, engine::Physics::AllLayers, {{1, 360}}},
        {"wall's layer masked out", 0.0f, 10.0f, ~(1u << 9), {{1, 360}}},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that walls and probes of earlier cases are not in the
        // scene.
        engine::Engine engine;
        MakeNorthWall(9);
        EXPECT_EQ(CommonUtil::FindOpenArcs(MakeProbe(c.Yaw), c.Distance, c.Mask), c.Expected) << c.Name;
    }
}

TEST(CommonUtilEngine, FullyWalledInHasNoArcAndPicksTheZeroVector) {
    engine::Engine engine;
    // Four walls, each turned about the origin together with its position, form a closed square.
    // Their near faces are 1.9 away and reach 2.5 to each side, so they overlap at the corners.
    // The longest way out, at 45 degrees, is about 2.7 and still within the rays of 5.
    for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        GameObject* wall = MakeNorthWall();
        wall->GetTransform().SetPosition(CommonUtil::RotateAroundY(Vector3(0.0f, 1.0f, 2.0f), yaw));
        wall->GetTransform().SetEulerAngles(Vector3(0.0f, yaw, 0.0f));
    }
    GameObject* probe = MakeProbe(0.0f);
    probe->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(CommonUtil::FindOpenArcs(probe, 5.0f, engine::Physics::AllLayers).empty());
    // The zero vector means that no direction was found. A null probe gives the same, so a caller
    // cannot tell the two cases apart by the result.
    EXPECT_EQ(CommonUtil::PickOpenDirectionPoint(probe, engine::Physics::AllLayers, 500.0f), Vector3::Zero());
    EXPECT_EQ(CommonUtil::PickOpenDirectionPoint(nullptr, engine::Physics::AllLayers, 500.0f),
              Vector3::Zero());
}

// Headings have to be turned into world directions by the probe's world yaw. Here the wall is at
// heading 270, so heading 20 is open; taken with the local yaw of 0 it would point 20 degrees off
// north, straight at the wall.
TEST(CommonUtilEngine, PickedPointLiesInAnOpenDirectionEvenUnderATurnedParent) {
    engine::Engine engine;
    // A wall on the probe's world north; the probe's own yaw is 0 but its parent turns it by 90.
    GameObject* wall = MakeNorthWall();
    // Raised by 0.5 together with the probe below, so the wall stands to it as it would to a probe
    // on the ground.
    wall->GetTransform().SetPosition(Vector3(0.0f, 1.5f, 3.0f));
    GameObject* parent = MakeProbe(90.0f);
    GameObject* probe = GameObject::Create("probe", &parent->GetTransform());
    probe->GetTransform().SetPosition(Vector3(0.0f, 0.5f, 0.0f));

    // A fixed seed makes the picks repeatable, and 200 of them give both open arcs a good chance
    // to be drawn from.
    engine::Random random(7);
    // The end degree of an arc is blocked, so a pick must stay short of it. Heading 230 of this
    // probe is world heading 320, only 40 degrees from north, and would fail the angle check.
    for (int i = 0; i < 200; ++i) {
        const Vector3 p =
            CommonUtil::PickOpenDirectionPoint(probe, engine::Physics::AllLayers, 1000.0f, random);
        // The point keeps the probe's height, and only its ground distance is measured: an
        // argument of 1000 must give 10 units.
        EXPECT_FLOAT_EQ(p.y, 0.5f);
        const Vector3 flat(p.x, 0.0f, p.z);
        EXPECT_NEAR(flat.Magnitude(), 10.0f, 1e-3f);
        // Open means the ray towards it misses the wall: more than 40.8 degrees away from north.
        EXPECT_GT(Vector3::Angle(flat, Vector3(0.0f, 0.0f, 1.0f)), 40.7f) << p.x << ", " << p.z;
    }
}

TEST(CommonUtilEngine, IsPointInsideColliderCountsTheSurfaceAsInside) {
    engine::Engine engine;
    GameObject* boxObject = GameObject::Create("box");
    auto* box = boxObject->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(2.0f, 2.0f, 2.0f));
    GameObject* sphereObject = GameObject::Create("sphere");
    sphereObject->GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    sphereObject->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
    GameObject* capsuleObject = GameObject::Create("capsule");
    capsuleObject->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    auto* capsule = capsuleObject->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    // The height includes both round caps: the capsule reaches from y = -1 to 1, and its upper cap
    // is centred at y = 0.5.
    capsule->SetHeight(2.0f);
    const engine::Collider* sphere = sphereObject->GetComponent<engine::Collider>();

    struct Case {
        const char* Name;
        const engine::Collider* Collider;
        Vector3 Point;
        bool Inside;
    };
    // The points outside the round shapes lie within their bounding boxes, so a test of bounds
    // alone would fail. The sphere's point is sqrt(0.8² + 0.7²) = 1.06 from the centre, past the
    // radius of 1. The one beside the cap is sqrt(0.4² + 0.4²) = 0.57 from the cap's centre, past
    // 0.5. A null collider contains nothing.
    const Case cases[] = {
        {"box centre", box, {0.0f, 0.0f, 0.0f}, true},
        {"box face", box, {1.0f, 0.3f, -0.2f}, true},
        {"box corner", box, {1.0f, 1.0f, 1.0f}, true},
        {"past the box face", box, {1.01f, 0.0f, 0.0f}, false},
        {"sphere centre", sphere, {5.0f, 0.0f, 0.0f}, true},
        {"sphere surface", sphere, {6.0f, 0.0f, 0.0f}, true},
        {"sphere's bounding box only", sphere, {5.8f, 0.7f, 0.0f}, false},
        {"capsule cap", capsule, {0.0f, 0.9f, 10.0f}, true},
        {"capsule top", capsule, {0.0f, 1.0f, 10.0f}, true},
        {"capsule side", capsule, {0.5f, 0.0f, 10.0f}, true},
        {"beside the rounded cap", capsule, {0.4f, 0.9f, 10.0f}, false},
        {"no collider", nullptr, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonUtil::IsPointInsideCollider(c.Collider, c.Point), c.Inside) << c.Name;
}

// False also means that the question could not be answered, so a caller must not read it as proof
// that the object is on screen.
TEST(CommonUtilEngine, IsOutOfCameraViewNeedsAnObjectAColliderAndAMainCamera) {
    engine::Engine engine;
    GameObject* target = GameObject::Create("target");
    target->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 10.0f));
    target->AddComponent<engine::BoxCollider>();
    // An offset this far to the side would put the target out of view if a main camera were there
    // to judge it.
    const Vector3 far(100.0f, 0.0f, 0.0f);
    // Nothing says it is unseen: no main camera (only an untagged one), no object, no collider.
    GameObject::Create("other camera")->AddComponent<engine::Camera>();
    EXPECT_FALSE(CommonUtil::IsOutOfCameraView(target, far));
    EXPECT_FALSE(CommonUtil::IsOutOfCameraView(nullptr, far));
    EXPECT_FALSE(CommonUtil::IsOutOfCameraView(GameObject::Create("bare"), far));
}

// The offset shifts the bounds that are tested, not the object: a target at x = 100 with an offset
// of -100 is judged as if at x = 0. This answers whether something would be out of view after a
// move.
TEST(CommonUtilEngine, IsOutOfCameraViewTestsTheMovedColliderBounds) {
    engine::Engine engine;
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>()->SetAspect(1.0f);

    struct Case {
        const char* Name;
        Vector3 Position;
        Vector3 Offset;
        bool Out;
    };
    // The straddling box spans x from 5.2 to 7.2. Being partly in view is enough to count as
    // visible.
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, false},
        {"moved off to the side", {0.0f, 0.0f, 10.0f}, {100.0f, 0.0f, 0.0f}, true},
        {"behind the camera", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, true},
        {"moved back into view", {100.0f, 0.0f, 10.0f}, {-100.0f, 0.0f, 0.0f}, false},
        {"straddling the edge", {6.2f, 0.0f, 10.0f}, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        GameObject* target = GameObject::Create(c.Name);
        target->GetTransform().SetPosition(c.Position);
        target->AddComponent<engine::BoxCollider>()->SetSize(Vector3(2.0f, 2.0f, 2.0f));
        EXPECT_EQ(CommonUtil::IsOutOfCameraView(target, c.Offset), c.Out) << c.Name;
    }
}

namespace {

// The material is set as the shared one, so several renderers can be given the same instance; null
// makes a renderer without a material.
engine::MeshRenderer* MakeRenderer(const char* name, engine::Transform* parent,
                                   const std::shared_ptr<engine::Material>& material, int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name, parent);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

std::shared_ptr<engine::Material> MaterialAt(int queue) {
    auto m = engine::Material::Create();
    m->SetRenderQueue(queue);
    return m;
}

} // namespace

// With offsets kept, each queue moves by the same amount as the first renderer's: from 2000 to
// 3000, so 2010 becomes 3010 and 1990 becomes 2990. Without them, both become 3000. A renderer
// with a sorting order gets the new queue plus that order in either mode.
TEST(CommonUtilEngine, SetRenderQueueKeepsOffsetsOrFoldsInTheSortingOrder) {
    for (bool keepOffsets : {false, true}) {
        // A new scene for each mode, because the call changes the queues it works on.
        engine::Engine engine;
        const auto shared = MaterialAt(2000);
        GameObject* root = GameObject::Create("effect");
        engine::MeshRenderer* first = MakeRenderer("first", &root->GetTransform(), shared);
        engine::MeshRenderer* above = MakeRenderer("above", &first->GetTransform(), MaterialAt(2010));
        engine::MeshRenderer* sorted = MakeRenderer("sorted", &root->GetTransform(), MaterialAt(2005), 3);
        engine::MeshRenderer* hidden = MakeRenderer("hidden", &root->GetTransform(), MaterialAt(1990));
        // Inactive parts are to be moved as well, or an effect piece switched on later would draw
        // at its old queue.
        hidden->GetGameObject().SetActive(false);
        // A renderer without a material has to be passed over and must not stop the others from
        // being changed.
        MakeRenderer("no material", &root->GetTransform(), nullptr);

        CommonUtil::SetRenderQueue(root, 3000, keepOffsets);

        EXPECT_EQ(first->GetMaterial()->RenderQueue(), 3000);
        EXPECT_EQ(above->GetMaterial()->RenderQueue(), keepOffsets ? 3010 : 3000);
        // 3000 plus the sorting order of 3; its own offset of 5 is dropped even when offsets are
        // kept. The order then goes back to 0, since it is now part of the queue and would
        // otherwise count twice.
        EXPECT_EQ(sorted->GetMaterial()->RenderQueue(), 3003);
        EXPECT_EQ(sorted->SortingOrder(), 0);
        EXPECT_EQ(hidden->GetMaterial()->RenderQueue(), keepOffsets ? 2990 : 3000);
        // Each renderer got its own copy: the asset others draw with is untouched.
        EXPECT_EQ(shared->RenderQueue(), 2000);
    }
    // A null root does nothing. It is called here after the loop's engines are gone, so it cannot
    // rely on a scene either.
    CommonUtil::SetRenderQueue(nullptr, 3000, true);
}

// A particle system counts its start delay plus its lifetime, an animator its longest clip, and
// the largest value in the tree wins. The active parts give 1.5, 3.0 and 3.5.
TEST(CommonUtilEngine, GetEffectDurationTakesTheLongestNestedPart) {
    engine::Engine engine;
    GameObject* root = GameObject::Create("effect");
    auto* outer = root->AddComponent<engine::ParticleSystem>();
    outer->StartDelay = 0.5f;
    outer->StartLifetime = 1.0f;
    GameObject* child = GameObject::Create("sparks", &root->GetTransform());
    auto* inner = child->AddComponent<engine::ParticleSystem>();
    inner->StartDelay = 1.0f;
    inner->StartLifetime = 2.0f;
    GameObject* animated = GameObject::Create("flash", &child->GetTransform());
    auto controller = engine::AnimatorController::Create();
    controller->AddClip(engine::AnimationClip::Create("flash", 2.5f));
    controller->AddClip(engine::AnimationClip::Create("fade", 3.5f));
    animated->AddComponent<engine::Animator>(controller);
    // An animator without a controller has no clips and adds nothing.
    GameObject::Create("no controller", &child->GetTransform())->AddComponent<engine::Animator>();
    GameObject* smoke = GameObject::Create("smoke", &animated->GetTransform());
    auto* hidden = smoke->AddComponent<engine::ParticleSystem>();
    hidden->StartDelay = 2.0f;
    hidden->StartLifetime = 4.0f;
    // This part would last 2 + 4 = 6, the longest of all, but it is inactive and so counts only
    // when the second argument is true.
    smoke->SetActive(false);

    EXPECT_FLOAT_EQ(CommonUtil::GetEffectDuration(root, false), 3.5f);
    EXPECT_FLOAT_EQ(CommonUtil::GetEffectDuration(root, true), 6.0f);
    // The search starts at the object passed in: from the child it still finds the 3.5 clip on
    // "flash" below it.
    EXPECT_FLOAT_EQ(CommonUtil::GetEffectDuration(child, false), 3.5f);
    EXPECT_FLOAT_EQ(CommonUtil::GetEffectDuration(GameObject::Create("empty"), true), 0.0f);
    EXPECT_FLOAT_EQ(CommonUtil::GetEffectDuration(nullptr, true), 0.0f);
}

namespace {

// The order of the members matters, as they are initialised from top to bottom: the engine has to
// exist before the object is created, and the controller before the animator that takes it.
struct AnimatorFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<engine::AnimatorController> controller = MakeController("unit", {"Idle", "Run"});
    engine::Animator* animator = GameObject::Create("unit")->AddComponent<engine::Animator>(controller);

    // Builds a controller whose clips keep the order of the list, which is the index PlayClipAt
    // uses: here 0 is "Idle" and 1 is "Run". Each clip is 2 seconds long.
    static std::shared_ptr<engine::AnimatorController>
    MakeController(const char* name, std::initializer_list<const char*> clips) {
        auto c = engine::AnimatorController::Create(name);
        for (const char* clip : clips)
            c->AddClip(engine::AnimationClip::Create(clip, 2.0f, true));
        return c;
    }
    std::string StateName() const { return animator->GetCurrentAnimatorStateInfo(0).Name; }
    float StateTime() const { return animator->GetCurrentAnimatorStateInfo(0).NormalizedTime; }
};

} // namespace

TEST_F(AnimatorFixture, PlayClipByNameIgnoresCaseAndEnablesTheAnimator) {
    // Switched off first, so that the check below shows the call itself turned the animator on.
    animator->SetEnabled(false);
    EXPECT_TRUE(CommonUtil::PlayClipByName(animator, "rUN", 0.25f));
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(StateName(), "Run");
    EXPECT_FLOAT_EQ(StateTime(), 0.25f);

    // Only a whole name matches, so the beginning "Ru" finds nothing. A failed call leaves the
    // state that was playing.
    EXPECT_FALSE(CommonUtil::PlayClipByName(animator, "Jump"));
    EXPECT_FALSE(CommonUtil::PlayClipByName(animator, "Ru"));
    EXPECT_EQ(StateName(), "Run");
    EXPECT_FALSE(CommonUtil::PlayClipByName(nullptr, "Run"));
    auto* bare = GameObject::Create("bare")->AddComponent<engine::Animator>();
    EXPECT_FALSE(CommonUtil::PlayClipByName(bare, "Run"));
}

TEST_F(AnimatorFixture, PlayClipAtPlaysTheClipOfThatIndex) {
    EXPECT_TRUE(CommonUtil::PlayClipAt(animator, 1, 0.5f, 0));
    EXPECT_EQ(StateName(), "Run");
    EXPECT_FLOAT_EQ(StateTime(), 0.5f);
    // The nearest indices on either side of the valid 0 and 1.
    for (int index : {-1, 2})
        EXPECT_FALSE(CommonUtil::PlayClipAt(animator, index)) << index;
    EXPECT_FALSE(CommonUtil::PlayClipAt(nullptr, 0));
    EXPECT_EQ(StateName(), "Run");
}

TEST_F(AnimatorFixture, SwapControllerAndPlayStartsTheNewControllersClip) {
    // Starts from the middle of another clip, so that a time of 0 after the swap shows a fresh
    // start and not one carried over.
    CommonUtil::PlayClipAt(animator, 1, 0.5f);
    const auto door = MakeController("door", {"Open", "Close"});
    EXPECT_TRUE(CommonUtil::SwapControllerAndPlay(animator, door, 1));
    EXPECT_EQ(animator->Controller(), door);
    EXPECT_EQ(StateName(), "Close");
    EXPECT_FLOAT_EQ(StateTime(), 0.0f);

    // A null controller is refused before anything changes: the animator keeps the one it has.
    EXPECT_FALSE(CommonUtil::SwapControllerAndPlay(animator, nullptr, 0));
    EXPECT_EQ(animator->Controller(), door);
    EXPECT_FALSE(CommonUtil::SwapControllerAndPlay(nullptr, door, 0));
}

TEST_F(AnimatorFixture, RestartCurrentStatePlaysTheSameStateFromTheGivenTime) {
    CommonUtil::PlayClipAt(animator, 1, 0.0f);
    // 1.5 of the clip's 2 seconds is 0.75, as state times are fractions of the clip. The 0.1
    // passed below therefore means 0.2 seconds in.
    animator->Advance(1.5f);
    ASSERT_FLOAT_EQ(StateTime(), 0.75f);
    EXPECT_TRUE(CommonUtil::RestartCurrentState(animator, 0.1f));
    EXPECT_EQ(StateName(), "Run");
    EXPECT_FLOAT_EQ(StateTime(), 0.1f);

    EXPECT_FALSE(CommonUtil::RestartCurrentState(animator, 0.0f, 3));
    EXPECT_FALSE(CommonUtil::RestartCurrentState(nullptr));
    EXPECT_FALSE(
        CommonUtil::RestartCurrentState(GameObject::Create("bare")->AddComponent<engine::Animator>()));
}
