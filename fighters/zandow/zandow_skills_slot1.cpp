// The skills of slot 1: a burst of falling shells 815 thrown high (520, 521), a spin that
// strikes again and again while chips fly (525, 526; at the top level a stronger spin), and
// a rolling charge throwing debris 850 that A, B or C turn into its follow-ups (530, 531).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"

namespace {

using namespace fighter_kit;
using namespace zandow;

constexpr int kOwnSoundThrow = 12;
constexpr int kOwnSoundSpin = 18;
constexpr int kOwnSoundSpinHit = 29;
constexpr int kOwnSoundHop = 16;
constexpr int kOwnSoundRoll = 50;
constexpr std::int32_t kEffectSpin = 127;

// 520, 521: from frame 10 a shell every third frame until the level's count is thrown.
void EnterThrow(Zandow& t) {
    t.skillSlot = 1;
    t.StopMotion();
    t.hitResult = 1;
    t.momentumFlag = 0;
    // actionCounter is the gate that frame 10 opens, actionCounters[1] counts the shells thrown
    // and actionCounters[2] the ticks since the gate opened. All three must start at 0, or a
    // repeated throw would begin with the old count.
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}
std::int16_t ShellCount(const Zandow& t) {
    const int level = SkillLevel(t, 1);
    // Below level 2 there are 5 shells, from level 2 there are 6, and the top level throws 8.
    return level == kTopSkillLevel ? 8 : level >= 2 ? 6 : 5;
}
void UpdateThrow(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 1;
    std::int16_t& thrown = t.actionCounters[1];
    std::int16_t& ticks = t.actionCounters[2];
    if (t.actionCounter() == 1 && thrown < ShellCount(t)) {
        // The tick count starts at 0, so the first shell leaves at once and the others three ticks
        // apart: five shells go at ticks 0, 3, 6, 9 and 12.
        if (ticks % 3 == 0) {
            // Headings scatter around -80. The speed starts at 20 for 520 and at 25 for 521, with
            // up to about 5 added. The last parameter, 3, starts the shell in its rising part.
            const float heading = static_cast<float>(-RollSigned(20) - 80);
            const float speed =
                static_cast<float>(RandomInt(50)) * 0.1f + (t.action == 521 ? 25.0f : 20.0f);
            Spawn(t, kObjectShell, t.x + 113.0f * t.facing, t.y, kLayerFront,
                  {heading, speed, 3.0f});
            ++thrown;
        }
        ++ticks;
    }
    if (StepEndsIn(t, kStand)) return;
    // This runs after the throwing block, so the first shell leaves on the tick after the gate
    // opens. The cost is paid here too, and a throw broken off before frame 10 costs nothing.
    if (AtFrame(t, 10)) {
        t.actionCounter() = 1;
        t.PlayCharacterSound(kOwnSoundThrow);
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
    }
}

// 525, 526: part 1 (or 3 at the top level) spins, re-arming every fifth frame after contact.
constexpr std::int16_t kSpinPart = 1;
constexpr std::int16_t kStrongSpinPart = 3;
void EnterSpin(Zandow& t) {
    t.skillSlot = 5;
    t.StopMotion();
    // The number of strikes the spin may land: 12 for 526, which spins longer, and 8 for 525.
    t.hitsLeft = t.action == 526 ? 12 : 8;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
void Spin(Zandow& t) {
    // The counter advances only while hits remain and the last one has connected. On the fifth
    // such tick the result is cleared and the spin can strike again, so a spin that has not
    // touched anyone stays armed without counting.
    if (t.hitsLeft >= 1 && t.hitResult != 0 && ++t.actionCounter() >= 5) {
        t.hitResult = 0;
        t.actionCounter() = 0;
    }
    const bool strong = t.part == kStrongSpinPart;
    if (t.partTicks % 5 == 0) {
        t.PlayCharacterSound(kOwnSoundSpinHit);
        const float speed = static_cast<float>(RandomInt(5)) + (strong ? 20.0f : 10.0f);
        Spawn(t, kObjectDebris, t.x + 120.0f * t.facing, t.y + 140.0f, kLayerFront,
              {strong ? 1.5f : 1.0f, speed, 0.0f});
    }
    if (t.partTicks % 15 == 0) ThrowRing(t, t.x + 120.0f * t.facing, t.y, 6, 30, 10.0f);
    // The spin is ended by ticks and not by its animation: after 65 for 526, after 20 for 525.
    if (t.partTicks >= (t.action == 526 ? 65 : 20)) t.NextPart();
}
void UpdateSpin(Zandow& t) {
    t.FollowFloor();
    t.skillSlot = 5;
    if (t.action == 526) BrakeForward(t, 0.25f);
    if (t.part == kSpinPart || t.part == kStrongSpinPart) Spin(t);
    if (StepEndsIn(t, kStand)) return;
    // Reaching part 3 by playing on means the ordinary spin and its ending are over, so the
    // fighter stands. The jump to part 3 for the top level is made further down in the same
    // update, after this test, and so does not trip it.
    if (PartStarted(t, kStrongSpinPart)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, kSpinPart)) {
        Effect(t, kEffectSpin, t.x, t.y, t.facing, kLayerBack);
        t.PlayCharacterSound(kOwnSoundSpin);
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        if (SkillLevel(t, 5) == kTopSkillLevel) t.GotoPart(kStrongSpinPart);
    }
    // The forward rush of 526 starts here, late in the wind-up. BrakeForward above wears it down
    // from the next tick on.
    if (t.action == 526 && FrameStarted(t, 0, 5)) t.vx = 10.0f;
}

// 530, 531: parts 0 wind-up, 1 roll, 2 finish, 3 hop back, 4 landing, 5 first follow-up,
// 6 its hop, 7 second follow-up, 8 its hop.
namespace roll {
// The numbers follow the order in which the animation plays on, and EnteredPartEnds depends on
// that: part 4 running out leads into 5, and part 6 into 7.
constexpr std::int16_t kRoll = 1;
constexpr std::int16_t kFinish = 2;
constexpr std::int16_t kHopBack = 3;
constexpr std::int16_t kRollLanding = 4;
constexpr std::int16_t kFirstFollowUp = 5;
constexpr std::int16_t kFirstHop = 6;
constexpr std::int16_t kSecondFollowUp = 7;
constexpr std::int16_t kSecondHop = 8;
// This is both the cap on the roll's speed and the condition for its follow-ups, which cannot be
// chosen before the roll has reached it.
constexpr float kTopSpeed = 15.0f;
}  // namespace roll

void EnterRoll(Zandow& t) {
    t.skillSlot = 9;
    t.StopMotion();
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
}
// Each part reached this way gets one fresh strike, even if the roll has already used its own.
void JumpToPart(Zandow& t, std::int16_t part) {
    t.GotoPart(part);
    t.hitResult = 0;
    t.hitsLeft = 1;
}
void RollAlong(Zandow& t) {
    // With motionAux at 1 the roll gains 1 per tick from its starting 7.5, so it reaches 15 on the
    // eighth tick.
    t.vx = std::min(roll::kTopSpeed, t.vx + t.motionAux);
    if (t.partTicks % 2 == 0) ThrowDebris(t, kObjectRollDebris, 90, 45, 5.0f, 1.0f);
    // Only results 1, 2 and 7 count as contact; after any other the roll goes on. Contact is
    // tested before the buttons, so a roll that connects goes to its finish even with A held.
    const bool connected = t.hitResult == 1 || t.hitResult == 7 || t.hitResult == 2;
    if (connected) {
        JumpToPart(t, roll::kFinish);
        return;
    }
    if (t.vx >= roll::kTopSpeed) {
        const bool aHeld = t.heldCounts[kZandowButtonA] != 0;
        // B and C lead to a follow-up from level 2 on, while A works at every level. A is tested
        // first and wins when held together with them.
        const bool bcHeld =
            (t.heldCounts[kZandowButtonB] != 0 || t.heldCounts[kZandowButtonC] != 0) &&
            SkillLevel(t, 9) >= 2;
        const bool b = t.action == 530;
        if (aHeld) {
            // The two actions mirror each other: A gives the first follow-up in 530 and the second
            // in 531, and B or C gives the other one.
            JumpToPart(t, b ? roll::kFirstFollowUp : roll::kSecondFollowUp);
            return;
        }
        if (bcHeld) {
            JumpToPart(t, b ? roll::kSecondFollowUp : roll::kFirstFollowUp);
            return;
        }
    }
    // A roll that meets nobody and gets no button finishes after 50 ticks.
    if (t.partTicks >= 50) JumpToPart(t, roll::kFinish);
}
void RunRollPart(Zandow& t) {
    switch (t.part) {
        case 0:
            // The backward slide of -10 is worn off by motionAux from frame 7, in ten ticks at 1
            // per tick. The cap at 0 keeps the wind-up from moving forward before the roll.
            if (t.frame >= 7) t.vx = std::min(0.0f, t.vx + t.motionAux);
            break;
        case roll::kRoll:
            RollAlong(t);
            break;
        case roll::kFinish:
        case roll::kFirstFollowUp:
            if (t.frame <= 1) {
                BrakeForward(t, t.part == roll::kFinish ? 0.05f : 0.1f);
                ThrowDebris(t, kObjectRollDebris, 60, 10, 10.0f, 1.0f);
            }
            break;
        case roll::kHopBack:
            HopFrame(t, roll::kRollLanding);
            break;
        case roll::kFirstHop:
        case roll::kSecondHop:
            HopFrame(t, roll::kRollLanding);
            break;
        default:
            break;
    }
}
// The set-ups of the parts that launch something as they begin.
void RollPartBegun(Zandow& t) {
    // This is called both after a jump by the code and after the animation moves on, so a part
    // gets the same launch whichever way it was reached. Parts not listed keep the velocity they
    // came with.
    switch (t.part) {
        case roll::kRoll:
            t.vx = 7.5f;
            break;
        case roll::kHopBack:
            t.vx = -4.0f;
            t.vy = 7.5f;
            t.gravity = 0.5f;
            break;
        case roll::kFirstHop:
        case roll::kSecondHop:
            t.vx = 8.0f;
            t.vy = 7.5f;
            t.gravity = 0.5f;
            break;
        default:
            break;
    }
}
// The animation entered the part on its own: the landing and the second follow-up reached
// in the air fall; the landing played out stands.
bool EnteredPartEnds(Zandow& t, std::int16_t from) {
    // Part 4 entered by the animation means the hop back ran out before HopFrame found the floor,
    // and part 7 means the same for the first hop. The fighter is still in the air, so he falls.
    if (t.part == roll::kRollLanding || t.part == roll::kSecondFollowUp) {
        t.SetAction(kFall);
        return true;
    }
    // The origin matters: only a finished landing runs on into part 5. The roll reaches the same
    // part through JumpToPart, and that must not end the skill.
    if (t.part == roll::kFirstFollowUp && from == roll::kRollLanding) {
        t.SetAction(kStand);
        t.StopMotion();
        return true;
    }
    return false;
}
void UpdateRoll(Zandow& t) {
    t.skillSlot = 9;
    if (t.part == roll::kRollLanding) t.FollowFloor();
    // Two snapshots tell apart who changed the part. This one catches jumps made by RunRollPart;
    // the one after it catches the animation. With a single one, a roll of 531 sent to part 7 by A
    // could be taken for a hop that ran out, and would end in a fall.
    const std::int16_t before = t.part;
    RunRollPart(t);
    if (t.part != before) RollPartBegun(t);
    const std::int16_t stepped = t.part;
    // Once the step has ended the skill, nothing below may touch the action that replaced it.
    if (StepEndsIn(t, kFall)) return;
    if (t.part != stepped && PartStarted(t, t.part)) {
        if (EnteredPartEnds(t, stepped)) return;
        RollPartBegun(t);
    }
    if (FrameStarted(t, 0, 2)) {
        t.vx = -10.0f;
        // motionAux set here serves twice: it brakes the backward slide of the wind-up and then
        // speeds up the roll.
        t.motionAux = 1.0f;
        t.PlayCharacterSound(kOwnSoundRoll);
        GainSkillCardGauge(t);
        SpendSkillSpirit(t);
    }
    if (FrameStarted(t, roll::kHopBack, 6) || FrameStarted(t, roll::kFirstHop, 6) ||
        FrameStarted(t, roll::kSecondHop, 6)) {
        t.PlayCharacterSound(kOwnSoundHop);
    }
}

// Each entry covers a range of actions, both ends included. The functions tell the two forms apart
// by t.action, so a new form needs its own case there as well as a wider range here.
constexpr Zandow::Entry kZandowSlot1Entries[] = {
    {520, 521, EnterThrow, UpdateThrow},
    {525, 526, EnterSpin, UpdateSpin},
    {530, 531, EnterRoll, UpdateRoll},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> SkillSlot1Actions() {
    return kZandowSlot1Entries;
}

}  // namespace zandow
