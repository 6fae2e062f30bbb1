// The CPU's plan tables: by who is airborne, distance band and roll (the framework's plan
// choice reads them).
#include <span>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

using namespace fighter_kit;
using Row = CpuPlanRow;
using Condition = CpuPlanCondition;

// With the limits 90, 240 and 519 in kPlanTables, a dx of 240 still counts as kMid and 241 as
// kFar; 519 is the last kFar value and 520 the first kVeryFar one.
constexpr CpuBand kNear = kCpuNear;
constexpr CpuBand kMid = kCpuMid;
constexpr CpuBand kFar = kCpuFar;
constexpr CpuBand kVeryFar = kCpuVeryFar;

// The wall conditions split one roll range into two cases. In the near band of kBothGrounded,
// rolls 40 to 49 jump only under kW and rolls 75 to 89 dash only under kNotW.
constexpr Condition kW = {.wall = CpuWall::kBack};
constexpr Condition kNotW = {.wall = CpuWall::kNotBack};
constexpr Condition kHigher = {.opponent = CpuHeight::kHigher};
constexpr Condition kLower = {.opponent = CpuHeight::kLower};
// dyMin is an inclusive bound, so a strict "above" is stored one higher: DyAbove(150) gives dyMin
// 151 and a dy of exactly 150 fails. The cast is required because dy + 1 is an int, which braces
// would refuse to narrow; a dy of 32767 has no room for the extra one.
constexpr Condition DyAbove(std::int16_t dy) {
    return Condition{.dyMin = static_cast<std::int16_t>(dy + 1)};
}
// The inclusive counterpart of DyAbove: PlanDyAtLeast(200) accepts a dy of 200, where DyAbove(200)
// would start at 201. Keep the two apart when changing a row.
constexpr Condition PlanDyAtLeast(std::int16_t dy) {
    return Condition{.dyMin = dy};
}
// Both parts must hold. In the near band of kAirborneOverGrounded, WallDyAbove(200) turns the dash
// right down at dy 200 even with the wall behind, and accepts it from 201.
constexpr Condition WallDyAbove(std::int16_t dy) {
    return Condition{.wall = CpuWall::kBack, .dyMin = static_cast<std::int16_t>(dy + 1)};
}
// Wall and inclusive height together; kGroundedUnderAirborne uses it to ask for dy 250 in the near
// band but 400 in the middle one.
constexpr Condition WallDyAtLeast(std::int16_t dy) {
    return Condition{.wall = CpuWall::kBack, .dyMin = dy};
}

// These moves go into rows through MoveRow, while flights and direct dashes go in by plan id
// through PlanRow. The four walk and dash ids at the end of kPlanTables each need their entry in
// kPlans.
constexpr CpuMove kDashR = CpuMove::kDashRight;
constexpr CpuMove kDashL = CpuMove::kDashLeft;
constexpr CpuMove kWalkF = CpuMove::kWalkForward;
constexpr CpuMove kWalkB = CpuMove::kWalkBack;

// Roll ranges include both ends: near rolls 0 to 29, 30 to 44 and 45 to 59 are neighbours without
// overlap. Gaps are allowed, as with far rolls 25 to 44, which no move or plan row names. The
// WaitRow closing each band carries no roll range. Plans 11 and 12 are flights and must keep the
// numbers they have in kPlans.
constexpr Row kAirborneOverGrounded[] = {
    MoveRow(kNear, 0, 29, kDashR, 30, 15, WallDyAbove(200)),
    PlanRow(kNear, 30, 44, 11, 30, 15, kW),
    MoveRow(kNear, 45, 59, kDashL, 30, 0, DyAbove(150)),
    WaitRow(kNear, 60),
    MoveRow(kMid, 0, 29, kDashR, 30, 0, WallDyAbove(100)),
    PlanRow(kMid, 30, 44, 11, 30, 15, kW),
    MoveRow(kMid, 45, 54, kDashR, 30, 20),
    MoveRow(kMid, 55, 64, kDashL, 30, 0),
    WaitRow(kMid, 40),
    MoveRow(kFar, 0, 9, kDashR, 15, 15),
    PlanRow(kFar, 10, 19, 11, 30, 30),
    PlanRow(kFar, 20, 24, 12, 30, 20),
    MoveRow(kFar, 45, 54, kDashR, 30, 0),
    MoveRow(kFar, 55, 64, kDashL, 20, 15),
    WaitRow(kFar, 10),
    MoveRow(kVeryFar, 0, 34, kDashR, 30, 20),
    MoveRow(kVeryFar, 35, 39, kDashL, 30, 10),
    WaitRow(kVeryFar, 10),
};

// In the near band the flights depend on relative height: 12 and 11 against a higher opponent, 16
// to 18 against a lower one. The second near row is written out in full to give a wait a height
// limit. It spans rolls 0 to 99, so roll 12 at dy 300 with a higher opponent fits both it and the
// row for plan 11; moving it among its neighbours can change the choice. The middle and far bands
// use flights 16 to 18 without a height condition.
constexpr Row kBothAirborne[] = {
    MoveRow(kNear, 0, 5, kDashL, 30, 0),
    {kNear, 0, 99, CpuMove::kWait, 0, 60, 0, {.dyMax = 320}},
    PlanRow(kNear, 6, 9, 12, 30, 15, kHigher),
    PlanRow(kNear, 10, 14, 11, 30, 15, kHigher),
    MoveRow(kNear, 15, 24, kDashR, 30, 0, kHigher),
    PlanRow(kNear, 25, 27, 17, 20, 5, kLower),
    PlanRow(kNear, 28, 31, 16, 20, 5, kLower),
    PlanRow(kNear, 32, 35, 18, 20, 5, kLower),
    MoveRow(kNear, 36, 39, kDashL, 30, 0, kLower),
    WaitRow(kNear, 60),
    PlanRow(kMid, 0, 14, 11, 30, 15, {.wall = CpuWall::kBack, .opponent = CpuHeight::kLower}),
    MoveRow(kMid, 15, 29, kDashR, 30, 0, WallDyAbove(150)),
    MoveRow(kMid, 30, 34, kDashR, 30, 0),
    MoveRow(kMid, 35, 44, kDashL, 30, 0),
    PlanRow(kMid, 45, 47, 17, 20, 5),
    PlanRow(kMid, 48, 50, 16, 20, 5),
    PlanRow(kMid, 51, 54, 18, 20, 5),
    WaitRow(kMid, 60),
    MoveRow(kFar, 0, 4, kDashR, 30, 0),
    MoveRow(kFar, 5, 9, kDashL, 30, 0),
    PlanRow(kFar, 45, 47, 17, 20, 5),
    PlanRow(kFar, 48, 50, 16, 20, 5),
    PlanRow(kFar, 51, 54, 18, 20, 5),
    WaitRow(kFar, 40),
    MoveRow(kVeryFar, 0, 3, kDashR, 30, 0),
    MoveRow(kVeryFar, 4, 5, kDashL, 30, 0),
    WaitRow(kVeryFar, 30),
};

// Jumps take the low rolls and ground movement the higher ones. A condition can leave a roll
// without a move: near roll 42 jumps only with the wall behind, and otherwise fits none of the
// band's jump or move rows. The two very far rows for rolls 83 to 89 share their range on purpose:
// facing 1 selects kPlanDashBack and facing -1 kPlanDashForward, so they can't both match.
constexpr Row kBothGrounded[] = {
    JumpRow(kNear, 0, 9, 4),
    JumpRow(kNear, 10, 14, 7),
    JumpRow(kNear, 15, 29, 5),
    JumpRow(kNear, 30, 39, 8),
    JumpRow(kNear, 40, 44, 3, kW),
    JumpRow(kNear, 45, 49, 6, kW),
    MoveRow(kNear, 50, 74, kWalkB, 30, 15),
    MoveRow(kNear, 75, 89, kDashL, 30, 0, kNotW),
    WaitRow(kNear, 10),
    JumpRow(kMid, 0, 2, 4),
    JumpRow(kMid, 3, 5, 7),
    JumpRow(kMid, 6, 8, 5),
    JumpRow(kMid, 9, 11, 8),
    JumpRow(kMid, 12, 14, 3),
    JumpRow(kMid, 15, 17, 6),
    JumpRow(kMid, 20, 24, 3, kW),
    JumpRow(kMid, 25, 29, 6, kW),
    MoveRow(kMid, 30, 39, kWalkF, 30, 15),
    MoveRow(kMid, 40, 54, kDashR, 30, 15),
    MoveRow(kMid, 55, 69, kWalkB, 30, 15),
    MoveRow(kMid, 70, 89, kDashL, 30, 0),
    WaitRow(kMid, 10),
    JumpRow(kFar, 0, 2, 4),
    JumpRow(kFar, 3, 5, 7),
    JumpRow(kFar, 6, 8, 5),
    JumpRow(kFar, 9, 11, 8),
    JumpRow(kFar, 12, 15, 3),
    JumpRow(kFar, 16, 18, 6),
    JumpRow(kFar, 20, 29, 3, kW),
    JumpRow(kFar, 30, 39, 6, kW),
    MoveRow(kFar, 40, 54, kWalkF, 30, 10),
    MoveRow(kFar, 55, 79, kDashR, 30, 0),
    MoveRow(kFar, 80, 84, kWalkB, 30, 10),
    MoveRow(kFar, 85, 99, kDashL, 30, 0),
    WaitRow(kFar, 10),
    JumpRow(kVeryFar, 0, 4, 4),
    JumpRow(kVeryFar, 5, 9, 7),
    JumpRow(kVeryFar, 10, 14, 5),
    JumpRow(kVeryFar, 15, 17, 8),
    JumpRow(kVeryFar, 18, 24, 3),
    JumpRow(kVeryFar, 25, 29, 6),
    MoveRow(kVeryFar, 30, 44, kWalkF, 30, 30),
    PlanRow(kVeryFar, 45, 79, kPlanDashForward, 30, 60),
    MoveRow(kVeryFar, 80, 82, kWalkB, 30, 15, kNotW),
    PlanRow(kVeryFar, 83, 89, kPlanDashBack, 30, 0, {.wall = CpuWall::kNotBack, .facing = 1}),
    PlanRow(kVeryFar, 83, 89, kPlanDashForward, 30, 0, {.wall = CpuWall::kNotBack, .facing = -1}),
    WaitRow(kVeryFar, 10),
};

// Near jumps depend on how far apart the fighters are in height. At dy 150, roll 3 passes its
// bound of 101, but roll 8 fails the one of 200. The middle band keeps the 200 bound for jumps 7
// and 8 only, and the far and very far bands have no height condition at all.
constexpr Row kGroundedUnderAirborne[] = {
    JumpRow(kNear, 0, 6, 4, DyAbove(100)),
    JumpRow(kNear, 7, 10, 7, PlanDyAtLeast(200)),
    JumpRow(kNear, 11, 18, 5, DyAbove(100)),
    JumpRow(kNear, 19, 24, 8, PlanDyAtLeast(200)),
    MoveRow(kNear, 25, 49, kDashR, 30, 15, WallDyAtLeast(250)),
    MoveRow(kNear, 50, 69, kWalkB, 30, 15),
    MoveRow(kNear, 70, 74, kDashL, 30, 0),
    WaitRow(kNear, 10),
    JumpRow(kMid, 0, 6, 4),
    JumpRow(kMid, 7, 10, 7, PlanDyAtLeast(200)),
    JumpRow(kMid, 11, 18, 5),
    JumpRow(kMid, 19, 24, 8, PlanDyAtLeast(200)),
    MoveRow(kMid, 35, 50, kDashR, 30, 15, WallDyAtLeast(400)),
    MoveRow(kMid, 50, 69, kWalkB, 30, 15),
    MoveRow(kMid, 70, 74, kDashL, 30, 0),
    WaitRow(kMid, 10),
    JumpRow(kFar, 0, 6, 4),
    JumpRow(kFar, 7, 12, 7),
    JumpRow(kFar, 13, 20, 5),
    JumpRow(kFar, 21, 30, 8),
    JumpRow(kFar, 40, 49, 3, kW),
    JumpRow(kFar, 50, 59, 6, kW),
    MoveRow(kFar, 60, 64, kWalkF, 30, 10),
    MoveRow(kFar, 65, 79, kDashR, 30, 20),
    MoveRow(kFar, 80, 89, kWalkB, 40, 10),
    MoveRow(kFar, 90, 99, kDashL, 10, 0),
    WaitRow(kFar, 10),
    JumpRow(kVeryFar, 0, 9, 4),
    JumpRow(kVeryFar, 10, 19, 7),
    JumpRow(kVeryFar, 20, 24, 5),
    JumpRow(kVeryFar, 25, 29, 8),
    JumpRow(kVeryFar, 30, 39, 3),
    JumpRow(kVeryFar, 40, 49, 6),
    MoveRow(kVeryFar, 50, 54, kWalkF, 30, 15),
    MoveRow(kVeryFar, 55, 95, kDashR, 30, 45),
    WaitRow(kVeryFar, 10),
};

// Bands end at dx 90, 240 and below 520; the back is to the wall within 240 of it.
constexpr CpuPlanTables kPlanTables = {
    kBothGrounded,    kGroundedUnderAirborne, kAirborneOverGrounded,
    kBothAirborne,    {90, 240, 519},         240.0f,
    1040.0f,          kPlanWalkRight,         kPlanWalkLeft,
    kPlanDashForward, kPlanDashBack,
};

}  // namespace

// RunPlanStep hands this function to the framework as a callback, so its signature must stay as it
// is. The result of the table search is passed on unchanged, and tuning a choice means editing
// rows, not this function.
bool ChoosePlan(CpuFrame& c) {
    return ChoosePlanFromTables(c, kPlanTables);
}

}  // namespace tavren::ai
