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
    float attack = 0.005f;
    float decay = 0.0f;
    float sustain = 1.0f;
    float release = 0.02f;

    // Gain at t seconds into a note lasting duration seconds.
    float GainAt(float t, float duration) const;
};

struct Note {
    Waveform waveform = Waveform::Sine;
    // Hz at the start and at the end (a linear sweep); endFrequency 0 keeps the start. For noise the
    // frequency is the rate at which a new random value is drawn: low values rumble, high ones hiss.
    float frequency = 440.0f;
    float endFrequency = 0.0f;
    float start = 0.0f;
    float duration = 0.2f;
    float volume = 0.5f;
    // Square duty cycle.
    float duty = 0.5f;
    // Vibrato depth in semitones and rate in Hz.
    float vibratoDepth = 0.0f;
    float vibratoRate = 0.0f;
    Envelope envelope;
};

struct SoundSpec {
    std::vector<Note> notes;
    // Length of the clip in seconds; 0 ends it with the last note.
    float length = 0.0f;
    // Seed of the noise notes, so a sound always gives the same samples.
    uint32_t seed = 1;
};

struct AudioSynth {
    // Mixes the sound's notes into a mono clip, clamped to [-1, 1].
    static std::shared_ptr<AudioClip> Generate(std::string name, const SoundSpec& sound,
                                               int frequency = AudioClip::DefaultFrequency);
    // One note.
    static std::shared_ptr<AudioClip> Tone(std::string name, Waveform waveform, float frequency,
                                           float duration, Envelope envelope = {}, float volume = 0.5f);
    static std::shared_ptr<AudioClip> Silence(std::string name, float seconds,
                                              int frequency = AudioClip::DefaultFrequency);
};

} // namespace engine
