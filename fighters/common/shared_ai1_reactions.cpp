// The first program's reaction lists (with no plan running): one list by who is airborne.
// Options are tried in order and the first that fires ends the list, except the ones marked
// "in turn". Conditions read left to right and stop at the first that fails, so a draw of
// random(1000) is made only when the tests before it held: the order of each && chain is
// part of the match's random stream.
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace reactions1 {

bool Fire(CpuFrame& c, int button, std::int32_t along, std::int32_t y) {
    Press(c, button, along, y);
    return true;
}
bool FireCard(CpuFrame& c) {
    UseCard(c);
    return true;
}
bool DashIn(CpuFrame& c) {
    StartDashIn(c);
    return true;
}

// The last two card checks, the only ones the airborne lists use.
bool AirCardChecks(CpuFrame& c) {
    if (c.dx < 150 && c.Rnd() < 2 && c.FrontCard() == 211) return FireCard(c);
    if (c.dx > 150 && c.dy < 200 && c.Rnd() < 5 && c.FrontCard() == 212) return FireCard(c);
    return false;
}

bool CardChecks(CpuFrame& c) {
    const std::uint16_t card = c.FrontCard();
    if (c.dx < 300 && c.Rnd() < 5 && card == 200) return FireCard(c);
    if (c.dx < 150 && c.Rnd() < 5 && card == 201) return FireCard(c);
    if (c.dx > 200 && c.Rnd() < 3 && card == 202) return FireCard(c);
    if (c.dx > 150 && c.dy < 150 && c.Rnd() < 5 && card == 205) return FireCard(c);
    return AirCardChecks(c);
}

// The air A: in reach (twice as far while moving forward), within a height that grows
// when the fighter rises toward a higher opponent.
bool AirA(CpuFrame& c) {
    const std::int32_t reach = 120 * (c.t.vx > 0.0f ? 2 : 1);
    const std::int32_t height = c.OpponentHigher() && c.t.vy > 0.0f ? 250 : 100;
    return c.dx <= reach && c.dy < height && c.Rnd() < 50 && Fire(c, kButtonA, 0, 0);
}

// The aimed B and the two C shots of the airborne lists, each tried in turn.
void AirShots(CpuFrame& c) {
    if (c.dx > (c.dy < 200 ? 300 : 120) && c.Rnd() < 50) PressAimed(c, kButtonB, 30);
    if (c.dx > 250 && c.dy < 200 && c.Rnd() < 20) Press(c, kButtonC, 0, 0);
}

void BothGrounded(CpuFrame& c, const SharedAi1Steps& steps) {
    if (c.dx <= 90) {
        if (c.Rnd() < 70) return Press(c, kButtonA, 0, 0);
        if (c.Rnd() < 70) return Press(c, kButtonA, 0, 1);
    }
    if (c.Rnd() < 75 && c.dx > 120 && c.dx < 350 && DashIn(c)) return;
    if (c.HasCard() && CardChecks(c)) return;
    if (c.dx <= 180) {
        if (c.dx >= 90 && c.Rnd() < 50) return Press(c, kButtonA, 0, 0);
        if (c.dx >= 120 && c.Rnd() <= 50) return Press(c, kButtonA, 1, 1);
    }
    if (c.dx >= 90 && c.dx <= 250 && c.Rnd() <= 50) return Press(c, kButtonA, 1, 0);
    if (c.dx > 350 && c.dx < 640 && c.Rnd() <= 5 && c.s >= 400) return Command(c, k214B);
    if (c.dx > 90 && c.Rnd() <= 15 && c.s >= 400) return Command(c, k236B);
    if (steps.AfterGroundCommands(c)) return;
    if (!SpiritGate(c)) return;
    if (c.dx >= 120 && c.Rnd() <= 5) return Press(c, kButtonB, 0, 1);
    if (c.dx < 180) return;
    if (c.Rnd() <= 10) return Press(c, kButtonB, 0, 0);
    if (c.dx < 240) {
        if (c.Rnd() <= 5) return Press(c, kButtonC, 0, 1);
    } else if (c.Rnd() <= 5) {
        return Press(c, kButtonC, 0, 0);
    }
    if (c.dx <= 600 && c.Rnd() <= 5) Press(c, kButtonC, 1, 0);
}

void GroundedUnderAirborne(CpuFrame& c, const SharedAi1Steps& steps) {
    if (c.dx > 240 && c.dx < 520 && c.dy < 250 && c.Rnd() <= 2 && c.s >= 600) {
        return Command(c, k214C);
    }
    if (steps.AfterAntiAir(c)) return;
    if (c.HasCard() && CardChecks(c)) return;
    if (c.Rnd() < 75 && c.dx > 120 && c.dx < 200 && c.dy < 75 && DashIn(c)) return;
    if (!SpiritGate(c)) return;
    if (c.Rnd() < 10 && c.s >= 600 && c.dy < 200 && c.dx < 450) return Press(c, kButtonC, 0, 0);
    if (c.Rnd() < 10 && c.s >= 600 && c.dy < 200 && c.dx < 450) Press(c, kButtonB, 1, 0);
}

void AirborneOverGrounded(CpuFrame& c) {
    if (c.HasCard() && AirCardChecks(c)) return;
    if (c.dx > 90 && c.dx < 450 && c.Rnd() <= 5 && c.s >= 600) return Command(c, k214C);
    if (c.dx < 450 && c.OpponentLower() && c.Rnd() <= 7 && c.s >= 800) {
        return Command(c, k236B);
    }
    if (AirA(c)) return;
    if (c.dx <= 180 && c.OpponentLower() && c.Rnd() < 75) return Press(c, kButtonA, 0, 1);
    if (!SpiritGate(c)) return;
    AirShots(c);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.Rnd() < 25) {
        Press(c, kButtonC, 0, 1);
    }
}

void BothAirborne(CpuFrame& c) {
    if (c.HasCard() && AirCardChecks(c)) return;
    if (AirA(c)) return;
    if (c.dx <= 180 && c.OpponentLower() && c.dy > 60 && c.Rnd() < 75) {
        return Press(c, kButtonA, 0, 1);
    }
    if (c.dx >= 90 && c.dx <= 280 && c.dy < 100 && c.OpponentHigher() && c.Rnd() < 75) {
        return Press(c, kButtonA, 1, 0);
    }
    AirShots(c);
    if (c.dx > 150 && c.dx < 500 && c.dy < 100 && c.Rnd() < 20) Press(c, kButtonC, 1, 0);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.Rnd() < 25) {
        Press(c, kButtonC, 0, 0);
    }
}

}  // namespace reactions1
}  // namespace

void RunReactions1(CpuFrame& c, const SharedAi1Steps& steps) {
    using namespace reactions1;
    if (c.spareRoll() == 0) c.spareRoll() = static_cast<std::int16_t>(c.R(100));
    if (!c.Ahead() || OpponentDown(c)) return;
    if (c.Airborne()) {
        c.OpponentAirborne() ? BothAirborne(c) : AirborneOverGrounded(c);
    } else if (c.OpponentAirborne()) {
        GroundedUnderAirborne(c, steps);
    } else {
        BothGrounded(c, steps);
    }
}

}  // namespace shared_ai
