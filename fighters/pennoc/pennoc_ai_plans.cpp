// Pennoc's movement plans: the shared plans, chosen from Pennoc's own tables by who is
// airborne and by distance band. A chosen plan writes its input from the next call on; a
// plan's end always pauses with a draw that passes, a walk's only on a draw of at most 10.
#include "fighters/common/shared_ai_plans.h"
#include "fighters/pennoc/pennoc_ai.h"

namespace pennoc::ai {

namespace {
namespace plans {

using namespace shared_ai;

constexpr Move kWalkF = Move::kWalkForward;
constexpr Move kWalkB = Move::kWalkBack;
constexpr Move kDashR = Move::kDashRight;
constexpr Move kDashL = Move::kDashLeft;

// Both parts must hold: the fighter is cornered and the height gap is at least dyMin.
constexpr PlanWhen CorneredDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kCornered);
}
// Ignores walls but asks for a side as well as a gap. With a minimum of 321, a gap of 330 passes
// here only when the opponent is higher; LowerDy is the mirror case.
constexpr PlanWhen HigherDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kAny, Above::kOpponentHigher);
}
constexpr PlanWhen LowerDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kAny, Above::kOpponentLower);
}
// DyAtLeast includes its bound, so "more than 100" is written as 101. Rows that pass a plain 200
// accept a gap of exactly 200.
constexpr std::int16_t kAbove100 = 101;
constexpr std::int16_t kAbove150 = 151;
constexpr std::int16_t kAbove200 = 201;
constexpr std::int16_t kAbove320 = 321;

// Both grounded.
constexpr PlanRow kGroundNear[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(40, 44, kStateJumpForward, kCornered),
    Jump(45, 49, kStateHighJumpForward, kCornered),
    Go(50, 74, kWalkB, 30, 30),
    Go(75, 89, kDashL, 30, 0, kRoomBehind),
};
// Forward moves appear here that the near table lacks: walking and dashing in, and forward jumps
// that need no corner. Rolls 20-29 do something only when cornered, and 17-19 fit no row.
constexpr PlanRow kGroundMid[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 14, kStateJumpForward),
    Jump(15, 16, kStateHighJumpForward),
    Jump(20, 24, kStateJumpForward, kCornered),
    Jump(25, 29, kStateHighJumpForward, kCornered),
    Go(30, 39, kWalkF, 30, 15),
    Go(40, 54, kDashR, 30, 15),
    Go(55, 69, kWalkB, 30, 15),
    Go(70, 89, kDashL, 30, 0),
};
// Rolls 30-39 fit both the cornered high jump and the forward walk; away from a corner only the
// walk is left.
constexpr PlanRow kGroundFar[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 14, kStateJumpForward),
    Jump(15, 17, kStateHighJumpForward),
    Jump(20, 29, kStateJumpForward, kCornered),
    Jump(30, 39, kStateHighJumpForward, kCornered),
    Go(30, 54, kWalkF, 30, 10),
    Go(55, 84, kDashR, 30, 0),
    Go(85, 88, kWalkB, 30, 30),
    Go(89, 99, kDashL, 30, 0),
};
// Rolls 0-89 are covered without a gap, and 40 of them lead to the forward dash. The two retreats
// need room behind, so with a wall at the back rolls 85-89 choose nothing.
constexpr PlanRow kGroundVeryFar[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 12, kStateHighJumpUp),
    Jump(13, 14, kStateJumpRight),
    Jump(15, 17, kStateHighJumpBack),
    Jump(18, 26, kStateJumpForward),
    Jump(27, 35, kStateHighJumpForward),
    Go(36, 44, kWalkF, 30, 30),
    To(45, 84, kStateDashForward, 30, 60),
    Go(85, 86, kWalkB, 30, 15, kRoomBehind),
    Go(87, 89, kDashL, 30, 0, kRoomBehind),
};

// Grounded under an airborne opponent.
constexpr PlanRow kUnderNear[] = {
    Jump(0, 1, kStateJumpUp, DyAtLeast(kAbove100)),
    Jump(2, 3, kStateHighJumpUp, DyAtLeast(200)),
    Jump(4, 5, kStateJumpRight, DyAtLeast(kAbove100)),
    Jump(6, 10, kStateHighJumpBack, DyAtLeast(200)),
    Go(25, 49, kDashR, 30, 15, CorneredDy(250)),
    Go(50, 69, kWalkB, 30, 20),
    Go(70, 79, kDashL, 30, 0),
};
// Roll 50 ends the dash row and begins the walk back. The dash also needs a corner and a height
// gap of at least 400, so in other cases only the walk back fits.
constexpr PlanRow kUnderMid[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 6, kStateHighJumpUp, DyAtLeast(200)),
    Jump(7, 10, kStateJumpRight),
    Jump(11, 16, kStateHighJumpBack, DyAtLeast(200)),
    Go(35, 50, kDashR, 30, 15, CorneredDy(400)),
    Go(50, 69, kWalkB, 30, 15),
    Go(70, 84, kWalkF, 30, 15),
    Go(85, 94, kDashL, 30, 0),
};
// The cornered high jump over 50-59 overlaps the forward walk (50-54) and the start of the dash
// (55-59). Out of the corner, roll 52 walks and roll 57 dashes.
constexpr PlanRow kUnderFar[] = {
    Jump(0, 1, kStateJumpUp),
    Jump(2, 3, kStateHighJumpUp),
    Jump(4, 7, kStateJumpRight),
    Jump(8, 13, kStateHighJumpBack),
    Jump(40, 49, kStateJumpForward, kCornered),
    Jump(50, 59, kStateHighJumpForward, kCornered),
    Go(50, 54, kWalkF, 30, 10),
    Go(55, 79, kDashR, 30, 20),
    Go(80, 94, kWalkB, 40, 30),
    Go(95, 99, kDashL, 10, 0),
};
// No row has a condition, so at this distance the roll alone decides; 26-39 choose nothing.
constexpr PlanRow kUnderVeryFar[] = {
    Jump(0, 3, kStateJumpUp),        Jump(4, 9, kStateHighJumpUp),
    Jump(10, 11, kStateJumpRight),   Jump(12, 13, kStateHighJumpBack),
    Jump(14, 20, kStateJumpForward), Jump(21, 25, kStateHighJumpForward),
    Go(40, 54, kWalkF, 30, 20),      Go(55, 95, kDashR, 30, 45),
};

// Airborne over a grounded opponent.
constexpr PlanRow kOverNear[] = {
    Go(0, 29, kDashR, 30, 15, CorneredDy(kAbove200)),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    Go(45, 59, kDashL, 30, 0, DyAtLeast(kAbove150)),
};
// Rolls 0-44 work only when cornered, and the dash among them also needs a height gap above 100.
// The rows from 45 to 64 are open to any position.
constexpr PlanRow kOverMid[] = {
    Go(0, 29, kDashR, 30, 0, CorneredDy(kAbove100)),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    Go(45, 54, kDashR, 30, 20),
    Go(55, 64, kDashL, 30, 0),
};
constexpr PlanRow kOverFar[] = {
    Go(0, 9, kDashR, 15, 15),        To(10, 19, kStateFlyForwardUp, 30, 30),
    To(20, 24, kStateFlyUp, 30, 20), Go(45, 54, kDashR, 30, 0),
    Go(55, 64, kDashL, 20, 15),
};
// Only rolls up to 39 have a row, so a higher roll leaves the fighter without a new plan.
constexpr PlanRow kOverVeryFar[] = {
    Go(0, 34, kDashR, 30, 20),
    Go(35, 39, kDashL, 30, 10),
};

// Both airborne.
constexpr PlanRow kAirNear[] = {
    Go(0, 5, kDashL, 30, 0),
    To(5, 9, kStateFlyUp, 30, 15, HigherDy(kAbove320)),
    To(10, 14, kStateFlyForwardUp, 30, 15, HigherDy(kAbove320)),
    Go(15, 24, kDashR, 30, 0, HigherDy(kAbove320)),
    To(25, 27, kStateFlyDown, 20, 5, LowerDy(kAbove320)),
    To(28, 31, kStateFlyForwardDown, 20, 5, LowerDy(kAbove320)),
    To(32, 35, kStateFlyBackDown, 20, 5, LowerDy(kAbove320)),
    Go(36, 39, kDashL, 30, 0, LowerDy(kAbove320)),
};
// The first row's condition is written out because it pairs a corner with a lower opponent and
// sets no minimum height, which none of the helpers above does.
constexpr PlanRow kAirMid[] = {
    To(0, 14, kStateFlyForwardUp, 30, 15, {Wall::kCornered, Above::kOpponentLower}),
    Go(15, 29, kDashR, 30, 0, CorneredDy(kAbove150)),
    Go(30, 34, kDashR, 30, 0),
    Go(35, 44, kDashL, 30, 0),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
// Rolls 10-44 are left empty, so a plan is chosen less often than in the middle band.
constexpr PlanRow kAirFar[] = {
    Go(0, 4, kDashR, 30, 0),
    Go(5, 9, kDashL, 30, 0),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
// Six rolls, 0-5, lead to a plan here, the fewest of all the tables.
constexpr PlanRow kAirVeryFar[] = {
    Go(0, 3, kDashR, 30, 0),
    Go(4, 5, kDashL, 30, 0),
};

constexpr std::int32_t kNear = 110;
constexpr std::int32_t kMid = 480;
// The largest 32-bit signed value, so the last band of each list takes whatever distance the
// earlier ones did not.
constexpr std::int32_t kAnyDistance = 0x7FFFFFFF;

// The bands run from near to far and each gives its upper limit, so they must stay in rising
// order. A distance of 500 is past 110 and 480 but within 649, which selects the far table.
constexpr PlanBand kBothGrounded[] = {
    {kNear, kGroundNear, 10},
    {kMid, kGroundMid, 10},
    {649, kGroundFar, 10},
    {kAnyDistance, kGroundVeryFar, 10},
};
// The far band ends sooner than with both grounded: a distance of 590 is still far there but very
// far here.
constexpr PlanBand kGroundedUnderAirborne[] = {
    {kNear, kUnderNear, 10},
    {kMid, kUnderMid, 10},
    {579, kUnderFar, 10},
    {kAnyDistance, kUnderVeryFar, 10},
};
constexpr PlanBand kAirborneOverGrounded[] = {
    {kNear, kOverNear, 60},
    {kMid, kOverMid, 40},
    {599, kOverFar, 10},
    {kAnyDistance, kOverVeryFar, 10},
};
constexpr PlanBand kBothAirborne[] = {
    {kNear, kAirNear, 60},
    {kMid, kAirMid, 60},
    {599, kAirFar, 40},
    {kAnyDistance, kAirVeryFar, 30},
};

// The lists are matched by position, so their order must follow the fields of PlannerTables.
// Swapping two of them would still compile but would use the wrong tables.
constexpr PlannerTables kTables = {kBothGrounded, kGroundedUnderAirborne, kAirborneOverGrounded,
                                   kBothAirborne};

constexpr PlanEndRolls kEndRolls = {.jumps = true, .dashesAndFlights = true};

}  // namespace plans
}  // namespace

void RunPlanStep(CpuFrame& c) {
    using namespace plans;
    // The plan is read again because the neutral step, which runs just before this one, may have
    // started a dash. If so, that plan is ticked in the same call; otherwise the planner chooses
    // and the call ends without a tick.
    if (c.plan() == kStateChoose) return RunPlanner(c, kTables);
    RunPlanTick(c, kEndRolls);
}

}  // namespace pennoc::ai
