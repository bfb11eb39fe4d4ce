// The game's sounds, synthesised in code: a looping music bed per music id, a short distinct effect per
// effect id, and the hums of the traps. Each clip is made once per process and then shared, its samples
// mixed on a worker thread in the order the clips are first asked for (a play waits for them if need be).
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundType.h"

#include <memory>

namespace engine {
class AudioSource;
}

class SoundBank {
public:
    // The clip of a sound id; nullptr outside the list.
    static std::shared_ptr<engine::AudioClip> Clip(SoundType id);
    // Whether the id's source loops: the music, the coin count, the alarm and the boss's spreads, which
    // their callers stop themselves.
    static bool Loops(SoundType id);

    // Hums of the floor's traps, handed to the sound manager per floor.
    static std::shared_ptr<engine::AudioClip> LaserTrapHum();
    static std::shared_ptr<engine::AudioClip> ElectricTrapHum();
    // A trap's source: the clip looping, fully positional, heard within a few metres.
    static void SetUpTrapSource(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip);

    // Sample rate of every game clip: plenty for synthesised tones, half the work of 44.1 kHz.
    static constexpr int Frequency = 22050;
};
