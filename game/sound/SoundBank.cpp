/*
 * Describes the game's sounds as lists of synthesised notes and hands out the audio clips made
 * from them. Clip takes an id, has Make build its recipe on first request, passes that to
 * AudioSynth and caches the resulting clip. Make draws on a few shared shapes, such as MakeBed for
 * music, Figure for short melodies, Voice for calls and Shot for impacts, and writes the rest out
 * with RecipeBuilder. Loops tells which ids repeat, and their recipes set an exact length to keep
 * time across the join. The trap hums have no id and are kept in statics of their own.
 */
#include "game/sound/SoundBank.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Envelope;
using engine::Note;
using engine::SoundRecipe;
using engine::Waveform;

// The default envelope for Add and Figure. MakeNote shortens attack and release for brief notes,
// so these values are upper limits.
constexpr Envelope Pluck{0.004f, 0.08f, 0.45f, 0.04f};
constexpr Envelope Hit{0.001f, 0.04f, 0.25f, 0.06f};
constexpr Envelope Pad{0.03f, 0.0f, 1.0f, 0.06f};
// No fade at either end, so a loop joins without a click.
constexpr Envelope Held{0.0f, 0.0f, 1.0f, 0.0f};

float Midi(float note) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// The envelope comes by value, so trimming it here leaves the shared constants unchanged. Start
// and duration are in seconds.
Note MakeNote(Waveform wave, float frequency, float start, float duration, float volume, Envelope envelope,
              float endFrequency = 0.0f) {
    Note n;
    n.Waveform = wave;
    n.Frequency = frequency;
    n.EndFrequency = endFrequency;
    n.Start = start;
    n.Duration = duration;
    n.Volume = volume;
    // A short note keeps its attack and release inside it (a release longer than the note would
    // silence it).
    envelope.Attack = std::min(envelope.Attack, duration * 0.25f);
    // A 0.04 s note with Hit gets a release of 0.02 s instead of 0.06 s, while its attack of 0.001
    // s is already below the 0.01 s limit.
    envelope.Release = std::min(envelope.Release, duration * 0.5f);
    n.Envelope = envelope;
    return n;
}

// Collects notes through chained calls. Duty and Vibrato change the note added last, while Length
// and Seed apply to the whole recipe, so the order of the calls matters.
struct RecipeBuilder {
    SoundRecipe Sound;
    RecipeBuilder& Add(Waveform wave, float frequency, float start, float duration, float volume,
                       Envelope envelope = Pluck, float endFrequency = 0.0f) {
        Sound.Notes.push_back(MakeNote(wave, frequency, start, duration, volume, envelope, endFrequency));
        return *this;
    }
    // Needs at least one Add before it, since back() on an empty list is undefined; the same holds
    // for Vibrato.
    RecipeBuilder& Duty(float duty) {
        Sound.Notes.back().Duty = duty;
        return *this;
    }
    RecipeBuilder& Vibrato(float depth, float rate) {
        Sound.Notes.back().VibratoDepth = depth;
        Sound.Notes.back().VibratoRate = rate;
        return *this;
    }
    // Needed for loops whose last note ends before the cycle does, so that the silence after it
    // belongs to the loop.
    RecipeBuilder& Length(float seconds) {
        Sound.Length = seconds;
        return *this;
    }
    RecipeBuilder& Seed(uint32_t seed) {
        Sound.Seed = seed;
        return *this;
    }
};

// A music bed of four chords, one bar each, repeated twice: bass on the beats, an arpeggio in eighths
// and, when asked, a kick and hats. Its length is a whole number of bars, so it loops in time.
struct Bed {
    // Make fills these fields by position, so reordering them would mix up the beds. Bpm is a
    // divisor and must not be zero.
    float Bpm;
    std::array<float, 4> Roots; // midi notes
    std::array<bool, 4> Minor;
    Waveform Lead;
    Waveform Bass;
    bool Drums;
    float LeadVolume;
};

// Builds two passes of four bars with four beats each, 32 beats in all. At 150 beats per minute a
// beat lasts 0.4 s, a bar 1.6 s and the whole bed 12.8 s.
SoundRecipe MakeBed(const Bed& bed, uint32_t seed) {
    RecipeBuilder s;
    const float beat = 60.0f / bed.Bpm;
    int bar = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 0; c < 4; ++c, ++bar) {
            const float barStart = static_cast<float>(bar) * 4 * beat;
            const float root = bed.Roots[static_cast<size_t>(c)];
            // Three semitones above the root make a minor chord and four a major one. Root 60 in
            // major gives 60, 64, 67 and 72; root 57 in minor gives 57, 60, 64 and 69.
            const float third = bed.Minor[static_cast<size_t>(c)] ? 3.0f : 4.0f;
            const std::array<float, 4> arp{root, root + third, root + 7, root + 12};
            for (int b = 0; b < 4; ++b) {
                const float t = barStart + static_cast<float>(b) * beat;
                // The bass plays the chord's root two octaves down and stops at 90% of the beat,
                // which leaves a gap before the next one.
                s.Add(bed.Bass, Midi(root - 24), t, beat * 0.9f, 0.22f, Pluck);
                if (bed.Drums) {
                    // The kick falls from 110 to 45 Hz on the first and third beats; the hat below
                    // sounds halfway through every beat.
                    if (b % 2 == 0) s.Add(Waveform::Sine, 110.0f, t, 0.12f, 0.35f, Hit, 45.0f);
                    s.Add(Waveform::Noise, 9000.0f, t + beat * 0.5f, 0.04f, 0.08f, Hit);
                }
            }
            for (int e = 0; e < 8; ++e) {
                // The second pass climbs an octave on the last bar's arpeggio, so the loop's two halves
                // differ.
                const float lift = (pass == 1 && c == 3 && e >= 4) ? 12.0f : 0.0f;
                const float t = barStart + static_cast<float>(e) * beat * 0.5f;
                // Stepping by 3 modulo 4 reaches each chord tone twice a bar. The first pass plays
                // tones 0, 3, 2, 1 and repeats them; the second starts one tone higher with 1, 0,
                // 3, 2.
                s.Add(bed.Lead, Midi(arp[static_cast<size_t>((e * 3 + pass) % 4)] + lift), t, beat * 0.45f,
                      bed.LeadVolume, Pluck)
                    .Duty(0.25f);
            }
        }
    // By now bar is 8. The length is set explicitly because the last notes end before the bar
    // line, and a loop cut there would come in early.
    s.Length(static_cast<float>(bar) * 4 * beat).Seed(seed);
    return s.Sound;
}

// A short rising or falling figure of notes, for confirmations and voices.
SoundRecipe Figure(Waveform wave, std::initializer_list<float> midiNotes, float step, float volume,
                   Envelope envelope = Pluck) {
    RecipeBuilder s;
    float t = 0;
    for (float m : midiNotes) {
        // Each note sounds for 95% of its step. SectorClear, with four notes and a step of 0.09 s,
        // starts its last note at 0.27 s and ends at about 0.36 s.
        s.Add(wave, Midi(m), t, step * 0.95f, volume, envelope).Duty(0.3f);
        t += step;
    }
    return s.Sound;
}

// A voice-like call: a vowel-ish tone (saw with vibrato) gliding between two pitches.
SoundRecipe Voice(float fromMidi, float toMidi, float duration, float vibratoRate, uint32_t seed) {
    RecipeBuilder s;
    // Vibrato is called before the second Add, so only the saw wavers.
    s.Add(Waveform::Saw, Midi(fromMidi), 0, duration, 0.22f, Pad, Midi(toMidi)).Vibrato(0.4f, vibratoRate);
    // A quieter sine follows the same glide an octave higher.
    s.Add(Waveform::Sine, Midi(fromMidi + 12), 0, duration, 0.12f, Pad, Midi(toMidi + 12));
    s.Seed(seed);
    return s.Sound;
}

SoundRecipe Noise(float rate, float endRate, float duration, float volume, uint32_t seed,
                  Envelope envelope = Hit) {
    RecipeBuilder s;
    s.Add(Waveform::Noise, rate, 0, duration, volume, envelope, endRate).Seed(seed);
    return s.Sound;
}

// A noise burst over a square body that lasts half as long at half the volume. ShotPistol's noise
// drops from 7000 to 2100 over 0.14 s while its body falls from 300 to 120 Hz in 0.07 s.
SoundRecipe Shot(float noiseRate, float duration, float bodyHz, float volume, uint32_t seed) {
    RecipeBuilder s;
    s.Add(Waveform::Noise, noiseRate, 0, duration, volume, Hit, noiseRate * 0.3f);
    s.Add(Waveform::Square, bodyHz, 0, duration * 0.5f, volume * 0.5f, Hit, bodyHz * 0.4f);
    s.Seed(seed);
    return s.Sound;
}

// Numbered variants share a case and derive their pitch or length from their distance to the
// group's first id, so each group has to stay consecutive and in order in SoundType.
SoundRecipe Make(SoundType id) {
    const int i = static_cast<int>(id);
    // Unsigned arithmetic wraps by definition, and the multiplier is odd, so different ids get
    // different seeds. The seed depends on the id alone, and adding 1 gives id 0 the seed 1.
    const uint32_t seed = static_cast<uint32_t>(i) * 2654435761u + 1u;
    switch (id) {
    case SoundType::BgmIdle:
        // The slowest bed and the one without drums: 32 beats at 84 per minute last about 22.9 s.
        return MakeBed({84,
                        {60, 57, 53, 55},
                        {false, true, false, false},
                        Waveform::Sine,
                        Waveform::Triangle,
                        false,
                        0.16f},
                       seed);
    case SoundType::BgmBattle:
        // At 132 beats per minute the loop lasts about 14.5 s. The lead is quieter than in the
        // idle bed, 0.09 against 0.16.
        return MakeBed({132,
                        {57, 53, 55, 52},
                        {true, false, false, false},
                        Waveform::Square,
                        Waveform::Saw,
                        true,
                        0.09f},
                       seed);
    case SoundType::BgmSupply:
        return MakeBed({110,
                        {65, 60, 62, 58},
                        {false, false, true, false},
                        Waveform::Triangle,
                        Waveform::Sine,
                        true,
                        0.16f},
                       seed);
    case SoundType::Bgmboss:
        return MakeBed(
            {150, {50, 46, 43, 45}, {true, false, true, false}, Waveform::Saw, Waveform::Square, true, 0.08f},
            seed);
    case SoundType::Click:
        return Figure(Waveform::Square, {96}, 0.035f, 0.25f, Hit);
    case SoundType::SectorClear:
        return Figure(Waveform::Triangle, {72, 76, 79, 84}, 0.09f, 0.35f);
    case SoundType::GameSuccess:
        return Figure(Waveform::Square, {72, 76, 79, 84, 79, 84, 88}, 0.12f, 0.2f);
    case SoundType::GameFail:
        return Figure(Waveform::Triangle, {67, 63, 60, 55, 51}, 0.22f, 0.35f, Pad);
    case SoundType::LeakGold:
        return Figure(Waveform::Square, {52, 47}, 0.12f, 0.25f, Hit);
    case SoundType::PurchaseCharacter:
        return Figure(Waveform::Triangle, {67, 71, 74, 79, 83}, 0.07f, 0.35f);
    case SoundType::ResCoinGet:
        return Figure(Waveform::Square, {88, 93}, 0.06f, 0.2f);
    case SoundType::CoinLoop: {
        RecipeBuilder s; // coins ticking in, 8 per second
        for (int k = 0; k < 4; ++k)
            s.Add(Waveform::Square, Midi(k % 2 ? 93.0f : 88.0f), k * 0.125f, 0.06f, 0.16f, Hit).Duty(0.25f);
        // Four ticks 0.125 s apart fill the 0.5 s. The last one ends at 0.435 s, and the remaining
        // silence keeps the spacing even when the loop starts again.
        return s.Length(0.5f).Sound;
    }
    case SoundType::OpenDoor: {
        RecipeBuilder s;
        s.Add(Waveform::Saw, 90, 0, 0.45f, 0.18f, Pad, 140).Add(Waveform::Noise, 1200, 0, 0.45f, 0.06f, Pad);
        return s.Seed(seed).Sound;
    }
    case SoundType::GainDropGold:
        return Figure(Waveform::Square, {91, 96}, 0.045f, 0.18f);
    case SoundType::BuzzerLoop: {
        RecipeBuilder s; // two-tone alarm, one second a cycle
        // The two halves meet at 0.5 s, and Held has no fades, so the alarm has no gap inside the
        // cycle or at the join.
        s.Add(Waveform::Square, 880, 0, 0.5f, 0.16f, Held)
            .Add(Waveform::Square, 660, 0.5f, 0.5f, 0.16f, Held);
        return s.Length(1.0f).Sound;
    }
    case SoundType::BrokeGlass: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 16000, 0, 0.35f, 0.3f, Hit);
        // Five rising pings from 2400 to 5200 Hz start 0.04 s apart over the noise burst and
        // overlap, since each lasts 0.12 s.
        for (int k = 0; k < 5; ++k)
            s.Add(Waveform::Sine, 2400.0f + 700.0f * k, 0.02f + 0.04f * k, 0.12f, 0.1f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::StealthOn: {
        RecipeBuilder s;
        s.Add(Waveform::Sine, 900, 0, 0.4f, 0.3f, Pad, 200).Vibrato(0.5f, 12);
        return s.Sound;
    }
    case SoundType::BossIntro: {
        RecipeBuilder s;
        s.Add(Waveform::Saw, 55, 0, 1.4f, 0.25f, Pad, 41)
            .Add(Waveform::Square, 82, 0.2f, 1.2f, 0.12f, Pad, 61);
        s.Add(Waveform::Noise, 300, 0, 0.6f, 0.2f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::EnterPortal: {
        RecipeBuilder s;
        s.Add(Waveform::Sine, 300, 0, 0.7f, 0.3f, Pad, 1500).Vibrato(0.6f, 9);
        s.Add(Waveform::Triangle, 600, 0.1f, 0.6f, 0.15f, Pad, 2400);
        return s.Sound;
    }
    // Kill streaks: one more note per level, the last two with a flourish.
    case SoundType::KillAlertDouble:
        return Figure(Waveform::Square, {76, 81}, 0.1f, 0.22f);
    case SoundType::KillAlertTriple:
        return Figure(Waveform::Square, {76, 79, 83}, 0.1f, 0.22f);
    case SoundType::KillAlertQuad:
        return Figure(Waveform::Square, {76, 79, 83, 88}, 0.1f, 0.22f);
    case SoundType::KillAlertMega:
        return Figure(Waveform::Saw, {76, 80, 83, 88, 92}, 0.09f, 0.2f);
    case SoundType::KillAlertUltra:
        return Figure(Waveform::Saw, {76, 80, 83, 88, 92, 95, 100}, 0.08f, 0.2f);
    // Supply purchases: a common rising confirmation whose top note names the weapon or buff.
    case SoundType::PurchaseWeapon_Katana:
    case SoundType::PurchaseWeapon_Pistol:
    case SoundType::PurchaseWeapon_Rifle:
    case SoundType::PurchaseWeapon_Rpg: {
        // With the ids in the order listed, the top notes are 79, 81, 83 and 85.
        const float top =
            79.0f + 2.0f * static_cast<float>(i - static_cast<int>(SoundType::PurchaseWeapon_Katana));
        return Figure(Waveform::Square, {67, 72, top}, 0.08f, 0.22f);
    }
    case SoundType::PurchaseBuff_SpeedUp:
    case SoundType::PurchaseBuff_Def:
    case SoundType::PurchaseBuff_ExtraLife:
    case SoundType::PurchaseBuff_Heal:
    case SoundType::PurchaseBuff_Stealth: {
        // Steps of three semitones give 76, 79, 82, 85 and 88 for the buffs in the order listed.
        const float top =
            76.0f + 3.0f * static_cast<float>(i - static_cast<int>(SoundType::PurchaseBuff_SpeedUp));
        return Figure(Waveform::Triangle, {64, 71, top}, 0.08f, 0.35f);
    }
    case SoundType::OnPlayerDamage_1:
    case SoundType::OnPlayerDamage_2:
    case SoundType::OnPlayerDamage_3:
    case SoundType::OnPlayerDamage_4:
    case SoundType::OnPlayerDamage_5: {
        // Each variant is a semitone lower, a little longer and faster in vibrato. The first falls
        // from 62 to 55 in 0.22 s, the fifth from 58 to 51 in 0.3 s.
        const float k = static_cast<float>(i - static_cast<int>(SoundType::OnPlayerDamage_1));
        return Voice(62 - k, 55 - k, 0.22f + 0.02f * k, 20 + 3 * k, seed);
    }
    case SoundType::OnDebuffFire:
        return Noise(2500, 600, 0.5f, 0.3f, seed, Pad);
    case SoundType::OnDebuffFrozen: {
        RecipeBuilder s;
        // The notes start 0.06 s apart but last 0.3 s, so all four, from 2000 to 3500 Hz, ring
        // together before the first ends.
        for (int k = 0; k < 4; ++k)
            s.Add(Waveform::Sine, 2000.0f + 500.0f * k, 0.06f * k, 0.3f, 0.12f, Pluck);
        return s.Sound;
    }
    case SoundType::OnDebuffPoison: {
        RecipeBuilder s;
        // Each note lasts as long as the step to the next one, so the rises from 180 to 420 Hz
        // follow one another directly.
        for (int k = 0; k < 4; ++k)
            s.Add(Waveform::Sine, 180, 0.1f * k, 0.1f, 0.25f, Pluck, 420);
        return s.Sound;
    }
    case SoundType::EnemyFoundPlayer_1:
    case SoundType::EnemyFoundPlayer_2:
    case SoundType::EnemyFoundPlayer_3: {
        // The target lies above the starting note, so these calls rise, while the damage and death
        // voices fall. The third goes from 59 to 71.
        const float k = static_cast<float>(i - static_cast<int>(SoundType::EnemyFoundPlayer_1));
        return Voice(55 + 2 * k, 67 + 2 * k, 0.3f, 7 + 2 * k, seed);
    }
    case SoundType::BossFoundPlayer_1:
    case SoundType::BossFoundPlayer_2:
    case SoundType::BossFoundPlayer_3:
    case SoundType::BossFoundPlayer_4: {
        const float k = static_cast<float>(i - static_cast<int>(SoundType::BossFoundPlayer_1));
        return Voice(40 + k, 47 + 2 * k, 0.6f, 5 + k, seed);
    }
    case SoundType::CrashProp_Box:
        return Shot(1500, 0.25f, 120, 0.35f, seed);
    case SoundType::CrashProp_Plant: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 4000, 0, 0.3f, 0.2f, Hit).Add(Waveform::Sine, 300, 0, 0.15f, 0.2f, Hit, 150);
        return s.Seed(seed).Sound;
    }
    case SoundType::CrashProp_Capsule: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 12000, 0, 0.2f, 0.2f, Hit).Add(Waveform::Sine, 1200, 0, 0.3f, 0.15f, Hit, 600);
        return s.Seed(seed).Sound;
    }
    case SoundType::CrashProp_Metal: {
        RecipeBuilder s;
        s.Add(Waveform::Square, 420, 0, 0.4f, 0.15f, Hit).Add(Waveform::Square, 613, 0, 0.4f, 0.1f, Hit);
        s.Add(Waveform::Noise, 3000, 0, 0.1f, 0.2f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::CrashProp_MetalBundle: {
        RecipeBuilder s;
        for (int k = 0; k < 3; ++k)
            s.Add(Waveform::Square, 380.0f + 90.0f * k, 0.07f * k, 0.3f, 0.12f, Hit);
        s.Add(Waveform::Noise, 2500, 0, 0.25f, 0.2f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::ShotTurret:
        return Shot(5000, 0.12f, 520, 0.3f, seed);
    case SoundType::ShotKatana: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 14000, 0, 0.16f, 0.25f, Pad, 5000);
        return s.Seed(seed).Sound;
    }
    case SoundType::ShotPistol:
        return Shot(7000, 0.14f, 300, 0.35f, seed);
    case SoundType::ShotRifle:
        return Shot(9000, 0.1f, 420, 0.3f, seed);
    case SoundType::ShotRpg: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 2000, 0, 0.4f, 0.3f, Pad, 5000)
            .Add(Waveform::Saw, 100, 0, 0.4f, 0.1f, Pad, 250);
        return s.Seed(seed).Sound;
    }
    case SoundType::ExplosionRpg: {
        RecipeBuilder s;
        s.Add(Waveform::Noise, 900, 0, 0.9f, 0.45f, Hit, 120)
            .Add(Waveform::Sine, 70, 0, 0.6f, 0.35f, Hit, 30);
        return s.Seed(seed).Sound;
    }
    case SoundType::EnemyShot_1:
    case SoundType::EnemyShot_2:
    case SoundType::EnemyShot_3: {
        // Later variants have duller noise and a higher body: 6000 with 250 Hz, 5000 with 310 Hz
        // and 4000 with 370 Hz.
        const float k = static_cast<float>(i - static_cast<int>(SoundType::EnemyShot_1));
        return Shot(6000 - 1000 * k, 0.13f, 250 + 60 * k, 0.3f, seed);
    }
    case SoundType::EnemyDie_1:
    case SoundType::EnemyDie_2:
    case SoundType::EnemyDie_3:
    case SoundType::EnemyDie_4:
    case SoundType::EnemyDie_5:
    case SoundType::EnemyDie_6: {
        // The variants get lower and longer: the first falls from 60 to 45 in 0.35 s, the sixth
        // from 50 to 35 in 0.5 s.
        const float k = static_cast<float>(i - static_cast<int>(SoundType::EnemyDie_1));
        return Voice(60 - 2 * k, 45 - 2 * k, 0.35f + 0.03f * k, 9 + 2 * k, seed);
    }
    case SoundType::BossSpread_Ice: {
        RecipeBuilder s; // a shimmering hiss, one second a cycle
        // The 2000 Hz tone and its vibrato of 6 per second both complete whole cycles in the
        // one-second loop, so the tone joins itself. The vibrato applies to the sine only.
        s.Add(Waveform::Noise, 11000, 0, 1.0f, 0.1f, Held)
            .Add(Waveform::Sine, 2000, 0, 1.0f, 0.08f, Held)
            .Vibrato(0.3f, 6);
        return s.Length(1.0f).Seed(seed).Sound;
    }
    case SoundType::BossSpread_Poison: {
        RecipeBuilder s; // bubbling
        // Bubbles start every 0.2 s and the last ends at 0.95 s; the length of 1 s carries the
        // same spacing over the join.
        for (int k = 0; k < 5; ++k)
            s.Add(Waveform::Sine, 160, 0.2f * k, 0.15f, 0.2f, Pluck, 380);
        return s.Length(1.0f).Sound;
    }
    case SoundType::BossSpread_Fire: {
        RecipeBuilder s; // a roar with crackle
        s.Add(Waveform::Noise, 1400, 0, 1.0f, 0.22f, Held).Add(Waveform::Noise, 7000, 0, 1.0f, 0.06f, Held);
        return s.Length(1.0f).Seed(seed).Sound;
    }
    case SoundType::BossHurt_1:
    case SoundType::BossHurt_2:
    case SoundType::BossHurt_3:
    case SoundType::BossHurt_4:
    case SoundType::BossHurt_5: {
        const float k = static_cast<float>(i - static_cast<int>(SoundType::BossHurt_1));
        return Voice(45 - k, 38 - k, 0.3f + 0.03f * k, 14 + 2 * k, seed);
    }
    case SoundType::BossRunAway_1:
    case SoundType::BossRunAway_2:
    case SoundType::BossRunAway_3:
    case SoundType::BossRunAway_4: {
        const float k = static_cast<float>(i - static_cast<int>(SoundType::BossRunAway_1));
        return Voice(43 + k, 52 + 2 * k, 0.5f, 4 + k, seed);
    }
    case SoundType::BossDie_1:
    case SoundType::BossDie_2:
    case SoundType::BossDie_3: {
        const float k = static_cast<float>(i - static_cast<int>(SoundType::BossDie_1));
        SoundRecipe s = Voice(48 - 2 * k, 30 - 2 * k, 1.2f, 6 + k, seed);
        // Voice has already returned a finished recipe, so the rumble is appended as a plain note.
        // It uses the seed that Voice set.
        s.Notes.push_back(MakeNote(Waveform::Noise, 600, 0, 1.0f, 0.2f, Hit, 80));
        return s;
    }
    case SoundType::MakeSupplySlot:
        return Figure(Waveform::Triangle, {79, 86}, 0.05f, 0.3f);
    case SoundType::EnemyHitShield:
    case SoundType::PlayerHitShield: {
        // Both shields share one recipe and differ only in pitch: the enemy's ring falls from 1800
        // to 1440 Hz, the player's from 1300 to 1040 Hz.
        const float hz = id == SoundType::EnemyHitShield ? 1800.0f : 1300.0f;
        RecipeBuilder s;
        s.Add(Waveform::Sine, hz, 0, 0.25f, 0.25f, Hit, hz * 0.8f)
            .Add(Waveform::Noise, 8000, 0, 0.05f, 0.15f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::PlayerHitLaser: {
        RecipeBuilder s;
        s.Add(Waveform::Saw, 1400, 0, 0.2f, 0.2f, Hit, 500);
        return s.Sound;
    }
    case SoundType::PlayerHitElectric: {
        RecipeBuilder s;
        s.Add(Waveform::Square, 60, 0, 0.3f, 0.2f, Hit).Add(Waveform::Noise, 5000, 0, 0.3f, 0.2f, Hit);
        return s.Seed(seed).Sound;
    }
    case SoundType::PlayerIncreaseHP:
        return Figure(Waveform::Sine, {72, 76, 79, 84}, 0.07f, 0.35f);
    case SoundType::PlayerShieldActive: {
        RecipeBuilder s;
        s.Add(Waveform::Triangle, 400, 0, 0.45f, 0.3f, Pad, 900).Vibrato(0.3f, 14);
        return s.Sound;
    }
    case SoundType::PlayerBlackOutActive: {
        RecipeBuilder s;
        s.Add(Waveform::Saw, 600, 0, 0.6f, 0.2f, Pad, 60).Add(Waveform::Noise, 400, 0.3f, 0.3f, 0.15f, Hit);
        return s.Seed(seed).Sound;
    }
    }
    // An id without a case above gets a recipe with no notes added.
    return {};
}

// Created on first use with one empty slot per id. The vector is never resized here, so the
// reference Clip takes into it stays valid.
std::vector<std::shared_ptr<engine::AudioClip>>& Cache() {
    static std::vector<std::shared_ptr<engine::AudioClip>> clips(SoundTypeCount);
    return clips;
}

} // namespace

std::shared_ptr<engine::AudioClip> SoundBank::Clip(SoundType id) {
    const int i = static_cast<int>(id);
    // The id may be a cast integer, so it is checked before it indexes the cache.
    if (i < 0 || i >= SoundTypeCount) return nullptr;
    std::shared_ptr<engine::AudioClip>& clip = Cache()[static_cast<size_t>(i)];
    // Only the first request for an id builds its recipe; later ones share the same clip.
    if (!clip) clip = engine::AudioSynth::GenerateLater(std::string(SoundTypeName(id)), Make(id), Frequency);
    return clip;
}

// All music loops, along with five effects that then play until they are stopped. A looping effect
// also needs a length in its recipe: CoinLoop sets 0.5 s and the other four 1 s.
bool SoundBank::Loops(SoundType id) {
    const int i = static_cast<int>(id);
    return (i >= 0 && i <= static_cast<int>(SoundType::Bgmboss)) || id == SoundType::CoinLoop ||
           id == SoundType::BuzzerLoop || id == SoundType::BossSpread_Ice ||
           id == SoundType::BossSpread_Poison || id == SoundType::BossSpread_Fire;
}

std::shared_ptr<engine::AudioClip> SoundBank::LaserTrapHum() {
    // The initialiser runs once, on the first call, so every laser trap shares one clip.
    static const std::shared_ptr<engine::AudioClip> clip = [] {
        RecipeBuilder s; // whole cycles in one second, so the loop joins cleanly
        s.Add(Waveform::Sine, 120, 0, 1.0f, 0.25f, Held).Add(Waveform::Sine, 240, 0, 1.0f, 0.12f, Held);
        s.Add(Waveform::Triangle, 1800, 0, 1.0f, 0.04f, Held);
        return engine::AudioSynth::GenerateLater("LaserTrapHum", s.Length(1.0f).Sound, Frequency);
    }();
    return clip;
}

std::shared_ptr<engine::AudioClip> SoundBank::ElectricTrapHum() {
    static const std::shared_ptr<engine::AudioClip> clip = [] {
        RecipeBuilder s; // mains buzz with sparks
        s.Add(Waveform::Saw, 60, 0, 1.0f, 0.18f, Held);
        // The sparks start at 0.13, 0.44 and 0.75 s and the last ends at 0.8 s, well inside the
        // loop. The 60 Hz buzz under them completes whole cycles in the second.
        for (int k = 0; k < 3; ++k)
            s.Add(Waveform::Noise, 6000, 0.13f + 0.31f * k, 0.05f, 0.25f, Hit);
        // The hum has no sound id to derive a seed from, so it uses a fixed one for its noise.
        return engine::AudioSynth::GenerateLater("ElectricTrapHum", s.Length(1.0f).Seed(7).Sound, Frequency);
    }();
    return clip;
}

// Prepares a trap's source but does not start it. The source then has to reach
// GameSoundManager::Init3DAudioList, which applies the saved effects mute and starts it if effects
// are on.
void SoundBank::SetUpTrapSource(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip) {
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.SpatialBlend = 1.0f;
    source.MinDistance = 1.5f;
    source.MaxDistance = 12.0f;
    source.RolloffMode = engine::AudioRolloffMode::Linear;
    // Playing on awake would let the trap sound before the saved mute has been applied.
    source.PlayOnAwake = false;
}
