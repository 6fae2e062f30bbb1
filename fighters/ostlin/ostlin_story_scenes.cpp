// The story dashes 707 and 708 and the scene actions the scenario events start: the pacing
// 780, the scripted moves 788, the fly-off 791, the drop 795 and the drop-ins 797 and 798.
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

constexpr std::int32_t kEffectTrail = 124;
constexpr float kPuffHeight = 80.0f;

void EnterDash(Ostlin& t) {
    t.StopMotion();
}

// 707: launched at frame 3, runs 30 ticks with a trail, then brakes.
void UpdateStoryDash(Ostlin& t) {
    if (t.FollowFloor()) return;
    if (t.vx > 12.0f) t.vx = std::max(12.0f, t.vx - 0.5f);
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectTrail, t.facing);
        if (t.partTicks > 30) t.NextPart();
    } else if (t.part == 2) {
        BrakeForward(t, 0.5f);
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        t.vx = 15.0f;
        LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + kPuffHeight, t.x, t.y + kPuffHeight);
    }
}

// 708: hops back from sequence 1 and slides to a stop in sequence 2.
void UpdateStoryBackDash(Ostlin& t) {
    const auto behind = static_cast<std::int8_t>(-t.facing);
    if ((t.part == 0 || t.part == 2) && t.FollowFloor()) return;
    if (t.part == 2) t.vx = std::min(0.0f, t.vx + 2.0f);
    if (!t.IsOnGround()) {
        if (EveryFifthTick(t)) Dust(t, kEffectTrail, behind);
        t.vy -= 0.5f;
        const float floor = t.GetFloorHeight();
        if (t.y + t.vy <= floor && t.vy < 0.0f) {
            t.vy = 0.0f;
            t.y = floor;
            t.GotoPart(2);
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStoryStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = -14.0f;
        t.vy = 4.0f;
        LaunchPuff(t, behind, t.x, t.y + kPuffHeight, t.x, t.y + kPuffHeight);
    }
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

// 795: falls (sequence 0) and lands (1).
void UpdateDrop(Ostlin& t) {
    if (t.part == 0) {
        t.vy -= 0.3f;
        if (t.IsLanding()) {
            t.GotoPart(1);
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    if (t.StepAnimation()) t.SetAction(kStoryStand);
}

// 797, 798: fall in from a side (sequence 0) and land.
void EnterDropIn(Ostlin& t) {
    t.actionCounters[0] = 0;
}
void EnterDropInRight(Ostlin& t) {
    EnterDropIn(t);
    t.PlayCharacterSound(kSoundVolley);
}

// True when the fall of sequence 0 landed this frame.
bool FallIn(Ostlin& t) {
    if (t.part != 0) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.NextPart();
    PutOnFloor(t);
    t.vy = 0.0f;
    return true;
}

void UpdateDropInLeft(Ostlin& t) {
    constexpr float kStopX = 480.0f;
    if (FallIn(t)) return;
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

void UpdateDropInRight(Ostlin& t) {
    constexpr float kLandX = 800.0f;
    if (FallIn(t)) return;
    if (t.part == 1) {
        t.vx -= 0.75f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            ++t.actionCounters[0];
            if (t.actionCounters[0] >= 2) {
                t.NextPart();
                t.vx = -5.0f;
                t.vy = 5.0f;
                return;
            }
        }
    } else if (t.part == 2 || t.part == 3) {
        t.vy -= 0.25f;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.GotoPart(4);
            PlayCommonSound(kSoundStoryLanding);
            t.x = kLandX;
            return;
        }
    }
    if (t.StepAnimation()) t.SetAction(kStoryStand);
}

constexpr Ostlin::Entry kEntries[] = {
    {kStoryDash, kStoryDash, EnterDash, UpdateStoryDash},
    {kStoryBackDash, kStoryBackDash, EnterDash, UpdateStoryBackDash},
    {kPacing, kPacing, EnterPacing, UpdatePacing},
    {kSceneMoves, kSceneMoves, nullptr, UpdateSceneMoves},
    {kFlyOff, kFlyOff, nullptr, UpdateFlyOff},
    {kDrop, kDrop, nullptr, UpdateDrop},
    {kDropInLeft, kDropInLeft, EnterDropIn, UpdateDropInLeft},
    {kDropInRight, kDropInRight, EnterDropInRight, UpdateDropInRight},
};

}  // namespace story_scenes
}  // namespace

namespace ostlin {

std::span<const Ostlin::Entry> StorySceneActions() {
    return story_scenes::kEntries;
}

}  // namespace ostlin
