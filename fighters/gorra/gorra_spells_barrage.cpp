// The barrage spell 608 and its air form 658: after the declaration 61 seekers 858 rain
// from high above behind the opponent, one every 3 ticks, sound 17 every 40; at the 180th
// tick the spell moves on to its part 2 whatever its animation is doing.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundBarrage = 17;
constexpr std::int16_t kBarrageTicks = 180;

std::int16_t& BarrageTick(Gorra& t) {
    return t.actionCounters[1];
}

void EnterBarrageSpell(Gorra& t) {
    EnterSpellFrame(t);
}

void DropSeeker(Gorra& t) {
    const float speed = 40.0f + Roll(8);
    const float height = 900.0f + Roll(100);
    const auto behind = static_cast<float>(RollSigned(400) - 1000);
    const float x = (t.target ? t.target->x : t.x) + t.facing * behind;
    Spawn(t, kObjectRainingSeeker, x, height, kLayerFront, {45.0f, speed, 1.0f});
}

// True when the barrage ended this tick (nothing else runs).
bool RunBarrage(Gorra& t) {
    if (t.actionCounter() != 1) return false;
    const std::int16_t tick = BarrageTick(t);
    if (tick % 3 == 0 && tick <= kBarrageTicks) DropSeeker(t);
    if (tick % 40 == 0) t.PlayCharacterSound(kOwnSoundBarrage);
    if (tick >= kBarrageTicks) {
        t.GotoPart(2);
        t.actionCounter() = 2;
        return true;
    }
    ++BarrageTick(t);
    return false;
}

void Declare(Gorra& t) {
    if (!FrameStarted(t, 0, 4)) return;
    DeclareAt(t, 4, 21.0f, 142.0f);
    t.actionCounter() = 1;
    BarrageTick(t) = 0;
}

void UpdateBarrageSpell(Gorra& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (RunBarrage(t)) return;
    if (StepEndsSpell(t)) return;
    Declare(t);
}

// 658 hangs until part 2 drops it; it lands into part 3, and a part 3 reached in the air
// turns into the common fall.
void UpdateAirBarrageSpell(Gorra& t) {
    if (t.part == 3 && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part != 3 && FallAndLand(t, 3)) return;
    if (RunBarrage(t)) return;
    if (StepEndsSpell(t)) return;
    if (FallIfAirborneAt(t, 3)) return;
    Declare(t);
    if (FrameStarted(t, 2, 4)) t.gravity = 0.5f;
}

constexpr Gorra::Entry kBarrageSpellEntries[] = {
    {608, 608, EnterBarrageSpell, UpdateBarrageSpell},
    {658, 658, EnterBarrageSpell, UpdateAirBarrageSpell},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> BarrageSpellActions() {
    return kBarrageSpellEntries;
}

}  // namespace gorra
