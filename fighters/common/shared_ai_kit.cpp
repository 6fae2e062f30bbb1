/*
 * Turns the fighter's current action and stored rolls into button presses on a CpuFrame.
 * RunFollowUps finds the table entry for the action, updates the roll and then presses the first
 * matching row, while DashFollowUp makes its own choice for a dash. Both keep their roll in the
 * same word, c.roll(). The remaining functions are small tests and input writers.
 */
#include "fighters/common/shared_ai_kit.h"

namespace shared_ai {

namespace {

constexpr fighter_kit::CpuFrameRules kCallRules = {.recoveryChance = 11, .firstOwnAction = 200};

}  // namespace

// Both ends of the range count, and the first entry containing the action wins if ranges overlap.
const FollowUps* FindFollowUps(const CpuFrame& c, std::span<const FollowUps> table) {
    for (const FollowUps& entry : table) {
        if (c.t.action >= entry.first && c.t.action <= entry.last) return &entry;
    }
    return nullptr;
}

void PressFirstFollowUp(CpuFrame& c, const FollowUps& entry) {
    const std::int16_t r = c.roll();
    // Rows of the action itself are tried before the shared card rows, and the search ends at the
    // first press. If nothing matches, the input stays as it was.
    for (auto rows : {entry.rows, entry.cards}) {
        for (const fighter_kit::CpuRule& rule : rows) {
            if (r < rule.low || r > rule.high || !fighter_kit::CpuWhenHolds(c, rule.when)) {
                continue;
            }
            c.Apply(rule.press);
            return;
        }
    }
}

void RunFollowUps(CpuFrame& c, std::span<const FollowUps> table) {
    const FollowUps* entry = FindFollowUps(c, table);
    if (!entry) return;
    // This goes before the press because PressFirstFollowUp selects its row by c.roll().
    fighter_kit::UpdateContactRoll(c, entry->rollRange);
    PressFirstFollowUp(c, *entry);
}

bool WallBehind(const CpuFrame& c) {
    return c.f > 0 ? c.t.x < 240.0f : c.t.x > 1040.0f;
}

bool OpponentDown(const CpuFrame& c) {
    return c.opponent.action >= 96 && c.opponent.action <= 139;
}

bool SpiritGate(CpuFrame& c) {
    return c.s >= c.spiritDraw();
}

void Press(CpuFrame& c, int button, std::int32_t along, std::int32_t y) {
    c.Stick(along, y);
    c.t.heldCounts[button] = kPressed;
}

void PressAimed(CpuFrame& c, int button, std::int16_t degrees) {
    c.Apply(PressAimedBelow(button, degrees));
}

void UseCard(CpuFrame& c) {
    c.t.heldCounts[kButtonCard] = kPressed;
}

void Command(CpuFrame& c, CommandFlags command) {
    c.t.commandFlags = command;
}

bool StartCall(CpuFrame& c) {
    return fighter_kit::StartCpuFrame(c, kCallRules);
}

void DashFollowUp(CpuFrame& c, const DashReach& reachB, const DashReach& reachC,
                  std::int32_t closeChance) {
    // Zero means not rolled yet. Adding 1 keeps the draw in 1 to 100, so a stored roll is never
    // mistaken for a missing one. At dx 699 the roll is simply 100; at 700 it may fall below 50,
    // and then the dash gets no attack while that roll stands.
    if (c.roll() == 0) c.roll() = c.dx >= 700 ? static_cast<std::int16_t>(c.R(100) + 1) : 100;
    if (!c.Ahead() || c.roll() < 50) return;
    // The distance tests come before each draw.
    auto reaches = [&c](const DashReach& r) {
        return c.dx >= r.dxMin && c.dx <= r.dxMax && c.dy > r.dyAbove && c.dy < r.dyBelow;
    };
    int button = -1;
    // Here dy is tested after the draw: at dx 200 and dy 60 a number is used up although A cannot
    // be chosen, and B and C are then tried with draws of their own.
    if (c.dx < 220 && c.Rnd() < closeChance && c.dy < 50) {
        button = kButtonA;
    } else if (reaches(reachB) && c.Rnd() < reachB.chance) {
        button = kButtonB;
    } else if (reaches(reachC) && c.Rnd() < reachC.chance) {
        button = kButtonC;
    }
    if (button < 0) return;
    c.t.heldCounts[button] = kPressed;
    // Holds the stick forward. stickY keeps its earlier value, unlike with Press, which sets both
    // axes.
    c.t.stickX = c.f;
}

}  // namespace shared_ai
