// The story dashes 707 and 708 and the scene actions the scenario events start: the pacing
// 780, the scripted moves 788, the fly-off 791, the drop 795 and the drop-ins 797 and 798
// (the dashes, the drop and 798 are the kit's).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/battle_camera.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_story.h"

namespace {
namespace story_scenes {

using namespace ostlin;
using namespace fighter_kit;

// 707 and 708: the kit's story dash and hop back.
void EnterDash(Ostlin& t) {
    t.StopMotion();
}

// 780: paces to and fro, turning with the swing of work value 1.
void EnterPacing(Ostlin& t) {
    t.actionValues[0] = 0.0f;
}

void UpdatePacing(Ostlin& t) {
    t.actionValues[0] += 5.0f;
    t.vx = 3.0f * CosDeg(t.actionValues[0]);
    if (t.vx <= 0.0f) {
        t.facing = -1;
        t.vx = -t.vx;
    } else {
        t.facing = 1;
    }
    if (t.StepAnimation()) t.SetAction(kPacing);
}

// 788: the scene's sequences; the events enter the chain at chosen points.
void Settle(Ostlin& t) {
    t.StopMotion();
    PutOnFloor(t);
}

void UpdateSceneMoves(Ostlin& t) {
    const std::int16_t part = t.part;
    if (part == 15 || part == 17 || part == 18 || (part >= 22 && part <= 25)) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            Settle(t);
            if (part == 15) {
                t.GotoPart(16);
                ShakeCamera(2.0f);
                PlayCommonSound(kSoundStoryDrop);
            } else if (part <= 18) {
                t.GotoPart(19);
            } else {
                t.SetAction(kLanding);
            }
            return;
        }
    }
    if (part == 20 && t.partTicks >= 60) t.NextPart();
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, 17)) {
        t.vx = 0.0f;
        t.vy = 12.0f;
        t.gravity = 2.0f;
    } else if (PartStarted(t, 22)) {
        t.GotoPart(6);
    } else if (PartStarted(t, 23)) {
        t.vy = 20.0f;
        t.gravity = 0.75f;
        Effect(t, kEffectTakeOff, t.x, t.y, t.facing, kLayerFront);
    }
}

// 791: takes off at sequence 1 and rises, slowing, off the top.
void UpdateFlyOff(Ostlin& t) {
    t.vy = std::max(0.0f, t.vy - t.gravity);
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, 1)) {
        Effect(t, kEffectTakeOff, t.x, t.y, t.facing, kLayerFront);
        t.stageBound = 0;
        t.vx = 10.0f;
        t.vy = 25.0f;
        t.gravity = 0.2f;
    }
}

// 797, 798: fall in from a side (sequence 0) and land.
void EnterDropIn(Ostlin& t) {
    t.actionCounters[0] = 0;
}
void EnterDropInRight(Ostlin& t) {
    EnterDropIn(t);
    t.PlayCharacterSound(kSoundVolley);
}

void UpdateDropInLeft(Ostlin& t) {
    constexpr float kStopX = 480.0f;
    if (FallInLanded(t)) return;
    if (t.part == 1) {
        BrakeForward(t, 1.0f);
        // Held on the line: stopped there, so the frame's motion cannot carry it past.
        if (t.x >= kStopX) {
            t.x = kStopX;
            t.vx = 0.0f;
        }
    }
    if (t.StepAnimation()) t.SetAction(kStand);
}

constexpr Ostlin::Entry kEntries[] = {
    {kStoryDash, kStoryDash, EnterDash, [](Ostlin& t) { UpdateStoryDash(t); }},
    {kStoryBackDash, kStoryBackDash, EnterDash, [](Ostlin& t) { UpdateStoryHopBack(t); }},
    {kPacing, kPacing, EnterPacing, UpdatePacing},
    {kSceneMoves, kSceneMoves, nullptr, UpdateSceneMoves},
    {kFlyOff, kFlyOff, nullptr, UpdateFlyOff},
    {kDrop, kDrop, nullptr, [](Ostlin& t) { UpdateStoryDrop(t, false); }},
    {kDropInLeft, kDropInLeft, EnterDropIn, UpdateDropInLeft},
    {kDropInRight, kDropInRight, EnterDropInRight,
     [](Ostlin& t) { UpdateStoryRunIn(t, 800.0f, kStoryStand); }},
};

}  // namespace story_scenes
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> StorySceneActions() {
    return story_scenes::kEntries;
}

}  // namespace ostlin
