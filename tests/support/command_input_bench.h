#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "battle/character/input_history.h"
#include "support/fighter_test_bench.h"

// A spell card pressed with A: three copies of `card` in the hand, standing or falling (in
// the air when `air`), the stick at (stickX along the facing, stickY -1 up); the input step
// starts `want` (the spell, the A of the same press, or the action the fighter was in).
struct SpellCardInputCase {
    const char* name;
    std::uint16_t card;
    bool air;
    int stickX;
    int stickY;
    std::int16_t want;
};

// A fixture of the fighter test bench (FighterTestBench<...>) whose tests press a command
// and expect the action it starts: each table of cases runs over fresh fighters, a case's
// name in every failure.
template <typename Fixture>
class CommandInputBench : public Fixture {
  protected:
    // The fall every fighter's common pattern has: a case in the air starts from it.
    static constexpr std::int16_t kFallAction = 9;

    void CheckNormalInputs(std::span<const NormalInputCase> cases) {
        for (const NormalInputCase& c : cases) this->CheckNormalInput(c);
    }
    void CheckButtonInputs(std::span<const ButtonInputCase> cases, int button) {
        for (const ButtonInputCase& c : cases) this->CheckButtonInput(c, button);
    }
    void CheckSpellCardInputs(std::span<const SpellCardInputCase> cases) {
        for (const SpellCardInputCase& c : cases) CheckSpellCardInput(c);
    }

    void CheckSpellCardInput(const SpellCardInputCase& c) {
        this->Reset();
        auto& pressing = *this->fighter;
        if (c.air) {
            pressing.y = 200.0f;
            pressing.SetAction(kFallAction);
        }
        pressing.hand.assign(3, {c.card, 1, {}});
        pressing.handCount = 3;
        pressing.stickX = c.stickX;
        pressing.stickY = c.stickY;
        pressing.heldCounts[kButtonCard] = 1;
        pressing.heldCounts[kButtonA] = 2;
        pressing.HandleInput();
        EXPECT_EQ(pressing.action, c.want) << c.name;
    }
};
