/*
 * Drives an AudioSource by stepping an Engine by hand, then checks both what the source reports
 * and which voices the headless backend holds. The fixture runs one frame, adds a source to a
 * fresh object and gives it a half-second tone, so expected times follow from clip length, pitch
 * and delay. Calls on the source change its state, and Engine::Step moves the audio clock on and
 * carries new settings to the voices. The last test stands apart from the fixture, because it
 * replaces the factory that new engines take their backend from.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Frame steps of 1/8 s are exact in binary, so clock sums compare exactly.
constexpr float Tick = 0.125f;

struct AudioFixture : ::testing::Test {
    Engine engine;
    std::shared_ptr<AudioClip> halfSecond = AudioSynth::Tone("beep", Waveform::Sine, 440, 0.5f);
    AudioSource* source = nullptr;

    void SetUp() override {
        engine.Step(Tick);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(halfSecond);
    }
    HeadlessAudioBackend& backend() {
        // The cast is unchecked, so it holds only while the engine runs on a HeadlessAudioBackend
        // or a type derived from it.
        return static_cast<HeadlessAudioBackend&>(AudioSystem::Instance().Backend());
    }
    // Frames until IsPlaying() turns false, in seconds.
    float SecondsUntilSilent(float limit = 10) {
        // IsPlaying() is tested before the first step, so a source that is already silent gives 0.
        // The limit ends the loop for a sound that goes on, such as a looping one.
        float elapsed = 0;
        while (source->IsPlaying() && elapsed < limit) {
            engine.Step(Tick);
            elapsed += Tick;
        }
        return elapsed;
    }
};

TEST_F(AudioFixture, IsPlayingLastsExactlyTheClipLengthOverPitch) {
    // 0.5 s at 44100 samples per second is 22050; the expected times below rest on this length.
    ASSERT_EQ(halfSecond->Samples(), 22050);
    // Pitch divides the playing time by its size, whatever its sign: 2 and -2 both end after 0.25
    // s, which is two ticks, while 0.5 takes 1 s, or eight ticks.
    for (float pitch : {1.0f, 2.0f, 0.5f, -2.0f}) {
        SCOPED_TRACE(pitch);
        source->SetPitch(pitch);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.5f / std::abs(pitch));
        engine.Step(Tick);
        EXPECT_TRUE(backend().Voices().empty()) << "the device voice ends with the clip";
    }
}

TEST_F(AudioFixture, DelayedPlayStartsAfterItsDelay) {
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->IsPlaying()) << "a waiting sound counts as playing";
    EXPECT_FALSE(source->IsSounding());
    float waited = 0;
    // While the delay runs, the source counts as playing but holds no device voice. The voice
    // appears after eight ticks, and the clip's full 0.5 s is still to come.
    while (!source->IsSounding()) {
        EXPECT_TRUE(backend().Voices().empty());
        engine.Step(Tick);
        waited += Tick;
    }
    EXPECT_FLOAT_EQ(waited, 1.0f);
    EXPECT_EQ(backend().Voices().size(), 1u);
    EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.5f);
}

TEST_F(AudioFixture, PlayingAgainDuringADelayRestartsTheWait) {
    source->Play();
    engine.Step(Tick);
    source->PlayDelayed(0.25f);
    EXPECT_FALSE(source->IsSounding()) << "the playing sound stopped at once";
    EXPECT_TRUE(backend().Voices().empty());
    // The wait of 0.25 s and the whole clip of 0.5 s add up to 0.75 s; the tick already played
    // before the second call does not count.
    EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.75f);
}

TEST_F(AudioFixture, AudioClockIgnoresTheTimeScale) {
    // With scaled time at a standstill, the delay and the clip must still run out in 0.25 + 0.5 s.
    Time::SetTimeScale(0);
    source->PlayDelayed(0.25f);
    EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.75f);
}

TEST_F(AudioFixture, LoopPlaysOnAndTimeWraps) {
    source->SetLoop(true);
    source->Play();
    // Six ticks are 0.75 s, so the 0.5 s clip has wrapped once and stands at 0.25 s. Turning the
    // loop off there leaves 0.25 s of the pass to play.
    for (int i = 0; i < 6; ++i)
        engine.Step(Tick);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.25f);
    source->SetLoop(false);
    EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.25f) << "the current pass finishes";
}

TEST_F(AudioFixture, SourceOnInactiveObjectDoesNotPlayAndDeactivatingStops) {
    source->GetGameObject().SetActive(false);
    // Play() on an inactive object is dropped and not kept for later, so Play() is called again
    // after reactivation.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->GetGameObject().SetActive(true);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(halfSecond);
    // The looping main sound and the one-shot hold a voice of their own, and deactivating the
    // object has to end both.
    EXPECT_EQ(backend().Voices().size(), 2u);
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_TRUE(backend().Voices().empty());
}

TEST_F(AudioFixture, DestroyingTheObjectStopsItsVoices) {
    source->SetLoop(true);
    source->Play();
    Destroy(&source->GetGameObject());
    // The source pointer must not be used from here on, so the checks go through the backend. The
    // second step shows that a later frame runs without the destroyed source.
    engine.Step(Tick);
    EXPECT_TRUE(backend().Voices().empty());
    engine.Step(Tick);
}

TEST_F(AudioFixture, PlayOneShotLeavesTheMainVoiceAlone) {
    source->PlayOneShot(halfSecond, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 1);
    // The one-shot is the sole voice, so begin() finds it. Its gain is the scale of 0.5 passed to
    // PlayOneShot.
    EXPECT_FLOAT_EQ(backend().Voices().begin()->second.Params.Gain, 0.5f);
    for (int i = 0; i < 4; ++i)
        engine.Step(Tick);
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(AudioFixture, MuteSilencesWithoutStopping) {
    source->Play();
    source->SetMute(true);
    // The voice's gain is read after a step, which hands the source's mute and volume to the
    // voice.
    engine.Step(Tick);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(backend().Voices().begin()->second.Params.Gain, 0.0f);
    source->SetMute(false);
    source->SetVolume(0.4f);
    engine.Step(Tick);
    EXPECT_FLOAT_EQ(backend().Voices().begin()->second.Params.Gain, 0.4f);
}

TEST_F(AudioFixture, PauseHoldsThePosition) {
    source->Play();
    engine.Step(Tick);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // This step is longer than the 0.375 s left in the clip, so a pause that let the clock run on
    // would show up as a finished sound.
    engine.Step(1.0f);
    EXPECT_FLOAT_EQ(source->GetTime(), Tick);
    source->UnPause();
    EXPECT_FLOAT_EQ(SecondsUntilSilent(), 0.5f - Tick);
}

TEST_F(AudioFixture, PositionalGainFallsWithDistance) {
    auto* ears = GameObject::Create("ears")->AddComponent<AudioListener>();
    source->SpatialBlend = 1.0f;
    source->MinDistance = 2.0f;
    source->MaxDistance = 10.0f;
    struct Case {
        AudioRolloffMode mode;
        float distance, gain;
    };
    // Linear gain falls from 1 at MinDistance to 0 at MaxDistance: at 6 it is (10 - 6) / (10 - 2)
    // = 0.5. Logarithmic gain is MinDistance over distance, 2 / 4 = 0.5, with the distance held at
    // MaxDistance, so 40 gives 2 / 10 = 0.2.
    const Case cases[] = {
        {AudioRolloffMode::Linear, 1, 1},         {AudioRolloffMode::Linear, 6, 0.5f},
        {AudioRolloffMode::Linear, 20, 0},        {AudioRolloffMode::Logarithmic, 2, 1},
        {AudioRolloffMode::Logarithmic, 4, 0.5f}, {AudioRolloffMode::Logarithmic, 40, 0.2f},
    };
    for (const Case& c : cases) {
        source->RolloffMode = c.mode;
        source->GetTransform().SetPosition(ears->GetTransform().Position() + Vector3(c.distance, 0, 0));
        const VoiceParams p = source->CurrentParams();
        EXPECT_NEAR(p.Gain, c.gain, 1e-5f) << c.distance;
        EXPECT_NEAR(p.Pan, 1.0f, 1e-5f) << "a source to the right pans right";
    }
    // The source is still 40 units away from the last case, well past MaxDistance.
    source->SpatialBlend = 0.0f;
    EXPECT_FLOAT_EQ(source->CurrentParams().Gain, 1.0f) << "a plain source ignores distance";
}

TEST_F(AudioFixture, PositionalSoundWithoutListenerIsSilentAndWarnsOnce) {
    LogCapture log;
    source->SpatialBlend = 1.0f;
    EXPECT_FLOAT_EQ(source->CurrentParams().Gain, 0.0f);
    // The second call meets the same missing listener and must not add another warning.
    source->CurrentParams();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AudioFixture, PlayOnAwakeStartsWhenEnabled) {
    source->PlayOnAwake = true;
    // PlayOnAwake is set after the component was added, so the object is switched off and on to
    // enable the source anew.
    source->GetGameObject().SetActive(false);
    source->GetGameObject().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioBackendFactory, NewEnginesUseThePlatformsBackend) {
    // Counting adds no behaviour; its type alone lets dynamic_cast tell which factory made the
    // backend.
    struct Counting : HeadlessAudioBackend {};
    AudioSystem::SetBackendFactory([] { return std::make_unique<Counting>(); });
    {
        Engine engine;
        EXPECT_NE(dynamic_cast<Counting*>(&AudioSystem::Instance().Backend()), nullptr);
    }
    // An empty factory brings back the default backend. This also matters to the fixture's tests,
    // which share this static setting.
    AudioSystem::SetBackendFactory({});
    Engine engine;
    EXPECT_EQ(dynamic_cast<Counting*>(&AudioSystem::Instance().Backend()), nullptr);
}

} // namespace
} // namespace engine
