#pragma once

#include <cstdint>
#include <span>

#include "battle/fighter_kit/cpu_frame.h"

// The CPU's plan choice: one roll of random(100) looked up in the table of who is airborne,
// by distance band. The first row of the band whose roll range and condition hold applies;
// each band ends with a row for every roll, its "otherwise".
namespace fighter_kit {

enum CpuBand : std::uint8_t { kCpuNear, kCpuMid, kCpuFar, kCpuVeryFar };

enum class CpuWall : std::uint8_t { kAny, kBack, kNotBack };
enum class CpuHeight : std::uint8_t { kAny, kHigher, kLower };

// The condition of a row; every field left at its default holds.
struct CpuPlanCondition {
    CpuWall wall = CpuWall::kAny;
    CpuHeight opponent = CpuHeight::kAny;
    std::int16_t dyMin = 0;      // dy at least this
    std::int16_t dyMax = 32767;  // dy at most this
    std::int8_t facing = 0;      // 0: either way
};

// What a row chooses. Dashes and walks named by direction become the dash and walk plans by
// the facing; jumps keep the timer.
enum class CpuMove : std::uint8_t {
    kWait,
    kPlan,
    kJump,
    kDashRight,
    kDashLeft,
    kWalkForward,
    kWalkBack
};

struct CpuPlanRow {
    CpuBand band;
    std::int16_t low;
    std::int16_t high;
    CpuMove move;
    std::int16_t plan = 0;
    std::int16_t timerRange = 0;  // timer = random(range) + add
    std::int16_t timerAdd = 0;
    CpuPlanCondition when = {};
};

// A fighter's plan tables with their limits.
struct CpuPlanTables {
    std::span<const CpuPlanRow> bothGrounded;
    std::span<const CpuPlanRow> groundedUnderAirborne;
    std::span<const CpuPlanRow> airborneOverGrounded;
    std::span<const CpuPlanRow> bothAirborne;
    // The largest dx of the near, mid and far bands; beyond: very far.
    std::int32_t bandTop[3];
    // Back to a wall: facing right left of `wallLeft`, facing left right of `wallRight`.
    float wallLeft;
    float wallRight;
    // The plans the directional moves become.
    std::int16_t walkRight;
    std::int16_t walkLeft;
    std::int16_t dashForward;
    std::int16_t dashBack;
};

// Chooses the next plan (or only a wait) from the tables; true when a plan was chosen.
bool ChoosePlanFromTables(CpuFrame& c, const CpuPlanTables& tables);

// Rows, written the way the tables read.
constexpr CpuPlanRow WaitRow(CpuBand band, std::int16_t range) {
    return {band, 0, 99, CpuMove::kWait, 0, range};
}
constexpr CpuPlanRow JumpRow(CpuBand band, std::int16_t low, std::int16_t high, std::int16_t plan,
                             CpuPlanCondition when = {}) {
    return {band, low, high, CpuMove::kJump, plan, 0, 0, when};
}
constexpr CpuPlanRow MoveRow(CpuBand band, std::int16_t low, std::int16_t high, CpuMove move,
                             std::int16_t range, std::int16_t add, CpuPlanCondition when = {}) {
    return {band, low, high, move, 0, range, add, when};
}
constexpr CpuPlanRow PlanRow(CpuBand band, std::int16_t low, std::int16_t high, std::int16_t plan,
                             std::int16_t range, std::int16_t add, CpuPlanCondition when = {}) {
    return {band, low, high, CpuMove::kPlan, plan, range, add, when};
}

}  // namespace fighter_kit
