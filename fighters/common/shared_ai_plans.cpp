// A plan writes its input on every tick it runs, the tick it ends included, so a dash plan
// entered before its dash started sends the dash command once and then ends; the timer the
// planner gave it becomes a wait.
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {

constexpr std::int32_t kDashInReach = 220;
constexpr std::int32_t kWalkPauseChance = 10;
constexpr std::uint32_t kPauseRange = 60;

enum class PlanEnd : std::uint8_t { kRunning, kStop, kPause };
enum class EndRoll : std::uint8_t { kWalk, kJump, kDash };

void DashCommand(AiFrame& c, std::int32_t along) {
    c.Stick(along, 0);
    c.in.movement = along * c.f > 0 ? kMoveDashRight : kMoveDashLeft;
}

void WriteWalkRight(AiFrame& c) {
    c.in.stickX = 1;
}
void WriteWalkLeft(AiFrame& c) {
    c.in.stickX = -1;
}
void WriteJumpForward(AiFrame& c) {
    c.Stick(1, -1);
}
void WriteJumpUp(AiFrame& c) {
    c.Stick(0, -1);
}
void WriteJumpRight(AiFrame& c) {
    c.in.stickX = 1;
    c.in.stickY = -1;
}
void WriteHighJumpForward(AiFrame& c) {
    c.in.movement = kMoveHighJumpForward;
}
void WriteHighJumpUp(AiFrame& c) {
    c.in.movement = kMoveHighJumpUp;
}
void WriteHighJumpBack(AiFrame& c) {
    c.in.movement = kMoveHighJumpBack;
}
void WriteDashForward(AiFrame& c) {
    DashCommand(c, 1);
}
void WriteDashBack(AiFrame& c) {
    DashCommand(c, -1);
}
// Flights: D held with the stick (along, y).
template <std::int32_t Along, std::int32_t Y>
void WriteFlight(AiFrame& c) {
    c.Stick(Along, Y);
    c.in.held[kButtonD] = 1;
}
void WriteDashIn(AiFrame& c) {
    DashCommand(c, 1);
    for (int button = kButtonA; button <= kButtonD; ++button) c.in.held[button] = 0;
    if (c.timer() > 0 && c.self.action == kActionDash && c.dx < kDashInReach) {
        c.in.held[kButtonA] = kPressed;
    }
}

PlanEnd WhileTimerRuns(AiFrame& c) {
    return c.timer() > 0 ? PlanEnd::kRunning : PlanEnd::kPause;
}
PlanEnd UntilAirborne(AiFrame& c) {
    return c.self.y > 0.0f ? PlanEnd::kPause : PlanEnd::kRunning;
}
// A plan whose action is not running ends at once; else it runs out its timer.
template <std::int16_t First, std::int16_t Second>
PlanEnd WhileInAction(AiFrame& c) {
    if (c.self.action != First && c.self.action != Second) return PlanEnd::kStop;
    return c.timer() > 0 ? PlanEnd::kRunning : PlanEnd::kPause;
}

struct PlanEntry {
    std::int16_t state;
    void (*write)(AiFrame&);
    PlanEnd (*end)(AiFrame&);
    EndRoll endRoll;
};

constexpr auto kInDash = WhileInAction<kActionDash, kActionAirDash>;
constexpr auto kInBackDash = WhileInAction<kActionBackDash, kActionAirBackDash>;
constexpr auto kInFlight = WhileInAction<kActionFlight, kActionFlight>;

constexpr PlanEntry kPlans[] = {
    {kStateWalkRight, WriteWalkRight, WhileTimerRuns, EndRoll::kWalk},
    {kStateWalkLeft, WriteWalkLeft, WhileTimerRuns, EndRoll::kWalk},
    {kStateJumpForward, WriteJumpForward, UntilAirborne, EndRoll::kJump},
    {kStateJumpUp, WriteJumpUp, UntilAirborne, EndRoll::kJump},
    {kStateJumpRight, WriteJumpRight, UntilAirborne, EndRoll::kJump},
    {kStateHighJumpForward, WriteHighJumpForward, UntilAirborne, EndRoll::kJump},
    {kStateHighJumpUp, WriteHighJumpUp, UntilAirborne, EndRoll::kJump},
    {kStateHighJumpBack, WriteHighJumpBack, UntilAirborne, EndRoll::kJump},
    {kStateDashForward, WriteDashForward, kInDash, EndRoll::kDash},
    {kStateDashBack, WriteDashBack, kInBackDash, EndRoll::kDash},
    {11, WriteFlight<1, -1>, kInFlight, EndRoll::kDash},
    {12, WriteFlight<0, -1>, kInFlight, EndRoll::kDash},
    {13, WriteFlight<-1, -1>, kInFlight, EndRoll::kDash},
    {14, WriteFlight<1, 0>, kInFlight, EndRoll::kDash},
    {15, WriteFlight<-1, 0>, kInFlight, EndRoll::kDash},
    {16, WriteFlight<1, 1>, kInFlight, EndRoll::kDash},
    {17, WriteFlight<0, 1>, kInFlight, EndRoll::kDash},
    {18, WriteFlight<-1, 1>, kInFlight, EndRoll::kDash},
    {kStateDashIn, WriteDashIn, WhileTimerRuns, EndRoll::kDash},
};

const PlanEntry* FindPlan(std::int16_t state) {
    for (const PlanEntry& entry : kPlans) {
        if (entry.state == state) return &entry;
    }
    return nullptr;
}

// Back to choosing; a walk pauses only on a roll of at most 10, the others always (with or
// without the roll that always passes).
void Pause(AiFrame& c, EndRoll kind, const PlanEndRolls& rolls) {
    c.state() = kStateChoose;
    bool pause = true;
    if (kind == EndRoll::kWalk) {
        pause = c.R(100) <= kWalkPauseChance;
    } else if (kind == EndRoll::kJump ? rolls.jumps : rolls.dashesAndFlights) {
        c.R(100);
    }
    if (pause) c.timer() = static_cast<std::int16_t>(c.R(kPauseRange));
}

const PlanBand* FindBand(std::span<const PlanBand> bands, std::int32_t dx) {
    for (const PlanBand& band : bands) {
        if (dx <= band.dxMax) return &band;
    }
    return bands.empty() ? nullptr : &bands.back();
}

bool RowHolds(AiFrame& c, const PlanRow& row, std::int32_t p) {
    if (p < row.low || p > row.high) return false;
    const PlanWhen& w = row.when;
    if (w.wall == Wall::kCornered && !c.Cornered()) return false;
    if (w.wall == Wall::kRoomBehind && c.Cornered()) return false;
    if (w.opponent == Above::kOpponentHigher && !c.OpponentHigher()) return false;
    if (w.opponent == Above::kOpponentLower && !c.OpponentLower()) return false;
    return c.dy >= w.dyMin;
}

std::int16_t StateOf(AiFrame& c, const PlanRow& row) {
    const bool right = c.f > 0;
    switch (row.move) {
        case Move::kState:
            return row.state;
        case Move::kWalkForward:
            return right ? kStateWalkRight : kStateWalkLeft;
        case Move::kWalkBack:
            return right ? kStateWalkLeft : kStateWalkRight;
        case Move::kDashRight:
            return right ? kStateDashForward : kStateDashBack;
        case Move::kDashLeft:
            return right ? kStateDashBack : kStateDashForward;
    }
    return kStateChoose;
}

}  // namespace

void StartDashIn(AiFrame& c) {
    c.state() = kStateDashIn;
    c.timer() = static_cast<std::int16_t>(c.R(20) + 10);
}

void RunPlanTick(AiFrame& c, const PlanEndRolls& endRolls) {
    const PlanEntry* entry = FindPlan(c.state());
    if (!entry) return;  // a word of the story programs: no plan
    entry->write(c);
    switch (entry->end(c)) {
        case PlanEnd::kRunning:
            return;
        case PlanEnd::kStop:
            c.state() = kStateChoose;
            return;
        case PlanEnd::kPause:
            Pause(c, entry->endRoll, endRolls);
            return;
    }
}

void RunPlanner(AiFrame& c, const PlannerTables& tables) {
    if (c.timer() > 0) return;
    const std::int32_t p = c.R(100);
    c.step() = static_cast<std::int16_t>(p);
    std::span<const PlanBand> bands;
    if (c.Airborne()) {
        bands = c.OpponentAirborne() ? tables.bothAirborne : tables.airborneOverGrounded;
    } else {
        bands = c.OpponentAirborne() ? tables.groundedUnderAirborne : tables.bothGrounded;
    }
    const PlanBand* band = FindBand(bands, c.dx);
    if (!band || band->stop) return;
    for (const PlanRow& row : band->rows) {
        if (!RowHolds(c, row, p)) continue;
        c.state() = StateOf(c, row);
        if (row.timerRange > 0)
            c.timer() = static_cast<std::int16_t>(c.R(row.timerRange) + row.timerAdd);
        return;
    }
    c.timer() = static_cast<std::int16_t>(c.R(band->waitRange));
}

}  // namespace shared_ai
