// Wirrac's ground skills of slot 0 but the blade: the ground wave 500 / 501 (card 100), a
// pair of waves 810 sent forward and back along the floor, and its air form 502 / 503, which
// sends them along the floor under the fighter; the stage-wide rubble 505 (card 104), which
// strikes under an opponent on the floor and sprays the whole stage, and 506, which leaves a
// ground shock 811 that does the same 60 ticks later.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_stage_spray.h"

namespace {
namespace wirrac_skills_slot0_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kWaveSkillIndex = 0;
constexpr std::int8_t kRubbleSkillIndex = 4;
constexpr float kRubbleImpact = 6.0f;
constexpr float kRubbleDelayedShock = 7.0f;
constexpr int kSoundQuake = 18;

void EnterWave(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kWaveSkillIndex;
    Arm(t);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.gravity = 0.55f;
    t.actionCounter() = 0;
}
void EnterAirWave(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kWaveSkillIndex;
    Arm(t);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    HeldAura(t);
}

// The pair of waves at (x, y), one each way, 15 fast (30 for the C form).
void SendWaves(Wirrac& t, float y) {
    const float speed = t.action == 501 || t.action == 503 ? 30.0f : 15.0f;
    const float params[] = {0.0f, speed, 0.0f};
    for (const std::int8_t facing : {t.facing, static_cast<std::int8_t>(-t.facing)}) {
        t.CreateObject(kObjectWave, t.x, y, facing, kLayerFront, params, 3);
        Effect(t, kEffectWaveSplash, t.x, y, facing, kLayerBack);
    }
    FireSkill(t);
    ShakeCamera(10.0f);
}

void UpdateWave(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kWaveSkillIndex;
    ReleaseClearsHold(t, kWirracButtonB);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 10)) SendWaves(t, t.y);
}

// Lands into part 1; landing before 0:10 sends nothing.
void UpdateAirWave(Wirrac& t) {
    if (t.part == 1 && t.FollowFloor()) return;
    t.skillSlot = kWaveSkillIndex;
    if (AirSkillLanded(t)) return;
    if (StepEnds(t, kStand, kFall)) return;
    if (FrameStarted(t, 0, 10)) SendWaves(t, FloorHeightAt(t.x));
    if (FrameStarted(t, 0, 14)) t.gravity = 0.5f;
}

void EnterRubble(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kRubbleSkillIndex;
    Arm(t, 0);
    t.hitResult = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}

// 505: the impact under an opponent on the floor, then the spray across the whole stage.
void ShakeTheStage(Wirrac& t) {
    const Character* opponent = t.target;
    if (opponent && opponent->y <= FloorHeightAt(t.x)) {
        Spawn(t, kObjectRubble, opponent->x, opponent->y, kLayerFront, {0.0f, 0.0f, kRubbleImpact});
    }
    StageSpray([&t](const SprayPiece& piece) {
        Spawn(t, kObjectRubble, piece.x, piece.y, kLayerFront,
              {piece.angle, piece.speed, static_cast<float>(piece.part)});
    });
    SplashBothWays(t, t.x, t.y);
    t.ConsumeSpirit(200, 120);
    t.PlayCharacterSound(kSoundQuake);
    t.GainCardGauge(50);
    ShakeCamera(10.0f);
}

// 506: the ground shock waits at the fighter.
void LeaveGroundShock(Wirrac& t) {
    Spawn(t, kObjectRubble, t.x, t.y, kLayerFront, {0.0f, 0.0f, kRubbleDelayedShock});
    SplashBothWays(t, t.x, t.y);
    FireSkill(t);
}

void UpdateRubble(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kRubbleSkillIndex;
    if (t.action == 505) ReleaseClearsHold(t, kWirracButtonB);
    if (StepEnds(t, kStand)) return;
    if (!FrameStarted(t, 0, 10)) return;
    if (t.action == 505) {
        ShakeTheStage(t);
    } else {
        LeaveGroundShock(t);
    }
}

constexpr Wirrac::Entry kWirracSkillsSlot0[] = {
    {500, 501, EnterWave, UpdateWave},
    {502, 503, EnterAirWave, UpdateAirWave},
    {505, 506, EnterRubble, UpdateRubble},
};

}  // namespace wirrac_skills_slot0_local
using namespace wirrac_skills_slot0_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SkillSlot0Actions() {
    return kWirracSkillsSlot0;
}

}  // namespace wirrac
