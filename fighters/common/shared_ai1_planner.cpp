// The first program's plan step and its planner tables: bands dx <= 90, <= 240, < 520 and
// the rest. Within a band the first row whose roll range and condition hold applies.
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace planner1 {

constexpr Move kWalkF = Move::kWalkForward;
constexpr Move kWalkB = Move::kWalkBack;
constexpr std::int16_t kDashF = kStateDashForward;
constexpr std::int16_t kDashB = kStateDashBack;
// Row conditions use an at-least minimum for dy, so "more than 100" is written as 101, and
// likewise for the three below. A dy of exactly 100 fails kAbove100, whereas the rows that pass a
// plain 200 accept a dy of 200.
constexpr std::int16_t kAbove100 = 101;
constexpr std::int16_t kAbove150 = 151;
constexpr std::int16_t kAbove200 = 201;
constexpr std::int16_t kAbove320 = 321;

// Joins the wall test to the height test. The bare kCornered in other rows asks for the wall
// alone, so the two are not interchangeable: Cornered(250) refuses a cornered fighter when dy is
// 249.
constexpr PlanWhen Cornered(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kCornered);
}
// dy is a gap without a sign, so the side is tested as well; without that, a row meant for an
// opponent far overhead would also hold for one far underneath.
constexpr PlanWhen HighAbove(std::int16_t dyMin) {
    return DyAtLeast(dyMin, Wall::kAny, Above::kOpponentHigher);
}
constexpr PlanWhen FarBelow(std::int16_t dyMin) {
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
    To(75, 89, kDashB, 30, 0, kRoomBehind),
};
// Rolls 18, 19 and those from 90 up have no row. Rolls 20 to 29 count only in the corner, where
// they add to the forward jumps of 12 to 17. The ranges do not overlap, so the order of these rows
// does not affect the choice.
constexpr PlanRow kGroundMid[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 14, kStateJumpForward),
    Jump(20, 24, kStateJumpForward, kCornered),
    Jump(15, 17, kStateHighJumpForward),
    Jump(25, 29, kStateHighJumpForward, kCornered),
    Go(30, 39, kWalkF, 30, 15),
    To(40, 54, kDashF, 30, 15),
    Go(55, 69, kWalkB, 30, 15),
    To(70, 89, kDashB, 30, 0),
};
// Away from the corner, rolls 19 to 39 choose nothing: 19 has no row and 20 to 39 need the wall.
// From 40 to 99 the rows join without gaps or conditions.
constexpr PlanRow kGroundFar[] = {
    Jump(0, 2, kStateJumpUp),
    Jump(3, 5, kStateHighJumpUp),
    Jump(6, 8, kStateJumpRight),
    Jump(9, 11, kStateHighJumpBack),
    Jump(12, 15, kStateJumpForward),
    Jump(20, 29, kStateJumpForward, kCornered),
    Jump(16, 18, kStateHighJumpForward),
    Jump(30, 39, kStateHighJumpForward, kCornered),
    Go(40, 54, kWalkF, 30, 10),
    To(55, 79, kDashF, 30, 0),
    Go(80, 84, kWalkB, 30, 10),
    To(85, 99, kDashB, 30, 0),
};
// Both backward moves, rolls 80 to 89, need room behind; without it no other row takes those
// rolls.
constexpr PlanRow kGroundVeryFar[] = {
    Jump(0, 4, kStateJumpUp),
    Jump(5, 9, kStateHighJumpUp),
    Jump(10, 14, kStateJumpRight),
    Jump(15, 17, kStateHighJumpBack),
    Jump(18, 24, kStateJumpForward),
    Jump(25, 29, kStateHighJumpForward),
    Go(30, 44, kWalkF, 30, 30),
    To(45, 79, kDashF, 30, 60),
    Go(80, 82, kWalkB, 30, 15, kRoomBehind),
    To(83, 89, kDashB, 30, 0, kRoomBehind),
};

// Grounded under an airborne opponent.
constexpr PlanRow kUnderNear[] = {
    Jump(0, 6, kStateJumpUp, DyAtLeast(kAbove100)),
    Jump(7, 10, kStateHighJumpUp, DyAtLeast(200)),
    Jump(11, 18, kStateJumpRight, DyAtLeast(kAbove100)),
    Jump(19, 24, kStateHighJumpBack, DyAtLeast(200)),
    To(25, 49, kDashF, 30, 15, Cornered(250)),
    Go(50, 69, kWalkB, 30, 15),
    To(70, 74, kDashB, 30, 0),
};
// Roll 50 lies in two rows, so their order matters: cornered with dy of 400 or more it dashes
// forward, otherwise it falls through to the walk back.
constexpr PlanRow kUnderMid[] = {
    Jump(0, 6, kStateJumpUp),
    Jump(7, 10, kStateHighJumpUp, DyAtLeast(200)),
    Jump(11, 18, kStateJumpRight),
    Jump(19, 24, kStateHighJumpBack, DyAtLeast(200)),
    To(35, 50, kDashF, 30, 15, Cornered(400)),
    Go(50, 69, kWalkB, 30, 15),
    To(70, 74, kDashB, 30, 0),
};
// Rolls 31 to 39 have no row and 40 to 59 need the corner, so a roll of 45 in the open picks
// nothing.
constexpr PlanRow kUnderFar[] = {
    Jump(0, 6, kStateJumpUp),
    Jump(7, 12, kStateHighJumpUp),
    Jump(13, 20, kStateJumpRight),
    Jump(21, 30, kStateHighJumpBack),
    Jump(40, 49, kStateJumpForward, kCornered),
    Jump(50, 59, kStateHighJumpForward, kCornered),
    Go(60, 64, kWalkF, 30, 10),
    To(65, 79, kDashF, 30, 20),
    Go(80, 89, kWalkB, 40, 10),
    To(90, 99, kDashB, 10, 0),
};
constexpr PlanRow kUnderVeryFar[] = {
    Jump(0, 9, kStateJumpUp),        Jump(10, 19, kStateHighJumpUp),
    Jump(20, 24, kStateJumpRight),   Jump(25, 29, kStateHighJumpBack),
    Jump(30, 39, kStateJumpForward), Jump(40, 49, kStateHighJumpForward),
    Go(50, 54, kWalkF, 30, 15),      To(55, 95, kDashF, 30, 45),
};

// Airborne over a grounded opponent.
constexpr PlanRow kOverNear[] = {
    To(0, 29, kDashF, 30, 15, Cornered(kAbove200)),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    To(45, 59, kDashB, 30, 0, DyAtLeast(kAbove150)),
};
// A roll of 20 dashes forward only when cornered with dy over 100, while a roll of 50 dashes
// forward anywhere. Their last arguments differ too, so the two dash rows cannot be merged.
constexpr PlanRow kOverMid[] = {
    To(0, 29, kDashF, 30, 0, Cornered(kAbove100)),
    To(45, 54, kDashF, 30, 20),
    To(30, 44, kStateFlyForwardUp, 30, 15, kCornered),
    To(55, 64, kDashB, 30, 0),
};
constexpr PlanRow kOverFar[] = {
    To(0, 9, kDashF, 15, 15),
    To(45, 54, kDashF, 30, 0),
    To(10, 19, kStateFlyForwardUp, 30, 30),
    To(20, 24, kStateFlyUp, 30, 20),
    To(55, 64, kDashB, 20, 15),
};
constexpr PlanRow kOverVeryFar[] = {
    To(0, 34, kDashF, 30, 20),
    To(35, 39, kDashB, 30, 10),
};

// Both airborne.
constexpr PlanRow kAirNear[] = {
    To(15, 24, kDashF, 30, 0, HighAbove(kAbove320)),
    To(0, 5, kDashB, 30, 0),
    To(36, 39, kDashB, 30, 0, FarBelow(kAbove320)),
    To(6, 9, kStateFlyUp, 30, 15, HighAbove(kAbove320)),
    To(10, 14, kStateFlyForwardUp, 30, 15, HighAbove(kAbove320)),
    To(25, 27, kStateFlyDown, 20, 5, FarBelow(kAbove320)),
    To(28, 31, kStateFlyForwardDown, 20, 5, FarBelow(kAbove320)),
    To(32, 35, kStateFlyBackDown, 20, 5, FarBelow(kAbove320)),
};
// The fly-forward row needs the corner and an opponent below but names no minimum height, unlike
// the cornered dash, which needs dy of at least 151. Outside the corner a roll of 20 matches
// nothing, while 32 still dashes forward.
constexpr PlanRow kAirMid[] = {
    To(15, 29, kDashF, 30, 0, Cornered(kAbove150)),
    To(30, 34, kDashF, 30, 0),
    To(35, 44, kDashB, 30, 0),
    To(0, 14, kStateFlyForwardUp, 30, 15, {Wall::kCornered, Above::kOpponentLower}),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
// Rolls 10 to 44 match nothing; the three descents keep the roll numbers they have in kAirMid.
constexpr PlanRow kAirFar[] = {
    To(0, 4, kDashF, 30, 0),
    To(5, 9, kDashB, 30, 0),
    To(45, 47, kStateFlyDown, 20, 5),
    To(48, 50, kStateFlyForwardDown, 20, 5),
    To(51, 54, kStateFlyBackDown, 20, 5),
};
constexpr PlanRow kAirVeryFar[] = {
    To(0, 3, kDashF, 30, 0),
    To(4, 5, kDashB, 30, 0),
};

// Band limits are inclusive: dx 90 is still near, 91 is mid, and 519 is the last distance before
// the open-ended band.
constexpr std::int32_t kNear = 90;
constexpr std::int32_t kMid = 240;
constexpr std::int32_t kFar = 519;
// The largest signed 32-bit value, so the last band of a list accepts whatever dx the earlier ones
// refused.
constexpr std::int32_t kAnyDistance = 0x7FFFFFFF;

// Limits must rise from entry to entry. With dx 200 the 90 band is passed over and the 240 band
// gives kGroundMid; a wider band placed first would swallow the nearer ones.
constexpr PlanBand kBothGrounded[] = {
    {kNear, kGroundNear, 10},
    {kMid, kGroundMid, 10},
    {kFar, kGroundFar, 10},
    {kAnyDistance, kGroundVeryFar, 10},
};
constexpr PlanBand kGroundedUnderAirborne[] = {
    {kNear, kUnderNear, 10},
    {kMid, kUnderMid, 10},
    {kFar, kUnderFar, 10},
    {kAnyDistance, kUnderVeryFar, 10},
};
constexpr PlanBand kAirborneOverGrounded[] = {
    {kNear, kOverNear, 60},
    {kMid, kOverMid, 40},
    {kFar, kOverFar, 10},
    {kAnyDistance, kOverVeryFar, 10},
};
constexpr PlanBand kBothAirborne[] = {
    {kNear, kAirNear, 60},
    {kMid, kAirMid, 60},
    {kFar, kAirFar, 40},
    {kAnyDistance, kAirVeryFar, 30},
};

// The order is by situation and is positional. All four members are lists of the same element
// type, so a swapped pair would still compile and give a fighter the rows of the wrong situation.
constexpr PlannerTables kTables = {kBothGrounded, kGroundedUnderAirborne, kAirborneOverGrounded,
                                   kBothAirborne};

// Every plan but a walk ends with the roll that always passes.
constexpr PlanEndRolls kEndRolls = {.jumps = true, .dashesAndFlights = true};

}  // namespace planner1
}  // namespace

void RunPlanStep1(CpuFrame& c) {
    using namespace planner1;
    // The return keeps choosing and ticking apart: a call that enters with no plan does not also
    // reach RunPlanTick here.
    if (c.plan() == kStateChoose) return RunPlanner(c, kTables);
    RunPlanTick(c, kEndRolls);
}

}  // namespace shared_ai
