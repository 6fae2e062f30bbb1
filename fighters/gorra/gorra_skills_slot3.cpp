// Skill slot 3: the homing seekers 560-563 (objects 825, skill index 3), the aura 565 / 567
// (object 826, index 7) and the orbs 570, 571 and 573 (objects 827, index 11).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

// Runs the skill actions 560-573, each an enter function and a per-tick update paired in the table
// at the end. An update sets the skill slot, deals with floor or landing where its form has that,
// steps the animation, and on a set frame spawns objects and pays for the skill; an early return
// skips the rest of the tick. The seekers instead arm a counter on their start frame and spawn
// from it over the following ticks. Ground and air forms share the spawning code.
constexpr std::int8_t kSeekerIndex = 3;
constexpr std::int8_t kAuraIndex = 7;
constexpr std::int8_t kOrbIndex = 11;
constexpr int kOwnSoundSeekers = 17;
constexpr int kOwnSoundAura = 13;
constexpr int kOwnSoundOrbs = 7;
constexpr int kOwnSoundRain = 25;
constexpr float kStageLeftOut = -100.0f;
constexpr float kStageRightOut = 1380.0f;
constexpr int kRingOrbs = 10;

// Counts ticks since the seekers were armed, not seekers made; returned by reference so that
// SpawnSeekers can advance it in place.
std::int16_t& SpawnCount(Gorra& t) {
    return t.actionCounters[1];
}

// The last seeker's number: 5 (six seekers) at levels 0-1, 7, 9 and 11 at levels 2-4.
int LastSeeker(const Gorra& t) {
    const int level = SkillLevel(t, kSeekerIndex);
    // Numbers start at 0, so level 2 gives 2 * 2 + 3 = 7, which is eight seekers.
    return level <= 1 ? 5 : 2 * level + 3;
}

// One seeker every 4 ticks from behind the fighter's edge of the stage, aimed around the
// fighter (560, 562) or around the opponent (561, 563).
template <bool kAtOpponent>
void SpawnSeekers(Gorra& t) {
    if (t.actionCounter() != 1) return;
    // At level 1 this fires at counts 0, 4, 8, 12, 16 and 20; at 24 the quotient 6 exceeds 5 and
    // spawning ends, though the count keeps rising.
    if (SpawnCount(t) % 4 == 0 && SpawnCount(t) / 4 <= LastSeeker(t)) {
        float tx = 0.0f;
        float ty = 0.0f;
        // Without a target, 561 and 563 fall back to aiming around the fighter. Only the
        // opponent's offset is mirrored by facing.
        if (kAtOpponent && t.target) {
            tx = t.target->x + t.facing * static_cast<float>(RollSigned(400) - 400);
            ty = t.target->y + 350.0f;
        } else {
            tx = t.x + static_cast<float>(RollSigned(400) - 200);
            ty = t.y + 350.0f;
        }
        const float y = t.y + 300.0f + Roll(300);
        Spawn(t, kObjectSeeker, t.facing > 0 ? kStageLeftOut : kStageRightOut, y, kLayerFront,
              {tx, ty, 0.0f});
    }
    // Advances on ticks without a spawn too, which is what spaces the seekers.
    ++SpawnCount(t);
}

// Arms SpawnSeekers. The updates call that one first, so the first seeker comes on a later tick
// than the sound and the payment.
void StartSeekers(Gorra& t) {
    if (!FrameStarted(t, 0, 1)) return;
    t.PlayCharacterSound(kOwnSoundSeekers);
    t.actionCounter() = 1;
    PaySkill(t);
}

template <std::int8_t kIndex>
void EnterStillSlot3(Gorra& t) {
    EnterSkill(t, kIndex);
    t.StopMotion();
}

template <bool kAtOpponent>
void UpdateSeekers(Gorra& t) {
    t.skillSlot = kSeekerIndex;
    if (t.FollowFloor()) return;
    SpawnSeekers<kAtOpponent>(t);
    if (StepSkill(t, kStand)) return;
    StartSeekers(t);
}

// Keeps a share of the incoming speed: with 10, a vx of 20 becomes 2. Zero gravity then holds vy
// steady until the update sets a new value.
template <std::int8_t kIndex, int kKeptHundredths>
void EnterAirSlot3(Gorra& t) {
    EnterSkill(t, kIndex);
    t.gravity = 0.0f;
    t.vx *= static_cast<float>(kKeptHundredths) * 0.01f;
    t.vy *= static_cast<float>(kKeptHundredths) * 0.01f;
}

// The air forms hang until their gravity comes; landing goes on into part 1.
bool AirSkillLanded(Gorra& t) {
    // Part 1 is the landed part, so only the floor matters there.
    if (t.part == 1) return t.FollowFloor();
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    PutOnFloor(t);
    t.StopMotion();
    t.NextPart();
    return true;
}

template <bool kAtOpponent>
void UpdateAirSeekers(Gorra& t) {
    t.skillSlot = kSeekerIndex;
    if (AirSkillLanded(t)) return;
    SpawnSeekers<kAtOpponent>(t);
    if (StepSkill(t, kStand)) return;
    // Reached when the animation itself runs from part 0 into part 1 in the air; a landing has
    // already returned above on its own tick.
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    StartSeekers(t);
    if (AtFrame(t, 14)) t.gravity = 0.5f;
}

// The aura 826 about the fighter's middle; its ground form (0) or air form (1) by where the
// fighter stands.
void RaiseAura(Gorra& t) {
    if (!FrameStarted(t, 0, 8)) return;
    // Strict comparison: standing exactly at floor height counts as grounded.
    const float airborne = t.GetFloorHeight() < t.y ? 1.0f : 0.0f;
    SpawnAt(t, kObjectAura, 0.0f, 100.0f, {airborne, 0.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundAura);
    PaySkillQuietly(t);
}

void UpdateAura(Gorra& t) {
    t.skillSlot = kAuraIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    RaiseAura(t);
}

// Neither applies gravity nor tests for landing, so the fighter hangs until the animation ends and
// the fall takes over.
void UpdateAirAura(Gorra& t) {
    t.skillSlot = kAuraIndex;
    if (t.StepAnimation()) {
        t.SetAction(kFall);
        t.gravity = 0.6f;
        return;
    }
    RaiseAura(t);
}

// 570: one orb that grows in place and level + 3 rising ones about the fighter.
void SprayOrbs(Gorra& t) {
    SpawnAt(t, kObjectOrb, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    // Level 2 makes five rising orbs besides the growing one.
    const int count = SkillLevel(t, kOrbIndex) + 3;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(-85 - RollSigned(10));
        const float speed = 35.0f + Roll(10);
        const float y = t.y - Roll(20);
        const float x = t.x + static_cast<float>(100 - RollSigned(200));
        Spawn(t, kObjectOrb, x, y, kLayerFront, {angle, speed, 1.0f});
    }
    // Set without any contact, as the leap's entry does to be cancellable.
    t.hitResult = 1;
    t.PlayCharacterSound(kOwnSoundOrbs);
    PaySkillQuietly(t, 60);
}

// 571 and 573: the rain over the opponent from the floor line, and a ring of ten orbs.
void RainOrbs(Gorra& t) {
    // With no target the rain comes down over the fighter; its height is 0 either way, not the
    // fighter's own y.
    const float over = t.target ? t.target->x : t.x;
    Spawn(t, kObjectOrb, over, 0.0f, kLayerFront, {0.0f, 0.0f, 5.0f});
    for (int j = 0; j < kRingOrbs; ++j) {
        // Evenly spaced before the draw: orb 3 starts from 108 degrees. Angle and speed are drawn
        // afresh for each orb.
        const float angle = 36.0f * static_cast<float>(j) + Roll(10);
        const float speed = 35.0f + Roll(10);
        Spawn(t, kObjectOrb, t.x, t.y, kLayerFront, {angle, speed, 2.0f});
    }
    t.hitResult = 1;
    // Only the sound depends on orbCount; the orbs and the payment do not.
    if (t.orbCount != 0) t.PlayCharacterSound(kOwnSoundRain);
    PaySkillQuietly(t);
}

void UpdateOrbSpray(Gorra& t) {
    t.skillSlot = kOrbIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) SprayOrbs(t);
}

void UpdateOrbRain(Gorra& t) {
    t.skillSlot = kOrbIndex;
    if (t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) RainOrbs(t);
}

void UpdateAirOrbRain(Gorra& t) {
    t.skillSlot = kOrbIndex;
    if (AirSkillLanded(t)) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 4)) RainOrbs(t);
    // Comes after the orbs of frame 4, so they are released while the fighter still hangs.
    if (AtFrame(t, 10)) t.gravity = 0.5f;
}

// The first two numbers are the first and last action a row serves. 567 is an air form but enters
// through the still version, losing all its speed.
constexpr Gorra::Entry kSkillsSlot3Entries[] = {
    {560, 560, EnterStillSlot3<kSeekerIndex>, UpdateSeekers<false>},
    {561, 561, EnterStillSlot3<kSeekerIndex>, UpdateSeekers<true>},
    {562, 562, EnterAirSlot3<kSeekerIndex, 10>, UpdateAirSeekers<false>},
    {563, 563, EnterAirSlot3<kSeekerIndex, 10>, UpdateAirSeekers<true>},
    {565, 565, EnterStillSlot3<kAuraIndex>, UpdateAura},
    {567, 567, EnterStillSlot3<kAuraIndex>, UpdateAirAura},
    {570, 570, EnterStillSlot3<kOrbIndex>, UpdateOrbSpray},
    {571, 571, EnterStillSlot3<kOrbIndex>, UpdateOrbRain},
    {573, 573, EnterAirSlot3<kOrbIndex, 15>, UpdateAirOrbRain},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace gorra
