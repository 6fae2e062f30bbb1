#pragma once

#include <cstdint>

// The numbers in which fighters' movement actions (0-226) differ: one constant table per
// fighter module, read by the framework's movement programs (movement_actions.h).
namespace fighter_kit {

// 6, 7, 8: the take-off of part 1.
struct JumpNumbers {
    float speedUp;
    float speedForward;
    float speedBack;
    float vy;
    float gravity;
};

// 197, 198: grounded until `groundedUntilFrame` of part 0 (and in part 2), launched on frame
// `launchFrame` of part 0, turned to the opponent on frame `faceFrame` of part 2.
struct RollNumbers {
    std::int16_t groundedUntilFrame;
    std::int16_t launchFrame;
    float speed;  // along the facing; the back roll negates it
    float vy;
    float gravity;
    std::int16_t faceFrame;
};

// 200 and 223: the run; part 1 ends in 204 after `releaseFrames` counted frames without
// forward held, or after `maxFrames`.
struct DashNumbers {
    float cap;       // 200: a faster vx loses `capDecay` a frame down to this
    float capDecay;  // 0: no cap
    std::int16_t launchFrame;
    float speed;
    std::int16_t releaseFrames;
    std::int16_t maxFrames;
    // 223 only: launched on entering part 1 (before its first counted frame, and only while
    // nothing is counted yet) instead of on `launchFrame` of part 0.
    bool launchOnRun = false;
};

// 201 and 224: the hop back of part 1 and the slide of part 3.
struct BackStepNumbers {
    float fall;  // vy lost per frame in parts 1-2
    float speed;
    float vy;
    float slideBrake;
    float puffHeight;
    // A blink: on frame `blinkFrame` of part 0 the fighter is moved `blink` along its
    // facing for one frame, standing still before and after it (0: no blink).
    float blink = 0.0f;
    std::int16_t blinkFrame = 0;
    // Off the ground vx gains `airBrake` a frame up to `airSpeedLimit` (0: it keeps its
    // launch speed), so a fast hop slows to a drift.
    float airBrake = 0.0f;
    float airSpeedLimit = 0.0f;
    // Not 0: a hop under gravity. The launch sets the fighter's gravity to it, parts 0-2 fall
    // by the fighter's gravity (not `fall`), a landing puts the fighter on the floor with no
    // gravity, and the end stops all motion (201) or clears vx and gravity (224).
    float gravity = 0.0f;
};

// 202, 203, 225, 226: the air dashes' launch; 202 and 203 raise dust in parts
// `dustFirstPart` to `dustLastPart`.
struct AirDashNumbers {
    float speed;
    float vy;
    float gravity;
    float puffHeight;
    std::int16_t dustFirstPart = 1;
    std::int16_t dustLastPart = 1;
};

// 208-212 and 220-222: the take-off of part 1; `dust` raises dust in part 1, `peakPart`
// gives way to part 2 once vy drops below `peakVy`; `gravity` 0 takes the fighter's
// `highJumpGravity`.
struct HighJumpNumbers {
    float speed;
    float vy;
    bool dust;
    bool peakPart;
    float gravity = 0.0f;
};

// 214 and 217.
struct FlightNumbers {
    float turn;             // degrees per frame
    float turnClear;        // under the clear weather 0
    bool clampTurn = true;  // the last turn stops at the target angle (else a full step)
    std::int32_t spirit;
    std::int16_t spiritDelay;
    std::int32_t spiritClear;  // the cost under the clear weather
    std::int16_t spiritDelayClear;
    std::int16_t releaseFrames;  // frames of flight after which letting go of D ends it
};

// Members left out of a table are 0.
struct MovementNumbers {
    float walkForward{};
    float walkBack{};
    float standBrake{};  // momentum lost per frame standing or crouching
    JumpNumbers jump{};
    float fallGravity{};  // the fall 9 starting with no gravity
    RollNumbers rollForward{};
    RollNumbers rollBack{};
    // 199: turned to the opponent on this frame of this part.
    std::int16_t getUpFacePart{2};
    std::int16_t getUpFaceFrame{};
    DashNumbers dash{};
    DashNumbers guardCancelDash{};
    BackStepNumbers backDash{};
    BackStepNumbers guardCancelBackStep{};
    std::int16_t airDashLaunchFrame{};  // 202: the frame of part 0 it launches on
    // 203: the part and frame it launches on, after the animation step; a frame of -1
    // launches on entering part 0, before the first fall.
    std::int16_t airDashBackLaunchFrame{-1};
    std::int16_t airDashBackLaunchPart{};
    AirDashNumbers airDashForward{};
    AirDashNumbers airDashBack{};
    float dashStopBrake{};
    float highJumpGravity{};
    float highJumpMaxFall{};
    float highJumpPeakVy{};
    // 208, 209, 210, 211, 212, 220, 221, 222.
    HighJumpNumbers highJumps[8]{};
    float flightGravity{};
    float flightPivotY{};
    bool flightResetsDraw{};  // 214 also starts with the draw parameters reset (217 always)
    float flightSpeed{};      // the speed a flight starts with and grows back to
    float flightAcceleration{};
    float flightCeiling{};
    FlightNumbers flight{};
    FlightNumbers homingFlight{};
    float flightLandingBrake{};
};

}  // namespace fighter_kit
