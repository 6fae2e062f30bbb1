// The story dashes 707 and 708 and the scene actions the scenario events start: the leap
// and walk 780, the pose chain 788, the flight off the stage 791, the drop in 795 and the
// run-ins 797 and 798. They end in the story idle 700 (the run-ins in the stand), which the
// scenario's waits look for.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// 707: the start (0, the launch at frame 3), the dash (1, trailing, 30 frames), the brake (2).
constexpr float kDashCruise = 12.0f;

void UpdateDashForward(Heltor& h) {
    if (h.FollowFloor()) return;
    if (h.vx > kDashCruise) h.vx = std::max(kDashCruise, h.vx - 0.5f);
    if (StepEndsIn(h, kStoryIdle)) return;
    if (FrameStarted(h, 0, 3)) {
        h.vx = 15.0f;
        Effect(h, kEffectPuffAhead, h.x + 80.0f * h.facing, h.y + 80.0f, h.facing, kLayerFront);
        Effect(h, kEffectPuffBelow, h.x, h.y + 80.0f, h.facing, kLayerFront);
        PlayCommonSound(kSoundStoryDash);
    }
    if (h.part == 1) {
        if (h.partTicks % 5 == 0) Trail(h, h.facing);
        if (h.partTicks > 30) {
            h.NextPart();
            return;
        }
    }
    if (h.part == 2) BrakeForward(h, 0.5f);
}

void EnterDashForward(Heltor& h) {
    h.StopMotion();
}

// 708: the crouch (0), the hop back (1, until it lands), the landing (2).
void EnterDashBack(Heltor& h) {
    h.StopMotion();
    h.actionCounter() = 0;
}

void UpdateDashBack(Heltor& h) {
    if ((h.part == 0 || h.part == 2) && h.FollowFloor()) return;
    if (h.part == 2) h.vx = std::min(0.0f, h.vx + 2.0f);
    if (!h.IsOnGround()) {
        if (h.partTicks % 5 == 0) Trail(h, static_cast<std::int8_t>(-h.facing));
        h.vy -= 0.5f;
    }
    // A fall that the floor stopped exactly lands too (the hop would otherwise slide on).
    if (h.part == 1 && h.IsLanding()) {
        h.vy = 0.0f;
        PutOnFloor(h);
        h.GotoPart(2);
        return;
    }
    if (StepEndsIn(h, kStoryIdle)) return;
    if (PartStarted(h, 1)) {
        h.vx = -14.0f;
        h.vy = 4.0f;
        const auto back = static_cast<std::int8_t>(-h.facing);
        Effect(h, kEffectPuffAhead, h.x, h.y + 80.0f, back, kLayerFront);
        Effect(h, kEffectPuffBelow, h.x, h.y + 80.0f, back, kLayerFront);
        PlayCommonSound(kSoundStoryDash);
    }
}

// 780: the leap (0-3) and its landing (4), the walk (5, entered by events only), the leap
// to x 480 (6-9) and its landing (10); part 11 ends it.
constexpr float kWalkSpeed = 5.0f;
constexpr float kLeapLandX = 480.0f;
constexpr float kLeapGravity = 0.75f;

// Falls in the parts `first`-`last`; true when it landed in part `landing`.
bool LeapFalls(Heltor& h, int first, int last, std::int16_t landing) {
    if (h.part < first || h.part > last) return false;
    h.vy -= h.gravity;
    if (!h.IsLanding()) return false;
    h.StopMotion();
    if (landing == 10) h.x = kLeapLandX;
    PutOnFloor(h);
    h.GotoPart(landing);
    return true;
}

void UpdateLeapAndWalk(Heltor& h) {
    if (LeapFalls(h, 1, 3, 4)) return;
    if (h.part == 5) h.vx = kWalkSpeed;
    if (LeapFalls(h, 7, 9, 10)) return;
    if (StepEndsIn(h, kStoryIdle)) return;
    if (PartStarted(h, 1)) {
        h.vy = 20.0f;
        h.gravity = kLeapGravity;
        Effect(h, kEffectLeap, h.x, h.y, h.facing, kLayerFront);
    }
    if (PartStarted(h, 5) || PartStarted(h, 11)) {
        h.SetAction(kStoryIdle);
        return;
    }
    if (PartStarted(h, 7)) {
        h.vx = (h.x - kLeapLandX) / 40.0f;
        h.vy = 15.0f;
        h.gravity = kLeapGravity;
    }
}

// 788: the scenario events pick the part; part 4 ends the opening poses, parts 24 and 25
// repeat until an event moves on.
void UpdatePoseChain(Heltor& h) {
    if (StepEndsIn(h, kStoryIdle)) return;
    if (PartStarted(h, 4)) {
        h.SetAction(kStoryIdle);
        return;
    }
    if (PartStarted(h, 26)) h.GotoPart(24);
}

// 791: the take-off (0) and the flight up and away (1), free of the stage's walls.
void UpdateFlyOff(Heltor& h) {
    h.vy = std::max(0.0f, h.vy - h.gravity);
    if (StepEndsIn(h, kStoryIdle)) return;
    if (PartStarted(h, 1)) {
        Effect(h, kEffectLeap, h.x, h.y, h.facing, kLayerFront);
        h.stageBound = 0;
        h.vx = 20.0f;
        h.vy = 20.0f;
        h.gravity = 0.2f;
    }
}

// 797 and 798: falls (0), then runs along the floor (1) up to its line and stands.
void EnterRunIn(Heltor& h) {
    h.actionCounter() = 0;
    h.PlayCharacterSound(kVoiceStoryRunIn);
}

void RunIn(Heltor& h, bool fromLeft) {
    if (h.part == 0) {
        h.vy -= h.gravity;
        if (h.IsLanding()) {
            h.NextPart();
            PutOnFloor(h);
            h.vy = 0.0f;
            return;
        }
    }
    if (h.part == 1) {
        BrakeForward(h, 1.0f);
        // On the line the run stops, so the frame's motion cannot carry it past.
        const float line = fromLeft ? 480.0f : 800.0f;
        if (fromLeft ? h.x >= line : h.x <= line) {
            h.x = line;
            h.vx = 0.0f;
        }
    }
    StepEndsIn(h, kStand);
}

void UpdateRunInFromLeft(Heltor& h) {
    RunIn(h, true);
}
void UpdateRunInFromRight(Heltor& h) {
    RunIn(h, false);
}

constexpr Heltor::Entry kStorySceneEntries[] = {
    {kStoryDashForward, kStoryDashForward, EnterDashForward, UpdateDashForward},
    {kStoryDashBack, kStoryDashBack, EnterDashBack, UpdateDashBack},
    {kStoryLeapAndWalk, kStoryLeapAndWalk, nullptr, UpdateLeapAndWalk},
    {kStoryPoseChain, kStoryPoseChain, nullptr, UpdatePoseChain},
    {kStoryFlyOff, kStoryFlyOff, nullptr, UpdateFlyOff},
    {kStoryDropIn, kStoryDropIn, nullptr, [](Heltor& t) { UpdateStoryDrop(t, false); }},
    {kStoryRunInFromLeft, kStoryRunInFromLeft, EnterRunIn, UpdateRunInFromLeft},
    {kStoryRunInFromRight, kStoryRunInFromRight, EnterRunIn, UpdateRunInFromRight},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> StorySceneActions() {
    return kStorySceneEntries;
}

}  // namespace heltor
