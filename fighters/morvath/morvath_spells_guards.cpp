// Morvath's spell cards that stay with the fighter: a charging burst that leaves five
// satellites circling for 1200 frames (605), a barrier that soaks blows for 360 frames (606)
// and two bodies that spiral up dropping shots (607).
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_spell_steps.h"

namespace {
namespace morvath_spells_guards_local {

using namespace morvath;
using fighter_kit::HoldReached;
using fighter_kit::Roll;
using fighter_kit::Spawn;
using fighter_kit::StepEndsSpell;

// Shared by 605 and 606. It leaves value 0 alone, so 605 has to set its charge later, in its own
// update.
void EnterStillNoSlide(Morvath& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

// 605: the charging burst 855 --------------------------------------------------------------
constexpr int kSoundSmallBurst = 59;
constexpr int kSoundBigBurst = 60;
// The charge starts at 5 and each small burst adds 1, so the bursts at 5, 6, 7, 8 and 9 are small
// and the sixth is the big one.
constexpr float kFullCharge = 10.0f;
constexpr std::int16_t kSatelliteFrames = 1200;

// The callers keep `part` in separate ranges: 0 to 4 for satellites, 5 to 9 for sparks, 10 to 14
// for the single piece that closes a small burst, 20 to 24 for rings.
void Burst(Morvath& t, float p0, float p1, float part) {
    Spawn(t, kObjectSatellite, t.x, t.y + 100.0f, kLayerFront, {p0, p1, part});
}

void SmallBurst(Morvath& t) {
    const float charge = t.actionValues[0];
    for (int i = 0; i < 12; ++i) {
        // Drawn into a local first, because C++ leaves the order of two Roll calls in one argument
        // list open and the random sequence would depend on it.
        const float heading = Roll(360);
        Burst(t, heading, Roll(15) + 5.0f, charge);
    }
    t.PlayCharacterSound(kSoundSmallBurst);
    Burst(t, 0.0f, 0.5f, charge + 5.0f);
    t.actionValues[0] += 1.0f;
}

// The five satellites (one a slot), their rings and thirty sparks.
void BigBurst(Morvath& t) {
    // Set here and not at the declaration, so the 1200 frames count from the big burst.
    t.noCardGainTimer = kSatelliteFrames;
    t.PlayCharacterSound(kSoundBigBurst);
    for (int k = 0; k < 5; ++k) Burst(t, 72.0f * k, 0.0f, static_cast<float>(k));
    for (int k = 0; k < 5; ++k) Burst(t, 72.0f * k, 25.0f, static_cast<float>(k + 20));
    for (int i = 0; i < 30; ++i) {
        const float heading = Roll(360);
        // Thirty sparks over i % 5 + 5 give each number from 5 to 9 six times.
        Burst(t, heading, Roll(15) + 15.0f, static_cast<float>(i % 5 + 5));
    }
}

// Part 1 before the step: a burst every 10 frames; true once the big one ended the part.
bool Charge(Morvath& t) {
    if (t.partTicks % 10 != 0) return false;
    if (t.actionValues[0] < kFullCharge) {
        SmallBurst(t);
        return false;
    }
    BigBurst(t);
    // The part changes before the animation step, so the caller must end the frame on true;
    // otherwise the step would run on the new part at once.
    t.NextPart();
    return true;
}

void UpdateChargingBurst(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (t.part == 1 && Charge(t)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) {
        // Must be set in part 0, since Charge reads it as soon as part 1 runs; a leftover value of
        // 10 or more would skip the small bursts.
        t.actionValues[0] = 5.0f;
        Declare(t, -51.0f, 75.0f);
    }
}

// 606: the barrier 856 ---------------------------------------------------------------------
constexpr int kSoundBarrier = 12;
constexpr std::int16_t kBarrierFrames = 360;

void UpdateBarrier(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 32)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 30.0f, 95.0f);
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectBarrier, t.x, t.y + 210.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kSoundBarrier);
        // A timer separate from the one 605 sets, so neither spell overwrites the other's count.
        t.noCardGainTimer2 = kBarrierFrames;
    }
}

// 607: the spiralling bodies 857 -----------------------------------------------------------
constexpr int kSoundSpiral = 57;

void EnterSpiral(Morvath& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

// No hold here, unlike 606: the animation step alone decides how long the action lasts.
void UpdateSpiral(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 30.0f, 100.0f);
    if (FrameStarted(t, 0, 9)) {
        // Both bodies start at the same point; they differ by 180 in the first parameter and by 0
        // or 1 in the third.
        Spawn(t, kObjectSpiral, t.x, t.y + 210.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectSpiral, t.x, t.y + 210.0f, kLayerBack, {180.0f, 0.0f, 1.0f});
        t.PlayCharacterSound(kSoundSpiral);
    }
}

constexpr Morvath::Entry kMorvathGuardSpells[] = {
    {605, 605, EnterStillNoSlide, UpdateChargingBurst},
    {606, 606, EnterStillNoSlide, UpdateBarrier},
    {607, 607, EnterSpiral, UpdateSpiral},
};

}  // namespace morvath_spells_guards_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> GuardSpellActions() {
    return morvath_spells_guards_local::kMorvathGuardSpells;
}

}  // namespace morvath
