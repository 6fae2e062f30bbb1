// Orvane's scripted entrances: out of a gap from the left 797 or the right 798, up through a
// gap 794, and the fall from the sky 795.
#include "battle/fighter_kit/story_moves.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace fighter_kit;

constexpr int kOwnSoundGapOpens = 1;
constexpr int kOwnSoundGapRises = 5;
constexpr float kWalkOutSpeed = 2.5f;
constexpr float kEntranceGapHeight = 100.0f;

// 797 and 798: a gap opens on their side and the fighter walks out of it to its line.
void EnterWalkOut(Orvane& t, float gapX) {
    t.StopMotion();
    t.actionCounters[0] = 0;
    Spawn(t, kObjectEntranceGap, gapX, kEntranceGapHeight, kLayerBack, {0, 0, 0});
    t.PlayCharacterSound(kOwnSoundGapOpens);
}
void EnterWalkOutLeft(Orvane& t) {
    EnterWalkOut(t, 360.0f);
}
void EnterWalkOutRight(Orvane& t) {
    EnterWalkOut(t, 920.0f);
}

// Walks on at 2.5 and stops on `line` once past it in part 1, into `next`.
void WalkOutTo(Orvane& t, bool pastLine, float line, std::int16_t next) {
    t.vx = kWalkOutSpeed;
    if (t.part == 1 && pastLine) {
        t.x = line;
        t.StopMotion();
        t.SetAction(next);
        return;
    }
    StepEndsIn(t, next);
}
void UpdateWalkOutLeft(Orvane& t) {
    WalkOutTo(t, t.x >= 480.0f, 480.0f, kStand);
}
void UpdateWalkOutRight(Orvane& t) {
    WalkOutTo(t, t.x <= 800.0f, 800.0f, kStoryStance);
}

// 794: the gap's pieces open about the fighter and a gap rises with it.
void UpdateRiseThroughGap(Orvane& t) {
    if (StepEndsIn(t, kStoryStance)) return;
    if (FrameStarted(t, 0, 4)) {
        Spawn(t, kObjectEntranceGap, t.x, t.y, kLayerBack, {0, 0, 1});
        Spawn(t, kObjectEntranceGap, t.x, t.y, kLayerBack, {0, 0.5f, 4});
        Spawn(t, kObjectEntranceGap, t.x, t.y, kLayerBack, {0, 0.25f, 4});
        t.PlayCharacterSound(kOwnSoundGapOpens);
    }
    if (FrameStarted(t, 0, 6)) {
        Spawn(t, kObjectEntranceGap, t.x, t.y, kLayerFront, {0, 0, 5});
        t.PlayCharacterSound(kOwnSoundGapRises);
    }
}

void UpdateFallFromSky(Orvane& t) {
    UpdateStoryDrop(t, true);
}

constexpr Orvane::Entry kStoryEntranceEntries[] = {
    {kStoryRiseThroughGap, kStoryRiseThroughGap, nullptr, UpdateRiseThroughGap},
    {kStoryFallFromSky, kStoryFallFromSky, nullptr, UpdateFallFromSky},
    {kStoryEnterLeft, kStoryEnterLeft, EnterWalkOutLeft, UpdateWalkOutLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterWalkOutRight, UpdateWalkOutRight},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> StoryEntranceActions() {
    return kStoryEntranceEntries;
}

}  // namespace orvane
