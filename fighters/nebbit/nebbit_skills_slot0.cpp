// Nebbit's slot 0 skills: the rush 500 (B) and 501 (C), a dash that strikes up to four (six)
// times behind an aura 810, its wind-up cut short from level 1 and its recovery from level 3;
// the body attack 505/506, charged by holding its button through frame 7, with its hit
// carrier 815; and the slide 510 (forward) / 511 (backward) leaving a floor mark 820, which
// from level 2 repeats out of its recovery.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skills_slot0_local {

using namespace nebbit;

constexpr std::int8_t kRushIndex = 0;
constexpr std::int8_t kBodyIndex = 4;
constexpr std::int8_t kSlideIndex = 8;
constexpr int kSoundRush = 10;
constexpr int kSoundBody = 19;
constexpr int kSoundSlide = 24;
constexpr int kSoundSlideStop = 17;

void EnterRush(Nebbit& t) {
    t.skillSlot = kRushIndex;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = static_cast<std::int8_t>(t.action == 500 ? 4 : 6);
}

void UpdateRush(Nebbit& t) {
    const bool strong = t.action == 501;
    t.FollowFloor();
    t.skillSlot = kRushIndex;
    if (t.part == 0 && t.frame >= 8) {
        BrakeLunge(t);
        ReArmAfter(t, 4);
    }
    if (StepEnds(t, kStand) || t.part != 0) return;
    const int level = fighter_kit::SkillLevel(t, kRushIndex);
    if (AtFrame(t, 7) && level >= 1) t.NextFrame();
    if (AtFrame(t, 8)) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 120);
        t.vx = strong ? 15.0f : 10.0f;
        t.PlayCharacterSound(kSoundRush);
    }
    if (AtFrame(t, 9)) fighter_kit::SpawnAt(t, kObjectRushAura, 130.0f, 125.0f, {});
    if (t.frame == 13 && level >= 3 && t.frameTimer >= (strong ? 10 : 5)) t.NextFrame();
}

void EnterBody(Nebbit& t) {
    t.skillSlot = kBodyIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

// The carrier 815 in front of the fighter: part 0 / 1 (505 uncharged / charged) or 3 / 4
// (506), 120 or 195 up.
void ReleaseBody(Nebbit& t, bool charged) {
    const bool c = t.action == 506;
    const float part = (c ? 3.0f : 0.0f) + (charged ? 1.0f : 0.0f);
    fighter_kit::SpawnAt(t, kObjectSpark, 150.0f, c ? 195.0f : 120.0f, {0.0f, 0.0f, part});
    t.GainCardGauge(50);
    t.ConsumeSpirit(200, 120);
    SparkRing(t, 55.0f, 0.0f, 20.0f);
    t.PlayCharacterSound(kSoundBody);
}

void UpdateBody(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kBodyIndex;
    ReleaseClearsHold(t, t.action == 505 ? kNebbitButtonB : kNebbitButtonC);
    if (StepEnds(t, kStand, kStand)) return;
    if (ChargeSwitches(t, 7, -41.0f, 192.0f)) return;
    if (fighter_kit::FrameStarted(t, 0, 10)) ReleaseBody(t, false);
    if (fighter_kit::FrameStarted(t, 1, 4)) ReleaseBody(t, true);
}

void EnterSlide(Nebbit& t) {
    t.skillSlot = kSlideIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

std::int16_t SlideSpiritDelay(int level) {
    return level >= 4 ? 45 : level == 3 ? 60 : 120;
}

// From level 2, with 200 spirit, the slide's command repeats it out of its recovery (236C
// turning it backward).
bool SlideRepeats(Nebbit& t) {
    if (t.spirit < 200 || fighter_kit::SkillLevel(t, kSlideIndex) < 2) return false;
    if (t.commandFlags & fighter_kit::kCommand236C) {
        t.SetAction(511);
        return true;
    }
    if (t.commandFlags & fighter_kit::kCommand236B) {
        t.SetAction(510);
        return true;
    }
    return false;
}

void UpdateSlide(Nebbit& t) {
    const bool backward = t.action == 511;
    t.FollowFloor();
    t.skillSlot = kSlideIndex;
    if (t.part == 2) {
        t.vx = backward ? std::min(0.0f, t.vx + 0.75f) : std::max(0.0f, t.vx - 0.75f);
        if (SlideRepeats(t)) return;
    }
    if (StepEnds(t, kStand)) return;
    const float sense = backward ? -1.0f : 1.0f;
    if (PartStarted(t, 1)) {
        t.GainCardGauge(20);
        t.ConsumeSpirit(200, SlideSpiritDelay(fighter_kit::SkillLevel(t, kSlideIndex)));
        t.vx = 20.0f * sense;
        t.PlayCharacterSound(kSoundSlide);
        fighter_kit::SpawnAt(t, kObjectFloorMark, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
        SparkRing(t, 55.0f, 0.0f, 25.0f);
    }
    if (PartStarted(t, 2)) {
        t.PlayCharacterSound(kSoundSlideStop);
        t.vx = 10.0f * sense;
    }
}

constexpr Nebbit::Entry kNebbitSkillsSlot0[] = {
    {500, 501, EnterRush, UpdateRush},
    {505, 506, EnterBody, UpdateBody},
    {510, 511, EnterSlide, UpdateSlide},
};

}  // namespace nebbit_skills_slot0_local
using namespace nebbit_skills_slot0_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SkillSlot0Actions() {
    return kNebbitSkillsSlot0;
}

}  // namespace nebbit
