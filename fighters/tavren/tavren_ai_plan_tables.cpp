// The CPU's plan choice: one roll of random(100) looked up in the table of who is airborne,
// by distance band. The first row of the band whose roll range and condition hold applies;
// each band ends with a row for every roll, its "otherwise".
#include <span>

#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

enum Band : std::uint8_t { kNear, kMid, kFar, kVeryFar };

enum class Wall : std::uint8_t { kAny, kBack, kNotBack };
enum class Height : std::uint8_t { kAny, kHigher, kLower };

// The condition of a row; every field left at its default holds.
struct Condition {
    Wall wall = Wall::kAny;
    Height opponent = Height::kAny;
    std::int16_t dyMin = 0;      // dy at least this
    std::int16_t dyMax = 32767;  // dy at most this
    std::int8_t facing = 0;      // 0: either way
};

// What a row chooses. Dashes and walks named by direction become plans 9/10 and 1/2 by the
// facing; jumps keep the timer.
enum class Move : std::uint8_t {
    kWait,
    kPlan,
    kJump,
    kDashRight,
    kDashLeft,
    kWalkForward,
    kWalkBack
};

struct Row {
    Band band;
    std::int16_t low;
    std::int16_t high;
    Move move;
    std::int16_t plan = 0;
    std::int16_t timerRange = 0;  // timer = random(range) + add
    std::int16_t timerAdd = 0;
    Condition when = {};
};

constexpr Condition kW = {.wall = Wall::kBack};
constexpr Condition kNotW = {.wall = Wall::kNotBack};
constexpr Condition kHigher = {.opponent = Height::kHigher};
constexpr Condition kLower = {.opponent = Height::kLower};
constexpr Condition DyAbove(std::int16_t dy) {
    return Condition{.dyMin = static_cast<std::int16_t>(dy + 1)};
}
constexpr Condition DyAtLeast(std::int16_t dy) {
    return Condition{.dyMin = dy};
}
constexpr Condition WallDyAbove(std::int16_t dy) {
    return Condition{.wall = Wall::kBack, .dyMin = static_cast<std::int16_t>(dy + 1)};
}
constexpr Condition WallDyAtLeast(std::int16_t dy) {
    return Condition{.wall = Wall::kBack, .dyMin = dy};
}

constexpr Row Wait(Band band, std::int16_t range) {
    return {band, 0, 99, Move::kWait, 0, range};
}
constexpr Row Jump(Band band, std::int16_t low, std::int16_t high, std::int16_t plan,
                   Condition when = {}) {
    return {band, low, high, Move::kJump, plan, 0, 0, when};
}
constexpr Row Go(Band band, std::int16_t low, std::int16_t high, Move move, std::int16_t range,
                 std::int16_t add, Condition when = {}) {
    return {band, low, high, move, 0, range, add, when};
}
constexpr Row Plan(Band band, std::int16_t low, std::int16_t high, std::int16_t plan,
                   std::int16_t range, std::int16_t add, Condition when = {}) {
    return {band, low, high, Move::kPlan, plan, range, add, when};
}

constexpr Move kDashR = Move::kDashRight;
constexpr Move kDashL = Move::kDashLeft;
constexpr Move kWalkF = Move::kWalkForward;
constexpr Move kWalkB = Move::kWalkBack;

constexpr Row kAirborneOverGrounded[] = {
    Go(kNear, 0, 29, kDashR, 30, 15, WallDyAbove(200)),
    Plan(kNear, 30, 44, 11, 30, 15, kW),
    Go(kNear, 45, 59, kDashL, 30, 0, DyAbove(150)),
    Wait(kNear, 60),
    Go(kMid, 0, 29, kDashR, 30, 0, WallDyAbove(100)),
    Plan(kMid, 30, 44, 11, 30, 15, kW),
    Go(kMid, 45, 54, kDashR, 30, 20),
    Go(kMid, 55, 64, kDashL, 30, 0),
    Wait(kMid, 40),
    Go(kFar, 0, 9, kDashR, 15, 15),
    Plan(kFar, 10, 19, 11, 30, 30),
    Plan(kFar, 20, 24, 12, 30, 20),
    Go(kFar, 45, 54, kDashR, 30, 0),
    Go(kFar, 55, 64, kDashL, 20, 15),
    Wait(kFar, 10),
    Go(kVeryFar, 0, 34, kDashR, 30, 20),
    Go(kVeryFar, 35, 39, kDashL, 30, 10),
    Wait(kVeryFar, 10),
};

constexpr Row kBothAirborne[] = {
    Go(kNear, 0, 5, kDashL, 30, 0),
    {kNear, 0, 99, Move::kWait, 0, 60, 0, {.dyMax = 320}},
    Plan(kNear, 6, 9, 12, 30, 15, kHigher),
    Plan(kNear, 10, 14, 11, 30, 15, kHigher),
    Go(kNear, 15, 24, kDashR, 30, 0, kHigher),
    Plan(kNear, 25, 27, 17, 20, 5, kLower),
    Plan(kNear, 28, 31, 16, 20, 5, kLower),
    Plan(kNear, 32, 35, 18, 20, 5, kLower),
    Go(kNear, 36, 39, kDashL, 30, 0, kLower),
    Wait(kNear, 60),
    Plan(kMid, 0, 14, 11, 30, 15, {.wall = Wall::kBack, .opponent = Height::kLower}),
    Go(kMid, 15, 29, kDashR, 30, 0, WallDyAbove(150)),
    Go(kMid, 30, 34, kDashR, 30, 0),
    Go(kMid, 35, 44, kDashL, 30, 0),
    Plan(kMid, 45, 47, 17, 20, 5),
    Plan(kMid, 48, 50, 16, 20, 5),
    Plan(kMid, 51, 54, 18, 20, 5),
    Wait(kMid, 60),
    Go(kFar, 0, 4, kDashR, 30, 0),
    Go(kFar, 5, 9, kDashL, 30, 0),
    Plan(kFar, 45, 47, 17, 20, 5),
    Plan(kFar, 48, 50, 16, 20, 5),
    Plan(kFar, 51, 54, 18, 20, 5),
    Wait(kFar, 40),
    Go(kVeryFar, 0, 3, kDashR, 30, 0),
    Go(kVeryFar, 4, 5, kDashL, 30, 0),
    Wait(kVeryFar, 30),
};

constexpr Row kBothGrounded[] = {
    Jump(kNear, 0, 9, 4),
    Jump(kNear, 10, 14, 7),
    Jump(kNear, 15, 29, 5),
    Jump(kNear, 30, 39, 8),
    Jump(kNear, 40, 44, 3, kW),
    Jump(kNear, 45, 49, 6, kW),
    Go(kNear, 50, 74, kWalkB, 30, 15),
    Go(kNear, 75, 89, kDashL, 30, 0, kNotW),
    Wait(kNear, 10),
    Jump(kMid, 0, 2, 4),
    Jump(kMid, 3, 5, 7),
    Jump(kMid, 6, 8, 5),
    Jump(kMid, 9, 11, 8),
    Jump(kMid, 12, 14, 3),
    Jump(kMid, 15, 17, 6),
    Jump(kMid, 20, 24, 3, kW),
    Jump(kMid, 25, 29, 6, kW),
    Go(kMid, 30, 39, kWalkF, 30, 15),
    Go(kMid, 40, 54, kDashR, 30, 15),
    Go(kMid, 55, 69, kWalkB, 30, 15),
    Go(kMid, 70, 89, kDashL, 30, 0),
    Wait(kMid, 10),
    Jump(kFar, 0, 2, 4),
    Jump(kFar, 3, 5, 7),
    Jump(kFar, 6, 8, 5),
    Jump(kFar, 9, 11, 8),
    Jump(kFar, 12, 15, 3),
    Jump(kFar, 16, 18, 6),
    Jump(kFar, 20, 29, 3, kW),
    Jump(kFar, 30, 39, 6, kW),
    Go(kFar, 40, 54, kWalkF, 30, 10),
    Go(kFar, 55, 79, kDashR, 30, 0),
    Go(kFar, 80, 84, kWalkB, 30, 10),
    Go(kFar, 85, 99, kDashL, 30, 0),
    Wait(kFar, 10),
    Jump(kVeryFar, 0, 4, 4),
    Jump(kVeryFar, 5, 9, 7),
    Jump(kVeryFar, 10, 14, 5),
    Jump(kVeryFar, 15, 17, 8),
    Jump(kVeryFar, 18, 24, 3),
    Jump(kVeryFar, 25, 29, 6),
    Go(kVeryFar, 30, 44, kWalkF, 30, 30),
    Plan(kVeryFar, 45, 79, kPlanDashForward, 30, 60),
    Go(kVeryFar, 80, 82, kWalkB, 30, 15, kNotW),
    Plan(kVeryFar, 83, 89, kPlanDashBack, 30, 0, {.wall = Wall::kNotBack, .facing = 1}),
    Plan(kVeryFar, 83, 89, kPlanDashForward, 30, 0, {.wall = Wall::kNotBack, .facing = -1}),
    Wait(kVeryFar, 10),
};

constexpr Row kGroundedUnderAirborne[] = {
    Jump(kNear, 0, 6, 4, DyAbove(100)),
    Jump(kNear, 7, 10, 7, DyAtLeast(200)),
    Jump(kNear, 11, 18, 5, DyAbove(100)),
    Jump(kNear, 19, 24, 8, DyAtLeast(200)),
    Go(kNear, 25, 49, kDashR, 30, 15, WallDyAtLeast(250)),
    Go(kNear, 50, 69, kWalkB, 30, 15),
    Go(kNear, 70, 74, kDashL, 30, 0),
    Wait(kNear, 10),
    Jump(kMid, 0, 6, 4),
    Jump(kMid, 7, 10, 7, DyAtLeast(200)),
    Jump(kMid, 11, 18, 5),
    Jump(kMid, 19, 24, 8, DyAtLeast(200)),
    Go(kMid, 35, 50, kDashR, 30, 15, WallDyAtLeast(400)),
    Go(kMid, 50, 69, kWalkB, 30, 15),
    Go(kMid, 70, 74, kDashL, 30, 0),
    Wait(kMid, 10),
    Jump(kFar, 0, 6, 4),
    Jump(kFar, 7, 12, 7),
    Jump(kFar, 13, 20, 5),
    Jump(kFar, 21, 30, 8),
    Jump(kFar, 40, 49, 3, kW),
    Jump(kFar, 50, 59, 6, kW),
    Go(kFar, 60, 64, kWalkF, 30, 10),
    Go(kFar, 65, 79, kDashR, 30, 20),
    Go(kFar, 80, 89, kWalkB, 40, 10),
    Go(kFar, 90, 99, kDashL, 10, 0),
    Wait(kFar, 10),
    Jump(kVeryFar, 0, 9, 4),
    Jump(kVeryFar, 10, 19, 7),
    Jump(kVeryFar, 20, 24, 5),
    Jump(kVeryFar, 25, 29, 8),
    Jump(kVeryFar, 30, 39, 3),
    Jump(kVeryFar, 40, 49, 6),
    Go(kVeryFar, 50, 54, kWalkF, 30, 15),
    Go(kVeryFar, 55, 95, kDashR, 30, 45),
    Wait(kVeryFar, 10),
};

Band BandOf(std::int32_t dx) {
    if (dx <= 90) return kNear;
    if (dx <= 240) return kMid;
    if (dx < 520) return kFar;
    return kVeryFar;
}

// Back to a wall: little room behind the fighter.
bool BackToWall(const CpuFrame& c) {
    return c.f > 0 ? c.t.x < 240.0f : c.t.x > 1040.0f;
}

bool Holds(const CpuFrame& c, const Condition& w) {
    if (w.wall == Wall::kBack && !BackToWall(c)) return false;
    if (w.wall == Wall::kNotBack && BackToWall(c)) return false;
    if (w.opponent == Height::kHigher && !c.OpponentHigher()) return false;
    if (w.opponent == Height::kLower && !c.OpponentLower()) return false;
    if (c.dy < w.dyMin || c.dy > w.dyMax) return false;
    return w.facing == 0 || w.facing == c.f;
}

std::int16_t PlanOf(const CpuFrame& c, const Row& row) {
    const bool right = c.f > 0;
    switch (row.move) {
        case Move::kDashRight:
            return right ? kPlanDashForward : kPlanDashBack;
        case Move::kDashLeft:
            return right ? kPlanDashBack : kPlanDashForward;
        case Move::kWalkForward:
            return right ? kPlanWalkRight : kPlanWalkLeft;
        case Move::kWalkBack:
            return right ? kPlanWalkLeft : kPlanWalkRight;
        case Move::kWait:
            return kPlanNone;
        case Move::kPlan:
        case Move::kJump:
            break;
    }
    return row.plan;
}

std::span<const Row> TableOf(const CpuFrame& c) {
    if (c.Airborne()) {
        if (c.OpponentAirborne()) return kBothAirborne;
        return kAirborneOverGrounded;
    }
    if (c.OpponentAirborne()) return kGroundedUnderAirborne;
    return kBothGrounded;
}

}  // namespace

bool ChoosePlan(CpuFrame& c) {
    if (c.timer() > 0) return false;
    const std::int16_t roll = static_cast<std::int16_t>(RandomInt(100));
    c.planRoll() = roll;
    const Band band = BandOf(c.dx);
    for (const Row& row : TableOf(c)) {
        if (row.band != band || roll < row.low || roll > row.high || !Holds(c, row.when)) continue;
        c.plan() = PlanOf(c, row);
        if (row.move != Move::kJump) {
            c.timer() =
                static_cast<std::int16_t>(RandomInt(static_cast<std::uint32_t>(row.timerRange)) +
                                          static_cast<std::uint32_t>(row.timerAdd));
        }
        return c.plan() != kPlanNone;
    }
    return false;
}

}  // namespace tavren::ai
