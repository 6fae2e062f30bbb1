/*
 * Gives a computer opponent its view of one frame and writes its decisions as input. A CpuFrame is
 * built from the fighter and its target, StartCpuFrame clears the old input and decides whether
 * rules run, and Apply then turns a chosen press into stick, counts or flags. Random numbers come
 * through the CpuDraws source, so the order of the draws is part of the behaviour.
 */
#include "battle/fighter_kit/cpu_frame.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace fighter_kit {

namespace {

// The difference is truncated before the sign is dropped, so -3.7 and 3.7 both give 3.
std::int32_t Distance(float a, float b) {
    return std::abs(static_cast<std::int32_t>(a - b));
}

class MatchDraws final : public CpuDraws {
  public:
    std::uint32_t Int(std::uint32_t n) override { return RandomInt(n); }
    std::uint32_t Word() override { return RandomU32(); }
};

}  // namespace

CpuDraws& MatchCpuDraws() {
    static MatchDraws draws;
    return draws;
}

// Distances, facing and spirit are copied here and do not follow later changes, so each frame
// needs a new object.
CpuFrame::CpuFrame(CharacterEx& fighter, CpuDraws& source)
    : t(fighter),
      opponent(*fighter.target),
      draws(source),
      dx(Distance(fighter.target->x, fighter.x)),
      dy(Distance(fighter.target->y, fighter.y)),
      f(fighter.facing),
      s(fighter.spirit) {}

bool CpuFrame::Ahead() const {
    return f > 0 ? opponent.x > t.x : opponent.x < t.x;
}

bool CpuFrame::Corner(float right, float left) const {
    return f > 0 ? t.x > right : t.x < left;
}

std::int32_t CpuFrame::Level(std::uint16_t card) const {
    // Unchecked index: card 100 reads entry 0, so the card must be in the skill card range.
    return t.effectiveSkillLevels[card - 100];
}

bool CpuFrame::CardRoll(std::int32_t chance, std::uint16_t card) {
    // An empty hand costs no draw, but a wrong front card does, since the draw comes before the
    // comparison.
    return HasCard() && Rnd() < chance && FrontCard() == card;
}

std::int32_t CpuFrame::AngleToOpponent() const {
    // Turning x by the facing makes forward 0 degrees on both sides.
    const float along = (opponent.x - t.x) * static_cast<float>(f);
    return static_cast<std::int32_t>(Atan2Deg(opponent.y - t.y, along));
}

void CpuFrame::Stick(std::int32_t along, std::int32_t y) {
    t.stickX = along * f;
    t.stickY = y;
}

// Cases that break share the press count at the end; those that return have written all their
// input.
void CpuFrame::Apply(const CpuPress& press) {
    constexpr std::int32_t kPressed = 2;  // a CPU's press; 1 is a hold
    switch (press.kind) {
        case CpuPressKind::kNone:
            return;
        case CpuPressKind::kNeutral:
            Stick(0, 0);
            break;
        case CpuPressKind::kForward:
            Stick(1, 0);
            break;
        case CpuPressKind::kDown:
            Stick(0, 1);
            break;
        case CpuPressKind::kDownForward:
            Stick(1, 1);
            break;
        case CpuPressKind::kAimed:
            Stick(0, AngleToOpponent() < press.angle ? 1 : 0);
            break;
        case CpuPressKind::kHoldForward:
            Stick(1, 0);
            t.heldCounts[press.button] = 1;
            return;
        case CpuPressKind::kHoldDown:
            Stick(0, 1);
            t.heldCounts[press.button] = 1;
            return;
        case CpuPressKind::kCard:
            break;
        case CpuPressKind::kCommand:
            // Commands add to the flags already set, while movement replaces them.
            t.commandFlags |= CommandFlag(press.motion, press.button + 1);
            return;
        case CpuPressKind::kMovement:
            t.movementFlags = press.movement;
            return;
    }
    t.heldCounts[press.button] = kPressed;
}

bool StartCpuFrame(CpuFrame& c, const CpuFrameRules& rules) {
    CharacterEx& t = c.t;
    t.movementFlags = 0;
    t.commandFlags = 0;
    // Held at its lowest rather than wrapping round to a long wait.
    if (c.timer() > INT16_MIN) --c.timer();
    std::fill(std::begin(t.heldCounts), std::end(t.heldCounts), 0);
    if (t.IsInHitStun()) {
        c.spareRoll() = 0;
        c.planRoll() = 0;
        c.plan() = kCpuPlanNone;
        c.timer() = 0;
        c.roll() = 0;
        // A chance of 30 accepts remainders 0 to 29. It runs after the counts are cleared, or the
        // hold would be lost.
        if (c.draws.Word() % 100 < rules.recoveryChance) {
            t.heldCounts[kButtonA] = 1;
            t.stickX = c.R(3) - 1;
        }
    }
    if (t.action < rules.firstOwnAction) {
        c.spareRoll() = 0;
        c.roll() = 0;
    }
    // Drawn even when the opponent is down, so the frame uses the same draw either way.
    c.spiritDraw() = static_cast<std::int16_t>(c.Rnd());
    return c.opponent.hp >= 1;
}

}  // namespace fighter_kit
