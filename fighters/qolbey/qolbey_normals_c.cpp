// The C attacks 410-418: the large shot (charged when C is held through the wind-up), the
// beam, the lobbed bomb (thrown farther the longer C is held), their air forms, the air
// downward shot and the dash strike with its sparkle.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"

namespace {
namespace normals_c_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr std::int32_t kCardGaugePerShot = 50;
constexpr std::int16_t kChargedAt = 10;  // sequence time of part 1 that charges the shot

void EnterGround(Qolbey& t) {
    t.hitResult = kHitNone;
    t.StopMotion();
    t.actionCounter() = t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
    t.holdFlag() = 1;
}
void EnterAir(Qolbey& t) {
    t.gravity = 0.0f;
    t.hitResult = kHitNone;
    t.actionCounter() = t.actionTimer() = t.actionFrames() = t.actionFlag() = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void EnterBombThrow(Qolbey& t) {
    EnterGround(t);
    t.actionParam() = 0.0f;
}

// Spirit, contact and card gauge of a C attack as it fires.
void Fire(Qolbey& t) {
    t.ConsumeSpirit(kShotSpirit, kLargeShotSpiritDelay);
    t.hitResult = kHitStaggered;
    t.GainCardGauge(kCardGaugePerShot);
}

// The large shot's angle toward the opponent, clamped to +-`limit` whole degrees.
std::int16_t AimAtOpponent(const Qolbey& t, int limit) {
    if (!t.target) return 0;
    const int angle =
        -static_cast<int>(Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x)));
    return static_cast<std::int16_t>(std::clamp(angle, -limit, limit));
}

void FireLargeShot(Qolbey& t, float ahead, float up, int limit, float speed) {
    t.actionStep() = AimAtOpponent(t, limit);
    t.PlayCharacterSound(kVoiceLargeShot);
    Fire(t);
    SpawnAt(t, kObjectLargeShot, ahead, up,
            {static_cast<float>(t.actionStep()), speed, t.actionFlag() ? 1.0f : 0.0f});
}

// Part 1 of the large shots: let go before sequence time 10 the plain shot, held to 10 the
// charged one; part 1 ends at `longest` at the latest. The ground shot holds its first tick
// (`firstTick` 1); the air shot may leave on it.
void WindUp(Qolbey& t, float glowX, float glowY, std::int32_t firstTick, std::int32_t longest) {
    if (t.part != 1) return;
    if (t.partTicks >= firstTick &&
        ((!t.holdFlag() && t.partTicks < kChargedAt) || t.partTicks > longest)) {
        t.NextPart();
        return;
    }
    if (t.partTicks == kChargedAt) {
        ChargeGlow(t, glowX, glowY);
        t.actionFlag() = 1;
    }
}

// 410.
void UpdateLargeShot(Qolbey& t) {
    if (t.FollowFloor()) return;
    ReleaseClearsHold(t, kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 2, 2)) FireLargeShot(t, 44.0f, 85.0f, 20, 5.0f);
    WindUp(t, -23.0f, 93.0f, 1, 29);
    if (t.part == 3 && t.partTicks > 20) t.NextPart();
}

// 414: the air form lands in part 5.
void UpdateAirLargeShot(Qolbey& t) {
    if (t.part == 5 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (t.part == 1) t.vy -= 0.01f;
    if (AirLandsIn(t, 5)) return;
    ReleaseClearsHold(t, kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 2, 2)) FireLargeShot(t, 48.0f, 104.0f, 40, 0.0f);
    WindUp(t, -23.0f, 107.0f, 0, 30);
    if (t.part == 3 && t.partTicks >= 21) t.NextPart();
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

// 411 and 415: the beam; part 1 holds while C is, part 4 holds the beam 13 frames.
void BeamWindUpAndHold(Qolbey& t) {
    if (t.part == 1 && t.partTicks >= 5 && (!t.holdFlag() || t.partTicks >= 26)) t.NextPart();
    if (t.part == 4 && t.partTicks >= 13) t.NextPart();
}
void FireBeam(Qolbey& t, float ahead, float up, float second) {
    t.GainCardGauge(kCardGaugePerShot);
    t.PlayCharacterSound(kVoiceBeam);
    t.hitResult = kHitStaggered;
    t.ConsumeSpirit(kShotSpirit, kLargeShotSpiritDelay);
    SpawnAt(t, kObjectBeam, ahead, up, {0.0f, second, 4.0f});
}
void UpdateBeam(Qolbey& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 1) ReleaseClearsHold(t, kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 2, 2)) FireBeam(t, 44.0f, 85.0f, 0.0f);
    BeamWindUpAndHold(t);
}
void UpdateAirBeam(Qolbey& t) {
    if (t.part == 6 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (AirLandsIn(t, 6)) return;
    if (t.part <= 1) ReleaseClearsHold(t, kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 6)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 2, 2)) FireBeam(t, 48.0f, 104.0f, 2.0f);
    BeamWindUpAndHold(t);
    if (FrameStarted(t, 5, 5)) t.gravity = 0.6f;
}

// 412: each frame C is held in part 1 from sequence time 5 adds 1/40 to the bomb's charge.
void UpdateBombThrow(Qolbey& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 1) ReleaseClearsHold(t, kButtonC);
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 2, 1)) {
        t.PlayCharacterSound(kVoiceThrow);
        Fire(t);
        SpawnAt(t, kObjectBomb, 70.0f, 162.0f, {0.0f, t.actionParam() / 40.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= 5) {
        if (t.holdFlag()) t.actionParam() += 1.0f;
        if (!t.holdFlag() || t.partTicks > 40) t.NextPart();
    }
}

// 416: the air downward shot, landing into part 1.
void EnterAirDownShot(Qolbey& t) {
    t.hitResult = kHitNone;
    t.actionFlag() = 0;
    t.hitsLeft = 1;
}
void UpdateAirDownShot(Qolbey& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (AirLandsIn(t, 1)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kVoiceLargeShot);
        t.vx = -4.0f;
        t.vy = 8.0f;
        t.gravity = 0.5f;
        Fire(t);
        SpawnAt(t, kObjectLargeShot, 30.0f, 30.0f, {60.0f, 0.0f, 0.0f});
    }
}

// 418: the dash strike carries a sparkle from frame 4.
void EnterDashStrike(Qolbey& t) {
    t.vx = 17.5f;
    if (!t.momentumFlag) t.StopMotion();
    t.hitResult = kHitNone;
    t.hitsLeft = 1;
}
void UpdateDashStrike(Qolbey& t) {
    if (t.FollowFloor()) return;
    BrakeForward(t, 0.5f);
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 4)) SpawnAt(t, kObjectSparkle, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    if (AtFrame(t, 5)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Qolbey::Entry kNormalsCEntries[] = {
    {410, 410, EnterGround, UpdateLargeShot},      {411, 411, EnterGround, UpdateBeam},
    {412, 412, EnterBombThrow, UpdateBombThrow},   {414, 414, EnterAir, UpdateAirLargeShot},
    {415, 415, EnterAir, UpdateAirBeam},           {416, 416, EnterAirDownShot, UpdateAirDownShot},
    {418, 418, EnterDashStrike, UpdateDashStrike},
};

}  // namespace normals_c_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> LargeShotAttackActions() {
    return normals_c_local::kNormalsCEntries;
}

}  // namespace qolbey
