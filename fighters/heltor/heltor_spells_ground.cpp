// The spell cards cast standing: the four thrown bombs of card 203 (603), the rows of pillars
// of card 204 (604), the crash onto the opponent of card 205 (605), the orb called above the
// opponent of card 206 (606) and the rising orb of card 207 (607).
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_frame.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_spells.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

void EnterStill(Heltor& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

// The frame most of these spells begin with: the floor, the backdrop, the step. False when
// the frame ends there (a fall started, or the spell ended).
bool GroundSpellGoesOn(Heltor& t) {
    if (t.FollowFloor()) return false;
    ShowSpellBackdrop(t, kSpellBackdrop);
    return !StepEndsSpell(t);
}

// 603: a bomb on frames 5, 9, 13 and 17 of whichever part plays.
void UpdateBombs(Heltor& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (AtFrame(t, 3)) DeclareAtHand(t);
    const int f = t.frame;
    if (t.frameTimer != 0 || f < 5 || f > 17 || (f - 5) % 4 != 0) return;
    t.PlayCharacterSound(kVoiceBombThrow);
    const float speed = static_cast<float>(RandomInt(60)) * 0.1f + 2.0f;
    Spawn(t, kObjectThrownBomb, t.x + 15.0f * t.facing, t.y + 215.0f, kLayerFront,
          {speed, 17.5f, 0.0f});
    t.hitResult = 1;
}

// 604: a row emitter 100 in front and one 100 behind, facing outward.
void UpdatePillarRowsSpell(Heltor& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (FrameStarted(t, 0, 4)) DeclareAtHand(t);
    if (!PartStarted(t, 2)) return;
    const float floor = t.GetFloorHeight();
    const float params[3] = {0.0f, 0.0f, 2.0f};
    t.CreateObject(kObjectPillarRows, t.x + 100.0f * t.facing, floor, t.facing, kLayerFront, params,
                   3);
    t.CreateObject(kObjectPillarRows, t.x - 100.0f * t.facing, floor,
                   static_cast<std::int8_t>(-t.facing), kLayerFront, params, 3);
}

// 605: part 1 is off the top of the stage, part 2 the drop, part 3 the landing.
void EnterCrash(Heltor& t) {
    EnterStill(t);
    t.hitResult = 0;
    t.hitsLeft = 1;
}

constexpr int kCrashLandingPart = 3;
constexpr std::int32_t kCrashAway = 30;
constexpr float kCrashDropY = 1000.0f;
constexpr float kCrashDropSpeed = -65.0f;

// The drop lands: the shock of pillars and the debris burst at the landing point.
void LandCrash(Heltor& t) {
    t.PlayCharacterSound(kVoiceCrashLand);
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(kCrashLandingPart);
    ShakeCamera(10.0f);
    Spawn(t, kObjectShockwave, t.x, t.y, kLayerFront, {0.0f, 40.0f, 2.0f});
    Spawn(t, kObjectShockwave, t.x, t.y, kLayerFront, {0.0f, 40.0f, 4.0f});
}

// The backdrop comes first: the landing frame ends early and must not drop it.
void UpdateCrash(Heltor& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            LandCrash(t);
            return;
        }
    } else if (t.FollowFloor()) {
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareAtHand(t);
    if (t.part == 1 && t.partTicks >= kCrashAway && t.target) {
        t.NextPart();
        t.x = t.target->x - 20.0f * t.facing;
        t.PlayCharacterSound(kVoiceCrashDrop);
        t.y = kCrashDropY;
        t.vy = kCrashDropSpeed;
        t.gravity = 0.5f;
        return;
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kVoiceCrashBurst);
        for (int i = 0; i < 8; ++i) {
            Spawn(t, kObjectShockwave, t.x, t.y, kLayerFront, {45.0f * i, 10.0f, 3.0f});
        }
    }
}

// 606: the orb stands above the opponent while part 2 holds.
void UpdateCloud(Heltor& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (PartStarted(t, 2) && t.target) {
        Spawn(t, kObjectCloudOrb, t.target->x, t.target->y + 350.0f, kLayerFront,
              {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kVoiceCloudOrb);
    }
    if (!HoldReached(t, 2, 30)) HoldReached(t, 4, 16);
}

// 607: the orb leaves 45 above the hand; part 2 holds while the great body strikes.
void UpdateRisingOrbSpell(Heltor& t) {
    if (!GroundSpellGoesOn(t)) return;
    if (PartStarted(t, 1)) DeclareAtHand(t);
    if (PartStarted(t, 2)) {
        t.PlayCharacterSound(kVoiceRisingOrb);
        const WorldPoint at = AtHand(t, 45.0f * CosDeg(90.0f), 45.0f * SinDeg(90.0f));
        SpawnAt(t, kObjectRisingOrb, at, {-90.0f, 45.0f, 0.0f});
    }
    HoldReached(t, 2, 180);
}

constexpr Heltor::Entry kGroundSpellEntries[] = {
    {kSpellBombs, kSpellBombs, EnterStill, UpdateBombs},
    {kSpellPillarRows, kSpellPillarRows, EnterStill, UpdatePillarRowsSpell},
    {kSpellCrash, kSpellCrash, EnterCrash, UpdateCrash},
    {kSpellCloud, kSpellCloud, EnterStill, UpdateCloud},
    {kSpellRisingOrb, kSpellRisingOrb, EnterStill, UpdateRisingOrbSpell},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> GroundSpells() {
    return kGroundSpellEntries;
}

}  // namespace heltor
