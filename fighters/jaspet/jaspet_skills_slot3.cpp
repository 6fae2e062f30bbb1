// The skills of slot 3: the impact strike 540/541 (its rings 820) and the wave strike
// 545/546 (its ground waves 821), both held for a stronger second strike, and the rising
// rush 550/551 under a rainbow surge 822.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr std::int8_t kImpactIndex = 2;
constexpr std::int8_t kWaveIndex = 6;
constexpr std::int8_t kRushIndex = 10;
constexpr int kOwnSoundImpactStrike = 15;
constexpr int kOwnSoundWaveStrike = 16;
constexpr int kOwnSoundRush = 20;
constexpr float kStrikeAhead = 72.0f;

// 540, 541, 545, 546 --------------------------------------------------------------------
bool IsImpact(const Jaspet& t) {
    return t.action == 540 || t.action == 541;
}

// The flag starts at 1, meaning the button counts as held until ReleaseClearsHold clears it. If it
// started at 0, the held branch on frame 3 could not be taken.
void EnterHeldStrike(Jaspet& t) {
    EnterSkillFrame(t, IsImpact(t) ? kImpactIndex : kWaveIndex, SkillMotion::kStop);
    t.holdFlag() = 1;
}

// The kind of ring or wave by level.
float StrikeKind(const Jaspet& t) {
    // The impact kinds are even, 0 at level 0, 2 at levels 1 to 3 and 4 at level 4, because a held
    // strike adds 1: level 2 gives ring 2 normally and ring 3 when held. Waves keep their kind
    // when held and gain a second wave instead.
    const int level = SkillLevelOf(t);
    if (IsImpact(t)) return level == 0 ? 0.0f : level == 4 ? 4.0f : 2.0f;
    return level <= 2 ? 0.0f : level == 3 ? 2.0f : 3.0f;
}

// Called with false for the quick strike and with true for the held one; gauge, spirit and
// hitResult are handled the same way for both.
void Strike(Jaspet& t, bool held) {
    t.PlayCharacterSound(IsImpact(t) ? kOwnSoundImpactStrike : kOwnSoundWaveStrike);
    ShakeCamera(held ? 7.0f : 5.0f);
    const float x = t.x + kStrikeAhead * t.facing;
    Effect(t, kEffectImpact, x, t.y, t.facing, kLayerBack);
    GainSkillCardGauge(t);
    SpendSkillSpirit(t);
    t.hitResult = 1;
    const float kind = StrikeKind(t);
    if (IsImpact(t)) {
        Spawn(t, kObjectImpactRing, x, t.y, kLayerBack, {0.0f, 0.0f, held ? kind + 1.0f : kind});
        return;
    }
    Spawn(t, kObjectGroundWave, x, t.y, kLayerFront, {0.0f, 10.0f, kind});
    if (held) {
        const float params[3] = {0.0f, 10.0f, kind};
        // The second wave starts at the same point but with the facing reversed. CreateObject is
        // called directly because it takes a facing, which the Spawn call above does not. The cast
        // is needed since negating an int8 yields an int.
        t.CreateObject(kObjectGroundWave, x, t.y, static_cast<std::int8_t>(-t.facing), kLayerFront,
                       params, 3);
    }
}

void UpdateHeldStrike(Jaspet& t) {
    BeginSkillUpdate(t, true, IsImpact(t) ? kImpactIndex : kWaveIndex);
    // Done before the step, so the frame 3 test below sees this update's button state.
    ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    // The start of part 1 sends the fighter back to the stand, so the quick strike ends after part
    // 0 and the held strike in the else branch belongs to a later part.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        // Frame 3 is the decision point. With the flag still set the action flashes and leaves at
        // once; with it cleared, part 0 runs on to the normal strike on frame 4.
        if (AtFrame(t, 3) && t.holdFlag()) {
            HeldFlash(t, -9.0f, 73.0f);
            return;
        }
        if (AtFrame(t, 4)) Strike(t, false);
    } else if (AtFrame(t, 2)) {
        Strike(t, true);
    }
}

// 550, 551 ------------------------------------------------------------------------------
constexpr std::int16_t kRush = 2;
constexpr std::int16_t kRushRecovery = 4;
constexpr std::int16_t kRushLanding = 6;
constexpr float kRushAngle = -25.0f;

void EnterRush(Jaspet& t) {
    EnterSkillFrame(t, kRushIndex, SkillMotion::kStop);
    // The current rush speed, braked in part 2. It matches the literal 25 set at the start of part
    // 1; if the two differed, the speed would jump between the parts.
    t.actionValues[0] = 25.0f;
    t.hitsLeft = 1;
}

void UpdateRush(Jaspet& t) {
    t.skillSlot = kRushIndex;
    // The fighter follows the floor in the first and the landing part. In the other parts gravity
    // acts and touching down switches to the landing, ending this update.
    if (t.part == 0 || t.part == kRushLanding) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (LandIn(t, kRushLanding)) return;
    }
    if (t.part == kRush) {
        // For 550 the speed falls from 25 by 1.25 a frame and reaches the floor of 3 on the 18th
        // step. For 551 twenty steps of 0.75 still leave 10, so it travels further.
        const float brake = t.action == 550 ? 1.25f : 0.75f;
        t.actionValues[0] = std::max(3.0f, t.actionValues[0] - brake);
        // This overwrites both velocity components, so the gravity subtracted above has no lasting
        // effect while the rush part runs.
        t.SetVelocityPolar(kRushAngle, t.actionValues[0]);
        if (t.partTicks >= 20) {
            // Set on leaving the rush, so the parts after it fall at this rate.
            t.gravity = 0.5f;
            t.NextPart();
            return;
        }
    }
    if (StepSkill(t, kStand)) return;
    const int level = SkillLevelOf(t);
    // Level 4 skips the recovery part as soon as it starts, level 3 cuts it at frame 2, and lower
    // levels play it out.
    if ((level == 4 && PartStarted(t, kRushRecovery)) ||
        (level >= 3 && t.part == kRushRecovery && AtFrame(t, 2))) {
        t.NextPart();
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundRush);
        t.SetVelocityPolar(kRushAngle, 25.0f);
        GainSkillCardGauge(t);
        SpendSkillSpirit(t);
        ReleaseFlash(t);
    }
    if (PartStarted(t, kRush)) {
        Spawn(t, kObjectSurge, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectSurge, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    }
}

// The first two rows share their functions; IsImpact tells the strikes apart by action number.
constexpr Jaspet::Entry kJaspetSkillsSlot3[] = {
    {540, 541, EnterHeldStrike, UpdateHeldStrike},
    {545, 546, EnterHeldStrike, UpdateHeldStrike},
    {550, 551, EnterRush, UpdateRush},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> SkillSlot3Actions() {
    return kJaspetSkillsSlot3;
}

}  // namespace jaspet
