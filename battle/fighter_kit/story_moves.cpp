/*
 * Drives scripted dashes, hops, drops and entrances by setting velocities and parts frame by
 * frame. Each update handles floor, fall and braking first and steps the animation afterwards; the
 * dash and the hop back test their launch moments after that step. A landing usually returns at
 * once, leaving the new part's own work to the next frame. The run-ins need their set-up first,
 * because the updates read the gravity or stop count left in the fighter.
 */
#include "battle/fighter_kit/story_moves.h"

#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/character_ex.h"
#include "battle/fighter_kit/action_steps.h"
#include "effects/common_sound.h"

namespace fighter_kit {

namespace {

constexpr std::int32_t kEffectTrail = 124;
constexpr float kPuffHeight = 80.0f;
constexpr int kSoundLanding = 30;

}  // namespace

void UpdateStoryDash(CharacterEx& t) {
    if (t.FollowFloor()) return;
    // The clamp keeps the last step from undershooting: from 15 the speed reaches 12 in six
    // frames. It runs before the launch below, so the launch frame itself keeps the full 15.
    if (t.vx > 12.0f) t.vx = std::max(12.0f, t.vx - 0.5f);
    if (t.part == 1) {
        if (EveryFifthTick(t)) Dust(t, kEffectTrail, t.facing);
        if (t.partTicks > 30) t.NextPart();
    } else if (t.part == 2) {
        BrakeForward(t, 0.5f);
    }
    if (StepEndsIn(t, common_action::kStoryStand)) return;
    if (FrameStarted(t, 0, 3)) {
        t.vx = 15.0f;
        LaunchPuff(t, t.facing, t.x + 80.0f * t.facing, t.y + kPuffHeight, t.x, t.y + kPuffHeight);
    }
}

// Only an airborne hop falls and lands: on the floor in part 0 it would land at once.
void UpdateStoryHopBack(CharacterEx& t) {
    const auto behind = static_cast<std::int8_t>(-t.facing);
    if ((t.part == 0 || t.part == 2) && t.FollowFloor()) return;
    // Velocity is relative to the facing, so the slide is negative and grows toward 0; min keeps
    // it from turning into a forward move. From -14 it takes seven frames.
    if (t.part == 2) t.vx = std::min(0.0f, t.vx + 2.0f);
    if (!t.IsOnGround()) {
        if (EveryFifthTick(t)) Dust(t, kEffectTrail, behind);
        t.vy -= 0.5f;
        const float floor = t.GetFloorHeight();
        // Looks one move ahead so the hop lands before it would pass through the floor. The test
        // for a negative vy keeps the rising hop from landing just after its launch.
        if (t.y + t.vy <= floor && t.vy < 0.0f) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            t.y = floor;
            t.GotoPart(2);
        }
    }
    if (StepEndsIn(t, common_action::kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = -14.0f;
        t.vy = 4.0f;
        LaunchPuff(t, behind, t.x, t.y + kPuffHeight, t.x, t.y + kPuffHeight);
    }
}

void UpdateStoryDrop(CharacterEx& t, bool thud) {
    if (t.part == 0) {
        t.vy -= 0.3f;
        if (t.IsLanding()) {
            t.GotoPart(1);
            if (thud) PlayCommonSound(kSoundLanding);
            PutOnFloor(t);
            t.StopMotion();
            return;
        }
    }
    StepEndsIn(t, common_action::kStoryStand);
}

// Clears only vy: vx and gravity survive the landing, so a run-in goes on sliding in the next
// part.
bool FallInLanded(CharacterEx& t) {
    if (t.part != 0) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.NextPart();
    PutOnFloor(t);
    t.vy = 0.0f;
    return true;
}

// Sets no velocity or gravity; the fall in part 0 uses whatever gravity the fighter already has.
void EnterStoryRunIn(CharacterEx& t, int voice) {
    t.actionCounters[0] = 0;
    t.PlayCharacterSound(voice);
}

void EnterStoryRunInFromRight(CharacterEx& t, int voice) {
    EnterStoryRunIn(t, voice);
    // Has to come before the launch values, since it zeroes velocity and gravity.
    t.StopMotion();
    t.vx = 15.0f;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

void UpdateStoryRunIn(CharacterEx& t, float landX, std::int16_t next, float hopBack) {
    if (FallInLanded(t)) return;
    if (t.part == 1) {
        t.vx -= 0.75f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            // From 15, vx reaches 0 on the 20th braking frame, which counts 1; the next frame
            // brakes to 0 again, counts 2 and starts the hop.
            ++t.actionCounters[0];
            if (t.actionCounters[0] >= 2) {
                t.NextPart();
                t.vx = hopBack;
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
            PlayCommonSound(kSoundLanding);
            // Puts the fighter exactly on its line, wherever the hop came down.
            t.x = landX;
            return;
        }
    }
    StepEndsIn(t, next);
}

void EnterStoryLineRunIn(CharacterEx& t) {
    t.StopMotion();
    t.vx = 12.0f;
    t.actionCounters[0] = 0;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

void UpdateStoryLineRunIn(CharacterEx& t, float line, bool fromLeft, std::int16_t next) {
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            t.GotoPart(3);
            PutOnFloor(t);
            t.vy = 0.0f;
            return;
        }
    } else if (t.part == 3) {
        t.vx -= 0.75f;
        // From 12, vx is exactly 0 after 16 frames, and the 17th takes it below 0. Only then is a
        // fighter that stopped short moved onto the line.
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.x = line;
        }
        // Holds the fighter at the line if it gets there with speed left.
        t.x = fromLeft ? std::min(t.x, line) : std::max(t.x, line);
    }
    StepEndsIn(t, next);
}

}  // namespace fighter_kit
