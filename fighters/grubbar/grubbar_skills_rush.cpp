// Grubbar's body skills of cards 103 and 107: the rush (560, 561), which runs at the opponent
// until it is close and throws up dust 825; the air gatling 562 of card 103's air slot; the
// backward burst (565, 566 and the air 567), five bursts 826 around the boss; and the ground
// spray 599. The hits are the boss's own body; the objects only show. Nothing of the module
// starts 562, 567 or 599.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/skill_frame.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_skill_steps.h"

namespace {
namespace grubbar_skills_rush_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kRushCard = 3;
constexpr int kSoundRush = 14;
constexpr int kSoundRushStop = 11;
constexpr int kSoundGatling = 9;
constexpr int kSoundBurst = 17;
constexpr std::int32_t kEffectRush = 127;
constexpr float kCloseAhead = 120.0f;

// Both body skills: one hit, stopped, held flag up.
void EnterBodySkill(Grubbar& t) {
    Arm(t, 1);
    t.StopMotion();
    t.holdFlag() = 1;
    t.skillSlot = SkillCardIndex(t.action);
}

// The rush's dust: heading, speed, then the y and x offsets, drawn in that order.
void RushDust(Grubbar& t) {
    const float heading = Roll(360);
    const float speed = Roll(50) * 0.1f + 5.0f;
    const float up = Roll(200);
    const float x = t.x + 50.0f - Roll(100);
    Spawn(t, kObjectRushDust, x, t.y + up, kLayerFront, {heading, speed, 1.0f});
}

void UpdateRush(Grubbar& t) {
    ReleaseClearsHold(t, kSkillButtonB);
    if (!GroundSkillGoesOn(t, -1)) return;
    if (PartStarted(t, 1)) {
        t.vx = 15.0f;
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        t.PlayCharacterSound(kSoundRush);
        Effect(t, kEffectRush, t.x, t.y, t.facing, kLayerBack);
    }
    if (t.part == 1) {
        t.vx = std::max(t.vx - 0.5f, t.action == 560 ? 9.0f : 11.0f);
        const bool close = t.target && t.facing * (t.target->x - t.x) <= kCloseAhead;
        if (t.partTicks >= 25 || close) {
            t.NextPart();
        } else if (t.partTicks % 2 == 0) {
            RushDust(t);
        }
    } else if (t.part == 2) {
        BrakeForward(t, 0.5f);
        if (t.frame <= 4 && t.partTicks % 4 == 0) {
            Spawn(t, kObjectRushDust, t.x + 56.0f * t.facing, t.y + 127.0f, kLayerFront,
                  {0.0f, 0.0f, 0.0f});
        }
        if (FrameStarted(t, 2, 2)) t.PlayCharacterSound(kSoundRushStop);
    }
}

// 562: the gatling's clock (work counter 1) and aim (work counter 3).
std::int16_t& Clock(Grubbar& t) {
    return t.actionCounters[0];
}

void EnterGatling(Grubbar& t) {
    t.skillSlot = SkillCardIndex(562);
    for (const int i : {0, 1, 3}) t.actionCounters[i] = 0;
    t.gravity = 0.0f;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// True when the next step reaches the floor while falling in parts 0-4: the boss lands in
// part 5.
bool GatlingLands(Grubbar& t) {
    if (t.part > 4 || t.vy >= 0.0f || t.y + t.vy > t.GetFloorHeight()) return false;
    t.GotoPart(5);
    t.gravity = 0.0f;
    t.airActionCount = 0;
    PutOnFloor(t);
    t.StopMotion();
    return true;
}

void GatlingShot(Grubbar& t) {
    t.GainCardGauge(10);
    MarkContact(t);
    t.actionCounters[2] = AimAtOpponent(t, 10);
    t.PlayCharacterSound(kSoundGatling);
    const auto spread = static_cast<float>(RandomU32() % 60);
    const float kind = Roll(4);
    Spawn(t, kObjectGatlingShot, t.x + 44.0f * t.facing, t.y + 85.0f, kLayerFront,
          {static_cast<float>(t.actionCounters[2]) + 30.0f - spread, 15.0f, kind});
}

void UpdateGatling(Grubbar& t) {
    t.skillSlot = SkillCardIndex(562);
    if (t.part == 5 && t.FollowFloor()) return;
    t.vy -= t.gravity;
    if (GatlingLands(t)) return;
    if (t.part <= 1) ReleaseClearsHold(t, kSkillButtonC);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 1, 0) && t.partTicks == 0) {
        if (t.holdFlag()) ChargeFlash(t, -23.0f, 107.0f);
        Spawn(t, kObjectGatlingShot, t.x - 23.0f * t.facing, t.y + 107.0f, kLayerFront,
              {0.0f, 0.0f, 4.0f});
    }
    if (t.part == 1 && t.partTicks > 4 && (!t.holdFlag() || t.partTicks > 25)) {
        t.NextPart();
        return;
    }
    if (FrameStarted(t, 2, 2)) {
        Clock(t) = 1;
        SpendSkillSpirit(t);
    }
    if (Clock(t) > 0 && (t.part == 2 || t.part == 3)) {
        if (Clock(t) % 4 == 1) GatlingShot(t);
        ++Clock(t);
    }
    if (t.part == 3 && ((t.partTicks > 10 && !t.holdFlag()) || t.partTicks > 25)) t.NextPart();
    if (FrameStarted(t, 4, 5)) t.gravity = 0.6f;
}

// Card 107: five bursts around the boss, one a frame from frame 2.
struct BurstPoint {
    float ahead, up;
};
constexpr BurstPoint kGroundBursts[] = {
    {45.0f, 26.0f}, {58.0f, 217.0f}, {5.0f, 266.0f}, {-64.0f, 234.0f}, {-90.0f, 132.0f}};
constexpr BurstPoint kAirBursts[] = {
    {80.0f, 40.0f}, {95.0f, 230.0f}, {5.0f, 290.0f}, {-80.0f, 250.0f}, {-110.0f, 160.0f}};

void BurstAt(Grubbar& t, const BurstPoint& at) {
    Spawn(t, kObjectCardBurst, t.x + at.ahead * t.facing, t.y + at.up, kLayerFront,
          {Roll(360), 0.0f, 0.0f});
}

// Frames 2-6 (of part 0 in the air) make the bursts; frame 2 also pays.
void RunBursts(Grubbar& t, const BurstPoint (&points)[5], bool anyPart) {
    for (int i = 0; i < 5; ++i) {
        const bool now = anyPart ? AtFrame(t, i + 2) : FrameStarted(t, 0, i + 2);
        if (!now) continue;
        if (i == 0) {
            t.PlayCharacterSound(kSoundBurst);
            SpendSkillSpirit(t);
            GainSkillCardGauge(t);
        }
        BurstAt(t, points[i]);
    }
}

void BrakeBackward(Grubbar& t) {
    t.vx = std::min(t.vx + 0.5f, 0.0f);
}

void UpdateGroundBurst(Grubbar& t) {
    t.skillSlot = SkillCardIndex(t.action);
    if (t.frame >= 7 && t.FollowFloor()) return;
    if (StepSkill(t, kStand)) return;
    if (AtFrame(t, 1)) t.vx = -20.0f;
    BrakeBackward(t);
    RunBursts(t, kGroundBursts, true);
}

void UpdateAirBurst(Grubbar& t) {
    t.skillSlot = SkillCardIndex(t.action);
    if (t.part == 2) {
        if (t.FollowFloor()) return;
    } else if (FallAndLand(t, 2)) {
        return;
    }
    BrakeBackward(t);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1) || (t.part == 1 && t.partTicks >= 50)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        t.vx = -20.0f;
        t.vy = 10.0f;
        t.gravity = 0.35f;
    }
    RunBursts(t, kAirBursts, false);
}

// 599: up to eleven pairs of a spray drop 807 and an orb shot 801 marching ahead along the
// floor from frame 5, stopping at frame 7. No card gauge.
void EnterSpray(Grubbar& t) {
    MarkContact(t);
    t.StopMotion();
    for (const int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
}

void UpdateSpray(Grubbar& t) {
    if (StepSkill(t, kStand)) return;
    if (AtFrame(t, 5)) Clock(t) = 1;
    if (Clock(t) <= 0 || Clock(t) >= 12 || t.frame >= 7) return;
    t.actionCounters[2] = static_cast<std::int16_t>(RandomU32() % 35);
    const float x = t.x + static_cast<float>((Clock(t) + 1) * 20) * t.facing;
    const auto heading = static_cast<float>(-20 - t.actionCounters[2]);
    const auto speed = static_cast<float>(RandomU32() % 5 + 10);
    Spawn(t, kObjectSprayDrop, x, t.y, kLayerFront, {heading, speed, 0.0f});
    Spawn(t, kObjectOrbShot, x, t.y, kLayerFront,
          {static_cast<float>(RandomU32() % 360), 0.0f, 1.0f});
    if (Clock(t) == 1) {
        t.PlayCharacterSound(kSoundThud);
        SpendSkillSpirit(t);
    }
    ++Clock(t);
}

constexpr Grubbar::Entry kGrubbarRushSkills[] = {
    {560, 561, EnterBodySkill, UpdateRush},        {562, 562, EnterGatling, UpdateGatling},
    {565, 566, EnterBodySkill, UpdateGroundBurst}, {567, 567, EnterBodySkill, UpdateAirBurst},
    {599, 599, EnterSpray, UpdateSpray},
};

}  // namespace grubbar_skills_rush_local
using namespace grubbar_skills_rush_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> RushSkillActions() {
    return kGrubbarRushSkills;
}

}  // namespace grubbar
