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

bool Fire(AiFrame& c, int button, std::int32_t along, std::int32_t y) {
    c.Press(button, along, y);
    return true;
}
bool FireCard(AiFrame& c) {
    c.UseCard();
    return true;
}
bool DashIn(AiFrame& c) {
    StartDashIn(c);
    return true;
}

// The last two card checks, the only ones the airborne lists use.
bool AirCardChecks(AiFrame& c) {
    if (c.dx < 150 && c.R1000() < 2 && c.self.frontCard == 211) return FireCard(c);
    if (c.dx > 150 && c.dy < 200 && c.R1000() < 5 && c.self.frontCard == 212) return FireCard(c);
    return false;
}

bool CardChecks(AiFrame& c) {
    const std::uint16_t card = c.self.frontCard;
    if (c.dx < 300 && c.R1000() < 5 && card == 200) return FireCard(c);
    if (c.dx < 150 && c.R1000() < 5 && card == 201) return FireCard(c);
    if (c.dx > 200 && c.R1000() < 3 && card == 202) return FireCard(c);
    if (c.dx > 150 && c.dy < 150 && c.R1000() < 5 && card == 205) return FireCard(c);
    return AirCardChecks(c);
}

// The air A: in reach (twice as far while moving forward), within a height that grows
// when the fighter rises toward a higher opponent.
bool AirA(AiFrame& c) {
    const std::int32_t reach = 120 * (c.self.vx > 0.0f ? 2 : 1);
    const std::int32_t height = c.OpponentHigher() && c.self.vy > 0.0f ? 250 : 100;
    return c.dx <= reach && c.dy < height && c.R1000() < 50 && Fire(c, kButtonA, 0, 0);
}

// The aimed B and the two C shots of the airborne lists, each tried in turn.
void AirShots(AiFrame& c) {
    if (c.dx > (c.dy < 200 ? 300 : 120) && c.R1000() < 50) c.PressAimed(kButtonB, 30);
    if (c.dx > 250 && c.dy < 200 && c.R1000() < 20) c.Press(kButtonC, 0, 0);
}

void BothGrounded(AiFrame& c, const SharedAi1Steps& steps) {
    if (c.dx <= 90) {
        if (c.R1000() < 70) return c.Press(kButtonA, 0, 0);
        if (c.R1000() < 70) return c.Press(kButtonA, 0, 1);
    }
    if (c.R1000() < 75 && c.dx > 120 && c.dx < 350 && DashIn(c)) return;
    if (c.self.hasCard && CardChecks(c)) return;
    if (c.dx <= 180) {
        if (c.dx >= 90 && c.R1000() < 50) return c.Press(kButtonA, 0, 0);
        if (c.dx >= 120 && c.R1000() <= 50) return c.Press(kButtonA, 1, 1);
    }
    if (c.dx >= 90 && c.dx <= 250 && c.R1000() <= 50) return c.Press(kButtonA, 1, 0);
    if (c.dx > 350 && c.dx < 640 && c.R1000() <= 5 && c.s >= 400) return c.Command(k214B);
    if (c.dx > 90 && c.R1000() <= 15 && c.s >= 400) return c.Command(k236B);
    if (steps.AfterGroundCommands(c)) return;
    if (!c.SpiritGate()) return;
    if (c.dx >= 120 && c.R1000() <= 5) return c.Press(kButtonB, 0, 1);
    if (c.dx < 180) return;
    if (c.R1000() <= 10) return c.Press(kButtonB, 0, 0);
    if (c.dx < 240) {
        if (c.R1000() <= 5) return c.Press(kButtonC, 0, 1);
    } else if (c.R1000() <= 5) {
        return c.Press(kButtonC, 0, 0);
    }
    if (c.dx <= 600 && c.R1000() <= 5) c.Press(kButtonC, 1, 0);
}

void GroundedUnderAirborne(AiFrame& c, const SharedAi1Steps& steps) {
    if (c.dx > 240 && c.dx < 520 && c.dy < 250 && c.R1000() <= 2 && c.s >= 600) {
        return c.Command(k214C);
    }
    if (steps.AfterAntiAir(c)) return;
    if (c.self.hasCard && CardChecks(c)) return;
    if (c.R1000() < 75 && c.dx > 120 && c.dx < 200 && c.dy < 75 && DashIn(c)) return;
    if (!c.SpiritGate()) return;
    if (c.R1000() < 10 && c.s >= 600 && c.dy < 200 && c.dx < 450) return c.Press(kButtonC, 0, 0);
    if (c.R1000() < 10 && c.s >= 600 && c.dy < 200 && c.dx < 450) c.Press(kButtonB, 1, 0);
}

void AirborneOverGrounded(AiFrame& c) {
    if (c.self.hasCard && AirCardChecks(c)) return;
    if (c.dx > 90 && c.dx < 450 && c.R1000() <= 5 && c.s >= 600) return c.Command(k214C);
    if (c.dx < 450 && c.OpponentLower() && c.R1000() <= 7 && c.s >= 800) {
        return c.Command(k236B);
    }
    if (AirA(c)) return;
    if (c.dx <= 180 && c.OpponentLower() && c.R1000() < 75) return c.Press(kButtonA, 0, 1);
    if (!c.SpiritGate()) return;
    AirShots(c);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.R1000() < 25) {
        c.Press(kButtonC, 0, 1);
    }
}

void BothAirborne(AiFrame& c) {
    if (c.self.hasCard && AirCardChecks(c)) return;
    if (AirA(c)) return;
    if (c.dx <= 180 && c.OpponentLower() && c.dy > 60 && c.R1000() < 75) {
        return c.Press(kButtonA, 0, 1);
    }
    if (c.dx >= 90 && c.dx <= 280 && c.dy < 100 && c.OpponentHigher() && c.R1000() < 75) {
        return c.Press(kButtonA, 1, 0);
    }
    AirShots(c);
    if (c.dx > 150 && c.dx < 500 && c.dy < 100 && c.R1000() < 20) c.Press(kButtonC, 1, 0);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.R1000() < 25) {
        c.Press(kButtonC, 0, 0);
    }
}

}  // namespace reactions1
}  // namespace

void RunReactions1(AiFrame& c, const SharedAi1Steps& steps) {
    using namespace reactions1;
    if (c.idleRoll() == 0) c.idleRoll() = static_cast<std::int16_t>(c.R(100));
    if (!c.FacesOpponent() || c.OpponentDown()) return;
    if (c.Airborne()) {
        c.OpponentAirborne() ? BothAirborne(c) : AirborneOverGrounded(c);
    } else if (c.OpponentAirborne()) {
        GroundedUnderAirborne(c, steps);
    } else {
        BothGrounded(c, steps);
    }
}

}  // namespace shared_ai
