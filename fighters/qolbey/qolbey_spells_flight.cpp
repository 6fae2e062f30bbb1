// The spells that carry Qolbey through the air: the steered stream of card 203 (603: a jump,
// then beams 853 aimed with the stick while their recoil drifts the fighter), the dash of
// card 205 (605: across the stage with the aura 855, bouncing off the wall ahead) and the
// rising spray of card 206 (606: a jump with the aura 849 under a spray of puffs 810).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_flight_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int32_t kEffectFlare = 127;
constexpr std::int8_t kLayerBehind = -1;
constexpr std::int8_t kLayerFront = 1;

// 603 ------------------------------------------------------------------------------------
constexpr int kStreamJump = 1;
constexpr int kStreamAim = 2;
constexpr int kStreamSteer = 3;
constexpr int kStreamFallFirst = 4;
constexpr int kStreamFallLast = 5;
constexpr int kStreamLanding = 6;
constexpr float kStreamStartAim = 60.0f;
constexpr float kSteerStep = 0.2f;
constexpr float kRecoilSpeed = 3.0f;
constexpr std::int32_t kStreamSparkEvery = 10;
constexpr std::int32_t kStreamSparksUntil = 91;
constexpr std::int32_t kSteerHold = 120;
constexpr int kVoiceStream = 11;

float& StreamAim(Qolbey& t) {
    return t.actionValues[0];
}

void EnterSteeredStream(Qolbey& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
    // The launch ring under the feet.
    Spawn(t, kObjectSteeredBeam, t.x, t.y, kLayerBehind, {0.0f, 0.0f, 10.0f});
}

// Forward or up lowers the aim (the stream turns up), back or down raises it; the recoil
// pushes the fighter opposite to the stream.
void Steer(Qolbey& t) {
    const std::int32_t along = t.stickX * t.facing;
    if (along > 0 || t.stickY < 0) StreamAim(t) -= kSteerStep;
    if (along < 0 || t.stickY > 0) StreamAim(t) += kSteerStep;
    t.vx = CosDeg(180.0f - StreamAim(t)) * kRecoilSpeed;
    t.vy = SinDeg(180.0f - StreamAim(t)) * kRecoilSpeed;
}

// Before the step; true when the frame's program ends here.
bool StreamMoves(Qolbey& t) {
    if (t.part == kStreamJump) t.vy -= t.gravity;
    if (t.part == kStreamSteer) {
        if (t.partTicks % kStreamSparkEvery == 0 && t.partTicks < kStreamSparksUntil)
            SpawnAt(t, kObjectSteeredBeam, 30.0f, 53.0f, {StreamAim(t), 0.0f, 5.0f});
        Steer(t);
        if (t.partTicks > kSteerHold) {
            t.NextPart();
            return true;
        }
    }
    return t.part >= kStreamFallFirst && t.part <= kStreamFallLast &&
           FallAndLand(t, kStreamLanding);
}

void UpdateSteeredStream(Qolbey& t) {
    if (t.part == kStreamLanding) t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (StreamMoves(t)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareQolbeySpell(t, 18.0f, 83.0f);
    if (FrameStarted(t, kStreamJump, 0)) {
        t.vx = -4.0f;
        t.vy = 23.0f;
        t.gravity = 0.6f;
    }
    if (FrameStarted(t, kStreamJump, 9)) t.StopMotion();
    if (FrameStarted(t, kStreamAim, 2)) {
        t.PlayCharacterSound(kVoiceStream);
        StreamAim(t) = kStreamStartAim;
        for (float layer : {0.0f, 2.0f, 4.0f})
            SpawnAt(t, kObjectSteeredBeam, 30.0f, 53.0f, {kStreamStartAim, 0.0f, layer});
    }
    if (FrameStarted(t, kStreamFallFirst, 1)) t.gravity = 0.5f;
}

// 605 ------------------------------------------------------------------------------------
constexpr int kDashPart = 1;
constexpr int kDashRiseFirst = 2;
constexpr int kDashRiseLast = 3;
constexpr int kDashLanding = 4;
constexpr std::int8_t kDashHits = 6;
constexpr std::int8_t kDashingHits = 20;
constexpr float kStageCentre = 640.0f;
constexpr int kVoiceDashSpell = 13;
constexpr int kVoiceDashHit = 14;

std::int16_t& HitSoundLatch(Qolbey& t) {
    return t.actionCounters[1];
}

void EnterDash(Qolbey& t) {
    t.actionCounters[0] = 0;
    t.hitResult = kHitNone;
    t.hitsLeft = kDashHits;
    t.StopMotion();
    HitSoundLatch(t) = 0;
    t.actionCounters[2] = 0;
}

bool PastCentre(const Qolbey& t) {
    return t.facing > 0 ? t.x > kStageCentre : t.x < kStageCentre;
}

// Only the wall ahead stops the dash (CheckWall gives the side it pushes away to): a dash
// started with the back to a wall runs on.
bool DashEnds(const Qolbey& t) {
    if (t.CheckWall() == -t.facing) return true;
    if (t.hitResult != kHitStaggered && PastCentre(t)) return true;
    return t.hitsLeft == 0 && t.hitResult == kHitGuarded;
}

// A puff of exhaust thrown back from behind the fighter.
void Exhaust(Qolbey& t) {
    const float params[] = {static_cast<float>(static_cast<std::int32_t>(RandomU32() % 60) - 30),
                            static_cast<float>(RandomU32() % 10 + 15), 2.0f};
    t.CreateObject(kObjectPuff, t.x - 90.0f * t.facing, t.y + 95.0f,
                   static_cast<std::int8_t>(-t.facing), kLayerFront, params, 3);
}

// Before the step; true when the frame's program ends here.
bool DashMoves(Qolbey& t) {
    if (t.part == kDashPart) {
        if (DashEnds(t)) {
            t.NextPart();
            t.vx = -2.5f;
            t.vy = 15.0f;
            t.gravity = 0.5f;
        } else {
            Exhaust(t);
        }
    }
    return t.part >= kDashRiseFirst && t.part <= kDashRiseLast && FallAndLand(t, kDashLanding);
}

void StartDashing(Qolbey& t) {
    t.hitsLeft = kDashingHits;
    t.vx = 30.0f;
    t.PlayCharacterSound(kVoiceDashSpell);
    SpawnAt(t, kObjectDashAura, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    if (t.IsOnGround()) Effect(t, kEffectFlare, t.x, 0.0f, t.facing, kLayerFront);
}

// A hit slows the dash for one animation frame and arms the next hit.
void DashSpeed(Qolbey& t) {
    if (t.hitResult != kHitNone) {
        t.hitResult = kHitNone;
        t.vx = 10.0f;
    } else {
        t.vx = 25.0f;
    }
}

void UpdateDash(Qolbey& t) {
    if (t.part == kDashLanding) t.FollowFloor();
    if (t.part <= kDashPart) ShowQolbeyBackdrop(t);
    if (t.hitResult == kHitStaggered && HitSoundLatch(t) == 0) {
        HitSoundLatch(t) = 1;
        t.PlayCharacterSound(kVoiceDashHit);
    }
    if (DashMoves(t)) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 2)) DeclareQolbeySpell(t, 0.0f, 70.0f);
    // The dash's first frame keeps its launch speed.
    if (PartStarted(t, kDashPart)) {
        StartDashing(t);
    } else if (t.part == kDashPart && t.frameTimer == 0) {
        DashSpeed(t);
    }
}

// 606 ------------------------------------------------------------------------------------
constexpr int kSprayRise = 1;
constexpr int kSprayFallLast = 3;
constexpr int kSprayLanding = 4;
constexpr std::int32_t kSprayRiseHold = 40;
constexpr std::int32_t kSprayPuffEvery = 3;
constexpr std::int16_t kSprayReArmAfter = 3;
constexpr std::int8_t kSprayHits = 99;
constexpr int kVoiceSpray = 15;

void EnterRisingSpray(Qolbey& t) {
    t.StopMotion();
    t.hitsLeft = kSprayHits;
    t.hitResult = kHitNone;
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
}

// The rise: puffs every third frame, a hit re-armed four frames after it landed.
void SprayRises(Qolbey& t) {
    if (t.partTicks > kSprayRiseHold) t.NextPart();
    if (t.partTicks % kSprayPuffEvery == 0) {
        const float angle = static_cast<float>(RandomU32() % 60 + 65);
        const float look = static_cast<float>(RandomU32() % 4);
        SpawnAt(t, kObjectPuff, 40.0f, 51.0f, {angle, 15.0f, look});
    }
    if (t.hitResult != kHitNone && ++t.actionCounters[0] > kSprayReArmAfter) {
        t.actionCounters[0] = 0;
        t.hitResult = kHitNone;
    }
}

// Before the step.
void SprayMoves(Qolbey& t) {
    const int part = t.part;
    if (part == kSprayRise) SprayRises(t);
    if (part >= kSprayRise && part <= kSprayFallLast) {
        t.vy -= 0.85f;
        t.vx = std::max(0.0f, t.vx - 0.35f);
    }
    if (part == kSprayFallLast && t.IsLanding()) {
        t.NextPart();
        PutOnFloor(t);
        t.StopMotion();
    }
}

void UpdateRisingSpray(Qolbey& t) {
    if (t.part == 0 || t.part == kSprayLanding) t.FollowFloor();
    ShowQolbeyBackdrop(t);
    SprayMoves(t);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareQolbeySpell(t, 66.0f, 81.0f);
    if (PartStarted(t, kSprayRise)) {
        SpawnAt(t, kObjectAura, 61.0f, 232.0f, {-80.0f, 0.0f, 2.0f});
        Effect(t, kEffectFlare, t.x, t.y, t.facing, kLayerBehind);
        t.PlayCharacterSound(kVoiceSpray);
        t.vx = 15.0f;
        t.vy = 32.5f;
        t.gravity = 0.6f;
    }
}

constexpr Qolbey::Entry kSpellFlightEntries[] = {
    {kSpellSteeredStream, kSpellSteeredStream, EnterSteeredStream, UpdateSteeredStream},
    {kSpellDash, kSpellDash, EnterDash, UpdateDash},
    {kSpellRisingSpray, kSpellRisingSpray, EnterRisingSpray, UpdateRisingSpray},
};

}  // namespace spells_flight_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellFlightActions() {
    return spells_flight_local::kSpellFlightEntries;
}

}  // namespace qolbey
