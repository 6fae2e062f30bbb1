// Cradda's spell cards that leave the ground or start from the air. The spiral 657 (card 207,
// air only): a hover throwing orbs 857 four at a time round her hand. The homing orbs 609
// (card 209 crouched) and 659 (in the air): two orbs 859 that hover, then chase the opponent
// while the spell lasts. The leaping stone 613 (card 213): a hop back off a stone 863 slammed
// into the ground, whose quake sends shock pillars either way.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_spell_steps.h"

namespace {
namespace cradda_spells_air_local {

using namespace cradda;
using fighter_kit::Roll;
using fighter_kit::ShowSpellBackdrop;

constexpr std::int16_t kObjectSpiralOrb = 857;
constexpr std::int16_t kObjectHomingOrb = 859;
constexpr std::int16_t kObjectStone = 863;
constexpr int kSoundSpiral = 103;
constexpr int kSoundOrbs = 108;
constexpr int kSoundStone = 7;
constexpr std::int16_t kSpiralVolleys = 41;
constexpr std::int32_t kSpiralHold = 130;
constexpr std::int32_t kSpiralGuarded = 21;

void EnterSpiral(Cradda& t) {
    t.actionCounters[0] = 0;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.actionValues[0] = t.vx;
    t.actionValues[1] = t.vy;
    t.gravity = 0.0f;
}

// An orb 100 from the hand at heading b, speed 8 to 10, its colour cycle at the spell's.
void SpiralOrb(Cradda& t, float b, float cycle) {
    b += Roll(5) - 2.0f;
    const float x = HandX(t) + static_cast<float>(t.facing) * 100.0f * CosDeg(-b);
    const float y = HandY(t) + 100.0f * SinDeg(-b);
    SpawnFacing(t, kObjectSpiralOrb, x, y, t.facing, kLayerFront,
                {b, Roll(20) * 0.1f + 8.0f, 0.0f, cycle});
}

// Part 1: unhittable for 21 ticks; a volley of four every 3rd tick (41 at most) and a glow
// every 30th; at tick 130 the drop. True when the part ended.
bool Spiral(Cradda& t) {
    if (t.part != 1) return false;
    const std::int32_t tick = t.partTicks;
    if (tick < kSpiralGuarded) {
        t.strikeInvulTimer = 1;
        t.projectileInvulTimer = 1;
    }
    if (tick >= kSpiralHold) {
        t.gravity = 0.5f;
        t.NextPart();
        return true;
    }
    if (tick % 3 == 0 && t.actionCounters[0] < kSpiralVolleys) {
        if (tick % 6 == 0) t.PlayCharacterSound(kSoundSpiral);
        const float turn = 6.0f * static_cast<float>(tick);
        const float cycle = turn;
        SpiralOrb(t, 20.0f * SinDeg(turn) - 30.0f, cycle);
        SpiralOrb(t, 20.0f * SinDeg(-turn) - 150.0f, cycle);
        SpiralOrb(t, 20.0f * SinDeg(turn) + 60.0f, cycle);
        SpiralOrb(t, 20.0f * SinDeg(-turn) + 120.0f, cycle);
        if (tick % 30 == 0) {
            SpawnFacing(t, kObjectSpiralOrb, HandX(t), HandY(t), t.facing, kLayerBack,
                        {Roll(360), 0.0f, 3.0f, cycle});
        }
        ++t.actionCounters[0];
    }
    return false;
}

void UpdateSpiral(Cradda& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (GroundOrFall(t, t.part == 4, 4)) return;
    if (Spiral(t)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        t.StopMotion();
        fighter_kit::DeclareAtHand(t);
    }
    if (FrameStarted(t, 0, 4)) {
        t.vx = t.actionValues[0];
        t.vy = t.actionValues[1];
    }
}

void EnterOrbs(Cradda& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.damageTaken = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// Held parts: 3 for 180 ticks with a pulse every 40th, 4 for 40. True when a part ended.
bool OrbsHeld(Cradda& t) {
    if (t.part == 3 && t.partTicks % 40 == 0 && t.partTicks < 180) {
        SpawnFacing(t, kObjectHomingOrb, t.x, HandY(t), t.facing, kLayerBack, {0.0f, 0.0f, 5.0f});
    }
    if (fighter_kit::HoldReached(t, 3, 180)) return true;
    if (!fighter_kit::HoldReached(t, 4, 40)) return false;
    if (t.action == 659) t.gravity = 0.5f;
    return true;
}

void OrbsTimeline(Cradda& t) {
    if (PartStarted(t, 1)) {
        t.StopMotion();
        fighter_kit::DeclareAtHand(t);
        SpawnFacing(t, kObjectHomingOrb, t.x, HandY(t), t.facing, kLayerBack, {0.0f, 0.15f, 6.0f});
    }
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kSoundOrbs);
        const float above = t.action == 659 ? 129.0f : 187.0f;
        const float ahead = 350.0f * static_cast<float>(t.facing);
        SpawnFacing(t, kObjectHomingOrb, HandX(t), HandY(t), t.facing, kLayerFront,
                    {t.x + ahead, t.y + above, 0.0f, -10.0f});
        SpawnFacing(t, kObjectHomingOrb, HandX(t), HandY(t), t.facing, kLayerFront,
                    {t.x - ahead, t.y + above, 0.0f, 20.0f});
    }
}

void UpdateOrbs(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (OrbsHeld(t)) return;
    if (StepEndsIn(t, kCrouchIdle)) return;
    OrbsTimeline(t);
}

// In the air the spell falls all along; a landing at any point lands it at once.
void UpdateAirOrbs(Cradda& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.StopMotion();
        fighter_kit::PutOnFloor(t);
        t.SetAction(kLanding);
        return;
    }
    if (OrbsHeld(t)) return;
    if (StepEndsIn(t, kFall)) return;
    OrbsTimeline(t);
}

void EnterStone(Cradda& t) {
    t.hitResult = 0;
    t.holdFlag() = 1;
}

void UpdateStone(Cradda& t) {
    if (GroundOrFall(t, t.part == 2, 2)) return;
    if (t.part == 1 && t.partTicks > 20) {
        t.SetAction(kFall);
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        t.StopMotion();
        fighter_kit::DeclareSpell(t, {-46.0f, 150.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 6)) {
        t.PlayCharacterSound(kSoundStone);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        SpawnFacing(t, kObjectStone, t.x + 30.0f * static_cast<float>(t.facing), t.y + 62.0f,
                    t.facing, kLayerFront, {0.0f, 0.0f, 1.0f, 0.0f});
    }
}

constexpr Cradda::Entry kAirSpells[] = {
    {609, 609, EnterOrbs, UpdateOrbs},
    {613, 613, EnterStone, UpdateStone},
    {657, 657, EnterSpiral, UpdateSpiral},
    {659, 659, EnterOrbs, UpdateAirOrbs},
};

}  // namespace cradda_spells_air_local
using namespace cradda_spells_air_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> AirSpellActions() {
    return kAirSpells;
}

}  // namespace cradda
