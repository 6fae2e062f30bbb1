// The second program's state program and its choice tables. Each situation has its own
// near bands, a band to 299 where the choice only rolls ("stop"), then 300-519 and the
// rest. Dashes are named by screen direction: D+ toward larger x whichever way the
// fighter faces.
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace planner2 {

constexpr Move kWalkF = Move::kWalkForward;
constexpr Move kWalkB = Move::kWalkBack;
// With the opponent at a smaller x, a kDashR row carries the fighter away from it, so these two
// moves are not interchangeable with forward and back.
constexpr Move kDashR = Move::kDashRight;
constexpr Move kDashL = Move::kDashLeft;

// Needs both the wall and the height gap; the bare kCornered in other rows needs the wall alone.
constexpr PlanWhen CorneredDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kCornered);
}
// The side is tested along with the gap because dy has no sign: a gap of 321 could equally be an
// opponent far below.
constexpr PlanWhen HigherDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kAny, Above::kOpponentHigher);
}
constexpr PlanWhen LowerDy(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kAny, Above::kOpponentLower);
}

// Both grounded.
constexpr PlanRow kGroundNear[] = {
    Jump(0, 9, kStateJumpUp),
    Jump(10, 14, kStateHighJumpUp),
    Jump(15, 29, kStateJumpRight),
    Jump(30, 39, kStateHighJumpBack),
    Jump(40, 44, kStateJumpForward, kCornered),
    Jump(45, 49, kStateHighJumpForward, kCornered),
    Go(50, 74, kWalkB, 30, 15),
    Go(75, 89, kDashL, 30, 0, kRoomBehind),
};
// Rolls 18, 19 and those from 90 up have no row, and 20 to 29 apply only in the corner. A roll of
// 22 in the open therefore picks nothing, while 13 jumps forward anywhere.
constexpr PlanRow kGroundMid[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 14, kStateJumpForward),
    Jump(15, 17, kStateHighJumpForward),
    Jump(20, 24, kStateJumpForward, kCornered),
    Jump(25, 29, kStateHighJumpForward, kCornered),
    Go(30, 39, kWalkF, 30, 15),
    Go(40, 54, kDashR, 30, 15),
    Go(55, 69, kWalkB, 30, 15),
    Go(70, 89, kDashL, 30, 0),
};
// In the open, rolls 19 to 39 choose nothing. From 40 to 99 the rows join without gaps or
// conditions, and the right dash takes the largest share, 45 to 79.
constexpr PlanRow kGroundFar[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 15, kStateJumpForward),
    Jump(16, 18, kStateHighJumpForward),
    Jump(20, 29, kStateJumpForward, kCornered),
    Jump(30, 39, kStateHighJumpForward, kCornered),
    Go(40, 44, kWalkF, 30, 10),
    Go(45, 79, kDashR, 30, 0),
    Go(80, 84, kWalkB, 30, 10),
    Go(85, 99, kDashL, 30, 0),
};
// Rolls 45 to 79 use the forward dash state, the one dash in these tables that follows the
// fighter's facing. Replacing it with kDashR would send a fighter whose opponent is at a smaller x
// the wrong way.
constexpr PlanRow kGroundVeryFar[] = {
    Jump(0, 4, kStateJumpUp),
    Jump(5, 9, kStateHighJumpUp),
    Jump(10, 14, kStateJumpRight),
    Jump(15, 17, kStateHighJumpBack),
    Jump(18, 24, kStateJumpForward),
    Jump(25, 29, kStateHighJumpForward),
    Go(30, 44, kWalkF, 30, 30),
    To(45, 79, kStateDashForward, 30, 60),
    Go(80, 82, kWalkB, 30, 15, kRoomBehind),
    Go(83, 89, kDashL, 30, 0, kRoomBehind),
};

// Grounded under an airborne opponent.
constexpr std::int16_t kAbove100 = 101;
// The jumps wait for enough height: at dy 150 a roll of 3 jumps up, but a roll of 8 picks nothing
// because the high jump needs 200.
constexpr PlanRow kUnderNear[] = {
    Jump(0, 6, kStateJumpUp, DyAtLeast(kAbove100)),
    Jump(7, 10, kStateHighJumpUp, DyAtLeast(200)),
    Jump(11, 18, kStateJumpRight, DyAtLeast(kAbove100)),
    Jump(19, 24, kStateHighJumpBack, DyAtLeast(200)),
    Go(25, 49, kDashR, 30, 15, CorneredDy(250)),
    Go(50, 69, kWalkB, 30, 15),
    Go(70, 74, kDashL, 30, 0),
};
// Both the cornered dash and the walk back include roll 50. The dash comes first and takes it when
// dy is at least 400 in the corner; otherwise the walk gets it.
constexpr PlanRow kUnderMid[] = {
    Jump(0, 6, kStateJumpUp),
    Jump(7, 10, kStateHighJumpUp, DyAtLeast(200)),
    Jump(11, 18, kStateJumpRight),
    Jump(19, 24, kStateHighJumpBack, DyAtLeast(200)),
    Go(35, 50, kDashR, 30, 15, CorneredDy(400)),
    Go(50, 69, kWalkB, 30, 15),
    Go(70, 74, kDashL, 30, 0),
};
// Rolls 31 to 39 have no row and 40 to 59 need the corner. From 60 up to 99 the rows have no
// conditions.
constexpr PlanRow kUnderFar[] = {
    Jump(0, 6, kStateJumpUp),
    Jump(7, 12, kStateHighJumpUp),
    Jump(13, 20, kStateJumpRight),
    Jump(21, 30, kStateHighJumpBack),
    Jump(40, 49, kStateJumpForward, kCornered),
    Jump(50, 59, kStateHighJumpForward, kCornered),
    Go(60, 64, kWalkF, 30, 10),
    Go(65, 79, kDashR, 30, 20),
    Go(80, 89, kWalkB, 40, 10),
    Go(90, 99, kDashL, 10, 0),
};
// Nothing here depends on wall or height, so the roll alone decides; 96 and above picks nothing.
constexpr PlanRow kUnderVeryFar[] = {
    Jump(0, 9, kStateJumpUp),        Jump(10, 19, kStateHighJumpUp),
    Jump(20, 24, kStateJumpRight),   Jump(25, 29, kStateHighJumpBack),
    Jump(30, 39, kStateJumpForward), Jump(40, 49, kStateHighJumpForward),
    Go(50, 54, kWalkF, 30, 15),      Go(55, 95, kDashR, 30, 45),
};

// Airborne over a grounded opponent.
constexpr PlanRow kOverNear[] = {
    Go(0, 29, kDashR, 30, 15, CorneredDy(201)),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    Go(45, 59, kDashL, 30, 0, DyAtLeast(151)),
};
// The two right dashes are separate choices: rolls 0 to 29 need the corner and dy of at least 101,
// while 45 to 54 need neither.
constexpr PlanRow kOverMid[] = {
    Go(0, 29, kDashR, 30, 0, CorneredDy(101)),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    Go(45, 54, kDashR, 30, 20),
    Go(55, 64, kDashL, 30, 0),
};
constexpr PlanRow kOverFar[] = {
    Go(0, 9, kDashR, 15, 15),        To(10, 19, kStateFlyForwardUp, 30, 30),
    To(20, 24, kStateFlyUp, 30, 20), Go(45, 54, kDashR, 30, 0),
    Go(55, 64, kDashL, 20, 15),
};
// Rolls from 40 up match no row.
constexpr PlanRow kOverVeryFar[] = {
    Go(0, 34, kDashR, 30, 20),
    Go(35, 39, kDashL, 30, 10),
};

// Both airborne.
constexpr std::int16_t kAbove320 = 321;
// Roll 5 is in the first two rows, and the unconditional left dash takes it, which leaves 6 to 9
// for flying up. That dash is also the one row without a height test: with dy at 320 or less,
// rolls above 5 choose nothing.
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
// The cornered fly-forward names no minimum height, but the cornered dash needs dy of at least
// 151. In the open, rolls 0 to 29 match nothing.
constexpr PlanRow kAirMid[] = {
    To(0, 14, kStateFlyForwardUp, 30, 15, {Wall::kCornered, Above::kOpponentLower}),
    Go(15, 29, kDashR, 30, 0, CorneredDy(151)),
    Go(30, 34, kDashR, 30, 0),
    Go(35, 44, kDashL, 30, 0),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
// Rolls 10 to 44 match nothing, so between the rare dashes and the descents lies a wide idle
// range.
constexpr PlanRow kAirFar[] = {
    Go(0, 4, kDashR, 30, 0),
    Go(5, 9, kDashL, 30, 0),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
constexpr PlanRow kAirVeryFar[] = {
    Go(0, 3, kDashR, 30, 0),
    Go(4, 5, kDashL, 30, 0),
};

// Limits are inclusive, so dx 299 still falls in the stop band and 300 begins the far one.
constexpr std::int32_t kStopBandEnd = 299;
constexpr std::int32_t kFar = 519;
constexpr std::int32_t kAnyDistance = 0x7FFFFFFF;
// Carries no rows, so no move can be picked from it; the last member marks it as the stop band. It
// must sit after the near bands and before kFar, since the limits in a list have to rise.
constexpr PlanBand kStop = {kStopBandEnd, {}, 0, true};

// The stop band covers dx 151 to 299 here, the widest of the four situations: a dx of 200 picks no
// move on the ground but uses kAirMid when both are airborne.
constexpr PlanBand kBothGrounded[] = {
    {80, kGroundNear, 10},
    {150, kGroundMid, 10},
    kStop,
    {kFar, kGroundFar, 10},
    {kAnyDistance, kGroundVeryFar, 10},
};
constexpr PlanBand kGroundedUnderAirborne[] = {
    {90, kUnderNear, 10},
    {180, kUnderMid, 10},
    kStop,
    {kFar, kUnderFar, 10},
    {kAnyDistance, kUnderVeryFar, 10},
};
constexpr PlanBand kAirborneOverGrounded[] = {
    {120, kOverNear, 60},
    {240, kOverMid, 40},
    kStop,
    {kFar, kOverFar, 10},
    {kAnyDistance, kOverVeryFar, 10},
};
// The mid band reaches 240, so the stop band is left with dx 241 to 299, as in
// kAirborneOverGrounded.
constexpr PlanBand kBothAirborne[] = {
    {100, kAirNear, 60},
    {240, kAirMid, 60},
    kStop,
    {kFar, kAirFar, 40},
    {kAnyDistance, kAirVeryFar, 30},
};

// The lists are matched to their situations by position alone. They share an element type, so
// swapping two would compile and silently change which rows a situation uses.
constexpr PlannerTables kTables = {kBothGrounded, kGroundedUnderAirborne, kAirborneOverGrounded,
                                   kBothAirborne};

// Only the jumps end with the roll that always passes.
constexpr PlanEndRolls kEndRolls = {.jumps = true, .dashesAndFlights = false};

}  // namespace planner2
}  // namespace

void RunPlanStep2(CpuFrame& c) {
    using namespace planner2;
    // A call that finds no plan goes to the choice and returns; otherwise the running plan is
    // advanced and the tables are not read.
    if (c.plan() == kStateChoose) return RunPlanner(c, kTables);
    RunPlanTick(c, kEndRolls);
}

}  // namespace shared_ai
