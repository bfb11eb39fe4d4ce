/*
 * Checks that the list of active lights follows component and object state, and that ambient light
 * does not carry over from one Engine to the next.
 */
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Light, ActiveLightsFollowEnableAndActivation) {
    Engine engine;
    auto* a = GameObject::Create("lamp")->AddComponent<Light>();
    auto* b = GameObject::Create("buzzer light")->AddComponent<Light>();
    a->SetColor(Color::Red());
    a->SetRange(4.0f);
    a->SetIntensity(2.5f);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{a, b}));
    // One light leaves by its object, the other by its component; both routes must empty the list.
    b->GetGameObject().SetActive(false);
    a->SetEnabled(false);
    EXPECT_TRUE(Light::ActiveLights().empty());
    a->SetEnabled(true);
    EXPECT_EQ(Light::ActiveLights(), (std::vector<Light*>{a}));
    EXPECT_EQ(a->GetType(), LightType::Point);
    EXPECT_FLOAT_EQ(a->Range(), 4.0f);
}

TEST(RenderSettings, AmbientLightBelongsToEachEngine) {
    {
        Engine engine;
        RenderSettings::Instance().SetAmbientLight(Color::Red());
        EXPECT_EQ(RenderSettings::Instance().AmbientLight(), Color::Red());
    }
    // The first engine is destroyed at the end of the block above, so Instance now has to answer
    // for this one.
    Engine fresh;
    EXPECT_NE(RenderSettings::Instance().AmbientLight(), Color::Red());
}
