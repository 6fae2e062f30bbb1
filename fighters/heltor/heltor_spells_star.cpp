// The spell cards drawn on a star: the spiral of star shots of card 200 (600), the five
// charging orbs of card 201 on the ground (601) and in the air (651), and the five points
// joined by beams of card 202 (602).
#include "engine/core/cos_table.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_frame.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spells.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// 600: work value 1 is the spiral's angle, work value 2 its radius.
void EnterStarSpiral(Heltor& t) {
    t.hitResult = 1;
    t.actionValues[0] = 0.0f;
    t.momentumFlag = 0;
    t.actionValues[1] = 50.0f;
    t.StopMotion();
}

constexpr std::int32_t kSpiralEvery = 5;
constexpr std::int32_t kSpiralTicks = 60;

// A mirrored pair on the spiral, flattened to half its width.
void LayStarPair(Heltor& t) {
    const float a = t.actionValues[0];
    const float r = t.actionValues[1];
    t.PlayCharacterSound(kVoiceStarShot);
    const float dx = 0.5f * r * CosDeg(-a);
    const float dy = r * SinDeg(-a);
    SpawnAt(t, kObjectStarShot, AtHand(t, dx, dy), {0.0f, 0.0f, 0.0f, a});
    SpawnAt(t, kObjectStarShot, AtHand(t, dx, -dy), {0.0f, 0.0f, 0.0f, a});
    t.actionValues[0] = a + 35.0f;
    t.actionValues[1] = r + 7.0f;
}

void UpdateStarSpiral(Heltor& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (t.part != 3) return;
    if (t.partTicks % kSpiralEvery == 0) LayStarPair(t);
    if (t.partTicks > kSpiralTicks) t.NextPart();
}

// 601 and 651: work value 1 counts the orbs laid.
void EnterStarOrbs(Heltor& t) {
    t.actionValues[0] = 0.0f;
    t.StopMotion();
    t.momentumFlag = 0;
}

constexpr float kOrbRadius = 150.0f;
constexpr int kAirLandingPart = 6;

// Part 2, frames 6, 9, 12, 15 and 18: one orb on the next point of the star.
void LayStarOrb(Heltor& t) {
    if (t.part != 2 || t.frameTimer != 0) return;
    if (t.frame < 6 || t.frame > 18 || t.frame % 3 != 0) return;
    t.PlayCharacterSound(kVoiceStarOrb);
    t.actionValues[0] += 1.0f;
    const float a = 144.0f * t.actionValues[0] - 90.0f;
    SpawnAt(t, kObjectChargingOrb, AtHand(t, kOrbRadius * CosDeg(-a), kOrbRadius * SinDeg(-a)),
            {a, kOrbRadius, 0.0f});
}

void UpdateStarOrbs(Heltor& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    LayStarOrb(t);
    HoldReached(t, 3, 20);
}

// 651: hangs in the air through the orbs, falls from part 4 and lands into part 6. The
// backdrop comes first: the landing frame ends early and must not drop it.
void UpdateAirStarOrbs(Heltor& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part != kAirLandingPart) {
        if (FallAndLand(t, kAirLandingPart)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FallIfAirborneAt(t, kAirLandingPart)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    LayStarOrb(t);
    if (HoldReached(t, 3, 28)) t.gravity = 0.5f;
}

// 602: work value 1 walks the star's points, then becomes the ring's growing radius.
void EnterStarBeams(Heltor& t) {
    t.actionValues[0] = 200.0f;
    t.StopMotion();
    t.momentumFlag = 0;
}

constexpr float kStarRadius = 200.0f;

void LayStarBurst(Heltor& t) {
    t.PlayCharacterSound(kVoiceStarPoint);
    const float a = 144.0f * t.actionValues[0] - 90.0f;
    SpawnAt(t, kObjectStarPoint, AtHand(t, kStarRadius * CosDeg(-a), kStarRadius * SinDeg(-a)),
            {a, kStarRadius, 4.0f});
    t.actionValues[0] += 1.5f;
}

void LayStarRing(Heltor& t) {
    t.PlayCharacterSound(kVoiceStarRing);
    const float r = t.actionValues[0];
    for (int i = 0; i < 5; ++i) {
        const float b = 72.0f * i - 90.0f;
        SpawnAt(t, kObjectStarPoint, AtHand(t, r * CosDeg(-b), r * SinDeg(-b)), {b, r, 0.0f});
    }
}

void UpdateStarBeams(Heltor& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (t.part == 1 && t.frameTimer == 0 && t.frame >= 3 && t.frame <= 15 && t.frame % 3 == 0) {
        LayStarBurst(t);
    }
    if (PartStarted(t, 2)) LayStarRing(t);
    if (t.part == 2) {
        t.actionValues[0] += 3.0f;
        HoldReached(t, 2, 96);
    } else {
        HoldReached(t, 3, 48);
    }
}

constexpr Heltor::Entry kStarSpellEntries[] = {
    {kSpellStarSpiral, kSpellStarSpiral, EnterStarSpiral, UpdateStarSpiral},
    {kSpellStarOrbs, kSpellStarOrbs, EnterStarOrbs, UpdateStarOrbs},
    {kSpellStarBeams, kSpellStarBeams, EnterStarBeams, UpdateStarBeams},
    {kSpellAirStarOrbs, kSpellAirStarOrbs, EnterStarOrbs, UpdateAirStarOrbs},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> StarSpells() {
    return kStarSpellEntries;
}

}  // namespace heltor
