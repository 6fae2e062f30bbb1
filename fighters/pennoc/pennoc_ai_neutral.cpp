// Pennoc's decisions in neutral (while no plan runs): one rule list by who is airborne. The
// first rule that writes ends the list, except the air shots marked "goes on". Conditions
// read left to right and stop at the first that fails, so a draw of random(1000) is made
// only when the tests before it held: the order of each && chain is part of the match's
// random stream.
#include <span>

#include "fighters/common/shared_ai_plans.h"
#include "fighters/pennoc/pennoc_ai.h"

namespace pennoc::ai {

namespace {
namespace neutral {

using namespace shared_ai;

inline constexpr CommandFlags k236C = CommandFlag(Motion::k236, 3);
inline constexpr CommandFlags k2N2C = CommandFlag(Motion::k2N2, 3);

bool Done(CpuFrame& c, CommandFlags command) {
    Command(c, command);
    return true;
}

// A card row: the distances, then the draw, then the front card, then a height test that
// some rows make last.
struct CardRow {
    std::uint16_t card;
    std::int32_t dxAbove;
    std::int32_t dxBelow;   // 0: no test
    std::int32_t dyBefore;  // dy below this before the draw; 0: no test
    std::int32_t chance;    // the draw below this
    std::int32_t dyAfter;   // dy below this after the card; 0: no test
};

constexpr CardRow kGroundCards[] = {
    {200, 200, 0, 0, 5, 0}, {201, 300, 960, 0, 5, 0}, {202, 600, 0, 0, 2, 0},
    {203, 200, 0, 0, 5, 0}, {204, 200, 600, 0, 3, 0}, {205, 600, 0, 0, 2, 0},
    {206, 300, 0, 0, 3, 0},
};
constexpr CardRow kAntiAirCards[] = {
    {203, 300, 0, 0, 10, 0}, {201, 240, 720, 250, 10, 0}, {204, 200, 520, 300, 10, 0},
    {202, 600, 0, 0, 2, 50}, {205, 600, 0, 0, 2, 150},    {206, 300, 0, 0, 3, 400},
};

bool PlayCard(CpuFrame& c, std::span<const CardRow> rows) {
    if (!c.HasCard()) return false;
    for (const CardRow& row : rows) {
        if (c.dx <= row.dxAbove || (row.dxBelow != 0 && c.dx >= row.dxBelow)) continue;
        if (row.dyBefore != 0 && c.dy >= row.dyBefore) continue;
        if (c.Rnd() >= row.chance || c.FrontCard() != row.card) continue;
        if (row.dyAfter != 0 && c.dy >= row.dyAfter) continue;
        UseCard(c);
        return true;
    }
    return false;
}

// Two commands tried in turn, each on its own draw of at most `chance` with enough spirit.
bool EitherCommand(CpuFrame& c, CommandFlags first, CommandFlags second, std::int32_t chance,
                   std::int32_t spirit) {
    if (c.Rnd() <= chance && c.s >= spirit) return Done(c, first);
    if (c.Rnd() <= chance && c.s >= spirit) return Done(c, second);
    return false;
}

bool DashIn(CpuFrame& c) {
    StartDashIn(c);
    return true;
}

void BothGrounded(CpuFrame& c, std::int16_t relayCount) {
    if (PlayCard(c, kGroundCards)) return;
    if (c.dx > 120 && c.dx < 540 && EitherCommand(c, k214B, k214C, 10, 800)) return;
    if (c.dx > 400 && EitherCommand(c, k236B, k236C, 10, 600)) return;
    if (c.dx >= 400 && c.dx <= 800 && c.Rnd() < 15 && c.s >= 600) return Command(c, k623C);
    if (relayCount > 0 && c.Rnd() < 15 && c.s >= 400) return Command(c, k2N2C);
    if (c.dx <= 110) {
        if (c.Rnd() < 60) return Press(c, kButtonA, 0, 0);
        if (c.dx > 80 && c.Rnd() < 40) return Press(c, kButtonA, 0, 1);
    }
    if (c.Rnd() < 75 && c.dx > 80 && c.dx < 350 && DashIn(c)) return;
    if (c.dx >= 60 && c.dx <= 300) {
        if (c.Rnd() < 20 && c.s >= 600) return Command(c, k623B);
        if (c.dx < 210 && c.Rnd() < 50) return Press(c, kButtonA, 1, 1);
    }
    if (c.dx >= 250 && c.dx <= 500 && c.Rnd() < 70) return Press(c, kButtonA, 0, 0);
    if (c.dx >= 250 && c.dx <= 400 && c.Rnd() < 30) return Press(c, kButtonA, 1, 0);
    if (!SpiritGate(c)) return;
    if (c.dx >= 120 && c.Rnd() <= 5) return Press(c, kButtonB, 0, 0);
    if (c.dx >= 200 && c.Rnd() <= 5) return Press(c, kButtonB, 1, 0);
    if (c.dx < 400) return;
    if (c.Rnd() <= 5) return Press(c, kButtonB, 0, 0);
    if (c.Rnd() <= 5) return Press(c, kButtonB, 1, 0);
    if (c.Rnd() <= 5) Press(c, kButtonB, 0, 1);
}

void GroundedUnderAirborne(CpuFrame& c) {
    if (c.dx > 240 && c.dx < 520 && EitherCommand(c, k214B, k214C, 5, 900)) return;
    if (c.dx > 500 && EitherCommand(c, k236B, k236C, 10, 600)) return;
    if (PlayCard(c, kAntiAirCards)) return;
    if (c.dx >= 100 && c.dx <= 300 && c.dy > 50 && c.dy < 150 && c.Rnd() < 10) {
        return Press(c, kButtonA, 1, 1);
    }
    if (c.Rnd() < 75 && c.dx > 80 && c.dx < 350 && c.dy < 75 && DashIn(c)) return;
    if (!SpiritGate(c)) return;
    if (c.dx >= 400 && c.dy < 200 && c.Rnd() <= 5) return Press(c, kButtonB, 0, 0);
    if (c.dx < 250) return;
    if (c.Rnd() <= 5) return Press(c, kButtonC, 0, 0);
    if (c.Rnd() <= 5) Press(c, kButtonC, 0, 1);
}

// The ranged shots of the air list, each tried in turn (a later one overwrites the stick).
void AirShots(CpuFrame& c) {
    if (c.dx > (c.dy < 200 ? 300 : 120) && c.Rnd() < 50) PressAimed(c, kButtonB, 40);
    if (c.dx <= 250) return;
    if (c.Rnd() < 5) Press(c, kButtonC, 0, 0);
    if (c.dx > 480 && c.Rnd() < 5) Press(c, kButtonC, 1, 0);
    if (c.dy > 100 && c.dx > 300 && c.Rnd() < 25) Press(c, kButtonC, 0, 1);
}

void Airborne(CpuFrame& c) {
    if (c.dx > 120 && c.dx < 240 && c.dy < 80 && EitherCommand(c, k214B, k214C, 5, 600)) return;
    const bool forward = c.t.vx > 0.0f;
    if (c.dx <= (forward ? 240 : 120)) {
        const std::int32_t height = c.OpponentHigher() && c.t.vy > 0.0f ? 250 : 100;
        if (c.dy < height && c.Rnd() < 20) return Press(c, kButtonA, 0, 0);
    }
    if (c.dx <= 150 && c.dy < 80 && c.Rnd() < 10) return Press(c, kButtonA, 1, 0);
    if (c.dx <= (forward ? 300 : 180)) {
        const std::int32_t height = c.t.vy < 0.0f && c.OpponentLower() ? 200 : 150;
        if (c.dy < height && c.Rnd() < 75) return Press(c, kButtonA, 0, 1);
    }
    if (SpiritGate(c)) AirShots(c);
}

}  // namespace neutral
}  // namespace

void RunNeutral(CpuFrame& c, std::int16_t relayCount) {
    using namespace neutral;
    if (c.spareRoll() == 0) c.spareRoll() = static_cast<std::int16_t>(c.R(100));
    if (!c.Ahead() || OpponentDown(c)) return;
    if (c.Airborne()) {
        Airborne(c);
    } else if (c.OpponentAirborne()) {
        GroundedUnderAirborne(c);
    } else {
        BothGrounded(c, relayCount);
    }
}

}  // namespace pennoc::ai
