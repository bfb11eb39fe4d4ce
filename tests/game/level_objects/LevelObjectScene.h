// A small play scene for level-object tests: the engine, the floor, the game flow, the game's layers
// and a sound manager whose every sound lasts long enough that "played" can be read after the fact.
#pragma once

#include "../TestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/GameLayers.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <memory>
#include <string>

namespace level_object_test {

class LevelObjectScene {
public:
    LevelObjectScene() { MakeScene(); }

    // A fresh engine and scene, the old ones gone.
    void MakeScene() {
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        GameLayers::Register();
        map = scene.AddMap();
        main = scene.AddMain();
        sound = scene.AddSilentSounds();
        resources = scene.AddPools(true);
        engine->RunFrames(1); // the game flow's start sequence, which finds no game data
        scene.Play();
    }

    // A kinematic box body with a tag, on the tag's layer when the game has one.
    engine::GameObject* Body(const std::string& tag, engine::Vector3 at, int layer = 0) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->SetTag(tag);
        go->SetLayer(layer);
        go->GetTransform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 1, 0.5f});
        return go;
    }

    // A static floor slab on the ground layer with its top at height 0.
    static engine::GameObject* Floor() { return game_test::TestScene::AddGround({60, 1, 60}); }
    // The floor's agent: a tagged body with its spine 1.2 up.
    PlayerUnit* Agent(engine::Vector3 at) {
        return scene.AddAgent(at, {game_test::AgentBody::Shape::KinematicBox, true, 1.2f});
    }

    bool Playing(SoundType id) const { return sound->IsPlaying(id); }
    float SoundTime(SoundType id) const { return sound->GetAudioSourceByType(id)->GetTime(); }

    std::unique_ptr<engine::Engine> engine;
    game_test::TestScene scene;
    MapUnit* map = nullptr;
    GameMainManager* main = nullptr;
    GameSoundManager* sound = nullptr;
    ResourceManager* resources = nullptr;
};

} // namespace level_object_test
