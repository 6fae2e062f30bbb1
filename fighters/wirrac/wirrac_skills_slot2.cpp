// Wirrac's skills of slot 2 built so far: the beam emitter 540 / 541 (card 102), which sends
// an emitter 820 out before the fighter that sweeps beams around itself, and its air form
// 542 / 543; the closing jaws 545 / 546 (card 106), two jaws 821 held open while the button
// is held and shut on the fighter's front, and their air form 547 / 548; the sweeping wave
// 550 / 551 (card 110), a burst at the fighter and a wave 822 rolling out behind a spray of
// dust.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/wirrac/wirrac_attack_steps.h"
#include "fighters/wirrac/wirrac_ids.h"

namespace {
namespace wirrac_skills_slot2_local {

using namespace fighter_kit;
using namespace wirrac;

constexpr std::int8_t kEmitterSkillIndex = 2;
constexpr std::int16_t kFiringTicks = 30;

void EnterEmitter(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kEmitterSkillIndex;
    t.hitResult = 1;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.holdFlag() = 0;
}
void EnterAirEmitter(Wirrac& t) {
    EnterEmitter(t);
    HeldAura(t);
}

// The emitter 820 at 0:8; the C form's beams reach further.
void SendEmitter(Wirrac& t) {
    const float reach = t.action == 541 || t.action == 543 ? 10.0f : 3.0f;
    SpawnAt(t, kObjectEmitter, 70.0f, 115.0f, {-10.0f, 20.0f, kEmitterPart, reach});
    FireSkill(t);
}

// Part 1 fires 30 ticks; from level 3 of card 102 the fighter goes on to part 3, else to
// part 2. True when the part changed (the frame's program stops).
bool FiringRunsOut(Wirrac& t) {
    if (t.part != 1 || t.partTicks < kFiringTicks) return false;
    if (t.effectiveSkillLevels[kEmitterSkillIndex] > 2) {
        t.GotoPart(3);
    } else {
        t.NextPart();
    }
    return true;
}

void UpdateEmitter(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kEmitterSkillIndex;
    ReleaseClearsHold(t, kWirracButtonB);
    if (FiringRunsOut(t) || HoldReached(t, 2, kFiringTicks)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 3)) t.GotoPart(4);
    if (FrameStarted(t, 0, 8)) SendEmitter(t);
}

// Floats (its set-up stopped it) until its part 4 lets it fall, landing into part 5.
void UpdateAirEmitter(Wirrac& t) {
    if (t.part == 5 && t.FollowFloor()) return;
    t.skillSlot = kEmitterSkillIndex;
    if (t.part != 5 && FallAndLand(t, 5)) return;
    if (FiringRunsOut(t)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 3)) t.GotoPart(4);
    if (PartStarted(t, 4)) t.gravity = 0.5f;
    if (PartStarted(t, 5)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 8)) SendEmitter(t);
}

constexpr std::int8_t kJawSkillIndex = 6;

void EnterJaws(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kJawSkillIndex;
    t.hitResult = 1;
    t.holdFlag() = 1;
}
void EnterAirJaws(Wirrac& t) {
    EnterJaws(t);
    HeldAura(t);
}

bool CForm(const Wirrac& t) {
    return t.action == 546 || t.action == 548;
}

// The jaws at 0:8, 200 above the fighter and 100 below it, wider open for the C form and
// stronger from level 3.
void OpenJaws(Wirrac& t) {
    const float strong = t.effectiveSkillLevels[kJawSkillIndex] > 2 ? 9.0f : 1.0f;
    const float open = CForm(t) ? 100.0f : 0.0f;
    Spawn(t, kObjectJaw, t.x, t.y + 200.0f, kLayerFront, {0.0f, 1.0f, strong, open});
    Spawn(t, kObjectJaw, t.x, t.y - 100.0f, kLayerFront, {0.0f, -1.0f, strong, open});
    PayShot(t, 200, 120, 50);
}

// Part 1 holds the jaws open at least 12 ticks (18 for the C form), until the button is up or
// 40 ticks (120) have passed. True when the part changed.
bool JawsClose(Wirrac& t) {
    if (t.part != 1) return false;
    const bool c = CForm(t);
    if (t.partTicks < (c ? 18 : 12)) return false;
    if (t.holdFlag() && t.partTicks < (c ? 120 : 40)) return false;
    t.hitResult = 1;
    t.NextPart();
    return true;
}

void UpdateJaws(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kJawSkillIndex;
    ReleaseClearsHold(t, CForm(t) ? kWirracButtonC : kWirracButtonB);
    if (JawsClose(t)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 8)) OpenJaws(t);
}

// Floats (its set-up stopped it) until 3:2 lets it fall; from 3:2 on it lands into part 4.
void UpdateAirJaws(Wirrac& t) {
    if (t.part == 4 && t.FollowFloor()) return;
    t.skillSlot = kJawSkillIndex;
    ReleaseClearsHold(t, CForm(t) ? kWirracButtonC : kWirracButtonB);
    if (t.part != 4) {
        t.vy -= t.gravity;
        if (t.part == 3 && t.frame >= 2 && t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.NextPart();
            return;
        }
    }
    if (JawsClose(t)) return;
    if (StepEnds(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 8)) OpenJaws(t);
    if (FrameStarted(t, 3, 2)) t.gravity = 0.5f;
}

constexpr std::int8_t kSweepSkillIndex = 10;
constexpr int kSoundSweep = 17;

void EnterSweep(Wirrac& t) {
    t.StopMotion();
    t.skillSlot = kSweepSkillIndex;
    Arm(t, 0);
}

// The wave at 0:8: 10 fast for 40 ticks, 50 from level 2, 60 at level 4 (the C form 22.5
// fast for 40, 80 or 160), the stronger wave (part 13) from level 3.
void SendSweep(Wirrac& t) {
    const bool c = t.action == 551;
    const int level = t.effectiveSkillLevels[kSweepSkillIndex];
    t.hitResult = 1;
    ChunkBurstAhead(t, 8, 45.0f, 100.0f, c ? 20.0f : 12.5f, kAuraOtherDust);
    float lifetime = 40.0f;
    if (level > 3) {
        lifetime = c ? 160.0f : 60.0f;
    } else if (level > 1) {
        lifetime = c ? 80.0f : 50.0f;
    }
    Spawn(t, kObjectSweep, t.x, t.y, kLayerFront,
          {0.0f, c ? 22.5f : 10.0f, level > 2 ? 13.0f : 12.0f, lifetime});
    t.PlayCharacterSound(kSoundSweep);
}

void UpdateSweep(Wirrac& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kSweepSkillIndex;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) {
        PayShot(t, 200, 120, 50);
        PlayCommonSound(kSoundStrike);
        t.hitResult = 1;
        const float burst = t.effectiveSkillLevels[kSweepSkillIndex] > 2 ? 4.0f : 0.0f;
        Spawn(t, kObjectSweep, t.x, t.y, kLayerFront, {0.0f, 0.0f, burst, 0.0f});
        t.PlayCharacterSound(kSoundSweep);
    }
    if (FrameStarted(t, 0, 7))
        Spawn(t, kObjectSweep, t.x, t.y, kLayerFront, {0.0f, 0.0f, 8.0f, 0.0f});
    if (FrameStarted(t, 0, 8)) SendSweep(t);
}

constexpr Wirrac::Entry kWirracSkillsSlot2[] = {
    {540, 541, EnterEmitter, UpdateEmitter}, {542, 543, EnterAirEmitter, UpdateAirEmitter},
    {545, 546, EnterJaws, UpdateJaws},       {547, 548, EnterAirJaws, UpdateAirJaws},
    {550, 551, EnterSweep, UpdateSweep},
};

}  // namespace wirrac_skills_slot2_local
using namespace wirrac_skills_slot2_local;
}  // namespace

namespace wirrac {

std::span<const Wirrac::Entry> SkillSlot2Actions() {
    return kWirracSkillsSlot2;
}

}  // namespace wirrac
