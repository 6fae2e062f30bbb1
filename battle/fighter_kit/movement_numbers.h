#pragma once

#include <cstdint>

// The numbers and rules in which fighters' movement actions (0-226) differ: one constant
// table per fighter module, read by the framework's movement programs (movement_actions.h).
// Each fighter states its own launch points, run counts, hops, dust and facing points; the
// programs hold only what every fighter shares.
namespace fighter_kit {

// A moment of an action: the first tick of frame `frame` of part `part`, tested after the
// animation step (frame 0: the tick on which the animation entered the part).
struct ActionPoint {
    std::int16_t part = -1;  // -1: never
    std::int16_t frame = 0;
};
// The action's first tick, before anything else of its frame.
inline constexpr ActionPoint kOnEntry = {0, -1};
inline constexpr ActionPoint kNever = {-1, 0};
// A last part of a range that runs to the action's end.
inline constexpr std::int16_t kAnyLaterPart = 0x7fff;

// 6, 7, 8: the take-off of part 1; above 0, `peakVy` sends part 1 on to part 2 once the
// rise slows below it (the pose past the top of the jump). Above 0, `vyUp` is the straight
// jump's own rise (6), `vy` then the forward and back jumps'.
struct JumpNumbers {
    float speedUp;
    float speedForward;
    float speedBack;
    float vy;
    float gravity;
    float peakVy = 0.0f;
    float vyUp = 0.0f;
};

// 197, 198: grounded before `launch` and in `landingPart`, falling from the launch's part
// until a landing puts the fighter on the floor in `landingPart`; turned to the opponent by
// position at `face`. A roll launched on entry (kOnEntry) with `landingPart` 0 is a slide
// that stays on the floor throughout; its motion stops at `stop`.
struct RollNumbers {
    ActionPoint launch;
    std::int16_t landingPart;
    float speed;  // along the facing; the back roll negates it
    float vy;
    float gravity;
    ActionPoint face;
    ActionPoint stop = {-1, 0};
};

// 200 and 223: the run of part 1 ends in 204 after `releaseFrames` counted frames without
// forward held, or after `maxFrames`. A launch in part 1 (the run starting) comes only while
// nothing is counted yet.
struct DashNumbers {
    float cap;       // 200: a faster vx loses `capDecay` a frame down to this
    float capDecay;  // 0: no cap
    ActionPoint launch;
    float speed;
    std::int16_t releaseFrames;
    std::int16_t maxFrames;
    bool countsLaunch = false;  // 223 launched in part 0: the launch counts as a run frame
};

// How 201 and 224 end: all motion stopped, vx alone, or vx and gravity.
enum class BackStepEnd : std::uint8_t { kStopMotion, kStopX, kStopXAndGravity };

// 201 and 224: the hop back launched at `launch` (as part 1 starts unless given), a landing
// into `landingPart` (3 unless given) and its slide.
struct BackStepNumbers {
    float speed;
    float vy;
    // Not 0: the launch sets the fighter's gravity and parts 0-2 fall by it; 0: parts 1-2
    // lose `fall` a frame.
    float gravity;
    float fall;
    float slideBrake;
    float puffHeight;
    bool landingClearsGravity = true;
    bool landingOnFloor = true;
    BackStepEnd end = BackStepEnd::kStopX;
    bool launchOnce = false;  // only while the action counter is 0, which it sets to 1
    // Not 0: part 2 gives way to part 3 once its ticks pass this (a slide with no hop).
    std::int16_t part2Ticks = 0;
    // A blink: on frame `blinkFrame` of part 0 the fighter is moved `blink` along its
    // facing for one frame, standing still before and after it (0: no blink).
    float blink = 0.0f;
    std::int16_t blinkFrame = 0;
    // Off the ground vx gains `airBrake` a frame up to `airSpeedLimit` (0: it keeps its
    // launch speed), so a fast hop slows to a drift.
    float airBrake = 0.0f;
    float airSpeedLimit = 0.0f;
    ActionPoint launch = {1, 0};
    // Part 0 follows the floor before this point (and part 3 always).
    ActionPoint groundedUntil = {1, 0};
    std::int16_t landingPart = 3;
    bool landingStopsMotion = false;  // the landing stops all motion (else only the fall)
};

// 202, 203, 225, 226: an air dash; dust in parts `dustFirstPart` to `dustLastPart`, the
// fall from `fallsFromPart`, turned to the opponent at `face`.
struct AirDashNumbers {
    ActionPoint launch;
    float speed;
    float vy;
    float gravity;
    float puffHeight;
    std::int16_t dustFirstPart;
    std::int16_t dustLastPart;
    ActionPoint face;
    std::int16_t fallsFromPart = 0;
    // Not 0: faster than `cap` along its way, the dash loses `capDecay` a frame down to it.
    float cap = 0.0f;
    float capDecay = 0.0f;
};

// 208-212 and 220-222: the take-off of part 1; `dust` raises dust in part 1, `peakPart`
// gives way to part 2 once vy drops below `peakVy`; `gravity` 0 takes the fighter's
// `highJumpGravity`; `noFallLimit` falls past `highJumpMaxFall`.
struct HighJumpNumbers {
    float speed;
    float vy;
    bool dust;
    bool peakPart;
    float gravity = 0.0f;
    bool noFallLimit = false;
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
    bool landingClearsGravity = true;
    bool returnsAtZeroVx = true;  // parts 3/4 go back to 1/2 at vx 0 (else only above 0)
};

// Members left out of a table are 0.
struct MovementNumbers {
    float walkForwardStart{};  // the walks' vx on entry
    float walkBackStart{};
    float walkForward{};  // and every frame after
    float walkBack{};
    float standBrake{};                 // momentum lost per frame standing or crouching
    bool crouchClearsMomentumAtRest{};  // 2 clears momentum at vx 0 as standing does
    JumpNumbers jump{};
    float fallGravity{};  // the fall 9 starting with no gravity
    RollNumbers rollForward{};
    RollNumbers rollBack{};
    ActionPoint getUpFace{};     // 199
    std::int16_t getUpEndsIn{};  // the action a get-up ends in (then 1 with the stick down)
    DashNumbers dash{};
    DashNumbers guardCancelDash{};
    BackStepNumbers backDash{};
    BackStepNumbers guardCancelBackStep{};
    // 201 and 224 as runs backwards when their speed is not 0 (the hops above then go
    // unused): the run of part 1 ends in the back dash stop 205 after `releaseFrames`
    // counted frames without back held, or after `maxFrames`. A fighter with runs lists
    // 205 too (BackRunStopActions).
    DashNumbers backRun{};
    DashNumbers guardCancelBackRun{};
    AirDashNumbers airDashForward{};
    AirDashNumbers airDashBack{};
    AirDashNumbers airGuardCancelBack{};
    AirDashNumbers airGuardCancelForward{};
    float dashStopBrake{};
    bool dashStopEndsStopped{};  // 204 ends stopped (else the stand takes its vx)
    float highJumpGravity{};
    float highJumpMaxFall{};
    float highJumpPeakVy{};
    // 208, 209, 210, 211, 212, 220, 221, 222.
    HighJumpNumbers highJumps[8]{};
    float flightGravity{};
    float flightPivotY{};
    bool flightResetsDraw{};   // 214 also starts with the draw parameters reset (217 always)
    float flightSpeed{};       // the speed a flight starts with and grows back to
    float flightStartSpeed{};  // not 0: a slower start, growing to flightSpeed
    float flightAcceleration{};
    float flightCeiling{};
    // The flight puff circles a point level with the fighter's feet, not 100 above them.
    bool flightPuffAtFeet{};
    FlightNumbers flight{};
    FlightNumbers homingFlight{};
    float flightLandingBrake{};
};

}  // namespace fighter_kit
