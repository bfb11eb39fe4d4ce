// Sounds synthesised in code: notes of a tone or of noise shaped by an envelope, laid out in time.
// The game gives each sound id its own sound, so the project ships no recorded audio.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in [0, 1]. The release ends the note.
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.0f;
    float Sustain = 1.0f;
    float Release = 0.02f;

    // Gain at t seconds into a note lasting duration seconds.
    float GainAt(float t, float duration) const;
};

struct Note {
    engine::Waveform Waveform = Waveform::Sine;
    // Hz at the start and at the end (a linear sweep); endFrequency 0 keeps the start. For noise the
    // frequency is the rate at which a new random value is drawn: low values rumble, high ones hiss.
    float Frequency = 440.0f;
    float EndFrequency = 0.0f;
    float Start = 0.0f;
    float Duration = 0.2f;
    float Volume = 0.5f;
    // Square duty cycle.
    float Duty = 0.5f;
    // Vibrato depth in semitones and rate in Hz.
    float VibratoDepth = 0.0f;
    float VibratoRate = 0.0f;
    engine::Envelope Envelope;
};

struct SoundRecipe {
    std::vector<Note> Notes;
    // Length of the clip in seconds; 0 ends it with the last note.
    float Length = 0.0f;
    // Seed of the noise notes, so a sound always gives the same samples.
    uint32_t Seed = 1;
};

struct AudioSynth {
    // Mixes the sound's notes into a mono clip, clamped to [-1, 1].
    static std::shared_ptr<AudioClip> Generate(std::string name, const SoundRecipe& sound,
                                               int frequency = AudioClip::DefaultFrequency);
    // The same clip at once, its samples mixed on a worker thread in the order asked (reading them
    // waits until they are made).
    static std::shared_ptr<AudioClip> GenerateLater(std::string name, SoundRecipe sound,
                                                    int frequency = AudioClip::DefaultFrequency);
    // One note.
    static std::shared_ptr<AudioClip> Tone(std::string name, Waveform waveform, float frequency,
                                           float duration, Envelope envelope = {}, float volume = 0.5f);
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds,
                                              int frequency = AudioClip::DefaultFrequency);
};

} // namespace engine
