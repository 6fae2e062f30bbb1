/*
 * Picks a CPU fighter's next movement plan from tables once the last plan's timer has run out. Who
 * is airborne selects the table, the distance selects a band, and one random roll is matched
 * against the rows. The first fitting row sets the plan and usually a new timer in the fighter's
 * AI words, so row order matters.
 */
#include "battle/fighter_kit/cpu_plan_table.h"

namespace fighter_kit {

namespace {

// Tops are inclusive and tested in order, so they must rise.
CpuBand BandOf(const CpuPlanTables& tables, std::int32_t dx) {
    if (dx <= tables.bandTop[0]) return kCpuNear;
    if (dx <= tables.bandTop[1]) return kCpuMid;
    if (dx <= tables.bandTop[2]) return kCpuFar;
    return kCpuVeryFar;
}

// Back to a wall: little room behind the fighter.
bool BackToWall(const CpuFrame& c, const CpuPlanTables& tables) {
    return c.f > 0 ? c.t.x < tables.wallLeft : c.t.x > tables.wallRight;
}

// All conditions must hold; the height limits are inclusive and a row facing of 0 fits both
// directions.
bool Holds(const CpuFrame& c, const CpuPlanTables& tables, const CpuPlanCondition& w) {
    if (w.wall == CpuWall::kBack && !BackToWall(c, tables)) return false;
    if (w.wall == CpuWall::kNotBack && BackToWall(c, tables)) return false;
    if (w.opponent == CpuHeight::kHigher && !c.OpponentHigher()) return false;
    if (w.opponent == CpuHeight::kLower && !c.OpponentLower()) return false;
    if (c.dy < w.dyMin || c.dy > w.dyMax) return false;
    return w.facing == 0 || w.facing == c.f;
}

// Dash rows name a screen direction but dash plans are relative to the facing, so a dash right
// while facing left becomes the back dash. Walks are the reverse: relative rows, screen-side
// plans.
std::int16_t PlanOf(const CpuFrame& c, const CpuPlanTables& tables, const CpuPlanRow& row) {
    const bool right = c.f > 0;
    switch (row.move) {
        case CpuMove::kDashRight:
            return right ? tables.dashForward : tables.dashBack;
        case CpuMove::kDashLeft:
            return right ? tables.dashBack : tables.dashForward;
        case CpuMove::kWalkForward:
            return right ? tables.walkRight : tables.walkLeft;
        case CpuMove::kWalkBack:
            return right ? tables.walkLeft : tables.walkRight;
        case CpuMove::kWait:
            return kCpuPlanNone;
        case CpuMove::kPlan:
        case CpuMove::kJump:
            break;
    }
    return row.plan;
}

std::span<const CpuPlanRow> TableOf(const CpuFrame& c, const CpuPlanTables& tables) {
    if (c.Airborne()) {
        if (c.OpponentAirborne()) return tables.bothAirborne;
        return tables.airborneOverGrounded;
    }
    if (c.OpponentAirborne()) return tables.groundedUnderAirborne;
    return tables.bothGrounded;
}

}  // namespace

bool ChoosePlanFromTables(CpuFrame& c, const CpuPlanTables& tables) {
    // Leaves before drawing, so a running timer uses no random number.
    if (c.timer() > 0) return false;
    const std::int16_t roll = static_cast<std::int16_t>(c.R(100));
    c.planRoll() = roll;
    const CpuBand band = BandOf(tables, c.dx);
    for (const CpuPlanRow& row : TableOf(c, tables)) {
        if (row.band != band || roll < row.low || roll > row.high || !Holds(c, tables, row.when)) {
            continue;
        }
        c.plan() = PlanOf(c, tables, row);
        // A jump keeps the expired timer, so the next call may choose again. For others, range 20
        // with 10 added waits 10 to 29.
        if (row.move != CpuMove::kJump) {
            c.timer() = static_cast<std::int16_t>(c.R(static_cast<std::uint32_t>(row.timerRange)) +
                                                  row.timerAdd);
        }
        // A waiting row counts as no plan, though its timer is set.
        return c.plan() != kCpuPlanNone;
    }
    // With no fitting row the old plan and timer stay; only the roll was replaced.
    return false;
}

}  // namespace fighter_kit
