// Jaspet's story phase start 770 and the scene actions the scenario events start: the
// scripted moves 788 (walks and poses the events chain), the drop 795 and the drop-ins 797
// (from the left) and 798 (from the right).
#include <algorithm>

#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/jaspet/jaspet_story.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr int kSoundLanding = 30;
constexpr int kOwnSoundDropIn = 5;
constexpr int kOwnSoundStomp = 1;

// 770: on frame 3 the pattern takes effect, over the plain backdrop.
constexpr int kPhaseBackdrop = 0;

void UpdatePhaseStart(Jaspet& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 3)) StartStoryPhase(t, kPhaseBackdrop);
}

// A walk of 788 at 5 a frame; true when it arrived (back in part 1, standing).
bool Walk(Jaspet& t, std::int8_t facing, bool arrived) {
    t.facing = facing;
    t.vx = 5.0f;
    if (!arrived) return false;
    t.GotoPart(1);
    t.vx = 0.0f;
    return true;
}

bool CountDown(Jaspet& t) {
    return --t.actionCounters[0] < 1;
}

// 788: the parts the events send the fighter to; the walks stop by frames or at an x in
// work counter 1, and parts 4 and 5 are reached only by an event (the step entering them
// ends the action).
void UpdateSceneMoves(Jaspet& t) {
    const float stopX = static_cast<float>(t.actionCounters[0]);
    switch (t.part) {
        case 7:
            if (Walk(t, 1, t.x > stopX)) return;
            break;
        case 8:
            if (Walk(t, -1, CountDown(t))) return;
            break;
        case 11:
            if (Walk(t, 1, CountDown(t))) return;
            break;
        case 12: {
            const bool arrived = t.x < stopX;
            if (Walk(t, -1, arrived)) {
                t.x = stopX;
                return;
            }
            break;
        }
        default:
            break;
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 4) || PartStarted(t, 5)) {
        t.SetAction(kStoryStand);
        return;
    }
    if (FrameStarted(t, 4, 4)) {
        t.PlayCharacterSound(kOwnSoundStomp);
        ShakeCamera(5.0f);
        Effect(t, kEffectImpact, t.x + 72.0f * t.facing, t.y, t.facing, kLayerBack);
    }
}

// 798 starts at rest; it flies in from the right edge facing left like 797's launch from
// the left, since a drop-in without gravity or speed would hang at the edge for good.
void EnterDropIn(Jaspet& t) {
    t.actionCounters[0] = 0;
    t.PlayCharacterSound(kOwnSoundDropIn);
    if (t.action != kStoryEnterRight) return;
    t.StopMotion();
    t.facing = -1;
    t.vx = 15.0f;
    t.gravity = 0.5f;
}

// 797: in from the left, braking to a stop no further than x 480.
void UpdateEnterLeft(Jaspet& t) {
    if (FallInLanded(t)) return;
    if (t.part == 1) {
        t.vx = std::max(0.0f, t.vx - 0.75f);
        t.x = std::min(t.x, 480.0f);
    }
    StepEndsIn(t, kStand);
}

// 798: in from the right, a stop, then a hop back to x 800.
void UpdateEnterRight(Jaspet& t) {
    if (FallInLanded(t)) return;
    if (t.part == 1) {
        t.vx -= 0.75f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            if (++t.actionCounters[0] > 1) {
                t.NextPart();
                t.vx = -5.0f;
                t.vy = 5.0f;
            }
        }
    }
    if (t.part == 2 || t.part == 3) {
        t.vy -= 0.25f;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(4);
            PlayCommonSound(kSoundLanding);
            t.x = 800.0f;
            return;
        }
    }
    StepEndsIn(t, kStoryStand);
}

constexpr Jaspet::Entry kStorySceneEntries[] = {
    {kStoryPhaseStart, kStoryPhaseStart, nullptr, UpdatePhaseStart},
    {kStorySceneMoves, kStorySceneMoves, nullptr, UpdateSceneMoves},
    {kStoryDrop, kStoryDrop, nullptr, [](Jaspet& t) { UpdateStoryDrop(t, false); }},
    {kStoryEnterLeft, kStoryEnterLeft, EnterDropIn, UpdateEnterLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterDropIn, UpdateEnterRight},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> StorySceneActions() {
    return kStorySceneEntries;
}

}  // namespace jaspet
