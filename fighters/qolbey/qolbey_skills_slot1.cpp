// The skills of slot 1: the rising rushes 520 and 521 (the fighter itself hits, many times)
// and 525 and 526 (the aura in front hits), each with an aura and exhaust puffs; the standing
// launch of one rising shot, 530 and 531.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace skills_slot1_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kRushPart = 1;
constexpr int kRushLanding = 4;
constexpr std::int32_t kEffectLaunch = 127;
constexpr std::int8_t kLayerBehind = -1;

// One rush: its card index, length, fall and brake, the rush's velocity and gravity, the
// sound, and whether the aura hits instead of the fighter.
struct Rush {
    std::int16_t action;
    std::int8_t index;
    std::int32_t length;
    // UpdateRush takes `fall` from the upward speed itself during parts 1 to 3, while `gravity` is
    // just stored in the fighter when the rush begins. Changing the arc of the rush means changing
    // `fall`.
    float fall;
    float brake;
    float vx;
    float vy;
    float gravity;
    int sound;
    bool auraHits;
};
constexpr Rush kRushes[] = {
    {520, 1, 20, 0.75f, 0.5f, 12.5f, 17.5f, 0.6f, kVoiceRush, false},
    {521, 1, 20, 0.75f, 0.4f, 15.0f, 25.0f, 0.6f, kVoiceRush, false},
    {525, 5, 20, 0.55f, 0.5f, 7.0f, 17.5f, 0.5f, kVoiceAuraRush, true},
    {526, 5, 30, 0.55f, 0.5f, 25.0f, 20.0f, 0.5f, kVoiceAuraRush, true},
};
constexpr std::int16_t kInvulnerableRush = 520;
constexpr std::int16_t kHalvingRush = 525;

// An action without a row falls back to the first, that of 520. The four actions registered below
// each have a row; a new one needs its own, or it would quietly rush as 520.
const Rush& RushOf(const Qolbey& t) {
    for (const Rush& rush : kRushes) {
        if (rush.action == t.action) return rush;
    }
    return kRushes[0];
}

// The aura's part: 520 and 521 use 1; 525 by its level 3, 4 (L 2-3) or 5 (L 4); 526 3 or 4
// (L 3-4).
float AuraPart(const Qolbey& t, const Rush& rush) {
    // Part 1 of the aura is for show and gets no hits in EnterAura; parts 3 to 5 are the ones that
    // carry them.
    if (!rush.auraHits) return 1.0f;
    const int level = SkillLevel(t, rush.index);
    if (rush.action == kHalvingRush) return level >= 4 ? 5.0f : (level >= 2 ? 4.0f : 3.0f);
    return level >= 3 ? 4.0f : 3.0f;
}

bool Invulnerable(const Qolbey& t, const Rush& rush) {
    return rush.action == kInvulnerableRush && SkillLevel(t, rush.index) >= 1;
}

void EnterRush(Qolbey& t) {
    const Rush& rush = RushOf(t);
    EnterSkillFrame(t, rush.index, SkillMotion::kStop);
    // Either the fighter or the aura does the hitting, so the aura rushes leave the fighter with
    // none.
    t.hitsLeft = rush.auraHits ? 0 : 99;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    if (Invulnerable(t, rush)) t.strikeInvulTimer = 2;
}

// Thrown out between 65 and 124 degrees, on the side away from the rise. The aura rushes use
// slower puffs with the fixed look 3, the others a random one of four looks.
void PuffBelow(Qolbey& t, const Rush& rush) {
    const float angle = 65.0f + static_cast<float>(RandomU32() % 60);
    float speed = 0.0f;
    float look = 3.0f;
    if (rush.auraHits) {
        speed = 5.0f + static_cast<float>(RandomInt(50)) * 0.1f;
    } else {
        speed = 10.0f + static_cast<float>(RandomInt(100)) * 0.1f;
        look = static_cast<float>(RandomU32() % 4);
    }
    SpawnAt(t, kObjectPuff, 40.0f, 51.0f, {angle, speed, look});
}

// Part 0 winds up on the floor, part 1 rushes, parts 2 and 3 carry the fighter over and down, and
// part 4 is the landing. The row found by RushOf supplies the numbers that differ.
void UpdateRush(Qolbey& t) {
    const Rush& rush = RushOf(t);
    if (t.part == 0 || t.part == kRushLanding) t.FollowFloor();
    t.skillSlot = rush.index;
    // Renewed on each frame of part 0 instead of being set once for its length, and put to 0 when
    // 520 starts its rush.
    if (t.part == 0 && Invulnerable(t, rush)) t.strikeInvulTimer = 2;
    if (t.part == kRushPart) {
        if (t.partTicks > rush.length) {
            t.NextPart();
            // 525 loses half its remaining vertical speed when the rush ends, which gives it a
            // lower arc than its launch speed suggests. There is no return, so the fall below
            // still applies in this frame.
            if (rush.action == kHalvingRush) t.vy *= 0.5f;
        }
        if (t.partTicks % 3 == 0) PuffBelow(t, rush);
    }
    if (t.part >= 1 && t.part <= 3) {
        // Twenty frames take 15 off the upward speed of the first two rushes, so 520 ends its rush
        // with 2.5 left and 521 with 10.
        t.vy -= rush.fall;
        t.vx = std::max(0.0f, t.vx - rush.brake);
    }
    // Landing is looked for in part 3 alone, so the floor the rush starts from can't end it.
    if (t.part == 3 && t.IsLanding()) {
        t.NextPart();
        PutOnFloor(t);
        t.StopMotion();
    }
    if (StepSkill(t)) return;
    // The speed, the aura and the cost come together on the first frame of part 1, so a wind-up
    // that is broken off has not been paid for here.
    if (PartStarted(t, kRushPart)) {
        // The first parameter tilts the dash's aura by -85 degrees, so that it points along the
        // climb.
        SpawnAt(t, kObjectAura, 61.0f, 232.0f, {-85.0f, 0.0f, AuraPart(t, rush)});
        Effect(t, kEffectLaunch, t.x, t.y, t.facing, kLayerBehind);
        t.PlayCharacterSound(rush.sound);
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        t.vx = rush.vx;
        t.vy = rush.vy;
        t.gravity = rush.gravity;
        if (rush.action == kInvulnerableRush) t.strikeInvulTimer = 0;
        if (rush.auraHits) t.hitResult = kHitStaggered;
    }
    if (rush.auraHits && PartStarted(t, 3)) t.hitResult = kHitStaggered;
}

// 530, 531 ---------------------------------------------------------------------------
constexpr std::int8_t kLaunchIndex = 9;
constexpr std::int16_t kStrongLaunch = 531;

void EnterLaunch(Qolbey& t) {
    EnterSkillFrame(t, kLaunchIndex, SkillMotion::kStop);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void UpdateLaunch(Qolbey& t) {
    BeginSkillUpdate(t, true, kLaunchIndex);
    if (StepSkill(t)) return;
    // The shot leaves at frame 5 of part 0. The cost and the sound come after this test, so being
    // stopped earlier launches nothing and spends nothing here.
    if (!FrameStarted(t, 0, 5)) return;
    // The two forms differ in where the shot starts, 74 or 18 ahead of the fighter, and in its
    // first two parameters.
    if (t.action == kStrongLaunch) {
        SpawnAt(t, kObjectRisingShot, 74.0f, 164.0f, {-40.0f, 50.0f, 0.0f});
    } else {
        SpawnAt(t, kObjectRisingShot, 18.0f, 164.0f, {-70.0f, 30.0f, 0.0f});
    }
    Effect(t, kEffectLaunch, t.x, t.y, t.facing, kLayerBehind);
    t.PlayCharacterSound(kVoiceLaunch);
    SpendSkillSpirit(t);
    GainSkillCardGauge(t);
    t.hitResult = kHitStaggered;
}

constexpr Qolbey::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterRush, UpdateRush},
    {525, 526, EnterRush, UpdateRush},
    {530, 531, EnterLaunch, UpdateLaunch},
};

}  // namespace skills_slot1_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SkillSlot1Actions() {
    return skills_slot1_local::kSkillsSlot1Entries;
}

}  // namespace qolbey
