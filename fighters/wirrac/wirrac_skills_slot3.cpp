// Wirrac's skills of slot 3: the charging dash 560 / 561 (card 103), a run that bursts
// forward once the opponent is near; the repeatable strike 565 / 566 (card 107), struck
// again for every fresh press before its frame 11; the rising burst 570 / 571 (card 111), a
// leap off a ring of dust, and its air form 572 / 573, once a jump.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_slot3_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kDashSkillIndex = 3;
constexpr std::int8_t kStrikeSkillIndex = 7;
constexpr std::int8_t kBurstSkillIndex = 11;
constexpr int kSoundDash = 19;
constexpr int kSoundDashHit = 14;
constexpr int kSoundBurst = 20;
constexpr int kSoundSpray = 17;
constexpr std::int16_t kHighJump = 208;

// Eight puffs of dust 848 `ahead` of the fighter at 20.
void DustBurst(Wirrac& t, float ahead) {
    ChunkBurstAhead(t, 8, 45.0f, ahead, 20.0f, kAuraOtherDust);
}

void EnterDash(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kDashSkillIndex;
    Arm(t, 1);
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.holdFlag() = 1;
}

// 10 fast (15 for the C form), 11.5 (17) from level 2, 13 (19) at level 4.
float DashSpeed(const Wirrac& t) {
    const bool c = t.action == 561;
    const int level = t.effectiveSkillLevels[kDashSkillIndex];
    if (level > 3) return c ? 19.0f : 13.0f;
    if (level > 1) return c ? 17.0f : 11.5f;
    return c ? 15.0f : 10.0f;
}

// Part 1: the run, trailing motes at level 4, bursting forward (part 2) once within 200 of
// the opponent or after 3 ticks (7 for the C form). True when the part changed.
bool RunBurstsForward(Wirrac& t) {
    const bool c = t.action == 561;
    if (t.effectiveSkillLevels[kDashSkillIndex] > 3) {
        const float angle = Roll(360);
        const float speed = Roll(6);
        Spawn(t, kObjectMote, t.x + 36.0f * t.facing, t.y + 112.0f, kLayerBack,
              {angle, speed, 0.0f});
    }
    const bool near = t.target && std::abs(t.target->x - t.x) <= 200.0f;
    if (near || t.partTicks > (c ? 7 : 3)) {
        t.NextPart();
        t.vx = 25.0f;
        Effect(t, kEffectWaveSplash, t.x, t.y, t.facing, kLayerBack);
        return true;
    }
    if (c && t.partTicks > 39) {
        t.GotoPart(3);
        return true;
    }
    return false;
}

void UpdateDash(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kDashSkillIndex;
    ReleaseClearsHold(t, kWirracButtonC);
    if (t.part == 2) BrakeForward(t, 0.75f);
    if (t.part == 3) BrakeForward(t, 0.5f);
    if (t.part == 1 && RunBurstsForward(t)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 1)) {
        PayShot(t, 200, 120, 50);
        t.vx = DashSpeed(t);
        t.PlayCharacterSound(kSoundDash);
        Effect(t, kEffectWaveSplash, t.x, t.y, t.facing, kLayerBack);
    }
    if (FrameStarted(t, 2, 1)) t.PlayCharacterSound(kSoundDashHit);
    if (FrameStarted(t, 2, 2) && t.effectiveSkillLevels[kDashSkillIndex] > 3) {
        DustBurst(t, 150.0f);
    }
}

void EnterStrike(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kStrikeSkillIndex;
    Arm(t, 0);
    t.actionCounter() = 0;
    t.actionTimer() = 0;
}

// A swing of the strike: common sound 29 and one fresh hit.
void Swing(Wirrac& t) {
    PlayCommonSound(kSoundStrike);
    Arm(t, 1);
}

// Frame 2, where each swing begins: 565 pays the first time only, 566 every time.
void SwingBegins(Wirrac& t) {
    if (t.action == 566) {
        PlayCommonSound(kSoundStrike);
        PayShot(t, 200, 120, 50);
    } else if (t.actionCounter() == 0) {
        PayShot(t, 200, 120, 50);
        t.actionCounter() = 1;
    }
    Swing(t);
}

// Frame 11 with the presses counted above 1: the swing begins again at frame 2, pushed on
// at `push` from level 3 with the stick forward. True when it repeated.
bool Repeats(Wirrac& t, float push) {
    if (!FrameStarted(t, 0, 11) || t.actionTimer() <= 1) return false;
    if (t.effectiveSkillLevels[kStrikeSkillIndex] > 2 && HoldingForward(t)) t.vx = push;
    t.actionTimer() = 0;
    t.SetFrame(2);
    SwingBegins(t);
    return true;
}

// 565 pays once, however often it repeats; 566 pays for every swing, lunges at 20 and may
// leap (the high jump 208) from level 2 with the stick up once it hit.
void UpdateStrike(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kStrikeSkillIndex;
    const bool c = t.action == 566;
    if (t.heldCounts[c ? kWirracButtonC : kWirracButtonB] == 1) ++t.actionTimer();
    if (t.part == 0) BrakeForward(t, 4.0f);
    if (StepEnds(t, kStand)) return;
    if (Repeats(t, c ? 13.0f : 10.0f)) return;
    if (FrameStarted(t, 0, 2)) SwingBegins(t);
    if (FrameStarted(t, 0, 8)) {
        Arm(t, 1);
        DustBurst(t, 100.0f);
        t.PlayCharacterSound(kSoundSpray);
    }
    if (!c) return;
    if (FrameStarted(t, 0, 7)) {
        Swing(t);
        if (t.actionCounter() == 0) {
            t.vx = 20.0f;
            ++t.actionCounter();
        }
    }
    if (FrameStarted(t, 0, 12)) {
        Arm(t, 1);
        DustBurst(t, 100.0f);
        t.PlayCharacterSound(kSoundSpray);
        t.vx = 20.0f;
    }
    if (FrameStarted(t, 0, 14) && t.effectiveSkillLevels[kStrikeSkillIndex] > 1 && Up(t) &&
        t.hitResult == 1) {
        t.SetAction(kHighJump);
    }
}

void EnterBurst(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kBurstSkillIndex;
    Arm(t, 1);
    t.hitResult = 0;
    t.airSkillSpent = 1;
}

// The leap: paid, armed, 7 forward and 12 up (the C form 8 and 14.5) off a ring of dust 827,
// 15 puffs 24 degrees apart at 12.5 (the C form 18, 20 apart at 15).
void Leap(Wirrac& t) {
    const bool c = t.action == 571 || t.action == 573;
    PayShot(t, 200, 120, 50);
    t.PlayCharacterSound(kSoundBurst);
    Arm(t, 1);
    t.vx = c ? 8.0f : 7.0f;
    t.vy = c ? 14.5f : 12.0f;
    const int puffs = c ? 18 : 15;
    const float apart = c ? 20.0f : 24.0f;
    const float speed = c ? 15.0f : 12.5f;
    for (int k = 0; k < puffs; ++k) {
        const float angle = apart * static_cast<float>(k) + Roll(10);
        const float puffSpeed = speed + Roll(20) * 0.1f;
        Spawn(t, kObjectDustRing, t.x, t.y, object_kit::LayerForAngle(angle),
              {angle, puffSpeed, 0.0f});
    }
}

// Parts 2-3 fall at 0.5 braking by 0.1; part 3 begins at half the rise.
void FallOfTheBurst(Wirrac& t) {
    if (t.part == 2 || t.part == 3) {
        t.gravity = 0.5f;
        BrakeForward(t, 0.1f);
    }
}

void UpdateGroundBurst(Wirrac& t) {
    const bool grounded = (t.part == 0 && t.frame < 7) || t.part == 4;
    if (grounded && t.FollowFloor()) return;
    t.skillSlot = kBurstSkillIndex;
    FallOfTheBurst(t);
    if (!grounded && FallAndLand(t, 4)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 3)) t.vy *= 0.5f;
    if (FrameStarted(t, 0, 7)) Leap(t);
}

// Part 3 lasts 24 ticks (18 from level 3, 12 at level 4), then the common fall.
std::int32_t AirBurstFallTicks(const Wirrac& t) {
    const int level = t.effectiveSkillLevels[kBurstSkillIndex];
    if (level > 3) return 12;
    return level > 2 ? 18 : 24;
}

void UpdateAirBurst(Wirrac& t) {
    if (t.part == 4 && t.FollowFloor()) return;
    t.skillSlot = kBurstSkillIndex;
    FallOfTheBurst(t);
    if (t.part == 3 && t.partTicks >= AirBurstFallTicks(t)) {
        t.SetAction(kFall);
        return;
    }
    if (t.part != 4 && FallAndLand(t, 4)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 3)) t.vy *= 0.5f;
    if (FrameStarted(t, 0, 5)) {
        Leap(t);
        t.airActionCount = 3;
    }
}

constexpr Wirrac::Entry kWirracSkillsSlot3[] = {
    {560, 561, EnterDash, UpdateDash},
    {565, 566, EnterStrike, UpdateStrike},
    {570, 571, EnterBurst, UpdateGroundBurst},
    {572, 573, EnterBurst, UpdateAirBurst},
};

}  // namespace wirrac_skills_slot3_local
using namespace wirrac_skills_slot3_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SkillSlot3Actions() {
    return kWirracSkillsSlot3;
}

}  // namespace wirrac
