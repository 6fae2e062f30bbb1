#pragma once

#include <cstdint>
#include <span>

#include "fighters/common/shared_ai_kit.h"

// The movement plans of the shared CPU programs (the AI state words) and the planner that
// picks one from a roll of random(100), by who is airborne and by distance band.
namespace shared_ai {

inline constexpr std::int16_t kStateChoose = 0;
inline constexpr std::int16_t kStateWalkRight = 1;
inline constexpr std::int16_t kStateWalkLeft = 2;
inline constexpr std::int16_t kStateJumpForward = 3;
inline constexpr std::int16_t kStateJumpUp = 4;
inline constexpr std::int16_t kStateJumpRight = 5;
inline constexpr std::int16_t kStateHighJumpForward = 6;
inline constexpr std::int16_t kStateHighJumpUp = 7;
inline constexpr std::int16_t kStateHighJumpBack = 8;
inline constexpr std::int16_t kStateDashForward = 9;
inline constexpr std::int16_t kStateDashBack = 10;
inline constexpr std::int16_t kStateFlyForwardUp = 11;
inline constexpr std::int16_t kStateFlyUp = 12;
inline constexpr std::int16_t kStateFlyForwardDown = 16;
inline constexpr std::int16_t kStateFlyDown = 17;
inline constexpr std::int16_t kStateFlyBackDown = 18;
inline constexpr std::int16_t kStateDashIn = 100;

inline constexpr std::int16_t kActionDash = 200;
inline constexpr std::int16_t kActionBackDash = 201;
inline constexpr std::int16_t kActionAirDash = 202;
inline constexpr std::int16_t kActionAirBackDash = 203;
inline constexpr std::int16_t kActionFlight = 214;

// The draws at the end of a plan other than a walk: whether a roll of random(100) (which
// always passes) comes before the pause of random(60).
struct PlanEndRolls {
    bool jumps;
    bool dashesAndFlights;  // plans 9-18 and the dash-in
};

// The reaction lists' dash-in: state 100 for random(20) + 10 ticks.
void StartDashIn(CpuFrame& frame);
// One tick of the running plan (state 1-18 or 100): its input, then its end.
void RunPlanTick(CpuFrame& frame, const PlanEndRolls& endRolls);

// The planner's tables.
enum class Move : std::uint8_t {
    kState,        // the state; the timer as the row sets it (or kept when no range)
    kWalkForward,  // 1 facing right, 2 facing left
    kWalkBack,
    kDashRight,  // 9 facing right, 10 facing left
    kDashLeft,
};
enum class Wall : std::uint8_t { kAny, kCornered, kRoomBehind };
enum class Above : std::uint8_t { kAny, kOpponentHigher, kOpponentLower };

struct PlanWhen {
    Wall wall = Wall::kAny;
    Above opponent = Above::kAny;
    std::int16_t dyMin = 0;  // dy at least this
};

struct PlanRow {
    std::int16_t low;
    std::int16_t high;
    Move move;
    std::int16_t state = 0;
    std::int16_t timerRange = 0;  // 0: the timer is kept; else random(range) + add
    std::int16_t timerAdd = 0;
    PlanWhen when = {};
};

// One distance band: dx up to `dxMax` (inclusive, past the band before). Rolls no row takes
// wait random(waitRange); a stop band ends the call with the roll only.
struct PlanBand {
    std::int32_t dxMax;
    std::span<const PlanRow> rows;
    std::int16_t waitRange;
    bool stop = false;
};

struct PlannerTables {
    std::span<const PlanBand> bothGrounded;
    std::span<const PlanBand> groundedUnderAirborne;
    std::span<const PlanBand> airborneOverGrounded;
    std::span<const PlanBand> bothAirborne;
};

// The plan step in state 0: a wait while the timer runs; otherwise the plan roll (kept in
// the step word) and the row it picks.
void RunPlanner(CpuFrame& frame, const PlannerTables& tables);

// The row helpers the tables are written with.
constexpr PlanRow Jump(std::int16_t low, std::int16_t high, std::int16_t state,
                       PlanWhen when = {}) {
    return {low, high, Move::kState, state, 0, 0, when};
}
constexpr PlanRow To(std::int16_t low, std::int16_t high, std::int16_t state, std::int16_t range,
                     std::int16_t add, PlanWhen when = {}) {
    return {low, high, Move::kState, state, range, add, when};
}
constexpr PlanRow Go(std::int16_t low, std::int16_t high, Move move, std::int16_t range,
                     std::int16_t add, PlanWhen when = {}) {
    return {low, high, move, 0, range, add, when};
}
inline constexpr PlanWhen kCornered = {.wall = Wall::kCornered};
inline constexpr PlanWhen kRoomBehind = {.wall = Wall::kRoomBehind};
constexpr PlanWhen DyAtLeast(std::int16_t dy, Wall wall = Wall::kAny,
                             Above opponent = Above::kAny) {
    return {wall, opponent, dy};
}

}  // namespace shared_ai
