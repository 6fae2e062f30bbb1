// Morvath's skills of slot 2. Variant 0 (540, 541): a rising whirlwind that sheds fragments
// 820 and, near the floor, rings of puffs, and pushes the opponent away (the push outlives
// the skill and decays in the fighter's frame duties). Variant 1 (545-548): an orb 821
// charged in front of the fighter while the button is held, blasting ahead once it is let
// go; the other buttons call it off. Variant 2 (550, 551): a rising strike with a beam 822
// at the hand and volleys of beam pairs, more of them by level.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot2_local {

using namespace morvath;

constexpr std::int8_t kWhirlIndex = 2;
constexpr std::int16_t kWhirlLandingPart = 4;
constexpr int kSoundWhirl = 6;

// The rise and push of each form, and the height below which it rings the floor.
struct Whirl {
    float rise;
    float push;
    float ringHeight;
};
constexpr Whirl kWhirls[] = {{7.0f, 14.5f, 200.0f}, {12.5f, 18.5f, 500.0f}};

const Whirl& WhirlOf(const Morvath& t) {
    return kWhirls[t.action == 541 ? 1 : 0];
}

void EnterWhirl(Morvath& t) {
    t.skillSlot = kWhirlIndex;
    t.hitResult = 0;
    t.StopMotion();
    for (int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
    t.holdFlag() = 0;
}

// Part 1's shedding; true when the rise ends (the next part starts, the frame stops).
bool Shed(Morvath& t) {
    if (t.partTicks % 5 == 0) {
        fighter_kit::Spawn(t, kObjectPuff, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
    if (t.partTicks % 10 == 0 && t.y - t.GetFloorHeight() < WhirlOf(t).ringHeight) FloorRing(t);
    if (t.partTicks >= 34) {
        t.NextPart();
        return true;
    }
    return false;
}

void UpdateWhirl(Morvath& t) {
    if ((t.part == 0 || t.part == kWhirlLandingPart) && t.FollowFloor()) return;
    if (t.part < kWhirlLandingPart && FallOrLandIn(t, kWhirlLandingPart)) return;
    t.skillSlot = kWhirlIndex;
    if (t.part == 1 && Shed(t)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundWhirl);
        Release(t);
        t.vy = WhirlOf(t).rise;
        t.gravity = 0.4f;
        t.pushAwaySpeed = WhirlOf(t).push;
    }
}

// Variant 1: the charge ----------------------------------------------------------------------
constexpr std::int8_t kChargeIndex = 7;
constexpr int kSoundCharge = 14;
constexpr std::int16_t kHoldPart = 1;
constexpr std::int16_t kCalledOffPart = 3;
constexpr std::int16_t kChargeLandingPart = 4;
constexpr std::int32_t kLongestCharge = 120;

bool IsBForm(const Morvath& t) {
    return t.action == 545 || t.action == 547;
}

void EnterGroundCharge(Morvath& t) {
    t.skillSlot = kChargeIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// The air forms hang with a tenth of their motion over a circle on the floor.
void EnterAirCharge(Morvath& t) {
    t.gravity = 0.025f;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
    t.skillSlot = kChargeIndex;
    t.hitResult = 0;
    t.holdFlag() = 1;
    fighter_kit::Spawn(t, kObjectCharge, t.x, t.y, kLayerBack, {0.0f, 0.0f, 10.0f});
}

// Part 1 holds the charge: the other attack buttons call it off (part 3), letting go or 120
// frames release it (part 2). True when the part changed (the frame ends).
bool HoldCharge(Morvath& t) {
    if (t.part != kHoldPart) return false;
    const int other = IsBForm(t) ? kMorvathButtonC : kMorvathButtonB;
    if (t.holdFlag() == 1 && (t.heldCounts[kMorvathButtonA] != 0 || t.heldCounts[other] != 0)) {
        t.GotoPart(kCalledOffPart);
        return true;
    }
    if (t.partTicks >= kLongestCharge || t.holdFlag() == 0) {
        t.NextPart();
        return true;
    }
    return false;
}

void StartCharge(Morvath& t) {
    Shoot(t, kObjectCharge, 100.0f, 110.0f, 0.0f, 0.0f, 0.0f);
    Release(t);
    t.PlayCharacterSound(kSoundCharge);
    t.hitResult = 1;
}

// From level 2 every frame of the called-off part plays for 3 frames at most (2 at level 4);
// true when the skill ended in `end`.
bool ShortenFollowThrough(Morvath& t, std::int16_t end) {
    if (t.part != kCalledOffPart) return false;
    const int level = LevelOf(t, kChargeIndex);
    if (!((level == 4 && t.frameTimer >= 2) || (level >= 2 && t.frameTimer >= 3))) return false;
    if (t.frame == 4) {
        t.SetAction(end);
        return true;
    }
    t.NextFrame();
    return false;
}

void UpdateGroundCharge(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kChargeIndex;
    fighter_kit::ReleaseClearsHold(t, IsBForm(t) ? kMorvathButtonB : kMorvathButtonC);
    if (HoldCharge(t)) return;
    if (EndsOrEntersPart(t, kCalledOffPart, kStand)) return;
    if (FrameStarted(t, 0, 4)) StartCharge(t);
    ShortenFollowThrough(t, kStand);
}

void UpdateAirCharge(Morvath& t) {
    if (FallOrLandIn(t, kChargeLandingPart)) return;
    t.skillSlot = kChargeIndex;
    fighter_kit::ReleaseClearsHold(t, IsBForm(t) ? kMorvathButtonB : kMorvathButtonC);
    if (HoldCharge(t)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kChargeLandingPart) || PartStarted(t, kCalledOffPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) StartCharge(t);
    if (FrameStarted(t, 2, 9) || FrameStarted(t, kCalledOffPart, 1)) t.gravity = 0.5f;
    ShortenFollowThrough(t, kFall);
}

// Variant 2: the rising strike -----------------------------------------------------------------
constexpr std::int8_t kStrikeIndex = 12;
constexpr int kSoundRise = 21;
constexpr int kSoundVolley = 22;
constexpr std::int16_t kStrikeLandingPart = 4;

// The volleys of part 1: at ticks 25, 28 (level 3 and up) and 31 (level 4), two beams each.
struct Volley {
    std::int32_t tick;
    int fromLevel;
    float angles550[2];
    float angles551[2];
    float parts[2];
};
constexpr Volley kVolleys[] = {
    {25, 0, {90.0f, 90.0f}, {0.0f, 0.0f}, {3.0f, 2.0f}},
    {28, 3, {110.0f, 70.0f}, {10.0f, -10.0f}, {4.0f, 4.0f}},
    {31, 4, {135.0f, 45.0f}, {25.0f, -25.0f}, {4.0f, 4.0f}},
};

void EnterRisingStrike(Morvath& t) {
    t.skillSlot = kStrikeIndex;
    if (LevelOf(t, kStrikeIndex) >= 2) t.strikeInvulTimer = 3;
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.holdFlag() = 1;
}

// The beams leave the hand of the frame shown.
void Beam(Morvath& t, float angle, float part, float twin) {
    fighter_kit::SpawnAt(t, kObjectBeam, FramePointPosition(t, kEffectPoint),
                         {angle, 0.0f, part, twin});
}

void FireVolleys(Morvath& t) {
    const bool b = t.action == 550;
    for (const Volley& volley : kVolleys) {
        if (t.partTicks != volley.tick || LevelOf(t, kStrikeIndex) < volley.fromLevel) continue;
        ShakeCamera(2.0f);
        t.PlayCharacterSound(kSoundVolley);
        t.actionCounters[0] = 1;
        for (int i = 0; i < 2; ++i) {
            Beam(t, b ? volley.angles550[i] : volley.angles551[i], volley.parts[i], 1.0f);
        }
        if (b && volley.tick == 25) FloorRing(t);
    }
}

// Parts 1-3 fly (the rise not below 1, the drift not below 1) until the landing (part 4).
bool FlyOrLand(Morvath& t) {
    if (t.part < 1 || t.part > 3) return false;
    t.vy -= t.gravity;
    if (t.part == 1) t.vy = std::max(t.vy, 1.0f);
    t.vx = std::max(t.vx - 0.5f, 1.0f);
    if (!t.IsLanding()) return false;
    t.StopMotion();
    t.GotoPart(kStrikeLandingPart);
    fighter_kit::PutOnFloor(t);
    return true;
}

void UpdateRisingStrike(Morvath& t) {
    if ((t.part == 0 || t.part == kStrikeLandingPart) && t.FollowFloor()) return;
    if (FlyOrLand(t)) return;
    t.skillSlot = kStrikeIndex;
    if (t.part == 0 && LevelOf(t, kStrikeIndex) >= 2) t.strikeInvulTimer = 3;
    if (t.part == 1) {
        FireVolleys(t);
        if (t.partTicks >= 35) {
            t.NextPart();
            return;
        }
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundRise);
        Release(t);
        t.hitResult = 1;
        t.vx = 12.5f;
        t.vy = t.action == 550 ? 10.5f : 12.5f;
        t.gravity = 0.5f;
        Beam(t, 0.0f, 0.0f, 0.0f);
    }
}

constexpr Morvath::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterWhirl, UpdateWhirl},
    {545, 546, EnterGroundCharge, UpdateGroundCharge},
    {547, 548, EnterAirCharge, UpdateAirCharge},
    {550, 551, EnterRisingStrike, UpdateRisingStrike},
};

}  // namespace morvath_skills_slot2_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot2Actions() {
    return morvath_skills_slot2_local::kSkillsSlot2Entries;
}

}  // namespace morvath
