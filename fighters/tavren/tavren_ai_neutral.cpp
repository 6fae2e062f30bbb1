// The CPU's decisions in neutral: one of four rule lists by who is airborne. Rules are tried
// in order and the first that presses ends the list. Conditions are read left to right and
// stop at the first that fails, so a rule draws random(1000) only when the conditions before
// the draw hold: the order of the && chains below is part of the shared random stream.
#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"

namespace tavren::ai {

namespace {

constexpr std::int16_t kFirstDownAction = 96;
constexpr std::int16_t kLastDownAction = 139;

// The fighter starts a dash toward the opponent and attacks if it gets close.
bool DashIn(CpuFrame& c) {
    c.plan() = kPlanDashIn;
    c.timer() = static_cast<std::int16_t>(RandomInt(20) + 10);
    return true;
}

bool Do(CpuFrame& c, const CpuPress& press) {
    c.Apply(press);
    return true;
}

// The shared card rules: front cards 201 (when near in height), 200 and 208 from afar.
bool AirCardRules(CpuFrame& c, std::int32_t dxFor200) {
    if (c.dx > 240 && c.dy < 100 && c.CardRoll(10, 201)) return Do(c, kCard);
    if (c.dx > dxFor200 && c.CardRoll(20, 200) && c.dy < 150) return Do(c, kCard);
    if (c.dx > 320 && c.CardRoll(10, 208)) return Do(c, kCard);
    return false;
}

// The card rules of a grounded fighter; the 200 rule tests the height only against an
// airborne opponent.
bool GroundCardRules(CpuFrame& c, bool heightFor200) {
    if (c.dx < 280 && c.CardRoll(10, 206)) return Do(c, kCard);
    if (c.dx > 240 && c.CardRoll(10, 210)) return Do(c, kCard);
    if (c.dx > 240 && c.CardRoll(10, 201)) return Do(c, kCard);
    if (c.dx > 180 && c.CardRoll(20, 200) && (!heightFor200 || c.dy < 150)) return Do(c, kCard);
    if (c.dx > 320 && c.CardRoll(10, 208)) return Do(c, kCard);
    return false;
}

// The two grazing dives 214B and 214C.
bool Dives(CpuFrame& c, std::int32_t chanceBelow, std::int16_t spirit) {
    if (c.Rnd() < chanceBelow && c.s >= spirit) return Do(c, k214B);
    if (c.Rnd() < chanceBelow && c.s >= spirit) return Do(c, k214C);
    return false;
}

// The air A: in reach (shorter unless moving forward), within a height that grows when the
// fighter rises toward a higher opponent.
bool AirA(CpuFrame& c, std::int32_t lowHeight) {
    if (c.dx > (c.t.vx > 0.0f ? 240 : 120)) return false;
    const std::int32_t height = c.OpponentHigher() && c.t.vy > 0.0f ? 250 : lowHeight;
    return c.dy < height && c.Rnd() < 50 && Do(c, kA);
}

// The air 2A: in reach, within a height that grows when the fighter falls onto a lower one.
bool Air2A(CpuFrame& c, std::int32_t lowHeight, std::int32_t fallingHeight) {
    if (c.dx > (c.t.vx > 0.0f ? 300 : 180)) return false;
    const std::int32_t height = c.t.vy < 0.0f && c.OpponentLower() ? fallingHeight : lowHeight;
    return c.dy < height && c.Rnd() < 75 && Do(c, k2A);
}

// The ranged air attacks, each tried in turn (a later press overwrites an earlier one).
void AirShots(CpuFrame& c, const CpuPress& lowC) {
    if ((c.dy < 200 ? c.dx > 300 : c.dx > 120) && c.Rnd() < 50) c.Apply(kBAimed29);
    if (c.dx > 250 && c.dy < 200 && c.Rnd() < 20) c.Apply(kC);
    if (c.dx < 300 && c.dy > 200 && c.OpponentLower() && c.Rnd() < 25) c.Apply(lowC);
}

void BothAirborne(CpuFrame& c) {
    if (AirCardRules(c, 120)) return;
    if (c.Rnd() < 10 && c.s >= 600) return c.Apply(k421B);
    if (c.Rnd() < 10 && c.s >= 600) return c.Apply(k421C);
    if (AirA(c, 100)) return;
    if (Air2A(c, 100, 150)) return;
    if (c.dx >= 90 && c.dx <= 210 && c.dy < 100 && c.OpponentHigher() && c.Rnd() < 75) {
        return c.Apply(k6A);
    }
    AirShots(c, kC);
}

void AirborneOverGrounded(CpuFrame& c) {
    if (AirCardRules(c, 180)) return;
    if (c.dx > 180 && c.dx < 520 && Dives(c, 6, 600)) return;
    if (AirA(c, 100)) return;
    if (Air2A(c, 150, 200)) return;
    if (c.s >= c.spiritDraw()) AirShots(c, k2C);
}

void GroundedUnderAirborne(CpuFrame& c) {
    if (c.dx > 240 && c.dx < 520 && Dives(c, 6, 600)) return;
    if (GroundCardRules(c, true)) return;
    if (c.dx <= 90 && c.dy < 80 && c.Rnd() < 5 && c.Level(107) == 0) return c.Apply(k421B);
    if (c.dx <= 150 && c.dy > 250 && c.Rnd() < 5 && c.Level(107) == 0) return c.Apply(k421C);
    if (c.Rnd() < 75 && c.dx > 120 && c.dx < 350 && c.dy < 75 && DashIn(c)) return;
    if (c.dx >= 150 && c.dx <= 240) {
        if (c.Rnd() < 10 && c.s >= 600) return c.Apply(k421B);
        if (c.Rnd() < 20 && c.dy < 100) return c.Apply(k6A);
    }
    if (c.dx >= 100 && c.dx <= 200 && c.dy > 50 && c.dy < 150 && c.Rnd() < 10) {
        return c.Apply(k3A);
    }
    if (c.s < c.spiritDraw()) return;
    if (c.dx > 480 && c.Rnd() < 10 && c.s >= 600) return c.Apply(k421B);
    if (c.dx <= 150 && c.Rnd() < 6) c.Apply(k2C);
}

void BothGrounded(CpuFrame& c) {
    if (c.dx <= 90) {
        if (c.Rnd() < 75) return c.Apply(kA);
        if (c.Rnd() < 10 && c.Level(107) == 0 && c.s <= 800) return c.Apply(k421B);
        if (c.CardRoll(10, 214)) return c.Apply(kCard);
    }
    if (c.Rnd() < 75 && c.dx > 120 && c.dx < 350 && DashIn(c)) return;
    if (GroundCardRules(c, false)) return;
    if (c.dx >= 90 && c.dx <= 240) {
        if (c.Rnd() < 20 && c.s >= 600) return c.Apply(k421B);
        if (c.Rnd() < 20 && c.s >= 600) return c.Apply(k421C);
        if (c.Rnd() < 100) return c.Apply(kA);
        if (c.Rnd() < 125) return c.Apply(k2A);
        if (c.Rnd() < 50) return c.Apply(k6A);
    }
    if (c.dx >= 120 && c.dx <= 180 && c.Rnd() <= 50) return c.Apply(k3A);
    if (c.dx > 180 && c.dx < 520 && Dives(c, 11, 400)) return;
    if (c.s < c.spiritDraw()) return;
    if (c.dx >= 120 && c.Rnd() <= 5) return c.Apply(k2B);
    if (c.dx >= 180 && c.Rnd() <= 10) return c.Apply(kB);
    if (c.dx >= 240 && c.Rnd() < 6) c.Apply(kC);
}

}  // namespace

void RunNeutral(CpuFrame& c) {
    if (c.plan() != kPlanNone) return;
    if (c.spareRoll() == 0) c.spareRoll() = static_cast<std::int16_t>(RandomInt(100));
    const std::int16_t opponentAction = c.opponent.action;
    if (!c.Ahead() || (opponentAction >= kFirstDownAction && opponentAction <= kLastDownAction)) {
        return;
    }
    if (c.Airborne()) {
        c.OpponentAirborne() ? BothAirborne(c) : AirborneOverGrounded(c);
    } else {
        c.OpponentAirborne() ? GroundedUnderAirborne(c) : BothGrounded(c);
    }
}

}  // namespace tavren::ai
