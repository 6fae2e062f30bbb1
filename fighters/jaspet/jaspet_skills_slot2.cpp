// The skills of slot 2: the burst 520/521 of thrust waves 815, the charged burst 525/526
// whose charge shortens with the level (its blast 816), and the power-up 530/531 with its
// standing glow 817, which starts the power timer.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr std::int8_t kBurstIndex = 1;
constexpr std::int8_t kChargedBurstIndex = 5;
constexpr std::int8_t kPowerUpIndex = 9;
constexpr int kOwnSoundBurst = 11;
constexpr int kOwnSoundCharge = 12;
constexpr int kOwnSoundChargedBurst = 13;
constexpr int kOwnSoundPowerUp = 14;

// Shared by both burst entries. The power-up has its own entry, which leaves out the hitsLeft
// line.
void EnterStrikeSkill(Jaspet& t, std::int8_t index) {
    EnterSkillFrame(t, index, SkillMotion::kStop);
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}

// 520, 521 ------------------------------------------------------------------------------
void EnterBurst(Jaspet& t) {
    EnterStrikeSkill(t, kBurstIndex);
}

// The test on StepSkill comes before the frame work, so nothing is spawned or paid on an update
// where it returns true.
void UpdateSlot2Burst(Jaspet& t) {
    BeginSkillUpdate(t, true, kBurstIndex);
    if (StepSkill(t, kStand)) return;
    // The speed set on frame 4 is cleared on frame 5 just before the waves are spawned. Without
    // that line the fighter would carry it into the release.
    if (t.action == 521 && AtFrame(t, 4)) t.vx = 30.0f;  // a one-frame lunge
    if (!AtFrame(t, 5)) return;
    if (t.action == 521) t.vx = 0.0f;
    const WorldPoint hand = SpawnPoint(t);
    const int level = SkillLevelOf(t);
    if (level >= 1) {
        // An extra wave from level 1 on, with kind 0 at levels 1 and 2 and kind 5 at 3 and 4.
        // Level 0 therefore fires three waves and the higher levels four.
        SpawnAt(t, kObjectThrustWave, hand, {-85.0f, 0.0f, level >= 3 ? 5.0f : 0.0f});
    }
    for (const float part : {1.0f, 2.0f, 3.0f}) {
        SpawnAt(t, kObjectThrustWave, hand, {-85.0f, 0.0f, part});
    }
    ReleaseFlash(t);
    DebrisRing(t, 8, 45.0f, 11.0f);
    t.PlayCharacterSound(kOwnSoundBurst);
    PaySkill(t);
}

// 525, 526 ------------------------------------------------------------------------------
// How long the charge frame holds, by level 0-4.
constexpr int kChargeHold[2][5] = {{20, 20, 17, 15, 10}, {50, 50, 45, 40, 30}};

void EnterChargedBurst(Jaspet& t) {
    EnterStrikeSkill(t, kChargedBurstIndex);
}

// Three glows of kinds 0 to 2 stay at the hand with zero speed, while ten of kind 3 scatter with
// random headings and speeds. The hand point is read once, so all thirteen start from the same
// place.
void ChargedBlast(Jaspet& t) {
    const WorldPoint hand = SpawnPoint(t);
    for (const float part : {0.0f, 1.0f, 2.0f}) {
        SpawnAt(t, kObjectBlastGlow, hand, {0.0f, 0.0f, part});
    }
    for (int i = 0; i < 10; ++i) {
        const float heading = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(20)) + 10.0f;
        SpawnAt(t, kObjectBlastGlow, hand, {heading, speed, 3.0f});
    }
    DebrisRing(t, 10, 36.0f, 16.0f);
    ReleaseFlash(t);
    t.PlayCharacterSound(kOwnSoundChargedBurst);
    PaySkill(t);
    ShakeCamera(8.0f);
}

void UpdateChargedBurst(Jaspet& t) {
    BeginSkillUpdate(t, true, kChargedBurstIndex);
    if (StepSkill(t, kStand)) return;
    if (AtFrame(t, 1)) t.PlayCharacterSound(kOwnSoundCharge);
    // The row follows the action and the column the level, so 526 at level 4 holds for 30 where
    // level 0 holds for 50. The level is used as an index unchecked and must stay within 0 to 4.
    const int hold = kChargeHold[t.action == 526 ? 1 : 0][SkillLevelOf(t)];
    if (t.frame == 2 && t.frameTimer >= hold) t.NextFrame();
    if (AtFrame(t, 3)) ChargedBlast(t);
}

// 530, 531 ------------------------------------------------------------------------------

void EnterPowerUp(Jaspet& t) {
    EnterSkillFrame(t, kPowerUpIndex, SkillMotion::kStop);
    t.momentumFlag = 0;
}

// The power-up: one counter hit for (L + 4) seconds, half as long again for 531. While the
// power spell's count runs it stays as the spell left it.
void StartPowerUp(Jaspet& t) {
    t.PlayCharacterSound(kOwnSoundPowerUp);
    ReleaseFlash(t);
    PaySkill(t);
    t.hitResult = 1;
    Spawn(t, kObjectPowerGlow, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
    Spawn(t, kObjectPowerGlow, t.x, t.y, kLayerFront, {0.0f, 0.0f, 2.0f});
    // The sound, flash, payment and glows above happen either way; this guard covers just the
    // count and its timer. At level 2 the timer becomes (2 + 4) * 60 = 360 frames for 530 and 6 *
    // 90 = 540 for 531. A repeat during an earlier power-up sets the count back to 1 and restarts
    // the timer, so power-ups don't stack.
    if (t.forcedCounterHits < kSpellCounterHits) {
        t.forcedCounterHits = 1;
        t.powerTimer = (SkillLevelOf(t) + 4) * (t.action == 530 ? 60 : 90);
        t.moduleValue = 0.0f;
    }
}

void UpdatePowerUp(Jaspet& t) {
    BeginSkillUpdate(t, true, kPowerUpIndex);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) StartPowerUp(t);
    // One more front glow of kind 1 whenever the tick count of part 1 is a multiple of 10, on top
    // of the pair from StartPowerUp.
    if (t.part == 1 && t.partTicks % 10 == 0) {
        Spawn(t, kObjectPowerGlow, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
}

// A row gives the first and last action number it serves, then its enter and update functions.
// Both actions of a row share those functions, which is why the code above compares t.action.
constexpr Jaspet::Entry kJaspetSkillsSlot2[] = {
    {520, 521, EnterBurst, UpdateSlot2Burst},
    {525, 526, EnterChargedBurst, UpdateChargedBurst},
    {530, 531, EnterPowerUp, UpdatePowerUp},
};

}  // namespace

namespace jaspet {

// The span points at an array with static storage, so it stays valid after the return.
std::span<const Jaspet::Entry> SkillSlot2Actions() {
    return kJaspetSkillsSlot2;
}

}  // namespace jaspet
