/*
 * Follows particle systems through play, emission, stop and deactivation by stepping the engine
 * and counting live particles. The frame counts rely on steps of 1/60 s. MakeEffect sets up a
 * burst of five at time 0 with half a second of life inside a one second duration, so the
 * particles die well before the system ends.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

ParticleSystem* MakeEffect(const char* name, Transform* parent = nullptr, bool loop = false) {
    GameObject* go = GameObject::Create(name, parent);
    auto* ps = go->AddComponent<ParticleSystem>();
    // Automatic start is on by default. Clearing it right after the component is added is early
    // enough, as the last test confirms.
    ps->PlayOnAwake = false;
    ps->Duration = 1.0f;
    ps->StartLifetime = 0.5f;
    ps->Loop = loop;
    ps->Bursts = {ParticleBurst{0.0f, 5}};
    return ps;
}

} // namespace

TEST(ParticleSystem, PlayReachesChildSystemsUnlessAskedNotTo) {
    Engine engine;
    ParticleSystem* root = MakeEffect("fx");
    ParticleSystem* child = MakeEffect("sparks", &root->GetTransform());
    ParticleSystem* grandchild = MakeEffect("smoke", &child->GetTransform());
    root->Play(false);
    EXPECT_TRUE(root->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    // A second Play on a root that is already playing must still pass the call down, through the
    // child to the grandchild.
    root->Play();
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_TRUE(grandchild->IsPlaying());

    root->Stop();
    EXPECT_FALSE(root->IsPlaying());
    EXPECT_FALSE(grandchild->IsPlaying());
}

TEST(ParticleSystem, BurstEmitsAtStartAndStopLetsParticlesLiveOut) {
    Engine engine;
    ParticleSystem* fx = MakeEffect("fx");
    fx->Play();
    engine.Step();
    EXPECT_EQ(fx->ParticleCount(), 5);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsAlive()) << "emitted particles live out their lives";
    // Stop ends emission only; the five particles go on ageing until their lifetime is over.
    engine.RunFrames(30); // past the 0.5 s lifetime
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());
}

TEST(ParticleSystem, OneShotStopsItselfAfterDurationAndLastParticle) {
    Engine engine;
    ParticleSystem* fx = MakeEffect("fx");
    fx->Play();
    engine.RunFrames(50); // 0.83 s: within the duration
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0) << "the burst at 0 has died";
    // 62 frames are 1.03 s. With the duration over and no particle left, the system ends without a
    // call to Stop.
    engine.RunFrames(12); // past 1 s
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsAlive());
}

TEST(ParticleSystem, LoopingBurstsOncePerCycleAndPlaysOn) {
    Engine engine;
    ParticleSystem* fx = MakeEffect("fx", nullptr, true);
    // Ten seconds of life outlasts the whole test, so the count adds up every burst: 3 * 5 = 15.
    fx->StartLifetime = 10.0f;
    fx->Play();
    engine.RunFrames(150); // 2.5 s: bursts at 0, 1, 2
    EXPECT_EQ(fx->ParticleCount(), 15);
    EXPECT_TRUE(fx->IsPlaying());
    // A restart would fire the burst at time 0 again and bring the count to 20.
    fx->Play(); // playing already: goes on
    engine.Step();
    EXPECT_EQ(fx->ParticleCount(), 15);
}

TEST(ParticleSystem, ClearRemovesParticlesAndStartDelayWaits) {
    Engine engine;
    ParticleSystem* fx = MakeEffect("fx");
    fx->StartDelay = 0.5f;
    fx->Play();
    // 20 frames are 0.33 s, still inside the delay; 35 frames are 0.58 s, just past it.
    engine.RunFrames(20);
    EXPECT_EQ(fx->ParticleCount(), 0);
    engine.RunFrames(15);
    EXPECT_EQ(fx->ParticleCount(), 5);
    fx->Clear();
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_TRUE(fx->IsPlaying());
    // The delay is not counted, otherwise this would be 1.5.
    EXPECT_FLOAT_EQ(fx->TotalDuration(), 1.0f);
}

TEST(ParticleSystem, InactiveObjectDoesNotPlayAndDeactivationStops) {
    Engine engine;
    ParticleSystem* root = MakeEffect("fx");
    ParticleSystem* child = MakeEffect("hidden", &root->GetTransform());
    child->GetGameObject().SetActive(false);
    root->Play();
    EXPECT_FALSE(child->IsPlaying());
    engine.Step();
    root->GetGameObject().SetActive(false);
    EXPECT_FALSE(root->IsPlaying());
    // Deactivation removes live particles at once, whereas Stop lets them live out.
    EXPECT_EQ(root->ParticleCount(), 0);
}

TEST(ParticleSystem, PlayOnAwakeStartsWhenShown) {
    Engine engine;
    GameObject* go = GameObject::Create("fx");
    // The object is switched off before the component is added, so automatic start has to wait for
    // the activation below.
    go->SetActive(false);
    auto* fx = go->AddComponent<ParticleSystem>();
    EXPECT_FALSE(fx->IsPlaying());
    go->SetActive(true);
    engine.Step();
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_GT(fx->ParticleCount(), 0);

    ParticleSystem* quiet = MakeEffect("quiet"); // switched off right after being added
    engine.Step();
    EXPECT_FALSE(quiet->IsPlaying());
}
