// Grubbar's spell cards 607 (657 in the air), the aura 857 and up to four pairs of shock
// waves 857 rising 60 higher each time, one on each side of the boss; and 608, nine blades
// 858 spiralling in on the opponent.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_spell_steps.h"

namespace {
namespace grubbar_spells_waves_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kSoundShockWave = 16;
constexpr int kSoundBlades = 13;
constexpr std::int32_t kShockWaveHold = 60;
constexpr std::int32_t kBladesHold = 32;
constexpr std::int16_t kLastPair = 3;

void EnterWaveSpell(Grubbar& t) {
    EnterSpell(t, true);
}

// At part 0, frame 3: the declaration and the aura behind the boss.
void DeclareShockWaves(Grubbar& t) {
    Declare(t, -40.0f, 153.0f);
    Spawn(t, kObjectShockWave, t.x - 40.0f * t.facing, t.y, kLayerBack, {0.0f, 0.0f, 14.0f});
}

// Part 1: every 15th part tick a pair of shock waves at `base` + 60 per pair already made.
void ShockWavePair(Grubbar& t, float base) {
    if (t.partTicks % 15 != 0 || t.actionCounters[0] > kLastPair) return;
    const float d = Roll(125) + 50.0f;
    const float h = base + 100.0f + 60.0f * static_cast<float>(t.actionCounters[0]);
    const float heading = 5.0f - Roll(10);
    Spawn(t, kObjectShockWave, t.x + t.facing * d, h, kLayerBack, {heading, 35.0f, 12.0f});
    Spawn(t, kObjectShockWave, t.x - t.facing * d, h, kLayerFront, {heading, 35.0f, 12.0f});
    t.PlayCharacterSound(kSoundShockWave);
    ++t.actionCounters[0];
}

// The timeline both forms share after their frame: false when it stopped the frame.
bool RunShockWaves(Grubbar& t, float base) {
    if (HoldReached(t, 1, kShockWaveHold)) return false;
    if (StepEndsSpell(t)) return false;
    if (FrameStarted(t, 0, 3)) DeclareShockWaves(t);
    if (t.part == 1) ShockWavePair(t, base);
    if (t.part == 2) t.NextPart();
    return true;
}

void UpdateShockWaves(Grubbar& t) {
    if (!SpellFrame(t)) return;
    RunShockWaves(t, 0.0f);
}

// 657: the boss hangs through parts 0-2, falls in parts 3 and 4 and lands into part 5.
void UpdateAirShockWaves(Grubbar& t) {
    if (t.part == 5) {
        if (t.FollowFloor()) return;
    } else if ((t.part == 3 || t.part == 4) && FallAndLand(t, 5)) {
        return;
    }
    if (t.part <= 2) ShowSpellBackdrop(t, kSpellBackdrop);
    if (!RunShockWaves(t, t.y)) return;
    if (FrameStarted(t, 3, 2)) t.gravity = 0.25f;
}

void UpdateBlades(Grubbar& t) {
    if (!SpellFrame(t)) return;
    if (HoldReached(t, 2, kBladesHold)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 150.0f);
    if (!PartStarted(t, 1) || !t.target) return;
    t.PlayCharacterSound(kSoundBlades);
    t.hitResult = 1;
    for (int i = 0; i < 9; ++i) {
        Spawn(t, kObjectBlade, t.target->x, t.target->y + 100.0f, kLayerFront,
              {40.0f * static_cast<float>(i), 600.0f, 1.0f});
    }
}

constexpr Grubbar::Entry kGrubbarWaveSpells[] = {
    {607, 607, EnterWaveSpell, UpdateShockWaves},
    {657, 657, EnterWaveSpell, UpdateAirShockWaves},
    {608, 608, EnterWaveSpell, UpdateBlades},
};

}  // namespace grubbar_spells_waves_local
using namespace grubbar_spells_waves_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> WaveSpellActions() {
    return kGrubbarWaveSpells;
}

}  // namespace grubbar
