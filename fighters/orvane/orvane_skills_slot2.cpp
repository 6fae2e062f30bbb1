// The skills of slot 2 (214): the barrier that gathers shots and throws them back (540,
// 541; in the air 542, 543), the two line ends that pull together into a vortex (545, 546;
// in the air 547, 548; chargeable), and the gap whose eye fires at the opponent (550, 551;
// in the air 552, 553).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundBarrier = 13;
constexpr int kOwnSoundRelease = 14;
constexpr int kOwnSoundLineEnd = 19;
constexpr std::int32_t kBarrierGauge = 25;
constexpr std::int32_t kLineEndGauge = 50;

void EnterGapSkill(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 1);
    t.momentumFlag = 0;
}
void EnterAirGapSkill(Orvane& t) {
    EnterSkill(t, SkillMotion::kTenth, 1);
    t.gravity = 0.0f;
    t.momentumFlag = 0;
}
void EnterLineEnds(Orvane& t) {
    EnterGapSkill(t);
    t.holdFlag() = 1;
    t.hitsLeft = 1;
}
void EnterAirLineEnds(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 1);
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

// 540-543 and 550-553: at frame 7, in whichever part, the barrier or the eye's gap 65
// ahead; the C barrier opens as the release form.
void Release(Orvane& t) {
    ReleaseSkill(t, kSkillSpiritDelay, kBarrierGauge);
    const bool c = (t.action - 540) % 2 == 1;
    if (t.action <= 543) {
        const float part = c ? 3.0f : (CardLevel(t, 102) > 1 ? 9.0f : 0.0f);
        SpawnAt(t, kObjectBarrier, 65.0f, 100.0f, {0.0f, 0.0f, part});
        t.PlayCharacterSound(c ? kOwnSoundRelease : kOwnSoundBarrier);
        return;
    }
    SpawnAt(t, kObjectEyeGap, 65.0f, 100.0f, {0.0f, 0.0f, 0.0f, c ? 1.0f : 0.0f});
    t.PlayCharacterSound(kOwnSoundBarrier);
}
void UpdateGap(Orvane& t) {
    KeepSkillIndex(t);
    if (t.FollowFloor() || StepSkill(t)) return;
    if (AtFrame(t, 7)) Release(t);
}
void UpdateAirGap(Orvane& t) {
    KeepSkillIndex(t);
    if (!AirSkillGoesOn(t, 1) || StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    if (FrameStarted(t, 0, 7)) Release(t);
    if (FrameStarted(t, 0, 14)) t.gravity = 0.5f;
}

// 545-548: a line end 65 (C: 365) ahead, 150 further when charged.
void PlaceLineEnd(Orvane& t, bool charged) {
    const bool c = t.action == 546 || t.action == 548;
    const float ahead = (c ? 365.0f : 65.0f) + (charged ? 150.0f : 0.0f);
    ReleaseSkill(t, kSkillSpiritDelay, kLineEndGauge);
    ++t.gapPointCount;
    SpawnAt(t, kObjectLineEnd, ahead, 100.0f, {0.0f, static_cast<float>(t.gapPointCount), 0.0f});
    t.PlayCharacterSound(kOwnSoundLineEnd);
}
void LineEndTimeline(Orvane& t) {
    if (FrameStarted(t, 0, 6) && t.holdFlag()) {
        t.NextPart();
        ChargeEffectAtHand(t);
        return;
    }
    if (FrameStarted(t, 0, 7)) PlaceLineEnd(t, false);
    if (FrameStarted(t, 1, 2)) PlaceLineEnd(t, true);
}
void UpdateLineEnds(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.FollowFloor() || StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    LineEndTimeline(t);
}
void UpdateAirLineEnds(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (!AirSkillGoesOn(t, 2) || StepSkill(t)) return;
    if (PlayedOutOfPart(t, 1) || PlayedOutOfPart(t, 2)) return;
    LineEndTimeline(t);
    if (FrameStarted(t, 0, 14) || FrameStarted(t, 1, 9)) t.gravity = 0.5f;
}

constexpr Orvane::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterGapSkill, UpdateGap},      {542, 543, EnterGapSkill, UpdateAirGap},
    {545, 546, EnterLineEnds, UpdateLineEnds}, {547, 548, EnterAirLineEnds, UpdateAirLineEnds},
    {550, 551, EnterGapSkill, UpdateGap},      {552, 553, EnterAirGapSkill, UpdateAirGap},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace orvane
