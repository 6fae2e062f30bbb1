// Pirrel's slot 3 skills (2N2 + B / C): the gunner 560 (a hop back) and 561 (standing) that
// leave object 825 firing volleys; the blade ring 565-568 whose radius grows and shrinks by
// stages (objects 826 ride it); the orbiter 570-573 that gathers a blink distance by stages
// while eight orbiters 827 circle it, then blinks the way the stick points.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kSoundGunner = 9;
constexpr int kSoundRing = 19;

void EnterSlot3(Pirrel& t, std::int8_t cardIndex) {
    EnterSkillFrame(t, cardIndex, SkillMotion::kStop);
    t.holdFlag() = 1;
}

// 560, 561 ----------------------------------------------------------------------------
constexpr std::int8_t kGunnerCard = 3;

void EnterGunner(Pirrel& t) {
    EnterSlot3(t, kGunnerCard);
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
}

// The fighter that vanished as the gunner appeared shows again by 10 a tick over what the
// frame duties set.
void ShowAgain(Pirrel& t) {
    if (t.part != 1 && t.part != 2) return;
    const std::int32_t alpha = object_kit::Alpha(t) + 10;
    object_kit::SetAlpha(t, alpha >= 246 ? 255 : alpha);
}

void LeaveGunner(Pirrel& t, float part) {
    object_kit::SetAlpha(t, 0);
    t.PlayCharacterSound(kSoundGunner);
    FireSkill(t);
    Spawn(t, kObjectGunner, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

void UpdateGunnerHop(Pirrel& t) {
    BeginSkillUpdate(t, t.part == 0, kGunnerCard);
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        t.StopMotion();
        PutOnFloor(t);
        t.SetAction(kLanding);
        return;
    }
    ShowAgain(t);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.actionValues[0] = t.x;
        t.actionValues[1] = t.y;
        LeaveGunner(t, 0.0f);
        t.vx = -4.0f;
        t.vy = 13.5f;
        t.gravity = 0.45f;
    }
}

void UpdateGunnerStand(Pirrel& t) {
    BeginSkillUpdate(t, true, kGunnerCard);
    ShowAgain(t);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) LeaveGunner(t, 2.0f);
}

// 565-568 -----------------------------------------------------------------------------
constexpr std::int8_t kRingCard = 7;
constexpr std::int16_t kRingShrinking = 20;

void EnterRing(Pirrel& t) {
    EnterSlot3(t, kRingCard);
    t.actionValues[0] = 0.0f;
    t.actionCounter() = 0;
    t.actionValues[1] = 0.0f;
}

bool AirRing(std::int16_t action) {
    return action == 567 || action == 568;
}

// The radius (action value 1) grows to 200, goes on growing by a step that falls by 8 a tick
// through 19 stages, then shrinks by 40; true when it closed (the tick ends).
bool GrowRing(Pirrel& t) {
    float& radius = t.actionValues[0];
    float& step = t.actionValues[1];
    std::int16_t& stage = t.actionCounter();
    if (stage == 0) {
        radius += step;
        if (radius >= 200.0f) {
            radius = 200.0f;
            stage = 1;
        }
    } else if (stage < kRingShrinking) {
        radius += step;
        step -= 8.0f;
        if (step < 1.0f) {
            step = 1.0f;
            ++stage;
        }
    } else {
        radius -= 40.0f;
        if (radius < 0.0f) {
            radius = 0.0f;
            t.NextPart();
            return true;
        }
    }
    return false;
}

void OpenRing(Pirrel& t) {
    t.actionCounter() = 0;
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 40.0f;
    t.PlayCharacterSound(kSoundRing);
    FireSkill(t);
    const bool full = SkillLevel(t, kRingCard) == 4;
    const bool c = t.action == 566 || t.action == 568;
    const float angle = c && !full ? 45.0f : 0.0f;
    const float blades = full ? 3.0f : (c ? 2.0f : 1.0f);
    const float first[] = {angle, 0.0f, 1.0f, blades};
    t.CreateObject(kObjectBladeRing, t.x, t.y, 1, kLayerFront, first, 4);
    Spawn(t, kObjectBladeRing, t.x, t.y + 100.0f, kLayerFront, {angle, 0.0f, 5.0f});
}

void UpdateRing(Pirrel& t) {
    const bool air = AirRing(t.action);
    BeginSkillUpdate(t, t.part == (air ? 4 : 2), kRingCard);
    if (air) {
        t.vy -= t.gravity;
        if (t.part < 4 && LandIn(t, 4)) return;
    }
    if (t.part == 1 && GrowRing(t)) return;
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) OpenRing(t);
    if (!air) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 2, 6)) t.gravity = 0.5f;
}

// 570-573 -----------------------------------------------------------------------------
constexpr std::int8_t kOrbiterCard = 11;

void EnterOrbiter(Pirrel& t) {
    EnterSlot3(t, kOrbiterCard);
}

bool AirOrbiter(std::int16_t action) {
    return action == 572 || action == 573;
}

// The stage at which the blink comes: 5 from level 2 on the ground, at level 4 in the air.
std::int16_t BlinkStage(const Pirrel& t) {
    const int level = SkillLevel(t, kOrbiterCard);
    const bool early = AirOrbiter(t.action) ? level == 4 : level >= 2;
    return early ? 5 : 10;
}

// The blink: along the stick's choice of eight directions (forward by default), the vertical
// part halved; fighters both at a wall stand just off it.
void BlinkAway(Pirrel& t) {
    t.NextPart();
    t.vx = 0.0f;
    t.vy = 0.0f;
    t.gravity = 0.5f;
    const float distance = t.actionValues[0];
    const float angle =
        Atan2Deg(static_cast<float>(t.actionCounters[2]), static_cast<float>(t.actionCounters[1]));
    t.actionValues[2] = angle;
    t.x += t.facing * CosDeg(angle) * distance;
    t.y += SinDeg(angle) * distance * 0.5f;
    const std::int8_t opponentWall = t.target ? t.target->CheckWall() : 0;
    const std::int8_t wall = t.CheckWall();
    if (opponentWall == 1 && wall == 1) t.x = 41.0f;
    if (opponentWall == -1 && wall == -1) t.x = 1239.0f;
}

// Drifts while the distance (action value 1) gathers by stages; true when it blinked.
bool GatherBlink(Pirrel& t) {
    float& distance = t.actionValues[0];
    float& step = t.actionValues[1];
    std::int16_t& stage = t.actionCounter();
    const bool back = t.action == 571 || t.action == 573;
    t.SetVelocityPolar(back ? -140.0f : -40.0f, 1.25f * step);
    if (stage == 0) {
        distance += step;
        if (distance >= 150.0f) {
            distance = 150.0f;
            stage = 1;
        }
    } else {
        distance += step;
        step -= 8.0f;
        if (step < 1.0f) {
            step = 1.0f;
            ++stage;
        }
    }
    if (stage < BlinkStage(t)) return false;
    BlinkAway(t);
    return true;
}

void StartOrbiters(Pirrel& t) {
    t.actionCounter() = 0;
    t.actionValues[0] = 0.0f;
    t.actionValues[1] = 40.0f;
    t.actionCounters[1] = static_cast<std::int16_t>(Forward(t) ? 1 : (Back(t) ? -1 : 0));
    t.actionCounters[2] = static_cast<std::int16_t>(Down(t) ? -1 : (Up(t) ? 1 : 0));
    t.PlayCharacterSound(kSoundRing);
    FireSkill(t);
    Spawn(t, kObjectBladeRing, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 5.0f});
    const bool back = t.action == 571 || t.action == 573;
    for (int i = 0; i < 8; ++i) {
        Spawn(t, kObjectOrbiter, t.x, t.y, kLayerFront,
              {45.0f * static_cast<float>(i), 0.0f, back ? 2.0f : 1.0f});
    }
}

void UpdateOrbiter(Pirrel& t) {
    t.skillSlot = kOrbiterCard;
    if (t.part == 1 && GatherBlink(t)) return;
    if (t.StepAnimation()) {
        if (AirOrbiter(t.action)) t.airSkillLock = 1;
        t.SetAction(kFall);
        t.FaceOpponent();
        return;
    }
    if (PartStarted(t, 1)) StartOrbiters(t);
}

constexpr Pirrel::Entry kSkillsSlot3Entries[] = {
    {560, 560, EnterGunner, UpdateGunnerHop},
    {561, 561, EnterGunner, UpdateGunnerStand},
    {565, 568, EnterRing, UpdateRing},
    {570, 573, EnterOrbiter, UpdateOrbiter},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> SkillSlot3Actions() {
    return kSkillsSlot3Entries;
}

}  // namespace pirrel
