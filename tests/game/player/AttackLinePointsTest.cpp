/*
 * Checks a line whose ends are each described by a transform and a fixed point. A living transform
 * decides the position, and the point takes over once the transform is destroyed or the end has
 * been pinned.
 */
#include "game/player/AttackLinePoints.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;

namespace {

GameObject* At(const char* name, Vector3 position) {
    GameObject* o = GameObject::Create(name);
    o->GetTransform().SetPosition(position);
    return o;
}

TEST(AttackLinePoints, EndsFollowTheirTransformsAndFallBackToTheirPointsOnceDestroyed) {
    engine::Engine engine;
    AttackLinePoints line;
    EXPECT_EQ(line.GetStartPosition(), Vector3::Zero());
    EXPECT_EQ(line.GetEndPosition(), Vector3::Zero());

    GameObject* muzzle = At("muzzle", {1, 1, 0});
    GameObject* chest = At("chest", {5, 1, 5});
    line.StartTrans = &muzzle->GetTransform();
    // The points differ from the positions of their transforms, so each result shows which of the
    // two was read.
    line.StartPoint = {1, 0, 0};
    line.EndTrans = &chest->GetTransform();
    line.EndPoint = {9, 0, 9};
    chest->GetTransform().SetPosition({6, 1, 6});
    EXPECT_EQ(line.GetStartPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(line.GetEndPosition(), Vector3(6, 1, 6)) << "follows the moving body";

    // Destruction takes effect at the end of a frame, so the step is needed before the points
    // count.
    engine.Destroy(muzzle);
    engine.Destroy(chest);
    engine.Step();
    EXPECT_EQ(line.GetStartPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(line.GetEndPosition(), Vector3(9, 0, 9));
}

TEST(AttackLinePoints, SetEndPointPinsTheEndUntilATransformIsAssignedAgain) {
    engine::Engine engine;
    GameObject* target = At("target", {2, 1, 3});
    AttackLinePoints line;
    line.EndTrans = &target->GetTransform();
    // Pinning has to detach the transform, or the move on the next line would drag the end along.
    line.SetEndPoint({4, 1, 0});
    target->GetTransform().SetPosition({7, 1, 7});
    EXPECT_EQ(line.GetEndPosition(), Vector3(4, 1, 0));
    line.EndTrans = &target->GetTransform();
    EXPECT_EQ(line.GetEndPosition(), Vector3(7, 1, 7));
}

} // namespace
