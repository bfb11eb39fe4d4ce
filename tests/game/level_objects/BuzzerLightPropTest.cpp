// Buzzers, lights and props built from their content templates, placed, alarmed and released.
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"
#include "game/stage/BuzzerData.h"
#include "game/stage/LightData.h"
#include "game/stage/PropData.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Color;
using engine::Vector3;

namespace {

// Compares axis by axis, so a failure names the coordinate that is off. Angles are compared as
// plain numbers, with no wrap at 360.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class BuzzerLightPropTest : public ::testing::Test {
protected:
    // Builds the object straight from its template, without a pool. The result is null if the
    // template gives no object or the object lacks the component.
    template <class U> U* Make(const ObjectTemplate& t) {
        engine::GameObject* go = t.Instantiate();
        EXPECT_NE(go, nullptr);
        return go ? go->GetComponent<U>() : nullptr;
    }
    BuzzerUnit* Buzzer() {
        BuzzerUnit* b = Make<BuzzerUnit>(LevelObjectTemplates::Buzzer());
        EXPECT_NE(b->FxBuzzerAlarm.Get(), nullptr);
        return b;
    }

    // The test framework creates a new fixture for each test, so each one starts with its own
    // engine, which exists before the test body makes an object.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

TEST_F(BuzzerLightPropTest, BuzzerIsPlacedWithItsAlarmStoppedAndNotRestartedByASecondAlarm) {
    BuzzerUnit* b = Buzzer();
    engine::ParticleSystem* fx = b->FxBuzzerAlarm.Get();
    const BuzzerData data(Vector3(4, 0.5f, -2), Vector3(0, 90, 0));
    b->Init(&data);
    ExpectNear(b->GetTransform().Position(), data.buzzerPos);
    // For a buzzer at (4, 0.5, -2) with a yaw of 90 the patrol point is one unit lower in x, with
    // height 0 and the same z.
    ExpectNear(b->GetBuzzerPartrolPosition(), Vector3(3, 0, -2));
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
    // Frames are run before the check, so an effect that starts by itself after placement would be
    // noticed.
    engine->RunFrames(10);
    EXPECT_FALSE(fx->IsPlaying());

    b->OnAlertBuzzer();
    engine->RunFrames(30);
    const float running = fx->GetTime();
    ASSERT_GT(running, 0.0f);
    b->OnAlertBuzzer();
    EXPECT_TRUE(fx->IsPlaying());
    // No frame runs between the two alarms, so the time must be exactly the same; a restart would
    // have set it back to zero.
    EXPECT_FLOAT_EQ(fx->GetTime(), running);

    // The alarm ends: the effect stops and the buzzer stays on the wall.
    b->OnStopBuzzer();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
}

TEST_F(BuzzerLightPropTest, BuzzerCarriesNoRunningAlarmIntoItsNextPlacement) {
    BuzzerUnit* b = Buzzer();
    engine::ParticleSystem* fx = b->FxBuzzerAlarm.Get();
    const BuzzerData data;
    b->Init(&data);
    b->OnAlertBuzzer();
    engine->RunFrames(5);
    ASSERT_TRUE(fx->IsPlaying());

    // Placed again without a release, and with no record at all: stopped either way.
    b->Init(&data);
    EXPECT_FALSE(fx->IsPlaying());
    b->OnAlertBuzzer();
    b->Init(nullptr);
    EXPECT_FALSE(fx->IsPlaying());

    // The alarm is started once more, so the stop checked next is the work of OnRelease and not of
    // the Init before it.
    b->OnAlertBuzzer();
    b->OnRelease();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

TEST_F(BuzzerLightPropTest, BuzzerWithoutAnAlarmEffectIsSilent) {
    BuzzerUnit* b = Buzzer();
    // With the handle emptied, each call below has to manage without an effect, and the release
    // must still hide the buzzer.
    b->FxBuzzerAlarm = {};
    const BuzzerData data;
    b->Init(&data);
    b->OnAlertBuzzer();
    b->OnStopBuzzer();
    b->OnRelease();
    EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

TEST_F(BuzzerLightPropTest, LightTakesItsRecordAndHidesWithoutOne) {
    struct Case {
        const char* name;
        LightData data;
        Color color;
        float range, intensity;
    };
    // A default record gives a white light with range and intensity 0, which must overwrite the
    // template's values just as a filled one does.
    const Case cases[] = {
        {"defaults", LightData(), Color::White(), 0.0f, 0.0f},
        {"set", LightData(1, Vector3(2, 3, 4), Vector3(0, 45, 0), Color(1, 0.5f, 0.2f), 7.5f, 1.8f),
         Color(1, 0.5f, 0.2f), 7.5f, 1.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LightUnit* l = Make<LightUnit>(LevelObjectTemplates::Light(1));
        engine::Light* light = l->PointLight.Get();
        ASSERT_NE(light, nullptr);
        // Read before Init, so the index comes from the template and not from the record.
        EXPECT_EQ(l->LightIndex, 1);
        l->Init(&c.data);
        EXPECT_TRUE(l->GetGameObject().ActiveSelf());
        ExpectNear(l->GetTransform().Position(), c.data.LightPos);
        EXPECT_EQ(light->GetColor(), c.color);
        EXPECT_FLOAT_EQ(light->Range(), c.range);
        EXPECT_FLOAT_EQ(light->Intensity(), c.intensity);
        l->OnRelease();
        EXPECT_FALSE(l->GetGameObject().ActiveSelf());
        // Placed again after the release, so the hidden state checked next is the result of Init
        // without a record.
        l->Init(&c.data);
        l->Init(nullptr);
        EXPECT_FALSE(l->GetGameObject().ActiveSelf());
    }
}

TEST_F(BuzzerLightPropTest, PropTakesItsRecordAndHidesWithoutOne) {
    PropUnit* p = Make<PropUnit>(LevelObjectTemplates::Prop(2));
    EXPECT_EQ(p->PropIndex, 2);
    // The scale differs between the axes and the turn is not zero, so a record applied only in
    // part would show up below.
    const PropData stretched(2, Vector3(-3, 0, 6), Vector3(0, 30, 0), Vector3(2, 1, 2));
    p->Init(&stretched);
    EXPECT_TRUE(p->GetGameObject().ActiveSelf());
    ExpectNear(p->GetTransform().Position(), stretched.PropPos);
    ExpectNear(p->GetTransform().EulerAngles(), stretched.PropEuler);
    ExpectNear(p->GetTransform().LocalScale(), Vector3(2, 1, 2));

    p->OnRelease();
    EXPECT_FALSE(p->GetGameObject().ActiveSelf());
    // As with the light, a normal placement comes between, so that the release does not already
    // account for the hidden prop.
    p->Init(&stretched);
    p->Init(nullptr);
    EXPECT_FALSE(p->GetGameObject().ActiveSelf());
}

} // namespace
