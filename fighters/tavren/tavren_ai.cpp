// Tavren::UpdateAI: the start-of-frame reset, then the follow-ups, the neutral decisions and
// the plan step. The framework drops some of the presses afterwards by difficulty.
#include "fighters/tavren/tavren_ai.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"

namespace tavren::ai {

namespace {

// Chance in 100 (of the raw word) that a CPU being hit tries an air recovery this frame.
constexpr std::uint32_t kRecoveryChance = 11;
constexpr std::int16_t kFirstOwnAction = 200;

std::int32_t Distance(float a, float b) {
    return std::abs(static_cast<std::int32_t>(a - b));
}

}  // namespace

CpuFrame::CpuFrame(Tavren& fighter)
    : t(fighter),
      opponent(*fighter.target),
      dx(Distance(fighter.target->x, fighter.x)),
      dy(Distance(fighter.target->y, fighter.y)),
      f(fighter.facing),
      s(fighter.spirit) {}

std::int32_t CpuFrame::Rnd() {
    return static_cast<std::int32_t>(RandomInt(1000));
}

bool CpuFrame::Ahead() const {
    return f > 0 ? opponent.x > t.x : opponent.x < t.x;
}

bool CpuFrame::Corner(float right, float left) const {
    return f > 0 ? t.x > right : t.x < left;
}

std::int32_t CpuFrame::Level(std::uint16_t card) const {
    return t.effectiveSkillLevels[card - 100];
}

bool CpuFrame::CardRoll(std::int32_t chance, std::uint16_t card) {
    return HasCard() && Rnd() < chance && FrontCard() == card;
}

std::int32_t CpuFrame::AngleToOpponent() const {
    const float along = (opponent.x - t.x) * static_cast<float>(f);
    return static_cast<std::int32_t>(Atan2Deg(opponent.y - t.y, along));
}

void CpuFrame::Stick(std::int32_t along, std::int32_t y) {
    t.stickX = along * f;
    t.stickY = y;
}

void CpuFrame::Apply(const Press& press) {
    constexpr std::int32_t kPressed = 2;  // this AI's press; 1 is a hold
    switch (press.kind) {
        case PressKind::kNone:
            return;
        case PressKind::kNeutral:
            Stick(0, 0);
            break;
        case PressKind::kForward:
            Stick(1, 0);
            break;
        case PressKind::kDown:
            Stick(0, 1);
            break;
        case PressKind::kDownForward:
            Stick(1, 1);
            break;
        case PressKind::kAimed:
            Stick(0, AngleToOpponent() < press.angle ? 1 : 0);
            break;
        case PressKind::kHoldForward:
            Stick(1, 0);
            t.heldCounts[press.button] = 1;
            return;
        case PressKind::kCard:
            break;
        case PressKind::kCommand:
            t.commandFlags |= CommandFlag(press.motion, press.button + 1);
            return;
    }
    t.heldCounts[press.button] = kPressed;
}

namespace {

// Step 1: what every frame starts with; false when the opponent is down and nothing more
// runs.
bool StartFrame(CpuFrame& c) {
    Tavren& t = c.t;
    t.movementFlags = 0;
    t.commandFlags = 0;
    // Held at its lowest rather than wrapping round to a long wait.
    if (c.timer() > INT16_MIN) --c.timer();
    std::fill(std::begin(t.heldCounts), std::end(t.heldCounts), 0);
    if (t.IsInHitStun()) {
        c.spareRoll() = 0;
        c.planRoll() = 0;
        c.plan() = kPlanNone;
        c.timer() = 0;
        c.roll() = 0;
        if (RandomU32() % 100 < kRecoveryChance) {
            t.heldCounts[kButtonA] = 1;
            t.stickX = static_cast<std::int32_t>(RandomInt(3)) - 1;
        }
    }
    if (t.action < kFirstOwnAction) {
        c.spareRoll() = 0;
        c.roll() = 0;
    }
    c.spiritDraw() = static_cast<std::int16_t>(RandomInt(1000));
    return c.opponent.hp >= 1;
}

}  // namespace

}  // namespace tavren::ai

void Tavren::UpdateAI() {
    if (!target) return;
    using namespace tavren::ai;
    CpuFrame frame(*this);
    if (!StartFrame(frame)) return;
    RunReactions(frame);
    RunNeutral(frame);
    RunPlanStep(frame);
}
