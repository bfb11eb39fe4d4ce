/*
 * Mixes short sounds from recipes and tones and checks the clips that come out: length, repeatable
 * samples, envelope shape and range. Generate mixes at once, while GenerateLater returns a clip
 * whose samples may still be on their way, and Data() yields the finished ones. Exact sample
 * counts rest on the default rate of 44100, except where a test passes a rate itself.
 */
#include "engine/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Fields not set here keep the defaults of Note, as do those of Envelope in the helper below.
Note MakeNote(Waveform w, float frequency, float start, float duration) {
    Note n;
    n.Waveform = w;
    n.Frequency = frequency;
    n.Start = start;
    n.Duration = duration;
    return n;
}

Envelope MakeEnvelope(float attack, float decay, float sustain, float release) {
    Envelope e;
    e.Attack = attack;
    e.Decay = decay;
    e.Sustain = sustain;
    e.Release = release;
    return e;
}

TEST(AudioSynth, ClipLengthFollowsTheLastNoteOrTheRecipe) {
    SoundRecipe sound;
    sound.Notes.push_back(MakeNote(Waveform::Sine, 300, 0.1f, 0.3f));
    // With no Length set, the clip ends with the note: (0.1 + 0.3) s * 44100 = 17640 samples. A
    // Length of 1 s then gives 44100, and sample 100 lies well before the note's start at sample
    // 4410.
    EXPECT_EQ(AudioSynth::Generate("a", sound)->Samples(), 17640);
    sound.Length = 1.0f;
    auto clip = AudioSynth::Generate("b", sound);
    EXPECT_EQ(clip->Samples(), 44100);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_FLOAT_EQ(clip->Data()[100], 0.0f) << "silence before the note";
}

// A clip mixed on the worker has its length at once and, once read, the samples of one mixed at once;
// clips asked for together are read from this thread while the worker may still be writing them.
TEST(AudioSynth, ClipMixedLaterHasItsLengthAtOnceAndTheSameSamples) {
    SoundRecipe sound;
    sound.Notes.push_back(MakeNote(Waveform::Saw, 220, 0.05f, 0.4f));
    sound.Notes.push_back(MakeNote(Waveform::Noise, 3000, 0.2f, 0.3f));
    sound.Seed = 3;
    const auto now = AudioSynth::Generate("now", sound, 22050);
    std::vector<std::shared_ptr<AudioClip>> later;
    for (int i = 0; i < 8; ++i)
        later.push_back(AudioSynth::GenerateLater("later", sound, 22050));
    // Lengths are compared in a loop of their own, before the first Data() call, so they are
    // checked without asking for finished samples.
    for (const auto& clip : later) {
        EXPECT_EQ(clip->Samples(), now->Samples());
        EXPECT_FLOAT_EQ(clip->Length(), now->Length());
    }
    for (const auto& clip : later) {
        EXPECT_EQ(clip->Data(), now->Data());
        EXPECT_TRUE(clip->Ready());
    }
}

TEST(AudioSynth, EnvelopeShapesAttackDecaySustainRelease) {
    // Over a duration of 1 s the gain reaches 1 at 0.1, falls to the sustain level 0.5 by 0.2, and
    // is released over the last 0.2 s. So 0.15 is halfway through the decay at 0.75, and 0.9 is
    // halfway through the release at 0.25.
    const Envelope env = MakeEnvelope(0.1f, 0.1f, 0.5f, 0.2f);
    struct Case {
        float t, gain;
    };
    for (Case c :
         {Case{0, 0}, {0.05f, 0.5f}, {0.1f, 1}, {0.15f, 0.75f}, {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0}})
        EXPECT_NEAR(env.GainAt(c.t, 1.0f), c.gain, 1e-5f) << c.t;
    EXPECT_FLOAT_EQ(env.GainAt(-1, 1), 0.0f);
}

TEST(AudioSynth, SameRecipeGivesSameSamplesAndSeedsDiffer) {
    SoundRecipe sound;
    // Noise is the waveform to test here, since its samples depend on the seed.
    sound.Notes.push_back(MakeNote(Waveform::Noise, 8000, 0, 0.05f));
    sound.Seed = 7;
    const auto a = AudioSynth::Generate("a", sound);
    const auto b = AudioSynth::Generate("b", sound);
    EXPECT_EQ(a->Data(), b->Data());
    sound.Seed = 8;
    EXPECT_NE(AudioSynth::Generate("c", sound)->Data(), a->Data());
}

TEST(AudioSynth, ToneHasItsFrequencyAndStaysInRange) {
    // The flat envelope keeps ramps out of the count, and the final 2 drives the wave past full
    // scale so that clamping shows.
    const auto clip = AudioSynth::Tone("t", Waveform::Square, 441, 0.1f, MakeEnvelope(0, 0, 1, 0), 2.0f);
    int crossings = 0;
    const auto& d = clip->Data();
    for (size_t i = 1; i < d.size(); ++i)
        crossings += (d[i - 1] < 0) != (d[i] < 0);
    // 441 Hz over 0.1 s is 44.1 periods with two sign changes in each, about 88; the slack of 2
    // covers the clip's ends.
    EXPECT_NEAR(crossings, 2 * 44.1, 2);
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](float v) { return v >= -1 && v <= 1; })) << "clamped";
    const auto pcm = clip->ToPcm16();
    EXPECT_EQ(pcm.size(), d.size());
    EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
}

} // namespace
} // namespace engine
