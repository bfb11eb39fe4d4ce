// A floor-less scene for the agent: small designer tables and a save folder of its own, the main flow's
// flags, the in-game screen's floating joystick over the whole 720 x 1280 screen, and agents built the
// way the character templates build them (mover, animator with every state name, weapon module, trail
// line, spine point).
#pragma once

#include "../TestScene.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDataManager.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerUnit.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/stage/GameMainManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace player_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Allies: 1 MoveSpeed (DEF 0.5), 2 Weapon (reach x 1.5), 3 Cloacking. Weapons by type: katana 1.5 m
// every 0.5 s, pistol 6 m / 0.4 s, rifle 8 m / 0.3 s, both rockets 10 m / 1 s. Buffs: 1 SpeedUp 1.2,
// 2 DefUp 0.8. Frozen halves the speed for 2 s. Base speed 5.
inline const game_test::TableSet PlayerTables = {
    {"Tarnwick.TableAlly", R"({
  "1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "HP": 20, "DEF": 0.5, "SKILL_TYPE": 1, "SKILL_VALUE": 1.1},
  "2": {"ALLY_INDEX": 2, "PRICE_TYPE": 0, "HP": 50, "DEF": 1, "SKILL_TYPE": 7, "SKILL_VALUE": 1.5},
  "3": {"ALLY_INDEX": 3, "PRICE_TYPE": 0, "HP": 30, "DEF": 1, "SKILL_TYPE": 6}})"},
    {"Tarnwick.TableWeapon", game_test::WeaponReachRows},
    {"Tarnwick.TableBuff", R"({
  "1": {"BUFF_INDEX": 1, "BUFF_TYPE": 1, "BUFF_VALUE_MIN": 1.2},
  "2": {"BUFF_INDEX": 2, "BUFF_TYPE": 2, "BUFF_VALUE_MIN": 0.8}})"},
    {"Tarnwick.TableDebuff", R"({
  "1": {"DEBUFF_INDEX": 1, "DEBUFF_DURATION": 2, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 0.5},
  "2": {"DEBUFF_INDEX": 2, "DEBUFF_DURATION": 2, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 1},
  "3": {"DEBUFF_INDEX": 3, "DEBUFF_DURATION": 2, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 1}})"},
    {"Tarnwick.TableConfig", R"({"1": {"CONFIG_INDEX": 1, "PLAYER_BASE_MOVE_SPEED": 5}})"}};

// The parts of one agent the tests look at.
struct Agent {
    PlayerUnit* Unit = nullptr;
    engine::Animator* Anim = nullptr;
    PlayerWeaponModule* Weapons = nullptr;
    engine::ParticleSystem* Ring = nullptr;
    engine::LineRenderer* Trail = nullptr;
    engine::Transform* Spine = nullptr;
};

class PlayerTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60.0f;
    // Where every drag of the tests starts.
    static constexpr Vector2 StickCentre{360, 640};

    void SetUp() override {
        saveStore = scene.BindData(PlayerTables);
        data = scene.AddData(1);
        data->SetCurrWeapon(WeaponType::Katana);
        data->SetCurrSubStage(1);
        main = scene.AddMain();
        scene.Play();
        MakeJoystick();
        engine.Step();
    }

    // The stick as the in-game screen holds it: a ring of radius 100, so a drag of 100 px is full.
    void MakeJoystick() {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        engine::RectTransform* root = engine::RectTransform::Create("Canvas");
        root->GetGameObject().AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        engine::RectTransform* area = engine::RectTransform::Create("JoyStick", root);
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        area->GetGameObject().AddComponent<engine::Image>();
        engine::RectTransform* ring = engine::RectTransform::Create("Background", area);
        ring->SetAnchors({0, 0}, {0, 0});
        ring->SetSizeDelta({200, 200});
        engine::RectTransform* knob = engine::RectTransform::Create("Handle", ring);
        knob->SetSizeDelta({80, 80});
        stick = area->GetGameObject().AddComponent<FloatingJoystick>();
        stick->Background = ring;
        stick->Knob = knob;
    }

    static std::shared_ptr<engine::AnimatorController> AgentController() {
        auto controller = engine::AnimatorController::Create("Agent");
        for (const char* weapon : {"katana", "pistol", "rifle", "rpg"}) {
            for (const char* state : {"idle", "run", "attack", "hit", "die"}) {
                const bool loop = std::string(state) == "idle" || std::string(state) == "run";
                controller->AddState(
                    std::string(state) + "_" + weapon,
                    engine::AnimationClip::Create(std::string(state) + "_" + weapon, 1.0f, loop));
            }
        }
        return controller;
    }

    // An agent as a character template makes it, not yet set up.
    Agent MakeAgent(Vector3 at = Vector3::Zero()) {
        Agent a;
        a.Unit = scene.AddAgent(at, {.Collider = game_test::AgentBody::Shape::Mover, .OnFloor = false});
        GameObject* go = &a.Unit->GetGameObject();
        a.Anim = go->AddComponent<engine::Animator>(AgentController());
        a.Trail = go->AddComponent<engine::LineRenderer>();
        GameObject* body = GameObject::Create("Body", &go->GetTransform());
        a.Spine = &GameObject::Create("Spine", &body->GetTransform())->GetTransform();
        a.Spine->SetLocalPosition({0, 1.1f, 0});
        GameObject* weapons = GameObject::Create("Weapons", &go->GetTransform());
        a.Weapons = weapons->AddComponent<PlayerWeaponModule>();
        a.Weapons->GoKatana = GameObject::Create("Katana", &weapons->GetTransform());
        a.Weapons->GoPistol = GameObject::Create("Pistol", &weapons->GetTransform());
        a.Weapons->GoRifle = GameObject::Create("Rifle", &weapons->GetTransform());
        a.Weapons->GoRpg = GameObject::Create("Rpg", &weapons->GetTransform());
        for (auto* model : {&a.Weapons->GoPistol, &a.Weapons->GoRifle, &a.Weapons->GoRpg}) {
            GameObject* muzzle = GameObject::Create("Muzzle", &(*model)->GetTransform());
            muzzle->GetTransform().SetLocalPosition({0.3f, 1.0f, 0.6f});
            if (model == &a.Weapons->GoPistol) a.Weapons->TransFxParentPistol = &muzzle->GetTransform();
            if (model == &a.Weapons->GoRifle) a.Weapons->TransFxParentRifle = &muzzle->GetTransform();
            if (model == &a.Weapons->GoRpg) a.Weapons->TransFxParentRpg = &muzzle->GetTransform();
        }
        a.Ring =
            GameObject::Create("AttackRange", &go->GetTransform())->AddComponent<engine::ParticleSystem>();
        a.Unit->AnimPlayer = a.Anim;
        a.Unit->WeaponModule = a.Weapons;
        a.Unit->FxAttackRange = a.Ring;
        a.Unit->TransSpine = a.Spine;
        return a;
    }

    Agent MakeReadyAgent(Vector3 at = Vector3::Zero()) {
        Agent a = MakeAgent(at);
        EXPECT_TRUE(a.Unit->Init(stick));
        return a;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            FullSpeedStep();
    }
    // The agent's timings are read at full speed: the slow motion an attack asks of the game flow is
    // the flow's own test.
    void FullSpeedStep() {
        engine::Tween::Kill("SlowDown");
        engine.SetTimeScale(1.0f);
        engine.Step();
    }
    void Touch(engine::TouchPhase phase, Vector2 screen) {
        engine::Input::InjectTouch(1, phase, screen);
        FullSpeedStep();
    }
    // Finger down at the centre, then dragged by the offset (both frames stepped).
    void Drag(Vector2 offset) {
        Touch(engine::TouchPhase::Began, StickCentre);
        Touch(engine::TouchPhase::Moved, StickCentre + offset);
    }
    void Lift() { Touch(engine::TouchPhase::Ended, StickCentre); }

    static float Yaw(const PlayerUnit& unit) { return unit.GetTransform().EulerAngles().y; }

    engine::Engine engine;
    game_test::TestScene scene;
    std::shared_ptr<engine::SaveStore> saveStore;
    GameDataManager* data = nullptr;
    GameMainManager* main = nullptr;
    FloatingJoystick* stick = nullptr;
};

// Collects the log's warnings and errors while it lives.
struct LogCapture {
    std::vector<std::string> Lines;
    engine::Log::Sink Previous;
    LogCapture() {
        Previous = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
            if (level >= engine::LogLevel::Warning) Lines.emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::SetSink(Previous); }
    bool Has(std::string_view part) const {
        for (const std::string& line : Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

} // namespace player_test
