// The skills of slot 3 built so far: the volley 560-563, five shots (nine when the button is
// held through the charge) that swing up and down about the aim, one every fourth frame; the
// laser 565-568; and the fan of seven stars 570-573.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace skills_slot3_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int8_t kVolleyIndex = 3;
constexpr int kVolleyCharge = 1;
constexpr int kVolleyFirst = 2;
constexpr int kVolleyLast = 4;
constexpr int kAirVolleyLanding = 5;
constexpr std::int16_t kWeakGroundVolley = 560;
constexpr std::int32_t kEffectVolleyFlash = 129;
constexpr std::int8_t kLayerBehind = -1;

// A volley's form: the swing of its shots, the muzzle glow and charge glow, the shot's place.
struct Volley {
    bool air;
    float muzzleX;
    float muzzleY;
    float shotX;
    float shotY;
};
constexpr Volley kGroundVolley = {false, -24.0f, 95.0f, 44.0f, 85.0f};
constexpr Volley kAirVolley = {true, -23.0f, 107.0f, 44.0f, 85.0f};

// The first steps of an air form: the floor in its landing part, its card index, the fall
// and a landing before that part; true when it landed (the frame ends).
bool BeginAirSkill(Qolbey& t, int landing, std::int8_t index) {
    if (t.part == landing) t.FollowFloor();
    t.skillSlot = index;
    t.vy -= t.gravity;
    return AirLandsIn(t, landing);
}

float Swing(const Qolbey& t) {
    return SkillButton(t.action) == kSkillButtonC ? 30.0f : 20.0f;
}

void ClearVolley(Qolbey& t) {
    t.actionParam() = 0.0f;
    t.actionCounter() = t.actionTimer() = t.actionFrames() = 0;
    t.holdFlag() = 1;
}
void EnterGroundVolley(Qolbey& t) {
    EnterSkillFrame(t, kVolleyIndex, SkillMotion::kStop);
    ClearVolley(t);
}
void EnterAirVolley(Qolbey& t) {
    EnterSkillFrame(t, kVolleyIndex, SkillMotion::kStop);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    ClearVolley(t);
}

// Every fourth frame of the firing parts a shot while shots are left; the swing's value
// alternates its sign and grows by 30 with every shot frame.
void Fire(Qolbey& t, const Volley& volley) {
    if (t.actionCounter() < 1 || t.part < kVolleyFirst || t.part > kVolleyLast) return;
    if (t.actionCounter() % 4 == 1) {
        t.hitResult = kHitStaggered;
        if ((t.holdFlag() && t.actionTimer() <= 8) || t.actionTimer() <= 4) {
            const float angle = t.aimAngle() + Swing(t) * SinDeg(t.actionParam());
            SpawnAt(t, kObjectVolley, volley.shotX, volley.shotY,
                    {angle, 15.0f, static_cast<float>(RandomInt(4))});
            t.PlayCharacterSound(kVoiceVolley);
            if (!volley.air) {
                Effect(t, kEffectVolleyFlash, t.x, t.y, t.facing, kLayerBehind);
            }
        }
        const float value = t.actionParam();
        t.actionParam() = value >= 0.0f ? -(value + 30.0f) : -(value - 30.0f);
        ++t.actionTimer();
    }
    ++t.actionCounter();
}

// Part 1: let go from frame T (4 for the weak ground form at level 0, else 2) to 10, the
// plain volley; held to 10, the glow; the charge ends at 25. True when it moved on.
bool ChargeStep(Qolbey& t, const Volley& volley) {
    if (t.part != kVolleyCharge) return false;
    const int level = SkillLevel(t, kVolleyIndex);
    const std::int32_t from = !volley.air && t.action == kWeakGroundVolley && level == 0 ? 4 : 2;
    if (t.partTicks >= from && t.partTicks <= 10 && !t.holdFlag()) {
        t.NextPart();
        return true;
    }
    if (t.partTicks == 10) ChargeGlow(t, -23.0f, volley.air ? 107.0f : 95.0f);
    if (t.partTicks >= 25) {
        t.NextPart();
        return true;
    }
    return false;
}

// Part 3 holds after the volley for 10 frames, 7 from level 1, 4 at level 4 (10 more held).
void PauseStep(Qolbey& t) {
    if (t.part != 3) return;
    const int level = SkillLevel(t, kVolleyIndex);
    const std::int32_t pause = level == 4 ? 4 : (level >= 1 ? 7 : 10);
    if ((t.partTicks > pause && !t.holdFlag()) || t.partTicks > pause + 10) t.NextPart();
}

void ReadHold(Qolbey& t) {
    if (t.part == 0 || (t.part == kVolleyCharge && t.partTicks <= 9)) {
        ReleaseClearsHold(t, SkillButton(t.action));
    }
}

void StartFiring(Qolbey& t) {
    t.actionCounter() = 1;
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.AimAtOpponent(10.0f, -10.0f);
}

void UpdateGroundVolley(Qolbey& t) {
    BeginSkillUpdate(t, true, kVolleyIndex);
    ReadHold(t);
    Fire(t, kGroundVolley);
    if (StepSkill(t)) return;
    if (ChargeStep(t, kGroundVolley)) return;
    if (PartStarted(t, kVolleyCharge)) {
        SpawnAt(t, kObjectVolley, kGroundVolley.muzzleX, kGroundVolley.muzzleY, {0.0f, 0.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 2)) StartFiring(t);
    PauseStep(t);
}

void UpdateAirVolley(Qolbey& t) {
    if (BeginAirSkill(t, kAirVolleyLanding, kVolleyIndex)) return;
    ReadHold(t);
    Fire(t, kAirVolley);
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, kAirVolleyLanding)) return;
    if (ChargeStep(t, kAirVolley)) return;
    if (PartStarted(t, kVolleyCharge)) {
        SpawnAt(t, kObjectVolley, kAirVolley.muzzleX, kAirVolley.muzzleY, {0.0f, 0.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 2)) StartFiring(t);
    PauseStep(t);
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

// 565-568: the laser, charged while the button is held (from part 1's eighth frame it may be
// let go), thicker at level 4 and growing faster by level.
constexpr std::int8_t kLaserIndex = 7;
constexpr int kLaserLanding = 5;

void EnterGroundLaser(Qolbey& t) {
    EnterSkillFrame(t, kLaserIndex, SkillMotion::kStop);
    ClearVolley(t);
}
void EnterAirLaser(Qolbey& t) {
    EnterAirVolley(t);
    t.skillSlot = kLaserIndex;
}

void FireLaser(Qolbey& t, float up, float growthPerLevel) {
    const int level = SkillLevel(t, kLaserIndex);
    GainSkillCardGauge(t);
    t.hitResult = kHitStaggered;
    t.PlayCharacterSound(kVoiceLaser);
    t.PlayCharacterSound(kVoiceBeam);
    SpendSkillSpirit(t);
    const float thickness = level == 4 ? 1.75f : 1.5f;
    const float growth = 25.0f + growthPerLevel * static_cast<float>(level);
    SpawnAt(t, kObjectLaser, 44.0f, up, {thickness, growth, 10.0f});
}

void LaserTiming(Qolbey& t) {
    if (t.part == 1 && t.partTicks >= 8 && (!t.holdFlag() || t.partTicks > 25)) t.NextPart();
    if (t.part == 3 && t.partTicks > 40) t.NextPart();
}

void ReadLaserHold(Qolbey& t) {
    if (t.part <= 1) ReleaseClearsHold(t, SkillButton(t.action));
}

void UpdateGroundLaser(Qolbey& t) {
    BeginSkillUpdate(t, true, kLaserIndex);
    ReadLaserHold(t);
    if (FrameStarted(t, 2, 2)) FireLaser(t, 85.0f, 10.0f);
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) SpawnAt(t, kObjectLaser, -24.0f, 95.0f, {0.0f, 0.0f, 4.0f});
    LaserTiming(t);
}

void UpdateAirLaser(Qolbey& t) {
    if (BeginAirSkill(t, kLaserLanding, kLaserIndex)) return;
    ReadLaserHold(t);
    if (FrameStarted(t, 2, 2)) FireLaser(t, 104.0f, 5.0f);
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) SpawnAt(t, kObjectLaser, -48.0f, 104.0f, {0.0f, 0.0f, 4.0f});
    if (FallAfterAirSkill(t, kLaserLanding)) return;
    LaserTiming(t);
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

// 570-573: the fan of seven stars at s2 f2; the strong forms fly faster and wider.
constexpr std::int8_t kStarIndex = 11;
constexpr int kStarsLanding = 5;

void ClearStars(Qolbey& t) {
    t.actionCounter() = t.actionTimer() = t.actionFrames() = 0;
    t.holdFlag() = 1;
}
void EnterGroundStars(Qolbey& t) {
    EnterSkillFrame(t, kStarIndex, SkillMotion::kStop);
    ClearStars(t);
}
void EnterAirStars(Qolbey& t) {
    EnterSkillFrame(t, kStarIndex, SkillMotion::kStop);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    ClearStars(t);
}

void ThrowStars(Qolbey& t, float ahead, float up) {
    const bool strong = SkillButton(t.action) == kSkillButtonC;
    const float speed = strong ? 45.0f : 30.0f;
    const float spread = strong ? 20.0f : 10.0f;
    const float side = SkillLevel(t, kStarIndex) == 4 ? 6.0f : 0.0f;
    GainSkillCardGauge(t);
    t.hitResult = kHitStaggered;
    t.PlayCharacterSound(kVoiceStars);
    SpendSkillSpirit(t);
    SpawnAt(t, kObjectStar, ahead, up, {speed, 0.0f, 4.0f});
    for (float sign : {1.0f, -1.0f}) {
        for (int i = 0; i < 3; ++i) {
            SpawnAt(t, kObjectStar, ahead, up,
                    {speed, sign * (spread + 5.0f * static_cast<float>(i)), side});
        }
    }
}

void StarsTiming(Qolbey& t) {
    if (t.part == 1 && t.partTicks > 2) t.NextPart();
    const std::int32_t hold = SkillButton(t.action) == kSkillButtonC ? 20 : 10;
    if (t.part == 3 && t.partTicks > hold) t.NextPart();
}

void UpdateGroundStars(Qolbey& t) {
    BeginSkillUpdate(t, true, kStarIndex);
    if (FrameStarted(t, 2, 2)) ThrowStars(t, 44.0f, 85.0f);
    if (StepSkill(t)) return;
    StarsTiming(t);
}

void UpdateAirStars(Qolbey& t) {
    if (BeginAirSkill(t, kStarsLanding, kStarIndex)) return;
    if (FrameStarted(t, 2, 2)) ThrowStars(t, 48.0f, 104.0f);
    if (StepSkill(t)) return;
    if (FallAfterAirSkill(t, kStarsLanding)) return;
    StarsTiming(t);
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

constexpr Qolbey::Entry kSkillsSlot3Entries[] = {
    {560, 561, EnterGroundVolley, UpdateGroundVolley}, {562, 563, EnterAirVolley, UpdateAirVolley},
    {565, 566, EnterGroundLaser, UpdateGroundLaser},   {567, 568, EnterAirLaser, UpdateAirLaser},
    {570, 571, EnterGroundStars, UpdateGroundStars},   {572, 573, EnterAirStars, UpdateAirStars},
};

}  // namespace skills_slot3_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SkillSlot3Actions() {
    return skills_slot3_local::kSkillsSlot3Entries;
}

}  // namespace qolbey
