// The common story actions 700-799 that the scenario scripts and the story AI start: the
// story stand, hops, fall, walks, landing, the waiting pose, the entrance from above and
// the jumps to a set place.
#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/floor_table.h"
#include "effects/common_sound.h"

namespace common_action {

namespace {

constexpr float kFallGravity = 0.5f;
constexpr float kStandBrake = 0.5f;
constexpr float kHopPeakSpeed = 4.0f;  // below this a rising hop moves on to its fall part
constexpr float kEntranceTop = 1580.0f;
constexpr float kEntranceSpeed = 25.0f;
constexpr int kEntranceLandedPart = 3;
constexpr int kJumpLandedPart = 4;
constexpr float kJumpFrames = 90.0f;
constexpr float kJumpSpeedY = 11.5f;
constexpr float kJumpGravity = 0.25555557f;  // 23/90: up and down again in 90 frames

void EnterStoryStand(CharacterEx& f) {
    f.StopMotion();
    f.gravity = 0.0f;
    f.hitResult = 1;
}

void EnterHop(CharacterEx& f) {
    f.StopMotion();
    f.gravity = 0.0f;
}

void EnterStoryFall(CharacterEx& f) {
    if (f.gravity == 0.0f) f.gravity = kFallGravity;
}

void EnterWalk(CharacterEx& f) {
    f.StopMotion();
    f.vx = f.storyWalkSpeed;
}

void EnterBackWalk(CharacterEx& f) {
    f.StopMotion();
    f.vx = f.storyRunSpeed;
}

void EnterStoryLanding(CharacterEx& f) {
    PlayCommonSound(kSoundLanding);
    f.StopMotion();
}

void EnterWait(CharacterEx& f) {
    f.actionCounters[4] = 0;
    f.StopMotion();
}

void EnterEntrance(CharacterEx& f) {
    f.actionCounters[0] = 0;
    f.StopMotion();
}

void EnterPose(CharacterEx& f) {
    f.actionCounters[0] = 0;
}

void EnterJumpToPlace(CharacterEx& f) {
    f.actionValues[0] = 0.0f;
    f.StopMotion();
}

// A stand entered with momentum slides to a halt, 0.5 a frame.
void UpdateStoryStand(CharacterEx& f) {
    // Off the floor the stance turns into the fall, whose speeds the slide below must not stop.
    if (f.FollowFloor()) return;
    if (f.vx == 0.0f) f.momentumFlag = 0;
    if (!f.momentumFlag) {
        f.StopMotion();
    } else {
        if (f.vx > 0.0f) {
            f.vx -= kStandBrake;
            if (f.vx < 0.0f) {
                f.StopMotion();
                f.momentumFlag = 0;
            }
        }
        if (f.vx < 0.0f) {
            f.vx += kStandBrake;
            if (f.vx > 0.0f) {
                f.StopMotion();
                f.momentumFlag = 0;
            }
        }
    }
    f.StepAnimation();
}

void UpdateHop(CharacterEx& f) {
    if (f.part == 0) {
        f.FollowFloor();
    } else {
        f.vy -= f.gravity;
        if (f.IsLanding()) {
            f.SetAction(kStoryStand);
            f.y = FloorHeightAt(f.x);
            f.StopMotion();
            return;
        }
    }
    if (f.part == 1 && f.vy < kHopPeakSpeed) f.NextPart();
    f.StepAnimation();
    if (PartStarted(f, 1)) {
        f.vx = f.storyJumpVelocityX;
        f.vy = f.storyJumpVelocityY;
        f.gravity = f.storyJumpGravity;
    }
}

void UpdateStoryFall(CharacterEx& f) {
    f.vy -= f.gravity;
    if (f.IsLanding()) {
        f.SetAction(kStoryLanding);
        f.StopMotion();
        f.y = FloorHeightAt(f.x);
        return;
    }
    f.StepAnimation();
}

void UpdateWalk(CharacterEx& f) {
    f.FollowFloor();
    f.vx = f.storyWalkSpeed;
    f.StepAnimation();
}

void UpdateBackWalk(CharacterEx& f) {
    f.FollowFloor();
    f.vx = f.storyRunSpeed;
    f.StepAnimation();
}

void UpdateStoryLanding(CharacterEx& f) {
    f.FollowFloor();
    StepTo(f, kStoryStand);
}

// Waits, pass after pass of its animation, until the script says go.
void UpdateWait(CharacterEx& f) {
    f.StopMotion();
    f.StepAnimation();
    if (f.frame == 0 && f.frameTimer == 0 && f.scriptResume) {
        f.SetAction(kStand);
        f.scriptResume = 0;
    }
}

void UpdateEntrance(CharacterEx& f) {
    if (f.part == 1) {
        if (f.y > kEntranceTop) {
            f.y = kEntranceTop;
            f.vy = 0.0f;
        }
        if (f.actionCounters[0] == 1) {
            f.facing = 1;
            f.NextPart();
        }
    } else if (f.part == 2) {
        f.vy -= f.gravity;
        if (f.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            f.GotoPart(kEntranceLandedPart);
            f.y = FloorHeightAt(f.x);
            f.StopMotion();
            return;
        }
    }
    if (StepTo(f, kStand)) return;
    if (PartStarted(f, 1)) {
        f.vy = kEntranceSpeed;
        f.actionCounters[4] = 0;
        EffectAt(f, kEffectEntrance, 0.0f, 0.0f, kLayerFront);
    }
}

// 796 and 799: one 90-frame jump that lands exactly on `targetX`.
void JumpToPlace(CharacterEx& f, float targetX, std::int8_t landedFacing, std::int16_t next) {
    if (f.part >= 1 && f.part <= 3) {
        f.vy -= f.gravity;
        if (f.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            f.x = targetX;
            f.facing = landedFacing;
            f.GotoPart(kJumpLandedPart);
            f.y = FloorHeightAt(f.x);
            f.StopMotion();
            return;
        }
    }
    if (StepTo(f, next)) return;
    if (PartStarted(f, 1)) {
        f.momentumFlag = 0;
        f.actionValues[0] = targetX - f.x;
        f.vx = f.actionValues[0] / kJumpFrames * static_cast<float>(f.facing);
        f.vy = kJumpSpeedY;
        f.gravity = kJumpGravity;
    }
}

void UpdateJumpRight(CharacterEx& f) {
    JumpToPlace(f, 800.0f, -1, kStoryStand);
}

void UpdateJumpLeft(CharacterEx& f) {
    JumpToPlace(f, 480.0f, 1, kStoryWait);
}

constexpr CommonActionEntry kStoryEntries[] = {
    {700, 700, EnterStoryStand, UpdateStoryStand},
    {701, 703, EnterHop, UpdateHop},
    {704, 704, EnterStoryFall, UpdateStoryFall},
    {705, 705, EnterWalk, UpdateWalk},
    {706, 706, EnterBackWalk, UpdateBackWalk},
    {709, 709, EnterStoryLanding, UpdateStoryLanding},
    {789, 789, EnterWait, UpdateWait},
    {790, 790, EnterEntrance, UpdateEntrance},
    // The held poses of the story programs (a gathering 740, a meditation 750): no set-up and
    // no program, so the fighter keeps the first frame until a hit or its program moves on.
    {740, 740, nullptr, nullptr},
    {750, 750, nullptr, nullptr},
    {795, 795, EnterPose, nullptr},
    {796, 796, EnterJumpToPlace, UpdateJumpRight},
    {799, 799, EnterJumpToPlace, UpdateJumpLeft},
};

}  // namespace

std::span<const CommonActionEntry> StoryActions() {
    return kStoryEntries;
}

}  // namespace common_action
