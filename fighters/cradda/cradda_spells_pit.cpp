// Cradda's swallowing pit 608 (card 208 standing): a ring of bubbles and the pit 858 at her
// feet. A catch in its part 1 holds the opponent sinking in the pit under a swarm, chips it
// 29 times and throws it out with the finishing blow; without one the pit closes after 150
// ticks.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_spells_pit_local {

using namespace cradda;
using fighter_kit::Roll;

constexpr std::int16_t kObjectPit = 858;
constexpr std::int16_t kObjectScreenFade = 1251;
constexpr std::int16_t kObjectScreenFlash = 1250;
constexpr std::int16_t kHeldByObject = 100;
constexpr std::int16_t kThrownOut = 71;
constexpr int kSoundPit = 112;
constexpr int kSoundSwarm = 113;
constexpr int kSoundThrowOut = 114;
constexpr int kSoundChip = 3;
constexpr std::int32_t kPitOpen = 150;
constexpr std::int16_t kHoldPart = 3;
constexpr std::int16_t kThrowOutPart = 4;
constexpr std::int16_t kSwarmFrom = 60;
constexpr std::int16_t kChipsFrom = 150;

std::int16_t& Caught(Cradda& t) {
    return t.actionCounters[0];
}
std::int16_t& SwarmTick(Cradda& t) {
    return t.actionCounters[1];
}
std::int16_t& ChipTick(Cradda& t) {
    return t.actionCounters[2];
}

void EnterPit(Cradda& t) {
    Caught(t) = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.StopMotion();
}

void ScreenFade(Cradda& t, std::int8_t layer) {
    SpawnFacing(t, kObjectScreenFade, 0.0f, 0.0f, 1, layer, {15.0f, 150.0f, 254.0f, 0.0f});
}

void OpenPit(Cradda& t) {
    const float x = t.x + 20.0f * static_cast<float>(t.facing);
    for (int i = 0; i < 20; ++i) {
        const float angle = static_cast<float>(i * 18) + Roll(10);
        const float speed = Roll(120) * 0.1f + 4.0f;
        SpawnFacing(t, kObjectPit, x, t.y, t.facing, object_kit::LayerForAngle(angle),
                    {angle, speed, 1.0f});
    }
    t.PlayCharacterSound(kSoundPit);
}

// The catch: the opponent held in the pit, off the floor's hold, under the swarm.
void Swallow(Cradda& t) {
    Character& opponent = *t.target;
    t.GotoPart(kHoldPart);
    SwarmTick(t) = kSwarmFrom;
    ChipTick(t) = kChipsFrom;
    ScreenFade(t, -2);
    SpawnFacing(t, kObjectPit, opponent.x, FloorHeightAt(opponent.x), 1, kLayerFront,
                {0.0f, 0.0f, 6.0f});
    SpawnFacing(t, kObjectPit, opponent.x, opponent.y, 1, 2, {0.0f, 0.3f, 5.0f});
    opponent.castsShadow = false;
    opponent.snapToFloor = 0;
    opponent.SetAction(kHeldByObject);
    t.StopMotion();
}

// A swarm piece `away` from the opponent (its side by the sign), facing toward it.
void Swarm(Cradda& t, float side, float away, float above, float aboveRange, float size,
           float sizeRange) {
    const float x = t.target->x + side * (away + Roll(40));
    const float y = t.y + above + Roll(static_cast<std::uint32_t>(aboveRange));
    const float scale = Roll(static_cast<std::uint32_t>(sizeRange)) * 0.01f + size;
    SpawnFacing(t, kObjectPit, x, y, static_cast<std::int8_t>(-side), kLayerFront,
                {0.0f, scale, 2.0f});
}

void ThrowOut(Cradda& t) {
    Character& opponent = *t.target;
    t.PlayCharacterSound(kSoundThrowOut);
    SpawnFacing(t, kObjectScreenFlash, 0.0f, 0.0f, 1, 3, {254.0f, 10.0f, 6.0f, 0.0f});
    opponent.hitStun = 6000;
    opponent.limit = 100;
    opponent.y = FloorHeightAt(opponent.x) + 20.0f;
    opponent.knockbackX = 5.0f;
    opponent.knockbackY = 17.5f;
    opponent.SetAction(kThrownOut);
    fighter_kit::Effect(t, 4, opponent.x, opponent.y + 100.0f);
    t.DealDirectDamage(5000, 850, 1, true);
    t.GotoPart(kThrowOutPart);
    opponent.snapToFloor = 1;
    opponent.castsShadow = true;
}

// The hold: the opponent sinks 1 every 6th tick; the swarm closes in from tick 60, a chip of
// 50 every 4th tick from 170 to 285, the blow at 300. True when the blow was dealt.
bool Hold(Cradda& t) {
    Character& opponent = *t.target;
    const std::int32_t tick = t.partTicks;
    if (tick % 6 == 0) opponent.y -= 1.0f;
    const std::int32_t swarm = SwarmTick(t);
    if (tick == swarm) {
        t.PlayCharacterSound(kSoundSwarm);
        Swarm(t, -1.0f, 150.0f, 30.0f, 25.0f, 0.3f, 40.0f);
    }
    if (tick == swarm + 5) Swarm(t, 1.0f, 150.0f, 30.0f, 25.0f, 0.3f, 40.0f);
    if (tick == swarm + 10) Swarm(t, 1.0f, 250.0f, 10.0f, 20.0f, 0.7f, 30.0f);
    if (tick == swarm + 15) Swarm(t, -1.0f, 250.0f, 10.0f, 20.0f, 0.7f, 30.0f);
    const std::int32_t chips = ChipTick(t);
    if (tick == chips) ScreenFade(t, 2);
    if (tick >= chips + 20 && tick <= chips + 135 && tick % 4 == 0) {
        PlayCommonSound(kSoundChip);
        const std::int32_t effect = RandomInt(100) < 51 ? 8 : 12;
        const float x = opponent.x + 100.0f - Roll(200);
        const float y = opponent.y + Roll(200);
        fighter_kit::Effect(t, effect, x, y);
        t.DealDirectDamage(50, 999, 1, true);
    }
    if (tick != chips + 150) return false;
    ThrowOut(t);
    return true;
}

void UpdatePit(Cradda& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.target && Caught(t) == 1) {
        Swallow(t);
        return;
    }
    if (fighter_kit::HoldReached(t, 1, kPitOpen)) return;
    if (t.part == kHoldPart && ChipTick(t) != 0 && t.target && Hold(t)) return;
    if (StepEndsIn(t, kStand)) return;
    // Without a catch the recovery of part 2 ends the spell (the hold follows only a catch).
    if (PartStarted(t, kHoldPart) && ChipTick(t) == 0) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.StopMotion();
        fighter_kit::DeclareAtHand(t);
    }
    if (FrameStarted(t, 0, 8)) OpenPit(t);
    if (PartStarted(t, 1)) {
        SpawnFacing(t, kObjectPit, t.x + 20.0f * static_cast<float>(t.facing), t.y, t.facing,
                    kLayerBack, {0.0f, 0.0f, 0.0f});
    }
}

constexpr Cradda::Entry kPitSpells[] = {
    {608, 608, EnterPit, UpdatePit},
};

}  // namespace cradda_spells_pit_local
using namespace cradda_spells_pit_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> PitSpellActions() {
    return kPitSpells;
}

}  // namespace cradda
