#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_frame.h"
#include "fighters/common/shared_ai_plans.h"

namespace shared_ai {

inline std::ostream& operator<<(std::ostream& out, const CpuInput& in) {
    out << "stick (" << in.stickX << ", " << in.stickY << ") held";
    for (std::int32_t h : in.held) out << ' ' << h;
    return out << " commands 0x" << std::hex << in.commands << " movement 0x" << in.movement
               << std::dec;
}

// A generator that gives the values a test scripts, in order, and logs every draw ("R100"
// for random(100), "U" for a raw word). Past the script it gives the highest value, which
// fires no rule.
class ScriptedDraws final : public AiDraws {
  public:
    void Script(std::initializer_list<std::uint32_t> values) { script_.assign(values); }
    std::uint32_t Int(std::uint32_t n) override {
        log.push_back("R" + std::to_string(n));
        return Next(n == 0 ? 0 : n - 1);
    }
    std::uint32_t Word() override {
        log.push_back("U");
        return Next(99);  // % 100 = 99: no recovery tap
    }
    std::size_t Left() const { return script_.size(); }

    std::vector<std::string> log;

  private:
    std::uint32_t Next(std::uint32_t otherwise) {
        if (script_.empty()) return otherwise;
        const std::uint32_t value = script_.front();
        script_.pop_front();
        return value;
    }
    std::deque<std::uint32_t> script_;
};

using Log = std::vector<std::string>;

// The two fighters as the programs see them: both standing 200 apart, the fighter (facing
// right) at 500 with full spirit, its idle roll drawn and a wait running, so that nothing
// draws unless a test asks for it.
class SharedAiTest : public ::testing::Test {
  protected:
    SharedAiTest() {
        Place(500.0f, 0.0f, 700.0f, 0.0f);
        self.spirit = 1000;
        opponent.hp = 1000;
        words[kStoryAiIdleRoll] = 1;
        words[kStoryAiTimer] = 100;
    }

    // Positions; the fighter faces the opponent.
    void Place(float x, float y, float opponentX, float opponentY) {
        self.x = x;
        self.y = y;
        opponent.x = opponentX;
        opponent.y = opponentY;
        self.facing = static_cast<std::int8_t>(opponentX >= x ? 1 : -1);
        opponent.facing = static_cast<std::int8_t>(-self.facing);
    }
    void GiveCard(std::uint16_t card) {
        self.hasCard = true;
        self.frontCard = card;
    }

    // Runs one part of a program (or a whole call) on a fresh frame with the script.
    template <typename Part>
    void Run(Part&& part, std::initializer_list<std::uint32_t> script = {}) {
        draws.log.clear();
        draws.Script(script);
        AiFrame frame(self, opponent, words, input, draws);
        part(frame);
    }
    void Call1(std::initializer_list<std::uint32_t> script = {}) {
        Run([](AiFrame& c) { RunSharedAi1(c); }, script);
    }
    void Call2(std::initializer_list<std::uint32_t> script = {}) {
        Run([](AiFrame& c) { RunSharedAi2(c); }, script);
    }

    std::int16_t& Roll() { return words[kStoryAiFollowUpRoll]; }
    std::int16_t& State() { return words[kStoryAiState]; }
    std::int16_t& Timer() { return words[kStoryAiTimer]; }
    std::int16_t& Step() { return words[kStoryAiStep]; }
    std::int16_t& IdleRoll() { return words[kStoryAiIdleRoll]; }
    std::int16_t& FrameRoll() { return words[kStoryAiFrameRoll]; }

    FighterView self;
    FighterView opponent;
    std::int16_t words[6] = {};
    CpuInput input;
    ScriptedDraws draws;
};

// The input a press leaves with the stick at rest before.
namespace expect {
inline CpuInput None() {
    return {};
}
inline CpuInput Button(int button, std::int32_t x = 0, std::int32_t y = 0,
                       std::int32_t count = kPressed) {
    CpuInput in;
    in.stickX = x;
    in.stickY = y;
    in.held[button] = count;
    return in;
}
inline CpuInput Command(CommandFlags command) {
    CpuInput in;
    in.commands = command;
    return in;
}
inline CpuInput Card() {
    return Button(kButtonCard);
}
}  // namespace expect

}  // namespace shared_ai
