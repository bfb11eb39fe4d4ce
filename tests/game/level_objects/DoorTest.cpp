// Coloured doors and the finish door from their templates: panel runs, sounds, callbacks, release, the
// portal ground's tiling and the portal that wins a floor.
#include "LevelObjectScene.h"

#include "engine/render/MeshRenderer.h"
#include "game/content/DoorTemplates.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/stage/DoorData.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <gtest/gtest.h>

#include <functional>

namespace level_object_test {
namespace {

using engine::Vector3;

// Runs doors built from their templates through opening, closing, release and reuse, then checks
// the finish door's portal. Panel state is read from local positions, where zero is closed and the
// door class's constants are open. Animated runs need frames before their end can be checked,
// while a snap can be checked at once. The portal test moves a body through an open finish door
// and reads the win from the body, the sound and the game flow together.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR((actual - expected).Magnitude(), 0.0f, 1e-4f)
        << what << " at (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class DoorTest : public ::testing::Test, public LevelObjectScene {
protected:
    // Null when the template yields no object, as for DoorType::None, or the object lacks the
    // component. Asking for BaseDoorUnit serves coloured and finish doors alike.
    template <class Door = ButtonDoorUnit> Door* Make(DoorType type) {
        engine::GameObject* go = DoorTemplates::Door(type).Instantiate();
        return go ? go->GetComponent<Door>() : nullptr;
    }
    static Vector3 Left(BaseDoorUnit& door) { return door.DctPosDoorLeft->GetTransform().LocalPosition(); }
    static Vector3 Right(BaseDoorUnit& door) { return door.DctPosDoorRight->GetTransform().LocalPosition(); }
    static void ExpectClosed(BaseDoorUnit& door) {
        ExpectNear(Left(door), Vector3::Zero(), "left panel");
        ExpectNear(Right(door), Vector3::Zero(), "right panel");
    }
    static void ExpectOpen(BaseDoorUnit& door) {
        ExpectNear(Left(door), BaseDoorUnit::LeftOpenPosition, "left panel");
        ExpectNear(Right(door), BaseDoorUnit::RightOpenPosition, "right panel");
    }
};

TEST_F(DoorTest, AnimatedOpenRunsBothPanelsFromClosedWithOneSoundAndOneCallback) {
    ButtonDoorUnit* door = Make(DoorType::Blue);
    ASSERT_NE(door, nullptr);
    // The 90 degree turn makes the door's x axis differ from the world's; with no turn, a mix-up
    // of the two in the slide check below would pass unseen.
    const DoorData record(DoorType::Blue, {3, 0, 4}, {0, 90, 0}, {1, 1, 1});
    door->Init(&record);
    ExpectClosed(*door);
    // Seen from the world the panels part: the left one goes towards the door's -x, the right one +x.
    const Vector3 leftClosed = door->DctPosDoorLeft->GetTransform().Position();

    int calls = 0;
    door->OpenDoor(true, [&] { ++calls; });
    EXPECT_TRUE(Playing(SoundType::OpenDoor));
    // Ten frames leave the slide unfinished; the 50 that follow bring it to 60, past its end. Two
    // panels run, yet calls must be 1.
    engine->RunFrames(10);
    EXPECT_EQ(calls, 0) << "the callback waits for the panel";
    const float soundTime = SoundTime(SoundType::OpenDoor);
    engine->RunFrames(50);
    EXPECT_EQ(calls, 1);
    ExpectOpen(*door);
    EXPECT_GT(SoundTime(SoundType::OpenDoor), soundTime) << "the door sound played once, not again";
    const Vector3 leftOpen = door->DctPosDoorLeft->GetTransform().Position();
    ExpectNear(leftOpen - leftClosed, door->GetTransform().TransformDirection(Vector3(-1, 0, 0)),
               "the left panel's slide");

    // Half-way through closing, opening again starts from the closed places.
    door->CloseDoor(true);
    engine->RunFrames(10);
    // Open is on the positive x side of the panel's local space, although in the world the same
    // slide runs to the door's -x. Above 0.05 means closing is still under way.
    EXPECT_GT(Left(*door).x, 0.05f);
    door->OpenDoor(true);
    // No frame has run since OpenDoor, so the jump back to closed happens inside the call.
    ExpectClosed(*door);
    engine->RunFrames(60);
    ExpectOpen(*door);
}

TEST_F(DoorTest, SnapsWithoutSoundAndCloseNeverSounds) {
    ButtonDoorUnit* door = Make(DoorType::Red);
    int calls = 0;
    door->OpenDoor(false, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a snap runs its callback at once";
    ExpectOpen(*door);
    EXPECT_FALSE(Playing(SoundType::OpenDoor));

    door->CloseDoor(true, [&] { ++calls; });
    engine->RunFrames(60);
    EXPECT_EQ(calls, 2);
    ExpectClosed(*door);
    EXPECT_FALSE(Playing(SoundType::OpenDoor));

    door->CloseDoor(false);
    ExpectClosed(*door);
}

TEST_F(DoorTest, AnimatedCallbackRunsFromWhicheverPanelExists) {
    struct Case {
        const char* Name;
        bool Left, Right;
    };
    for (const Case c : {Case{"left only", true, false}, Case{"right only", false, true},
                         Case{"no panels", false, false}}) {
        SCOPED_TRACE(c.Name);
        ButtonDoorUnit* door = Make(DoorType::Yellow);
        // With one reference gone the other panel has to bring the callback; with both gone it
        // must still come within the 60 frames, exactly once.
        if (!c.Left) door->DctPosDoorLeft.Reset();
        if (!c.Right) door->DctPosDoorRight.Reset();
        int calls = 0;
        door->OpenDoor(true, [&] { ++calls; });
        EXPECT_TRUE(Playing(SoundType::OpenDoor));
        engine->RunFrames(60);
        EXPECT_EQ(calls, 1);
        sound->StopSound(SoundType::OpenDoor);
    }
}

TEST_F(DoorTest, ReleasedOpenDoorIsClosedAndHiddenAndNoRecordLeavesItSo) {
    for (DoorType type : {DoorType::Green, DoorType::Finish}) {
        SCOPED_TRACE(static_cast<int>(type));
        BaseDoorUnit* door = Make<BaseDoorUnit>(type);
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(door->DoorType, type);
        door->OpenDoor(true);
        engine->RunFrames(10);
        // Released ten frames into the slide, so the door has to drop a running animation as well
        // as return its panels. No frame runs before the checks.
        door->OnRelease();
        EXPECT_FALSE(door->GetGameObject().ActiveSelf());
        ExpectClosed(*door);
        door->Init(nullptr);
        EXPECT_FALSE(door->GetGameObject().ActiveSelf());
        const DoorData record(type, {1, 0, 1}, {}, {2, 1, 1});
        door->Init(&record);
        EXPECT_TRUE(door->GetGameObject().ActiveSelf());
        ExpectClosed(*door);
        EXPECT_NEAR(door->GetTransform().LocalScale().x, 2, 1e-5f);
    }
    EXPECT_EQ(DoorTemplates::Door(DoorType::None).Instantiate(), nullptr);
}

TEST_F(DoorTest, PortalGroundRepeatsOncePerTwoUnitsOfItsScale) {
    FinishDoorUnit* door = Make<FinishDoorUnit>(DoorType::Finish);
    ASSERT_NE(door, nullptr);
    engine::MeshRenderer* ground = door->PortalGroundRender.Get();
    ASSERT_NE(ground, nullptr);
    // One repeat per two units: 6 wide gives 3, 4 high gives 2. In the _ST vector x and y are the
    // tiling and z and w the offset, which stays 0.
    ground->GetTransform().SetLocalScale({6, 4, 1});
    engine->RunFrames(1);
    const engine::Vector4 st = ground->PropertyBlock().GetVector("_BaseMap_ST");
    EXPECT_FLOAT_EQ(st.x, 3);
    EXPECT_FLOAT_EQ(st.y, 2);
    EXPECT_FLOAT_EQ(st.z, 0);
    EXPECT_FLOAT_EQ(st.w, 0);
}

TEST_F(DoorTest, PortalWinsTheFloorOnlyForTheAgentWhilePlaying) {
    struct Case {
        const char* Name;
        const char* Tag;
        bool Playing;
        bool Wins;
    };
    const Case cases[] = {
        {"the agent while playing", "PlayerUnit", true, true},
        {"the agent after the result", "PlayerUnit", false, false},
        {"an enemy", "EnemyUnit", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FinishDoorUnit* door = Make<FinishDoorUnit>(DoorType::Finish);
        const DoorData record(DoorType::Finish, {20, 0, 0}, {}, {1, 1, 1});
        door->Init(&record);
        door->OpenDoor(false);
        // Set again for each case, because a win clears it.
        main->IsGamePlaying = c.Playing;
        engine::GameObject* walker = Body(c.Tag, {20, 1, -4}, GameLayers::PlayerUnit);
        // Two frames in front of the doorway first, so the move to z = 1 is a new entry into the
        // portal.
        engine->RunFrames(2);
        walker->GetTransform().SetPosition({20, 1, 1.0f}); // into the portal behind the doorway
        engine->RunFrames(3);
        EXPECT_EQ(walker->ActiveSelf(), !c.Wins);
        EXPECT_EQ(Playing(SoundType::EnterPortal), c.Wins);
        // A win gives true && !true, so play has ended; the enemy gives true && !false, so play
        // goes on; after the result it was false before and stays false.
        EXPECT_EQ(main->IsGamePlaying, c.Playing && !c.Wins);
        // Walker, open door and sound are cleared here because the next case builds its own at the
        // same places; the frame lets the removal take effect.
        engine::Destroy(walker);
        door->OnRelease();
        sound->StopSound(SoundType::EnterPortal);
        engine->RunFrames(1);
    }
}

} // namespace
} // namespace level_object_test
