// The charged spells: 602 gathers an orb 852 at the hand and looses it; 603 holds a beam
// 853 that hits while the spell runs, then looses it; 606 walks forward firing streaks 856
// two at a time.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"
#include "fighters/jaspet/jaspet_spell_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

// 602, 603 ------------------------------------------------------------------------------
void UpdateChargedSpell(Jaspet& t) {
    // 602 and 603 share this update; the flag picks the object, the sounds and the part of the
    // second sound, 2 for the orb and 3 for the beam.
    const bool beam = t.action == 603;
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) {
        DeclareAtHand(t);
        t.PlayCharacterSound(beam ? 104 : 102);
        const WorldPoint hand = SpawnPoint(t);
        Spawn(t, beam ? kObjectChargedBeam : kObjectChargedOrb, hand.x, hand.y, kLayerFront,
              {0.0f, 0.0f, 0.0f});
    }
    if (!beam && t.part == 2 && AtFrame(t, 1)) t.PlayCharacterSound(103);
    if (beam && t.part == 3 && AtFrame(t, 2)) t.PlayCharacterSound(105);
}

// 606 -----------------------------------------------------------------------------------
constexpr std::int16_t kBarragePart = 1;

void EnterWalkingBarrage(Jaspet& t) {
    EnterSpell(t);
    t.actionCounter() = 0;
    // Counts the streak pairs fired. Starting from 0 makes the first swing SinDeg(0), so both
    // streaks leave close to straight ahead.
    t.actionValues[0] = 0.0f;
    t.hitsLeft = 1;
}

void Streak(Jaspet& t, float a, float colour) {
    // The streak starts on a circle of radius 20 about a point 40 ahead and 115 up. Heading 0
    // starts 60 ahead at height 115; heading 90 starts 40 ahead at height 95, so positive headings
    // point down.
    Spawn(t, kObjectStreak, t.x + t.facing * (CosDeg(-a) * 20.0f + 40.0f),
          t.y + 115.0f + SinDeg(-a) * 20.0f, kLayerFront, {a, 15.0f, 14.0f, colour});
}

void StreakPair(Jaspet& t) {
    t.PlayCharacterSound(108);
    float& count = t.actionValues[0];
    // The two streaks swing in mirror image. At count 4 the sine of 100 degrees gives s about
    // 44.3, so a1 falls in 35.3 to 52.3 and a2 in -53.3 to -36.3.
    const float s = SinDeg(count * 25.0f) * 45.0f;
    const float colour = static_cast<float>(static_cast<int>(count) % 7);
    const float a1 = static_cast<float>(RandomInt(18)) + s - 9.0f;
    Streak(t, a1, colour);
    const float a2 = static_cast<float>(RandomInt(18)) - s - 9.0f;
    Streak(t, a2, colour);
    count += 1.0f;
}

void UpdateWalkingBarrage(Jaspet& t) {
    t.FollowFloor();
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (t.part == 0 && AtFrame(t, 2)) DeclareAtHand(t);
    if (t.part != kBarragePart) return;
    if (t.partTicks % 20 == 0) ReleaseFlash(t);
    const int along = t.stickX * t.facing;
    // The stick is taken relative to facing: stickX -1 with facing -1 gives 1, a walk forward at
    // 2.
    t.vx = along > 0 ? 2.0f : along < 0 ? -2.0f : 0.0f;
    MultiHitReArm(t, 5);
    if (t.frameTimer == 0) StreakPair(t);
    // The barrage ends itself after 90 ticks. vx is cleared here because the update returns early
    // in the later parts without setting it, and the walk would carry on.
    if (t.partTicks >= 90) {
        t.NextPart();
        t.vx = 0.0f;
    }
}

constexpr Jaspet::Entry kJaspetChargeSpells[] = {
    {602, 603, EnterSpell, UpdateChargedSpell},
    {606, 606, EnterWalkingBarrage, UpdateWalkingBarrage},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> ChargeSpellActions() {
    return kJaspetChargeSpells;
}

}  // namespace jaspet
