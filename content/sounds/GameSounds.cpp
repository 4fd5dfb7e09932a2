/*
 * Describes the game's sounds as code and registers them with the audio system. Each effect has a
 * function that mixes tones and noise into a clip, and a table pairs those functions with their
 * ids. Registration passes the functions on without calling them, so no sound is computed at that
 * point. The numbered merge sounds are generated into the same table by a loop, while the music
 * loop is registered apart, in its own category.
 */
#include "content/sounds/GameSounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSynth.h"
#include "game/environment/GameEnvironment.h"

using Engine::SoundClip;
using Engine::SoundSynth;
using Wave = Engine::SoundSynth::Wave;

namespace {

// Equal temperament: twelve semitones double the frequency. Note(0) is 440 Hz, Note(12) is 880 Hz
// and Note(3), the C above, is about 523 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

SoundClip BlockDrop() {
    return SoundSynth(0.22f)
        .Tone(Wave::Sine, 170, 55, 0, 0.2f, 0.9f, {0.002f, 0.12f})
        .Noise(0, 0.06f, 0.5f, 900, {0.001f, 0.05f}, 7)
        .Build("SFX_block_drop");
}

SoundClip SwipeDown() {
    return SoundSynth(0.28f)
        .Noise(0, 0.26f, 0.7f, 2500, {0.04f, 0.16f}, 11)
        .Tone(Wave::Triangle, 700, 180, 0, 0.24f, 0.35f, {0.01f, 0.12f})
        .Build("SFX_swipe_down", 0.7f);
}

SoundClip GetCoin() {
    // Two notes in a row: the second starts at 0.07 s, just as the first ends, and is five
    // semitones higher.
    return SoundSynth(0.32f)
        .Tone(Wave::Square, Note(14), Note(14), 0, 0.07f, 0.4f, {0.002f, 0.01f})
        .Tone(Wave::Square, Note(19), Note(19), 0.07f, 0.24f, 0.4f, {0.002f, 0.2f})
        .Build("SFX_get_coin", 0.6f);
}

SoundClip DropCoin() {
    return SoundSynth(0.2f)
        .Tone(Wave::Triangle, 1600, 1500, 0, 0.18f, 0.6f, {0.001f, 0.16f})
        .Tone(Wave::Sine, 2400, 2300, 0, 0.12f, 0.3f, {0.001f, 0.1f})
        .Build("SFX_drop_coin", 0.6f);
}

SoundClip GetChest() {
    SoundSynth s(0.6f);
    const std::array<int, 4> steps{3, 7, 10, 15};  // C, E, G, C above A4
    // The notes start 0.08 s apart and overlap. The last begins at 0.24 s and lasts 0.3 s, so it
    // ends at 0.54 s, inside the 0.6 s clip.
    for (size_t i = 0; i < steps.size(); ++i)
        s.Tone(Wave::Triangle, Note(steps[i]), Note(steps[i]), 0.08f * static_cast<float>(i), 0.3f, 0.4f,
               {0.003f, 0.2f});
    return s.Build("SFX_get_chest", 0.7f);
}

SoundClip DropChest() {
    return SoundSynth(0.3f)
        .Tone(Wave::Sine, 130, 75, 0, 0.25f, 0.8f, {0.002f, 0.18f})
        .Noise(0, 0.1f, 0.6f, 700, {0.001f, 0.08f}, 23)
        .Build("SFX_drop_chest");
}

SoundClip Die() {
    // The two square waves are slightly out of tune, which makes them beat against each other: 6
    // Hz apart at the start (440 and 446) and 2 Hz at the end (110 and 112).
    return SoundSynth(0.9f)
        .Tone(Wave::Square, 440, 110, 0, 0.85f, 0.35f, {0.01f, 0.3f})
        .Tone(Wave::Square, 446, 112, 0, 0.85f, 0.2f, {0.01f, 0.3f})
        .Build("SFX_die", 0.6f);
}

SoundClip BombExplode() {
    return SoundSynth(0.8f)
        .Noise(0, 0.75f, 1.0f, 1200, {0.002f, 0.6f}, 31)
        .Tone(Wave::Sine, 90, 30, 0, 0.6f, 0.9f, {0.002f, 0.4f})
        .Build("SFX_vfx_bomb_explode", 0.85f);
}

SoundClip MergeUpExplode() {
    SoundSynth s(0.6f);
    s.Tone(Wave::Sine, 300, 1200, 0, 0.35f, 0.6f, {0.01f, 0.1f});
    for (int i = 0; i < 4; ++i)
        s.Tone(Wave::Triangle, Note(24 + 3 * i), Note(24 + 3 * i), 0.3f + 0.05f * static_cast<float>(i), 0.2f, 0.25f,
               {0.002f, 0.15f});
    return s.Build("SFX_vfx_mergeup_explode", 0.7f);
}

SoundClip Button() {
    return SoundSynth(0.06f).Tone(Wave::Sine, 1100, 900, 0, 0.05f, 1.0f, {0.002f, 0.04f}).Build("SFX_button", 0.5f);
}

// Sixteen seconds at 120 beats a minute: C, A minor, F, G twice, bass on the beat, arpeggio on the
// eighths and a short tune on top. Every note ends inside the loop so the seam is clean.
SoundClip MusicMain() {
    // A beat of 0.5 s makes a bar 2 s, so the eight bars below fill the 16 s clip exactly.
    // Changing the beat or the number of bars means changing the clip's length as well.
    constexpr float beat = 0.5f;
    SoundSynth s(16.0f);
    // Chord roots (semitones from A4) and the triad above each.
    const std::array<int, 4> roots{-21, -24, -28, -26};  // C3, A2, F2, G2
    // One row per entry of `roots`, in the same order: C E G, A C E, F A C and G B D.
    const std::array<std::array<int, 3>, 4> triads{{{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}};
    const std::array<int, 16> tune{15, 14, 10, 7, 12, 10, 7, 3, 8, 7, 5, 3, 10, 7, 5, 2};
    for (int bar = 0; bar < 8; ++bar) {
        int chord = bar % 4;
        float t0 = static_cast<float>(bar) * 4 * beat;
        for (int b = 0; b < 4; ++b) {
            float at = t0 + static_cast<float>(b) * beat;
            // Each note fills 90% of its beat. The last one starts at 15.5 s and ends at 15.95 s,
            // before the loop point.
            s.Tone(Wave::Triangle, Note(roots[chord]), Note(roots[chord]), at, beat * 0.9f, 0.5f, {0.005f, 0.15f});
        }
        for (int e = 0; e < 8; ++e) {
            // Eight eighths over three chord notes go 0 1 2 0 1 2 0 1, and the pattern starts
            // afresh in each bar.
            int n = triads[static_cast<size_t>(chord)][static_cast<size_t>(e % 3)];
            float at = t0 + static_cast<float>(e) * beat * 0.5f;
            s.Tone(Wave::Square, Note(n), Note(n), at, beat * 0.4f, 0.08f, {0.003f, 0.08f});
        }
        for (int q = 0; q < 2; ++q) {
            // Two tune notes a bar use the 16 entries once over the eight bars, while the four
            // chords go round twice. Bar 3 with q = 1 reads entry 7.
            int n = tune[static_cast<size_t>((bar % 8) * 2 + q) % tune.size()];
            float at = t0 + static_cast<float>(q) * 2 * beat;
            s.Tone(Wave::Sine, Note(n), Note(n), at, beat * 1.8f, 0.22f, {0.02f, 0.4f});
        }
    }
    return s.Build(GameSounds::kMusicMain, 0.6f);
}

// A merge: a soft pop under a bell note that climbs a major pentatonic scale with the combo,
// so a long chain sounds like a rising tune (01 the lowest, 15 two octaves and more above).
SoundClip Merge(int n) {
    static constexpr std::array<int, 15> steps{0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24, 26, 28, 31, 33};
    // Numbers outside 1 to 15 are clamped, so the table is never overrun. n = 1 gives semitone 3
    // (C5), n = 6 gives 15 (C6) and n = 15 gives 36, or 3520 Hz.
    int semis = 3 + steps[static_cast<size_t>(std::clamp(n, 1, 15) - 1)];  // from C5
    float f = Note(semis);
    // The pop slides up to the bell's pitch in 0.05 s, and the bell enters at 0.03 s so that the
    // two blend. The last tone doubles the bell an octave higher.
    return SoundSynth(0.36f)
        .Noise(0, 0.03f, 0.35f, 3000, {0.001f, 0.025f}, 40 + static_cast<uint32_t>(n))
        .Tone(Wave::Sine, f * 0.7f, f, 0, 0.05f, 0.45f, {0.002f, 0.02f})
        .Tone(Wave::Triangle, f, f, 0.03f, 0.3f, 0.55f, {0.003f, 0.25f})
        .Tone(Wave::Sine, f * 2.0f, f * 2.0f, 0.03f, 0.22f, 0.18f, {0.003f, 0.2f})
        .Build(GameEnvironment::MergeSoundId(n), 0.7f);
}

struct Effect {
    std::string id;
    std::function<SoundClip()> make;
};

// Built once, on first use, and then shared by registration and the id list. The order matters to
// callers that take the first id, as the showcase button does. Each id is also written in the
// clip's own Build call, so a rename has to touch both places.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> table = [] {
        std::vector<Effect> t{
            {"SFX_block_drop", BlockDrop},
            {"SFX_swipe_down", SwipeDown},
            {"SFX_get_coin", GetCoin},
            {"SFX_drop_coin", DropCoin},
            {"SFX_get_chest", GetChest},
            {"SFX_drop_chest", DropChest},
            {"SFX_die", Die},
            {"SFX_vfx_bomb_explode", BombExplode},
            {"SFX_vfx_mergeup_explode", MergeUpExplode},
            {"SFX_button", Button},
        };
        // `n` is captured by value because the function runs long after the loop has ended.
        for (int n = 1; n <= 15; ++n) t.push_back({GameEnvironment::MergeSoundId(n), [n] { return Merge(n); }});
        return t;
    }();
    return table;
}

}  // namespace

// The checks make a second call harmless: categories and items already present are kept as they
// are and only the absent ones are added.
void GameSounds::Register(Engine::AudioSystem& audio) {
    if (!audio.HasCategory(kCategorySfx)) audio.AddCategory(kCategorySfx, 1.0f);
    if (!audio.HasCategory(kCategoryBgm)) audio.AddCategory(kCategoryBgm, 0.7f);
    for (const Effect& e : Effects())
        if (!audio.HasItem(e.id)) audio.AddItem(kCategorySfx, e.id, e.make);
    if (!audio.HasItem(kMusicMain))
        audio.AddItem(kCategoryBgm, kMusicMain, std::function<SoundClip()>(MusicMain), {1.0f, true});
}

// Returns a fresh copy of the effect ids in table order, ten named ones followed by fifteen merge
// sounds. The music is not among them.
std::vector<std::string> GameSounds::EffectIds() {
    std::vector<std::string> out;
    for (const Effect& e : Effects()) out.push_back(e.id);
    return out;
}
