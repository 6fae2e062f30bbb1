// Morvath's first five spell cards: a falling body aimed at the opponent's feet (600), a
// widening double stream (601, 651 in the air), a slow rise inside a ring of orbs (602), a
// blast swelling over the fighter (603) and a circle of pillars on the floor (604).
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_spell_steps.h"

namespace {
namespace morvath_spells_strikes_local {

using namespace morvath;
using fighter_kit::HoldReached;
using fighter_kit::Spawn;
using fighter_kit::StepEndsSpell;

void EnterStill(Morvath& t) {
    t.hitResult = 0;
    t.StopMotion();
}

// 600: the falling body 850, with its companion 890 beside the fighter -----------------------
constexpr int kSoundGather = 50;
constexpr int kSoundFall = 3;

void UpdateFallingBody(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, -33.0f, 170.0f);
    if (FrameStarted(t, 0, 4)) {
        Spawn(t, kObjectCompanion, t.x + 66.0f * t.facing, t.y + 67.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 0, 5)) {
        Spawn(t, kObjectFallingBody, t.x - 55.0f * t.facing, t.y + 230.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kSoundGather);
    }
    if (FrameStarted(t, 0, 10)) t.PlayCharacterSound(kSoundFall);
}

// 601 and 651: the stream of orbs 851 --------------------------------------------------------
constexpr int kSoundStream = 2;
constexpr std::int16_t kStreamVolleys = 20;

// On the clock's odd frames a volley of two mirrored orbs and a muzzle flash leaves the
// hand, the spread swinging with the sine and widening.
void OrbVolley(Morvath& t, std::int16_t clock) {
    if (clock % 2 != 1 || t.actionCounters[1] >= kStreamVolleys) return;
    const float spread = SinDeg(10.0f * clock) * t.actionValues[0];
    const bool air = IsAirStream(t);
    const float x = t.x + (air ? 71.0f : 63.0f) * t.facing;
    const float y = t.y + (air ? 115.0f : 117.0f);
    Spawn(t, kObjectStreamOrb, x, y, kLayerFront, {spread, 25.0f, 1.0f});
    Spawn(t, kObjectStreamOrb, x, y, kLayerFront, {-spread, 25.0f, 1.0f});
    Spawn(t, kObjectStreamOrb, x, y, kLayerFront, {-spread, 25.0f, 2.0f});
    t.PlayCharacterSound(kSoundStream);
    ++t.actionCounters[1];
}

void UpdateStream(Morvath& t) {
    UpdateStreamSpell(t, OrbVolley);
}

// 602: the slow rise inside the orbs 852 -----------------------------------------------------
constexpr int kSoundRise = 52;
constexpr std::int16_t kRiseFrames = 180;
constexpr std::int16_t kReHitFrames = 7;

void EnterRise(Morvath& t) {
    t.actionCounters[0] = 0;
    t.hitResult = 0;
    t.hitsLeft = 99;
    t.StopMotion();
}

// Part 1 before the step: the re-hit, the rise, the sparkles; true when the frame ends.
bool Float(Morvath& t) {
    if (t.hitResult != 0 && ++t.actionCounters[0] > kReHitFrames) {
        t.hitResult = 0;
        t.actionCounters[0] = 0;
    }
    if (t.frame == 0 && t.frameTimer == 0) t.PlayCharacterSound(kSoundRise);
    t.vy -= t.gravity;
    if (t.partTicks >= kRiseFrames) {
        t.SetAction(kFall);
        t.gravity = 0.5f;
        return true;
    }
    if (t.partTicks % 5 == 0) {
        Spawn(t, kObjectRiseOrb, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 3.0f});
    }
    if (!t.IsLanding()) return false;
    t.NextPart();
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    return true;
}

void StartRise(Morvath& t) {
    t.vx = 2.0f;
    t.vy = 3.5f;
    t.gravity = 0.05f;
    Spawn(t, kObjectRiseOrb, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
    for (const float a : {30.0f, -90.0f, 150.0f}) {
        Spawn(t, kObjectRiseOrb, t.x + t.facing * CosDeg(-a) * 150.0f,
              t.y + 100.0f + SinDeg(a) * 150.0f, kLayerFront, {a, 0.0f, 1.0f});
    }
    for (const float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        Spawn(t, kObjectRiseOrb, t.x + t.facing * CosDeg(-a) * 100.0f,
              t.y + 100.0f + SinDeg(a) * 100.0f, kLayerFront, {a, 100.0f, 2.0f});
    }
}

void UpdateRise(Morvath& t) {
    if (!OpenSpellFrame(t, t.part != 1)) return;
    const bool firstFrame = t.part == 0 && t.frame == 0 && t.frameTimer == 0 && t.partTicks == 0;
    if (firstFrame) Declare(t, 30.0f, 95.0f);
    if (t.part == 1 && Float(t)) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) StartRise(t);
}

// 603: the core 853 that becomes the blast ---------------------------------------------------
constexpr int kSoundCore = 53;

void EnterBlast(Morvath& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

void UpdateBlast(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 121) || HoldReached(t, 2, 61)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 8)) {
        Declare(t, 20.0f, 240.0f);
        // The core stands 20 to the right whatever the facing.
        Spawn(t, kObjectBlastCore, t.x + 20.0f, t.y + 240.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kSoundCore);
    }
}

// 604: the circle 854 with its ring ----------------------------------------------------------
constexpr int kSoundCircle = 55;

void UpdateCircle(Morvath& t) {
    if (!OpenSpellFrame(t, true)) return;
    if (HoldReached(t, 1, 90) || HoldReached(t, 2, 90)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -10.0f, 85.0f);
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectCircle, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectCircle, t.x, t.y, kLayerBack, {0.0f, 0.3f, 8.0f});
        t.PlayCharacterSound(kSoundCircle);
    }
}

constexpr Morvath::Entry kMorvathStrikeSpells[] = {
    {600, 600, EnterStill, UpdateFallingBody},  {601, 601, EnterStreamSpell, UpdateStream},
    {651, 651, EnterStreamSpell, UpdateStream}, {602, 602, EnterRise, UpdateRise},
    {603, 603, EnterBlast, UpdateBlast},        {604, 604, EnterStill, UpdateCircle},
};

}  // namespace morvath_spells_strikes_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> StrikeSpellActions() {
    return morvath_spells_strikes_local::kMorvathStrikeSpells;
}

}  // namespace morvath
