// The smallest scene the HUD's bars and counters need: the floor (MapUnit) and a way to run frames.
#pragma once

#include "../../TestScene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <gtest/gtest.h>

#include <string>

namespace hud_test {

struct HudTest : ::testing::Test {
    static constexpr float Frame = 1.0f / 60.0f;

    // The order matters: the scene and the floor are built on a running engine, so it is declared
    // first and destroyed last.
    engine::Engine engine;
    game_test::TestScene scene;
    MapUnit* map = scene.AddMap();

    // The time is rounded to the nearest whole frame: 0.5 s gives 30 steps, 0.05 s gives 3, and 0
    // gives none.
    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / Frame + 0.5f); i < n; ++i)
            engine.Step(Frame);
    }

    static engine::GameObject* Child(engine::GameObject* parent, std::string name) {
        return engine::GameObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    }
    template <typename T> static T* Add(engine::GameObject* parent, std::string name) {
        return Child(parent, std::move(name))->AddComponent<T>();
    }

    // The hit points are set as given, with no check against the maximum, so a test can also ask
    // for a maximum of 0.
    PlayerUnit* AddAgent(float hp, float maxHp) {
        PlayerUnit* agent = scene.AddAgent();
        agent->CurrHp = hp;
        agent->MaxHp = maxHp;
        return agent;
    }
};

} // namespace hud_test
