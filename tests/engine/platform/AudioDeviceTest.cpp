/*
 * Checks the SDL mixer backend in two ways: the WAV bytes it encodes from a clip, and the voices
 * it runs while an engine steps. The device tests play and stop AudioSource components, call Step
 * so that the backend catches up, and then compare its count of playing voices. The fixture opens
 * SDL, the device and the engine in that order and closes them in reverse.
 */
#include "engine/platform/SdlMixerBackend.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Copies the four bytes because a header field need not be aligned for a direct read. They are
// taken in the machine's own byte order, which matches WAV's fields on a little-endian host. The
// caller makes sure that at + 4 lies within the buffer.
uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, &b[at], 4);
    return v;
}

TEST(SdlMixerBackend, EncodesTheClipFromTheOffsetAtThePitchedRate) {
    auto clip = AudioClip::Create("beep", std::vector<float>(1000, 0.5f), 10000, 1);
    struct Case {
        double Offset;
        float Pitch;
        uint32_t Rate, DataBytes;
    };
    // The clip is 1000 samples at 10000 Hz, 0.1 s, stored as 2 bytes each. An offset of 0.05 s
    // skips 500 samples and leaves 1000 bytes; pitch 1.5 raises only the rate in the header; an
    // offset of 1 s lies past the end and leaves a header without data.
    const Case cases[] = {
        {0.0, 1.0f, 10000, 2000}, {0.05, 1.0f, 10000, 1000}, {0.0, 1.5f, 15000, 2000}, {1.0, 1.0f, 10000, 0}};
    for (const Case& c : cases) {
        const std::vector<uint8_t> wav = SdlMixerBackend::EncodeWav(*clip, c.Offset, c.Pitch);
        ASSERT_EQ(wav.size(), 44u + c.DataBytes);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        // In the 44-byte header the sample rate is at byte 24 and the data size at byte 40. The
        // size check above stops the test before a short buffer is read.
        EXPECT_EQ(ReadU32(wav, 24), c.Rate);
        EXPECT_EQ(ReadU32(wav, 40), c.DataBytes);
    }
}

// The device on SDL's dummy driver, with the mixer backend installed in an engine of its own.
class SdlMixerDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(0), 0);
        device = SdlMixerDevice::Open();
        ASSERT_NE(device, nullptr);
        engine = std::make_unique<Engine>();
        auto owned = std::make_unique<SdlMixerBackend>(device);
        // Taken before the move, which leaves owned empty. The audio system owns the backend from
        // then on, so this pointer is good only while the engine lives.
        backend = owned.get();
        engine->GetOrAddSystem<AudioSystem>().SetBackend(std::move(owned));
    }
    void TearDown() override {
        // The engine goes first, so that its audio system and backend end while the device is
        // still open.
        engine.reset();
        device.reset();
        SDL_Quit();
    }

    std::shared_ptr<SdlMixerDevice> device;
    std::unique_ptr<Engine> engine;
    SdlMixerBackend* backend = nullptr;
};

TEST_F(SdlMixerDeviceTest, SourcesPlayOnTheDeviceAndStop) {
    EXPECT_EQ(device->Driver(), "dummy");
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioSynth::Tone("tone", Waveform::Sine, 440, 2.0f));
    source->Play();
    engine->Step();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(backend->PlayingVoices(), 1);
    EXPECT_EQ(backend->CachedChunks(), 1u);
    source->Stop();
    engine->Step();
    EXPECT_EQ(backend->PlayingVoices(), 0);
    // The same clip again reuses its chunk.
    source->Play();
    engine->Step();
    EXPECT_EQ(backend->PlayingVoices(), 1);
    EXPECT_EQ(backend->CachedChunks(), 1u);
}

// Voices started and stopped in another order than they began: each stop ends its own voice only.
TEST_F(SdlMixerDeviceTest, VoicesStopInAnyOrder) {
    std::vector<AudioSource*> sources;
    for (const float hz : {220.0f, 330.0f, 440.0f, 550.0f}) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioSynth::Tone("tone", Waveform::Sine, hz, 2.0f));
        s->Play();
        sources.push_back(s);
    }
    engine->Step();
    EXPECT_EQ(backend->PlayingVoices(), 4);
    int playing = 4;
    // Starts with a voice from the middle, so that a mix-up between a voice's place in the list
    // and its source would show.
    for (const size_t which : {1u, 0u, 3u, 2u}) {
        sources[which]->Stop();
        engine->Step();
        EXPECT_EQ(backend->PlayingVoices(), --playing) << "after stopping source " << which;
        EXPECT_FALSE(sources[which]->IsPlaying());
    }
    // A stopped source plays again.
    sources[0]->Play();
    engine->Step();
    EXPECT_EQ(backend->PlayingVoices(), 1);
}

// Music is converted on another thread: its voice starts on a later frame, and one stopped while it
// waits never starts.
TEST_F(SdlMixerDeviceTest, LongClipStartsOnceConvertedAndAStoppedOneNever) {
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    // The lambda is called on the spot: GenerateLater receives a finished recipe, not a callback.
    music->SetClip(AudioSynth::GenerateLater("bed", [] {
        SoundRecipe r;
        r.Length = 6.0f;
        return r;
    }()));
    music->SetLoop(true);
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    other->SetClip(AudioSynth::Tone("drone", Waveform::Sine, 220, 5.0f));
    music->Play();
    other->Play();
    engine->Step();
    other->Stop();
    // Stepping takes almost no real time, so the delay gives the converting thread a chance to
    // finish. The frame cap ends the wait if no voice ever starts.
    for (int frame = 0; frame < 600 && backend->PlayingVoices() == 0; ++frame) {
        engine->Step();
        SDL_Delay(1);
    }
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(backend->PlayingVoices(), 1);
    // Further frames leave time for the stopped clip's conversion to end, when a late voice would
    // raise the count to 2.
    for (int frame = 0; frame < 50; ++frame) {
        engine->Step();
        SDL_Delay(1);
    }
    EXPECT_EQ(backend->PlayingVoices(), 1) << "the music alone";
}

} // namespace
} // namespace engine
