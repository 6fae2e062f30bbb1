// Slot 0 (the 236 motion), variant 0: the charge punch (500 B, 501 C upward). Part 1 charges
// while the button is held (at least 14 or 20 frames, at most 120); charged 30 frames the
// shot 810 is the big one. The B punch's part grows with the skill's level; the C punch has
// armour by level (the fighter's frame duties).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr std::int8_t kChargePunchIndex = kChargePunchSkill;
constexpr std::int16_t kChargePunchB = 500;
constexpr int kPunchSound = 10;
constexpr std::int32_t kEffectPunchDust = 128;
constexpr std::int16_t kChargedAt = 30;
constexpr std::int16_t kLongestCharge = 120;

// What differs between the B and C punches.
struct Punch {
    std::int16_t shortestCharge;
    HandPoint mark;  // the charged mark
    int punchFrame;  // of parts 2-4
    HandPoint shot;  // where the shot 810 starts
    float heading;
    float shotPart;
};
constexpr Punch kPunchB = {14, {-5.0f, 90.0f}, 2, {140.0f, 70.0f}, 0.0f, 0.0f};
constexpr Punch kPunchC = {20, {13.0f, 142.0f}, 4, {80.0f, 166.0f}, -60.0f, 4.0f};

const Punch& PunchOf(const Luddra& t) {
    return t.action == kChargePunchB ? kPunchB : kPunchC;
}

void EnterChargePunch(Luddra& t) {
    t.holdFlag() = 1;
    EnterSkillFrame(t, kChargePunchIndex, SkillMotion::kStop);
    t.staggerFactor = 0.0f;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.damageTaken = 0;
    t.hitsLeft = 1;
}

// The charge's end: the B punch's part by the skill's level. True when it ended.
bool ChargeEnds(Luddra& t, const Punch& punch) {
    const std::int16_t charged = t.actionCounter();
    if (charged < punch.shortestCharge || (t.holdFlag() && charged < kLongestCharge)) {
        return false;
    }
    const int level = SkillLevel(t, kChargePunchIndex);
    if (t.action != kChargePunchB || level < 2) {
        t.NextPart();
    } else {
        t.GotoPart(level == 4 ? 4 : 3);
    }
    return true;
}

void Charge(Luddra& t, const Punch& punch) {
    if (ChargeEnds(t, punch)) return;
    if (t.actionCounter() == kChargedAt) {
        Effect(t, kEffectCharge, t.x + punch.mark.dx * t.facing, t.y + punch.mark.dy);
        t.actionTimer() = 1;
    }
    ++t.actionCounter();
}

void Strike(Luddra& t, const Punch& punch) {
    const bool charged = t.actionTimer() == 1;
    const float life = charged ? 120.0f : 5.0f * SkillLevel(t, kChargePunchIndex) + 15.0f;
    SpawnFrom(t, kObjectBurningShot, punch.shot.dx, punch.shot.dy, kLayerFront,
              {punch.heading, charged ? 25.0f : 8.0f, punch.shotPart, life});
    Effect(t, kEffectPunchDust, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBack);
    PaySkill(t);
    t.PlayCharacterSound(kPunchSound);
    ShakeCamera(charged ? 12.0f : 8.0f);
}

void UpdateChargePunch(Luddra& t) {
    const Punch& punch = PunchOf(t);
    t.FollowFloor();
    t.skillSlot = kChargePunchIndex;
    ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    // Parts 3 and 4 are only jumped to: reached by the animation, the punch has played out.
    if (PartStarted(t, 3) || PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 1) {
        Charge(t, punch);
        return;
    }
    if (t.part >= 2 && FrameStarted(t, t.part, punch.punchFrame)) Strike(t, punch);
}

constexpr Luddra::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterChargePunch, UpdateChargePunch},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace luddra
