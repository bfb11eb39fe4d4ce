// Door buttons on a small floor: the real button and door templates, the floor's lists, the game flow
// and the door sound, and a walker tagged as the agent stepping onto the pads.
#include "../TestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/DoorTemplates.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"
#include "game/stage/DoorButtonData.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vector3;

// Checks door buttons from pad to door: a kinematic walker is moved onto a pad, the contact pushes
// the button, and the push reaches buttons and doors of the same colour in the map's lists. Place
// fills those lists, StepOn drives the walker, and Button, IsOpen and DoorSoundTime read the
// result back. The map, game flow and sound pointers belong to the current scene, so they go stale
// when MakeScene runs again. Door slides need frames to finish before IsOpen is asked.
constexpr float ButtonSpacing = 4.0f;

class DoorButtonTest : public ::testing::Test {
protected:
    void SetUp() override { MakeScene(); }

    // A fresh engine and scene.
    void MakeScene() {
        // The old engine is destroyed before the new one is built; assigning straight over it
        // would construct the second while the first still exists.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        map = scene.AddMap();
        main = scene.AddMain();
        sound = scene.AddSilentSounds(static_cast<int>(SoundType::OpenDoor) + 1);
        engine->RunFrames(1); // the game flow's start sequence, which finds no game data
        // Set after the frame above, so the start sequence cannot overwrite them. IsReadyPlaying
        // starts false so that a true value later can be put down to the green button.
        main->IsGamePlaying = true;
        main->IsReadyPlaying = false;
    }

    // Buttons in a row along x, placed through the floor's list; a None button is a Blue pad whose
    // colour was cleared.
    void Place(const std::vector<DoorType>& buttonTypes, const std::vector<DoorType>& doorTypes) {
        for (size_t i = 0; i < buttonTypes.size(); ++i) {
            const DoorType type = buttonTypes[i];
            engine::GameObject* go =
                DoorTemplates::DoorButton(type == DoorType::None ? DoorType::Blue : type).Instantiate();
            auto* button = go->GetComponent<DoorButtonUnit>();
            button->DoorType = type;
            const DoorButtonData record(type, Vector3(ButtonSpacing * static_cast<float>(i), 0, 0),
                                        Vector3::Zero());
            button->Init(&record);
            map->CurrDoorButtonUnitList.emplace_back(button);
        }
        for (DoorType type : doorTypes) {
            auto* door = DoorTemplates::Door(type).Instantiate()->GetComponent<ButtonDoorUnit>();
            // Doors share one spot, well off the pads at z = 0 and the walker's waiting place at z
            // = -20. Sharing it does no harm because IsOpen reads local panel positions.
            door->GetTransform().SetPosition(Vector3(0, 0, 10));
            map->CurrButtonDoorUnitList.emplace_back(door);
        }
    }
    engine::GameObject* Walker(const std::string& tag) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->GetTransform().SetPosition(Away);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
        return go;
    }
    // Onto the pad of button i and a few physics steps later off it again.
    void StepOn(engine::GameObject& walker, size_t i) {
        walker.GetTransform().SetPosition(Vector3(ButtonSpacing * static_cast<float>(i), 0.5f, 0));
        // Contacts are found during physics steps, so a move on and straight off without frames
        // between would go unnoticed. Ending off the pad makes the next StepOn a new entry.
        engine->RunFrames(5);
        walker.GetTransform().SetPosition(Away);
        engine->RunFrames(5);
    }
    DoorButtonUnit& Button(size_t i) { return *map->CurrDoorButtonUnitList[i].Get(); }
    bool IsOpen(size_t i) {
        // Local to the door, so the door's own place does not count. A panel still sliding reads
        // as not open, hence the 60 frames before the callers ask.
        const Vector3 left =
            map->CurrButtonDoorUnitList[i].Get()->DctPosDoorLeft.Get()->GetTransform().LocalPosition();
        return (left - BaseDoorUnit::LeftOpenPosition).Magnitude() < 1e-4f;
    }
    float DoorSoundTime() { return sound->GetAudioSourceByType(SoundType::OpenDoor)->GetTime(); }

    static constexpr Vector3 Away{0, 0.5f, -20};
    std::unique_ptr<engine::Engine> engine;
    game_test::TestScene scene;
    MapUnit* map = nullptr;
    GameMainManager* main = nullptr;
    GameSoundManager* sound = nullptr;
};

TEST_F(DoorButtonTest, PlacementLiesOnTheGroundReadyAndShining) {
    Place({DoorType::Red}, {});
    DoorButtonUnit& button = Button(0);
    const DoorButtonData record(DoorType::Red, Vector3(2, 5, 3), Vector3(0, 90, 0));
    // Pushed through the map with no walker, which gives Init a used button to bring back.
    map->OnPushDoorButton(DoorType::Red);
    button.OnRelease();
    button.Init(nullptr);
    EXPECT_FALSE(button.GetGameObject().ActiveSelf()) << "no record leaves a released button hidden";

    // The record's height of 5 is dropped: (2, 5, 3) ends at (2, 0, 3). Init also has to undo the
    // push, so the shine is back and the turn-off effect is not running.
    button.Init(&record);
    EXPECT_TRUE(button.GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.IsPushed());
    EXPECT_TRUE(button.GoFxShineBtn.Get()->ActiveSelf());
    EXPECT_FALSE(button.FxTurnOffBtn.Get()->IsPlaying());
    const Vector3 at = button.GetTransform().Position();
    EXPECT_NEAR(at.x, 2, 1e-5f);
    EXPECT_NEAR(at.y, 0, 1e-5f);
    EXPECT_NEAR(at.z, 3, 1e-5f);
    EXPECT_NEAR(button.GetTransform().EulerAngles().y, 90, 1e-3f);
}

struct StepCase {
    const char* Name;
    std::vector<DoorType> Buttons;
    std::vector<DoorType> Doors;
    size_t Stepped;
    std::vector<bool> Pushed;
    std::vector<bool> Opened;
    bool PlayStarts;
};

TEST_F(DoorButtonTest, OneStepMarksEveryButtonOfItsColourAndOpensItsDoorsOnce) {
    const StepCase cases[] = {
        {"two blue buttons, no green one",
         {DoorType::Blue, DoorType::Red, DoorType::Blue},
         {DoorType::Blue, DoorType::Red, DoorType::Blue},
         2,
         {true, false, true},
         {true, false, true},
         false},
        {"the green button starts play",
         {DoorType::Blue, DoorType::Green},
         {DoorType::Green, DoorType::Blue},
         1,
         {false, true},
         {true, false},
         true},
        {"a button of no colour",
         {DoorType::None, DoorType::Blue},
         {DoorType::Blue},
         0,
         {false, false},
         {false},
         false},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new scene per case, since pushed buttons and open doors would carry over. The walker
        // has to be made after it.
        MakeScene();
        Place(c.Buttons, c.Doors);
        engine::GameObject* agent = Walker("PlayerUnit");

        // In the first case the walker steps on button 2 at x = 8; button 0 is pushed with it
        // because both are Blue, and doors 0 and 2 open while the red pair stays as it was.
        StepOn(*agent, c.Stepped);
        for (size_t i = 0; i < c.Buttons.size(); ++i) {
            EXPECT_EQ(Button(i).IsPushed(), c.Pushed[i]) << "button " << i;
            EXPECT_EQ(Button(i).GoFxShineBtn.Get()->ActiveSelf(), !c.Pushed[i]) << "button " << i;
            EXPECT_EQ(Button(i).FxTurnOffBtn.Get()->IsPlaying(), c.Pushed[i]) << "button " << i;
        }
        engine->RunFrames(60); // the panels' slide
        for (size_t i = 0; i < c.Doors.size(); ++i)
            EXPECT_EQ(IsOpen(i), c.Opened[i]) << "door " << i;
        EXPECT_EQ(main->IsReadyPlaying, c.PlayStarts);

        // Every pushed button ignores the agent from now on: the door sound runs on, never restarted.
        const float soundTime = DoorSoundTime();
        for (size_t i = 0; i < c.Buttons.size(); ++i)
            if (c.Pushed[i]) {
                // Adds ten frames per pushed button. With about 70 frames already on the sound, a
                // restart would leave it below the stored time.
                StepOn(*agent, i);
            }
        const bool anyOpened = std::find(c.Opened.begin(), c.Opened.end(), true) != c.Opened.end();
        EXPECT_EQ(soundTime > 0, anyOpened);
        if (anyOpened) {
            EXPECT_GT(DoorSoundTime(), soundTime);
        }
    }
}

TEST_F(DoorButtonTest, OnlyTheAgentPushes) {
    Place({DoorType::Yellow}, {DoorType::Yellow});
    for (const char* tag : {"EnemyUnit", "BossUnit", "Untagged"}) {
        SCOPED_TRACE(tag);
        StepOn(*Walker(tag), 0);
    }
    // Time enough for a wrongly started slide to reach its end; checked sooner, a moving door
    // would still read as not open.
    engine->RunFrames(60);
    EXPECT_FALSE(Button(0).IsPushed());
    EXPECT_FALSE(IsOpen(0));
}

} // namespace
