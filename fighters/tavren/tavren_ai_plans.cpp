// The CPU's movement plans: the common ones of the framework, the eight flights and the dash
// that attacks once in reach.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

using namespace fighter_kit;

// These repeat action ids by value: 200 and 214 must stay equal to kDash and kFlight in
// tavren_ids.h.
constexpr std::int16_t kPlanActionDash = 200;
constexpr std::int16_t kPlanActionBackDash = 201;
constexpr std::int16_t kPlanActionAirDash = 202;
constexpr std::int16_t kPlanActionAirDashBack = 203;
constexpr std::int16_t kPlanActionFlight = 214;
// The same distance at which ReactDashFollowUp considers A; the comparison is strict, so 219 is in
// reach and 220 is not.
constexpr std::int32_t kDashInReach = 220;

// The buttons are cleared before A is set, since the reverse order would erase the press. A is
// pressed only once action 200 is running, so being close before the dash starts isn't enough.
void WriteDashIn(CpuFrame& c) {
    DashCommand(c, 1);
    for (int button = kButtonA; button <= kButtonD; ++button) c.t.heldCounts[button] = 0;
    if (c.t.action == kPlanActionDash && c.dx < kDashInReach) c.t.heldCounts[kButtonA] = 2;
}

// Both arguments name action 214, so flight is the one action this check names.
constexpr auto kWhileFlying = WhileInAction<kPlanActionFlight, kPlanActionFlight>;

// The ids here are what plan rows and c.plan() refer to. In the flights the second argument groups
// them: -1 for 11 to 13, 0 for 14 and 15, 1 for 16 to 18.
constexpr CpuPlanEntry kPlans[] = {
    {kPlanWalkRight, PlanWalkRight, WhileTimerRuns, 10},
    {kPlanWalkLeft, PlanWalkLeft, WhileTimerRuns, 10},
    {kPlanJumpForward, PlanJumpForward, UntilAirborne, 100},
    {kPlanJumpUp, PlanJumpUp, UntilAirborne, 100},
    {kPlanJumpRight, PlanJumpRight, UntilAirborne, 100},
    {kPlanHighJumpForward, PlanHighJumpForward, UntilAirborne, 100},
    {kPlanHighJumpUp, PlanHighJumpUp, UntilAirborne, 100},
    {kPlanHighJumpBack, PlanHighJumpBack, UntilAirborne, 100},
    {kPlanDashForward, PlanDashForward, WhileInAction<kPlanActionDash, kPlanActionAirDash>, 100},
    {kPlanDashBack, PlanDashBack, WhileInAction<kPlanActionBackDash, kPlanActionAirDashBack>, 100},
    {11, PlanFlight<1, -1>, kWhileFlying, 100},
    {12, PlanFlight<0, -1>, kWhileFlying, 100},
    {13, PlanFlight<-1, -1>, kWhileFlying, 100},
    {14, PlanFlight<1, 0>, kWhileFlying, 100},
    {15, PlanFlight<-1, 0>, kWhileFlying, 100},
    {16, PlanFlight<1, 1>, kWhileFlying, 100},
    {17, PlanFlight<0, 1>, kWhileFlying, 100},
    {18, PlanFlight<-1, 1>, kWhileFlying, 100},
    {kPlanDashIn, WriteDashIn, WhileTimerRuns, 100},
};

}  // namespace

void RunPlanStep(CpuFrame& c) {
    // The qualifier selects the framework's function of the same name; ChoosePlan supplies the
    // table lookup.
    fighter_kit::RunPlanStep(c, kPlans, ChoosePlan);
}

}  // namespace tavren::ai
