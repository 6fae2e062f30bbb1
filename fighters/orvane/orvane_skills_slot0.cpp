// The skills of slot 0 (236): a block dropped through a gap above the opponent (500, 501;
// in the air 502, 503), a fan that throws seven blades (505, 506), and a gap that opens
// lines across the stage (510, 511; in the air 512, 513), the last two chargeable.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace orvane;

constexpr int kOwnSoundBlock = 10;
constexpr int kOwnSoundFan = 17;
constexpr int kOwnSoundLines = 21;
constexpr std::int32_t kReleaseGauge = 50;
constexpr float kTopOfTheScreen = 640.0f;

void EnterHeldSkill(Orvane& t) {
    EnterSkill(t, SkillMotion::kStop, 1);
    t.holdFlag() = 1;
}
void EnterFan(Orvane& t) {
    EnterHeldSkill(t);
    for (std::int16_t& counter : t.actionCounters) counter = 0;
}
void EnterAirLines(Orvane& t) {
    EnterSkill(t, SkillMotion::kTenth, 1);
    t.gravity = 0.0f;
    for (std::int16_t& counter : t.actionCounters) counter = 0;
    t.holdFlag() = 1;
}

// 500-503: the block falls through a gap 300 (C: 600) ahead, above the floor line or the
// top of the screen.
void DropBlock(Orvane& t, float height) {
    const float ahead = (t.action == 501 || t.action == 503) ? 600.0f : 300.0f;
    ReleaseSkill(t, kSkillSpiritDelay, kReleaseGauge);
    Spawn(t, kObjectFallingBlock, t.x + ahead * t.facing, height, kLayerFront, {0.0f, 0.0f, 0.0f});
    t.PlayCharacterSound(kOwnSoundBlock);
}
void UpdateBlock(Orvane& t) {
    KeepSkillIndex(t);
    if (t.FollowFloor() || StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    if (FrameStarted(t, 0, t.action == 500 ? 3 : 4)) DropBlock(t, 0.0f);
}
void UpdateAirBlock(Orvane& t) {
    KeepSkillIndex(t);
    if (!AirSkillGoesOn(t, 2) || StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    if (FrameStarted(t, 0, 4)) DropBlock(t, kTopOfTheScreen);
    if (FrameStarted(t, 0, 7)) t.gravity = 0.5f;
}

// 505 and 506: the fan after a charge the card's level cuts; 506 lunges into it.
int FanChargeLimit(const Orvane& t) {
    const int level = CardLevel(t, 104);
    if (t.action == 505) return level >= 4 ? 1 : (level >= 2 ? 3 : -1);
    return level >= 4 ? 7 : (level >= 2 ? 9 : -1);
}
void UpdateFan(Orvane& t) {
    KeepSkillIndex(t);
    if (t.FollowFloor()) return;
    CutFrame(t, 2, FanChargeLimit(t));
    if (StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    if (t.action == 506 && FrameStarted(t, 0, 3)) t.vx = 20.0f;
    if (FrameStarted(t, 0, 5)) {
        if (t.action == 506) t.vx = 0.0f;
        ReleaseSkill(t, kSkillSpiritDelay, kReleaseGauge);
        SpawnAt(t, kObjectFan, 100.0f, 145.0f, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundFan);
    }
}

// 510-513: the line gap 200 ahead at 120 (C: 400 ahead, 360 up); held, the charged gap.
void OpenLines(Orvane& t, float part) {
    const bool far = t.action == 511 || t.action == 513;
    ReleaseSkill(t, kSkillSpiritDelay, kReleaseGauge);
    SpawnAt(t, kObjectLineGap, far ? 400.0f : 200.0f, far ? 360.0f : 120.0f, {0.0f, 0.0f, part});
    t.PlayCharacterSound(kOwnSoundLines);
}
void LinesTimeline(Orvane& t) {
    if (Charges(t, 4, -40.0f, 158.0f)) return;
    if (FrameStarted(t, 0, 5)) OpenLines(t, 0.0f);
    if (FrameStarted(t, 1, 2)) OpenLines(t, 4.0f);
}
void UpdateLines(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.FollowFloor() || StepSkill(t) || PlayedOutOfPart(t, 1)) return;
    LinesTimeline(t);
}
void UpdateAirLines(Orvane& t) {
    KeepSkillIndex(t);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (!AirSkillGoesOn(t, 2) || StepSkill(t)) return;
    // The plain part 0 or the charged part 1 ran out in the air.
    if (PlayedOutOfPart(t, 1) || PlayedOutOfPart(t, 2)) return;
    LinesTimeline(t);
    if (FrameStarted(t, 0, 8) || FrameStarted(t, 1, 5)) t.gravity = 0.5f;
}

constexpr Orvane::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterHeldSkill, UpdateBlock},   {502, 503, EnterHeldSkill, UpdateAirBlock},
    {505, 506, EnterFan, UpdateFan},           {510, 511, EnterFan, UpdateLines},
    {512, 513, EnterAirLines, UpdateAirLines},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> SkillSlot0Actions() {
    return kSkillsSlot0Entries;
}

}  // namespace orvane
