// A scene with the floor's object and the pools, and templates made in the test: each builds one unit
// with its key field set and counts how often it was used.
#pragma once

#include "../TestScene.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace stage_test {

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override { MakeScene(); }

    void MakeScene() {
        map = scene.AddMap();
        resources = scene.AddPools();
    }

    // A template of unit U whose key field is set by setKey.
    template <class U> ObjectTemplate Template(std::function<void(U&)> setKey, std::string name = "Unit") {
        auto made = madeCount;
        return ObjectTemplate(name, [made, setKey, name](engine::Transform* parent) {
            ++*made;
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            U* unit = go->AddComponent<U>();
            if (setKey) setKey(*unit);
            return go;
        });
    }
    // An effect template: a looping particle effect, so that it plays until stopped.
    ObjectTemplate EffectTemplate(std::string name = "Fx") {
        auto made = madeCount;
        return ObjectTemplate(name, [made, name](engine::Transform* parent) {
            ++*made;
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            auto* ps = go->AddComponent<engine::ParticleSystem>();
            ps->Loop = true;
            ps->PlayOnAwake = false;
            return go;
        });
    }

    void Seconds(float s) { engine->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    int Made() const { return *madeCount; }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    game_test::TestScene scene;
    std::shared_ptr<int> madeCount = std::make_shared<int>(0);
    MapUnit* map = nullptr;
    ResourceManager* resources = nullptr;
};

} // namespace stage_test
