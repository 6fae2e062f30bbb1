// The second program's neutral decision (with no plan running): one rule list by who is
// airborne. The first rule that fires ends the list ("done"); the shots marked "in turn"
// let the next rules run too. Conditions read left to right and stop at the first that
// fails, so a draw of random(1000) is made only when the tests before it held: the order of
// each && chain is part of the match's random stream.
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

namespace {
namespace neutral2 {

constexpr int kSkill421B = 7;  // the skill whose 421B the close rule leaves alone once learned
constexpr int kSkill421 = 5;   // the skill the anti-air 421s leave alone once learned

bool DoneCard(CpuFrame& c) {
    UseCard(c);
    return true;
}
bool DashIn(CpuFrame& c) {
    StartDashIn(c);
    return true;
}
bool Front(const CpuFrame& c, std::uint16_t card) {
    return c.FrontCard() == card;
}

bool GroundCards(CpuFrame& c) {
    if (!c.HasCard()) return false;
    if (c.dx > 200 && c.Rnd() < 5 && Front(c, 200)) return DoneCard(c);
    if (c.dx > 100 && c.Rnd() < 5 && Front(c, 201)) return DoneCard(c);
    if (c.dx < 700 && c.Rnd() < 3 && Front(c, 205)) return DoneCard(c);
    if (c.dx < 150 && c.Rnd() < 2 && Front(c, 207)) return DoneCard(c);
    if (c.dx > 150) {
        if (c.dy < 200 && c.Rnd() < 5 && Front(c, 208)) return DoneCard(c);
        if (c.dy < 200 && c.Rnd() < 5 && Front(c, 211)) return DoneCard(c);
    }
    return false;
}

bool AntiAirCards(CpuFrame& c) {
    if (!c.HasCard()) return false;
    if (c.dx > 200 && c.Rnd() <= 4 && Front(c, 200) && c.dy < 200) return DoneCard(c);
    if (c.dx > 100 && c.Rnd() <= 9 && Front(c, 201) && c.dy > 50) return DoneCard(c);
    if (c.dx < 150) {
        if (c.dy < 600 && c.Rnd() <= 4 && Front(c, 206)) return DoneCard(c);
        if (c.Rnd() <= 1 && Front(c, 207)) return DoneCard(c);
    }
    if (c.dx > 150) {
        if (c.dy < 200 && c.Rnd() <= 4 && Front(c, 208)) return DoneCard(c);
        if (c.dy < 200 && c.Rnd() <= 4 && Front(c, 211)) return DoneCard(c);
    }
    return false;
}

bool AirCards(CpuFrame& c) {
    if (!c.HasCard()) return false;
    if (c.dx < 150 && c.Rnd() < 2 && Front(c, 207)) return DoneCard(c);
    if (c.dx > 150 && c.dy < 150) {
        if (c.Rnd() < 5 && Front(c, 208)) return DoneCard(c);
        if (c.Rnd() < 5 && Front(c, 211)) return DoneCard(c);
    }
    return false;
}

void BothGroundedFar(CpuFrame& c) {
    if ((c.Rnd() < 50 && c.dx > 120 && c.dx < 250) || (c.Rnd() < 50 && c.dx > 250 && c.dx < 400) ||
        (c.Rnd() < 50 && c.dx > 200 && c.dx < 300)) {
        DashIn(c);
        return;
    }
    if (GroundCards(c)) return;
    if (c.dx <= 150 && c.Rnd() < 50) return Press(c, kButtonA, 0, 0);
    if (c.dx >= 90 && c.dx <= 200 && c.Rnd() < 70) return Press(c, kButtonA, 1, 1);
    if (c.dx >= 60 && c.dx <= 180 && c.Rnd() <= 50) return Press(c, kButtonA, 0, 1);
    if (c.dx > 180 && c.dx < 520) {
        if (c.Rnd() < 11 && c.s >= 400) return Command(c, k214B);
        if (c.Rnd() <= 10 && c.s >= 400) return Command(c, k214C);
    }
    if (!SpiritGate(c)) return;
    if (c.dx >= 120 && c.Rnd() < 6) return Press(c, kButtonB, 0, 1);
    if (c.dx < 180) return;
    if (c.Rnd() < 11) return Press(c, kButtonB, 0, 0);
    if (c.dx >= 240 && c.Rnd() <= 5) return Press(c, kButtonC, 0, 0);
    if (c.dx <= 300 && c.Rnd() <= 5) return Press(c, kButtonC, 0, 1);
    if (c.dx >= 400 && c.Rnd() < 6) Press(c, kButtonC, 1, 0);
}

void BothGrounded(CpuFrame& c) {
    if (c.dx <= 90) {
        if (c.Rnd() < 75) return Press(c, kButtonA, 0, 0);
        if (c.Rnd() < 10 && c.t.effectiveSkillLevels[kSkill421B] == 0 && c.s <= 800) {
            return Command(c, k421B);
        }
        if (c.HasCard() && c.Rnd() < 10 && Front(c, 206)) return UseCard(c);
    }
    BothGroundedFar(c);
}

void GroundedUnderAirborne(CpuFrame& c) {
    if (AntiAirCards(c)) return;
    const bool skillUnlearned = c.t.effectiveSkillLevels[kSkill421] == 0;
    if (c.dx <= 90 && c.dy < 80 && c.Rnd() < 5 && skillUnlearned) return Command(c, k421B);
    if (c.dx <= 300 && c.dy > 100 && c.dy < 500 && c.Rnd() < 5 && skillUnlearned) {
        return Command(c, k421C);
    }
    if (c.Rnd() < 75 && c.dx > 120 && c.dx < 350 && c.dy < 100 && DashIn(c)) return;
    if (!SpiritGate(c)) return;
    if (c.dx > 280) {
        if (c.dy > 200 && c.Rnd() <= 9 && c.s >= 600) return Press(c, kButtonB, 1, 0);
        if (c.dy < 200 && c.Rnd() < 10 && c.s >= 600) return Press(c, kButtonB, 0, 0);
    }
    if (c.dx <= 150 && c.dy < 200 && c.Rnd() < 6) Press(c, kButtonC, 0, 1);
}

// The two airborne lists differ in the 2N2B's reach, the 2A's height, the spirit gate
// (the grounded opponent's list only), the forward A and the last C's stick.
struct AirList {
    std::int32_t lowDxFor2N2B;
    std::int32_t heightSteps2A;  // of 50
    bool spiritGate;
    bool forwardA;
    std::int32_t lastCStickY;
};
constexpr AirList kOverGrounded = {150, 3, true, false, 1};
constexpr AirList kBothAirborne = {50, 2, false, true, 0};

void Airborne(CpuFrame& c, const AirList& list) {
    if (AirCards(c)) return;
    if (c.dx > 180 && c.dx < 520 && c.dy < 50 && c.Rnd() <= 5 && c.s >= 600) {
        return Command(c, k214B);
    }
    if (c.dx > list.lowDxFor2N2B && c.dx < 200 && c.dy > 150 && c.Rnd() <= 5 && c.s >= 600) {
        return Command(c, k2N2B);
    }
    const std::int32_t forward = c.t.vx > 0.0f ? 1 : 0;
    if (c.dx <= (forward + 1) * 120) {
        const std::int32_t rising = c.OpponentHigher() && c.t.vy > 0.0f ? 1 : 0;
        if (c.dy < rising * 150 + 100 && c.Rnd() < 50) return Press(c, kButtonA, 0, 0);
    }
    if (c.dx <= forward * 120 + 180) {
        const std::int32_t falling = c.t.vy < 0.0f && c.OpponentLower() ? 1 : 0;
        if (c.dy < (falling + list.heightSteps2A) * 50 && c.Rnd() < 75) {
            return Press(c, kButtonA, 0, 1);
        }
    }
    if (list.forwardA && c.dx >= 90 && c.dx <= 210 && c.dy < 80 && c.Rnd() < 75) {
        return Press(c, kButtonA, 1, 0);
    }
    if (list.spiritGate && !SpiritGate(c)) return;
    if (c.dx > (c.dy < 200 ? 300 : 120) && c.Rnd() < 50) PressAimed(c, kButtonB, 30);
    if (c.dx > 250 && c.dy < 200 && c.Rnd() < 20) Press(c, kButtonC, 0, 0);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.Rnd() < 25) {
        Press(c, kButtonC, 0, list.lastCStickY);
    }
}

}  // namespace neutral2
}  // namespace

void RunNeutral2(CpuFrame& c) {
    using namespace neutral2;
    if (c.spareRoll() == 0) c.spareRoll() = static_cast<std::int16_t>(c.R(100));
    if (!c.Ahead() || OpponentDown(c)) return;
    if (c.Airborne()) {
        Airborne(c, c.OpponentAirborne() ? kBothAirborne : kOverGrounded);
    } else if (c.OpponentAirborne()) {
        GroundedUnderAirborne(c);
    } else {
        BothGrounded(c);
    }
}

}  // namespace shared_ai
