// The skills of slot 2 that its cards teach. The leaping splash (card 106): out of the run
// (545 B, 546 C) a leap with a ring of drops 821 circling it that fly off at the attack
// frame, or in the air (547, 548) a hang while the ring rises round it from the floor. The
// earth rush (card 110): out of the run (550 B, 551 C) a rush along the floor riding a wave
// 822 that strikes again every 6 frames, or in the air (552, 553) a hang gathering rocks that
// ends on the floor in the rush, which pays for both.
#include <cmath>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot2_cards_local {

using namespace cradda;

constexpr std::int8_t kSplashIndex = 6;
constexpr std::int8_t kRushIndex = 10;
constexpr int kLeapSound = 40;
constexpr int kSplashSound = 42;
constexpr int kRushSound = 43;
constexpr int kGatherSound = 5;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;

float Draw(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

// The drops 821 (the level's number and six) on their orbit about the fighter, their part
// `part` or the one above it by a coin; then twelve drops 989 thrown up from (x, y).
void SplashRing(Cradda& t, float dropX, float dropY, float part, float x, float y) {
    const int drops = t.effectiveSkillLevels[kSplashIndex] + 6;
    for (int i = 0; i < drops; ++i) {
        const float angle = Draw(360);
        const float radius = 75.0f + Draw(125);
        const float kind = RandomInt(100) >= 50 ? 1.0f : 0.0f;
        SpawnFacing(t, kObjectOrbitDrop, dropX, dropY, t.facing, kLayerFront,
                    {angle, radius, part + kind});
    }
    for (int i = 0; i < 12; ++i) {
        const float angle = 30.0f * static_cast<float>(i) - 70.0f + Draw(10);
        const float speed = 10.0f + Draw(20);
        SpawnFacing(t, kObjectWater, x, y, t.facing, LayerBySine(angle), {angle, speed, 2.0f});
    }
}

// The attack frame: the drops fly off as the fighter springs back.
void SplashAttack(Cradda& t) {
    t.PlayCharacterSound(kSplashSound);
    t.GainCardGauge(kSkillGauge);
    t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    t.hitResult = 1;
    t.vx = -5.0f;
    t.vy = 7.5f;
    t.gravity = 0.5f;
}

void EnterGroundSplash(Cradda& t) {
    t.skillSlot = kSplashIndex;
    t.hitResult = 0;
    t.StopMotion();
}

void EnterAirSplash(Cradda& t) {
    t.skillSlot = kSplashIndex;
    t.actionParam() = 0.0f;
    t.hitResult = 0;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

void UpdateGroundSplash(Cradda& t) {
    if (FloorOrFallInto(t, 1, 4)) return;
    t.skillSlot = kSplashIndex;
    if (t.part == 2 && t.vy < 0.0f) {
        t.NextPart();
        return;
    }
    if (StepStandsOrFalls(t, 4)) return;
    if (FrameStarted(t, 0, 3)) SplashRing(t, HandX(t), HandY(t), 0.0f, t.x, t.y);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kLeapSound);
        const bool b = t.action == 545;
        t.vy = b ? 15.0f : 17.5f;
        t.gravity = b ? 0.65f : 0.5f;
    }
    if (FrameStarted(t, 3, 1)) SplashAttack(t);
}

// The ring's height (the work value) rises toward 100 above the fighter.
void UpdateAirSplash(Cradda& t) {
    if (FloorOrFallInto(t, 0, 3)) return;
    t.skillSlot = kSplashIndex;
    if (t.part == 1) {
        t.actionParam() += (t.y + 100.0f - t.actionParam()) * 0.15f;
        const bool risen = std::fabs(t.actionParam() - t.y - 100.0f) <= 20.0f;
        if ((t.partTicks >= 10 && risen) || t.partTicks >= 40) {
            t.NextPart();
            return;
        }
    }
    if (StepStandsOrFalls(t, 3)) return;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kLeapSound);
        const float floor = t.GetFloorHeight();
        SplashRing(t, HandX(t), floor, 4.0f, t.x, floor);
    }
    if (FrameStarted(t, 2, 1)) SplashAttack(t);
}

std::int8_t RushHits(const Cradda& t) {
    const int level = t.effectiveSkillLevels[kRushIndex];
    return level <= 1 ? 3 : level == 2 ? 4 : 5;
}

void EnterRush(Cradda& t) {
    t.skillSlot = kRushIndex;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.hitsLeft = RushHits(t);
    t.hitResult = 0;
    t.StopMotion();
    if (t.action <= 551) t.holdFlag() = 1;
}

void UpdateRush(Cradda& t) {
    if (FloorOrFallInto(t, 2, 4)) return;
    t.skillSlot = kRushIndex;
    if (t.part == 1) {
        if (t.partTicks == 0) t.PlayCharacterSound(kRushSound);
        ReArmEvery(t, t.actionTimer(), 6);
        if (t.partTicks >= (t.action == 550 ? 24 : 40)) {
            t.NextPart();
            t.vx = -5.0f;
            t.vy = 7.5f;
            t.gravity = 0.5f;
            return;
        }
    }
    if (StepStandsOrFalls(t, 4)) return;
    if (FrameStarted(t, 0, 3)) {
        PaySkill(t);
        t.vx = t.action == 550 ? 9.0f : 12.5f;
        fighter_kit::Spawn(t, kObjectEarthRush, t.x, t.y, kLayerFront, {0.0f, 0.0f, 2.0f});
        for (int i = 0; i < 10; ++i) {
            const float angle = 36.0f * static_cast<float>(i) + Draw(10);
            const float speed = 10.0f + Draw(20);
            SpawnFacing(t, kObjectWater, t.x + 100.0f * t.facing, t.y, t.facing, LayerBySine(angle),
                        {angle, speed, 2.0f});
        }
    }
}

// A rock 822 gathered about the hanging fighter (x not mirrored), of a size `size`.
void GatheredRock(Cradda& t, float speed10ths, float size) {
    const float angle = Draw(360);
    const float speed = 4.0f + 0.1f * Draw(static_cast<std::uint32_t>(speed10ths));
    const float kind = 6.0f + (RandomInt(100) >= 50 ? 1.0f : 0.0f);
    const float y = t.y + 75.0f + Draw(50);
    const float x = t.x + 25.0f - Draw(50);
    SpawnFacing(t, kObjectEarthRush, x, y, t.facing, kLayerFront, {angle, speed, kind, size});
}

void UpdateAirRush(Cradda& t) {
    t.skillSlot = kRushIndex;
    if (t.part == 0 && t.partTicks % 3 == 0) GatheredRock(t, 30.0f, 0.3f);
    if (t.StepAnimation()) {
        for (int i = 0; i < 12; ++i) GatheredRock(t, 80.0f, 1.0f);
        ShakeCamera(10.0f);
        fighter_kit::PutOnFloor(t);
        t.StopMotion();
        t.SetAction(t.action == 552 ? 550 : 551);
        return;
    }
    if (AtFrame(t, 1)) {
        t.PlayCharacterSound(kGatherSound);
        ShakeCamera(6.0f);
    }
}

constexpr Cradda::Entry kCraddaSkillsSlot2Cards[] = {
    {545, 546, EnterGroundSplash, UpdateGroundSplash},
    {547, 548, EnterAirSplash, UpdateAirSplash},
    {550, 551, EnterRush, UpdateRush},
    {552, 553, EnterRush, UpdateAirRush},
};

}  // namespace cradda_skills_slot2_cards_local
using namespace cradda_skills_slot2_cards_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot2CardActions() {
    return kCraddaSkillsSlot2Cards;
}

}  // namespace cradda
