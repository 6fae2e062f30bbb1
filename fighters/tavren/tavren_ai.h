#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren.h"

// Tavren's computer opponent. It only writes input (stick, held counts, command and
// movement flags), as a player would; HandleInput turns it into actions later in the frame.
// Its three layers run in this order every frame: follow-ups during its own attacks
// (tavren_ai_reactions.cpp), decisions in neutral (tavren_ai_neutral.cpp) and movement plans
// (tavren_ai_plans.cpp, chosen from the tables of tavren_ai_plan_tables.cpp).
namespace tavren::ai {

using fighter_kit::CpuFrame;
using fighter_kit::CpuPress;
using fighter_kit::PausePlan;

inline constexpr CpuPress kA = fighter_kit::PressNeutral(kButtonA);
inline constexpr CpuPress kB = fighter_kit::PressNeutral(kButtonB);
inline constexpr CpuPress kC = fighter_kit::PressNeutral(kButtonC);
inline constexpr CpuPress k6A = fighter_kit::PressForward(kButtonA);
inline constexpr CpuPress k2A = fighter_kit::PressDown(kButtonA);
inline constexpr CpuPress k2B = fighter_kit::PressDown(kButtonB);
inline constexpr CpuPress k2C = fighter_kit::PressDown(kButtonC);
inline constexpr CpuPress k3A = fighter_kit::PressDownForward(kButtonA);
inline constexpr CpuPress kHoldA = fighter_kit::HoldForward(kButtonA);
inline constexpr CpuPress kCard = fighter_kit::PressCard();
inline constexpr CpuPress kBAimed29 = fighter_kit::PressAimed(kButtonB, -29);
inline constexpr CpuPress kBAimed19 = fighter_kit::PressAimed(kButtonB, -19);
inline constexpr CpuPress k236B = fighter_kit::PressCommand(Motion::k236, kButtonB);
inline constexpr CpuPress k214B = fighter_kit::PressCommand(Motion::k214, kButtonB);
inline constexpr CpuPress k214C = fighter_kit::PressCommand(Motion::k214, kButtonC);
inline constexpr CpuPress k623B = fighter_kit::PressCommand(Motion::k623, kButtonB);
inline constexpr CpuPress k421B = fighter_kit::PressCommand(Motion::k421, kButtonB);
inline constexpr CpuPress k421C = fighter_kit::PressCommand(Motion::k421, kButtonC);

// Movement plans.
inline constexpr std::int16_t kPlanNone = fighter_kit::kCpuPlanNone;
inline constexpr std::int16_t kPlanWalkRight = 1;
inline constexpr std::int16_t kPlanWalkLeft = 2;
inline constexpr std::int16_t kPlanJumpForward = 3;
inline constexpr std::int16_t kPlanJumpUp = 4;
inline constexpr std::int16_t kPlanJumpRight = 5;
inline constexpr std::int16_t kPlanHighJumpForward = 6;
inline constexpr std::int16_t kPlanHighJumpUp = 7;
inline constexpr std::int16_t kPlanHighJumpBack = 8;
inline constexpr std::int16_t kPlanDashForward = 9;
inline constexpr std::int16_t kPlanDashBack = 10;
inline constexpr std::int16_t kPlanFlightFirst = 11;  // 11-18: the eight flight directions
inline constexpr std::int16_t kPlanFlightLast = 18;
inline constexpr std::int16_t kPlanDashIn = 100;

// Follow-ups during the fighter's own actions.
void RunReactions(CpuFrame& c);
// Attacks, commands and cards in neutral (with no plan running).
void RunNeutral(CpuFrame& c);
// The plan step: a new plan when none runs and the timer ran out, else the plan's frame.
void RunPlanStep(CpuFrame& c);
// Chooses the next plan (or only a wait) from the tables; true when a plan was chosen.
bool ChoosePlan(CpuFrame& c);

}  // namespace tavren::ai
