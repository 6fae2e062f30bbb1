// Pirrel's slot 1 skills (214 + B / C): the lance 520 / 521 (object 815 held while the
// action lasts), the beam fan 525-528 that widens while its button is held and strikes the
// opponent caught inside it (objects 816, 529 the air form's landing) and the rolling disc
// 530-533 (object 817), thrown again from a held form.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kSoundLance = 7;
constexpr int kSoundFanHum = 13;
constexpr int kSoundFanStrike = 14;
constexpr int kSoundDisc = 12;
constexpr std::int16_t kAirFanLanding = 529;

void EnterSlot1(Pirrel& t, std::int8_t cardIndex, SkillMotion motion) {
    EnterSkillFrame(t, cardIndex, motion);
    t.holdFlag() = 1;
    t.momentumFlag = 0;
}

bool InAir(std::int16_t action) {
    return action == 527 || action == 528 || action == 532 || action == 533;
}

// 520, 521 ----------------------------------------------------------------------------
constexpr std::int8_t kLanceSkillIndex = 1;

void EnterLance(Pirrel& t) {
    EnterSlot1(t, kLanceSkillIndex, SkillMotion::kStop);
}

// B cuts frame 6 to 5 ticks from level 1 and fires at 0:8; C cuts frame 2 to 6 ticks from
// level 2 and fires low at 0:4. The lance is held in part 2 for 20 (B) or 30 (C) ticks.
struct LanceForm {
    int cutFrame, cutTicks, cutLevel;
    int fireFrame;
    float ahead, up, heading, spin;
    int largeLevel;
    std::int32_t holdTicks;
};
constexpr LanceForm kLanceB = {6, 5, 1, 8, 60.0f, 108.0f, 0.0f, 0.0f, 3, 20};
constexpr LanceForm kLanceC = {2, 6, 2, 4, 20.0f, 145.0f, -25.0f, -0.5f, 4, 30};

void UpdateLance(Pirrel& t) {
    const LanceForm& f = t.action == 520 ? kLanceB : kLanceC;
    BeginSkillUpdate(t, true, kLanceSkillIndex);
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    const int level = SkillLevel(t, kLanceSkillIndex);
    if (t.part == 0 && t.frame == f.cutFrame && level >= f.cutLevel && t.frameTimer >= f.cutTicks) {
        t.NextFrame();
        return;
    }
    if (FrameStarted(t, 0, f.fireFrame)) {
        t.PlayCharacterSound(kSoundLance);
        FireSkill(t);
        const float part = level >= f.largeLevel ? 4.0f : 0.0f;
        SpawnAt(t, kObjectLance, f.ahead, f.up, {f.heading, f.spin, part});
    }
    if (t.part == 2 && t.partTicks >= f.holdTicks) t.NextPart();
}

// 525-528 -----------------------------------------------------------------------------
constexpr std::int8_t kFanSkillIndex = 5;

// The air forms nearly stop where they are and hang without gravity.
void EnterAirFan(Pirrel& t) {
    EnterSkillFrame(t, kFanSkillIndex, SkillMotion::kTenth);
    t.holdFlag() = 1;
    t.momentumFlag = 0;
    t.gravity = 0.0f;
    t.actionValues[0] = 0.0f;
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
}

bool CButtonFan(std::int16_t action) {
    return action == 526 || action == 528;
}

// The fan's strike on the tick after part 2 began: a marker at the opponent at a random
// angle, and the hit itself when the opponent is inside the fan.
void StrikeWithFan(Pirrel& t) {
    if (!t.target) return;
    const float angle = Roll(360);
    const float x = t.target->x;
    const float y = t.target->y + 100.0f;
    Spawn(t, kObjectBeamFan, x, y, kLayerFront, {angle, 0.0f, 3.0f});
    t.PlayCharacterSound(kSoundFanStrike);
    if (InsideFan(t)) Spawn(t, kObjectBeamFan, x, y, kLayerFront, {angle, 0.0f, 1.0f});
}

void UpdateFan(Pirrel& t) {
    const bool air = InAir(t.action);
    const bool c = CButtonFan(t.action);
    const int level = SkillLevel(t, kFanSkillIndex);
    const float up = air ? 140.0f : 110.0f;
    BeginSkillUpdate(t, !air, kFanSkillIndex);
    ReleaseClearsHold(t, SkillButton(t.action));
    WidenFan(t, c ? 0.25f : 0.125f);
    if (air) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.SetAction(kAirFanLanding);
            return;
        }
    }
    if (t.part == 1) {
        const std::int32_t period = ((c ? 13 : 8) - level) * 5;
        if (t.partTicks % period == 0) {
            SpawnAt(t, kObjectBeamFan, 50.0f, up, {0.0f, 1.0f, 4.0f});
            SpawnAt(t, kObjectBeamFan, 50.0f, up, {0.0f, -1.0f, 4.0f});
        }
        if (!t.holdFlag() || t.partTicks > 179) {
            t.NextPart();
            t.actionCounter() = 0;
            return;
        }
    }
    if (t.actionCounter() == 1) {
        if (t.actionCounters[1] % 60 == 0) t.PlayCharacterSound(kSoundFanHum);
        ++t.actionCounters[1];
    }
    if (t.part == 2 && FrameFresh(t)) StrikeWithFan(t);
    if (StepSkill(t, air ? kFall : kStand)) return;
    if (FrameStarted(t, 0, air ? 6 : 8)) {
        t.actionCounter() = 1;
        FireSkill(t);
        SpawnAt(t, kObjectBeamFan, 50.0f, up, {0.0f, 0.0f, 0.0f});
        SpawnAt(t, kObjectBeamFan, 50.0f, up, {0.0f, 1.0f, 0.0f});
        t.spreadAngle = 0.0f;
        t.actionValues[0] = c ? 1.4f : 0.8f;
    }
    if (air && PartStarted(t, 3)) t.gravity = 0.5f;
}

// 529: the air fan's landing.
void EnterFanLanding(Pirrel& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

void UpdateFanLanding(Pirrel& t) {
    t.FollowFloor();
    StepSkill(t, kStand);
}

// 530-533 -----------------------------------------------------------------------------
constexpr std::int8_t kDiscIndex = 9;

void EnterDisc(Pirrel& t) {
    EnterSlot1(t, kDiscIndex, SkillMotion::kStop);
}

// The air forms keep a fifth of their velocity and hang without gravity.
void EnterAirDisc(Pirrel& t) {
    t.skillSlot = kDiscIndex;
    t.hitResult = 0;
    t.holdFlag() = 1;
    t.momentumFlag = 0;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}

// When the held form starts (and the charge glow), when each of the two discs is thrown,
// from where and at what heading.
struct DiscForm {
    int holdFrame;
    float glowAhead, glowUp;
    int firstFrame, secondFrame;
    float firstAhead, firstUp, secondAhead, secondUp, heading;
};
constexpr DiscForm kDiscB = {4, -45.0f, 132.0f, 6, 3, 60.0f, 100.0f, 60.0f, 100.0f, 0.0f};
constexpr DiscForm kDiscC = {3, 32.0f, 57.0f, 5, 2, 25.0f, 145.0f, 25.0f, 145.0f, -30.0f};
constexpr DiscForm kAirDiscB = {5, 0.0f, 145.0f, 6, 2, 50.0f, 140.0f, 25.0f, 145.0f, 0.0f};
constexpr DiscForm kAirDiscC = {5, 0.0f, 145.0f, 6, 2, 50.0f, 140.0f, 25.0f, 145.0f, 30.0f};

const DiscForm& DiscFormOf(std::int16_t action) {
    switch (action) {
        case 531:
            return kDiscC;
        case 532:
            return kAirDiscB;
        case 533:
            return kAirDiscC;
        default:
            return kDiscB;
    }
}

void ThrowDisc(Pirrel& t, float ahead, float up, float heading, float part) {
    SpawnAt(t, kObjectRollingDisc, ahead, up, {heading, 10.0f, part});
    FireSkill(t);
    t.PlayCharacterSound(kSoundDisc);
}

// The two throws and the held form's start, after the step.
void DiscTimeline(Pirrel& t, const DiscForm& f) {
    if (FrameStarted(t, 0, f.holdFrame) && t.holdFlag()) {
        t.NextPart();
        Effect(t, kEffectCharge, t.x + f.glowAhead * t.facing, t.y + f.glowUp);
        return;
    }
    if (FrameStarted(t, 0, f.firstFrame)) ThrowDisc(t, f.firstAhead, f.firstUp, f.heading, 0.0f);
    if (FrameStarted(t, 1, f.secondFrame)) ThrowDisc(t, f.secondAhead, f.secondUp, f.heading, 1.0f);
}

void UpdateDisc(Pirrel& t) {
    BeginSkillUpdate(t, true, kDiscIndex);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    DiscTimeline(t, DiscFormOf(t.action));
}

void UpdateAirDisc(Pirrel& t) {
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.part == 2) {
        t.FollowFloor();
    } else if (FallAndLand(t, 2)) {
        return;
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 1) || PartStarted(t, 2)) {
        t.SetAction(kFall);
        return;
    }
    DiscTimeline(t, DiscFormOf(t.action));
    if (FrameStarted(t, 0, 9) || FrameStarted(t, 1, 5)) t.gravity = 0.5f;
}

constexpr Pirrel::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterLance, UpdateLance}, {525, 526, EnterBeamFan, UpdateFan},
    {527, 528, EnterAirFan, UpdateFan},  {529, 529, EnterFanLanding, UpdateFanLanding},
    {530, 531, EnterDisc, UpdateDisc},   {532, 533, EnterAirDisc, UpdateAirDisc},
};

}  // namespace

namespace pirrel {

void EnterBeamFan(Pirrel& t) {
    EnterSlot1(t, kFanSkillIndex, SkillMotion::kStop);
    t.actionValues[0] = 0.0f;
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
}

void WidenFan(Pirrel& t, float slowest) {
    if (t.actionValues[0] <= 0.0f) return;
    t.spreadAngle += t.actionValues[0];
    t.actionValues[0] = std::max(slowest, t.actionValues[0] - 0.2f);
}

bool InsideFan(const Pirrel& t) {
    if (!t.target) return false;
    const float dx = t.target->x - t.x;
    if (t.facing * dx <= 0.0f) return false;
    const float d = std::abs(dx);
    const float low = t.y + d * TanDeg(-t.spreadAngle);
    const float high = t.y + d * TanDeg(t.spreadAngle);
    return t.target->y > std::min(low, high) && t.target->y < std::max(low, high);
}

std::span<const Pirrel::Entry> SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}

}  // namespace pirrel
