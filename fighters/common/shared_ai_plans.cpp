// A plan writes its input on every tick it runs, the tick it ends included, so a dash plan
// entered before its dash started sends the dash command once and then ends; the timer the
// planner gave it becomes a wait.
#include "fighters/common/shared_ai_plans.h"

#include "battle/fighter_kit/cpu_plans.h"

namespace shared_ai {

namespace {

constexpr std::int32_t kDashInReach = 220;
constexpr std::int32_t kWalkPauseChance = 10;
constexpr std::int32_t kAlwaysPasses = 100;
constexpr std::uint32_t kPauseRange = 60;

enum class EndRoll : std::uint8_t { kWalk, kJump, kDash };

// Repeats the forward dash command and adds A once the dash action is under way and the opponent
// is nearer than 220. Zeroing A to D first means an attack count is left only if this tick's test
// sets it.
void WriteDashIn(CpuFrame& c) {
    fighter_kit::DashCommand(c, 1);
    for (int button = kButtonA; button <= kButtonD; ++button) c.t.heldCounts[button] = 0;
    // At a timer of 0 or less no attack is added, even in reach.
    if (c.timer() > 0 && c.t.action == kActionDash && c.dx < kDashInReach) {
        c.t.heldCounts[kButtonA] = kPressed;
    }
}

using fighter_kit::CpuPlanEnd;

// One plan: the state word that selects it, the function that writes its input, the test that
// decides whether it goes on, and the kind of draw made when it ends in a pause.
struct PlanEntry {
    std::int16_t state;
    void (*write)(CpuFrame&);
    CpuPlanEnd (*end)(CpuFrame&);
    EndRoll endRoll;
};

constexpr auto kInDash = fighter_kit::WhileInAction<kActionDash, kActionAirDash>;
constexpr auto kInBackDash = fighter_kit::WhileInAction<kActionBackDash, kActionAirBackDash>;
constexpr auto kInFlight = fighter_kit::WhileInAction<kActionFlight, kActionFlight>;
constexpr auto kWhileTimer = fighter_kit::WhileTimerRuns;
constexpr auto kUntilAirborne = fighter_kit::UntilAirborne;
template <std::int32_t Along, std::int32_t Y>
constexpr auto kFly = fighter_kit::PlanFlight<Along, Y>;

constexpr PlanEntry kPlans[] = {
    {kStateWalkRight, fighter_kit::PlanWalkRight, kWhileTimer, EndRoll::kWalk},
    {kStateWalkLeft, fighter_kit::PlanWalkLeft, kWhileTimer, EndRoll::kWalk},
    {kStateJumpForward, fighter_kit::PlanJumpForward, kUntilAirborne, EndRoll::kJump},
    {kStateJumpUp, fighter_kit::PlanJumpUp, kUntilAirborne, EndRoll::kJump},
    {kStateJumpRight, fighter_kit::PlanJumpRight, kUntilAirborne, EndRoll::kJump},
    {kStateHighJumpForward, fighter_kit::PlanHighJumpForward, kUntilAirborne, EndRoll::kJump},
    {kStateHighJumpUp, fighter_kit::PlanHighJumpUp, kUntilAirborne, EndRoll::kJump},
    {kStateHighJumpBack, fighter_kit::PlanHighJumpBack, kUntilAirborne, EndRoll::kJump},
    {kStateDashForward, fighter_kit::PlanDashForward, kInDash, EndRoll::kDash},
    {kStateDashBack, fighter_kit::PlanDashBack, kInBackDash, EndRoll::kDash},
    {11, kFly<1, -1>, kInFlight, EndRoll::kDash},
    {12, kFly<0, -1>, kInFlight, EndRoll::kDash},
    {13, kFly<-1, -1>, kInFlight, EndRoll::kDash},
    {14, kFly<1, 0>, kInFlight, EndRoll::kDash},
    {15, kFly<-1, 0>, kInFlight, EndRoll::kDash},
    {16, kFly<1, 1>, kInFlight, EndRoll::kDash},
    {17, kFly<0, 1>, kInFlight, EndRoll::kDash},
    {18, kFly<-1, 1>, kInFlight, EndRoll::kDash},
    {kStateDashIn, WriteDashIn, kWhileTimer, EndRoll::kDash},
};

// States 1 to 18 and 100 have an entry. Anything else, kStateChoose included, gives nullptr, which
// RunPlanTick takes as nothing to do.
const PlanEntry* FindPlan(std::int16_t state) {
    for (const PlanEntry& entry : kPlans) {
        if (entry.state == state) return &entry;
    }
    return nullptr;
}

// Back to choosing; a walk pauses only on a roll of at most 10, the others always (with or
// without the roll that always passes).
void Pause(CpuFrame& c, EndRoll kind, const PlanEndRolls& rolls) {
    if (kind == EndRoll::kWalk) return fighter_kit::PausePlan(c, kWalkPauseChance);
    // The flag matters for the random sequence: it decides whether an extra number is drawn before
    // the pause length, which shifts every later draw.
    if (kind == EndRoll::kJump ? rolls.jumps : rolls.dashesAndFlights) {
        return fighter_kit::PausePlan(c, kAlwaysPasses);
    }
    c.plan() = kStateChoose;
    // The pause is 0 to 59 ticks, and RunPlanner does nothing while this timer is positive. A draw
    // of 0 lets it choose again at its next call.
    c.timer() = static_cast<std::int16_t>(c.R(kPauseRange));
}

// Bands must be listed by rising dxMax, since the first one that fits is taken. With limits 200
// and 500, a dx of 350 selects the second band, and so does 900, because distances past the end
// use the last band.
const PlanBand* FindBand(std::span<const PlanBand> bands, std::int32_t dx) {
    for (const PlanBand& band : bands) {
        if (dx <= band.dxMax) return &band;
    }
    return bands.empty() ? nullptr : &bands.back();
}

// All conditions must hold together, and kAny leaves its condition out. Both ends of the roll
// range count, so neighbouring rows should be written like 0 to 29 and 30 to 59.
bool RowHolds(CpuFrame& c, const PlanRow& row, std::int32_t p) {
    if (p < row.low || p > row.high) return false;
    const PlanWhen& w = row.when;
    if (w.wall == Wall::kCornered && !WallBehind(c)) return false;
    if (w.wall == Wall::kRoomBehind && WallBehind(c)) return false;
    if (w.opponent == Above::kOpponentHigher && !c.OpponentHigher()) return false;
    if (w.opponent == Above::kOpponentLower && !c.OpponentLower()) return false;
    return c.dy >= w.dyMin;
}

// Walk states name a fixed side and dash states name a direction relative to the facing, so each
// has to be translated. Facing left, kWalkForward becomes kStateWalkLeft and kDashLeft becomes
// kStateDashForward.
std::int16_t StateOf(CpuFrame& c, const PlanRow& row) {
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

void StartDashIn(CpuFrame& c) {
    c.plan() = kStateDashIn;
    // Lasts 10 to 29 ticks.
    c.timer() = static_cast<std::int16_t>(c.R(20) + 10);
}

void RunPlanTick(CpuFrame& c, const PlanEndRolls& endRolls) {
    const PlanEntry* entry = FindPlan(c.plan());
    if (!entry) return;  // a word of the story programs: no plan
    entry->write(c);
    switch (entry->end(c)) {
        case CpuPlanEnd::kRunning:
            return;
        case CpuPlanEnd::kStop:
            // Only the plan word is reset. Time left on the timer stays and delays the next
            // choice.
            c.plan() = kStateChoose;
            return;
        case CpuPlanEnd::kPause:
            Pause(c, entry->endRoll, endRolls);
            return;
    }
}

// Makes one roll of 0 to 99, picks a table by which fighters are airborne, a band by dx, and then
// the first row that accepts the roll. The plan word set here is carried out by RunPlanTick.
void RunPlanner(CpuFrame& c, const PlannerTables& tables) {
    if (c.timer() > 0) return;
    const std::int32_t p = c.R(100);
    // Stored before the band is looked up, so the word holds the new roll even when no plan is
    // chosen.
    c.planRoll() = static_cast<std::int16_t>(p);
    std::span<const PlanBand> bands;
    if (c.Airborne()) {
        bands = c.OpponentAirborne() ? tables.bothAirborne : tables.airborneOverGrounded;
    } else {
        bands = c.OpponentAirborne() ? tables.groundedUnderAirborne : tables.bothGrounded;
    }
    const PlanBand* band = FindBand(bands, c.dx);
    // Leaves the timer at zero or below, so the next call rolls again unless something else sets
    // it.
    if (!band || band->stop) return;
    for (const PlanRow& row : band->rows) {
        // A row that covers the roll but fails its condition is passed over, so a later row with
        // the same range can serve as the fallback.
        if (!RowHolds(c, row, p)) continue;
        c.plan() = StateOf(c, row);
        // A range of 30 with 10 added gives 10 to 39 ticks. Without a range the timer keeps its
        // value, which the guard at the top has shown to be zero or less; jump plans can do with
        // that because they end on becoming airborne.
        if (row.timerRange > 0)
            c.timer() = static_cast<std::int16_t>(c.R(row.timerRange) + row.timerAdd);
        return;
    }
    // No row took the roll, so the plan word is left alone and only a wait is set before the next
    // roll.
    c.timer() = static_cast<std::int16_t>(c.R(band->waitRange));
}

}  // namespace shared_ai
