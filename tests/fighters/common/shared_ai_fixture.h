#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "battle/character/test_fighter.h"
#include "fighters/common/shared_ai1.h"
#include "fighters/common/shared_ai2.h"
#include "fighters/common/shared_ai_plans.h"
#include "support/cpu_input.h"
#include "support/fake_front_end.h"

namespace shared_ai {

// What a test sets of one fighter before a call.
struct FighterView {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    std::int8_t facing = 1;
    std::int16_t action = 0;
    std::int32_t hitResult = 0;
    std::int16_t spirit = 0;
    std::int16_t hp = 1;
    bool hasCard = false;
    std::uint16_t frontCard = 0;
    std::array<std::uint8_t, kSkillSlotCount> skillLevels{};
};

// A generator that gives the values a test scripts, in order, and logs every draw ("R100"
// for random(100), "U" for a raw word). Past the script it gives the highest value, which
// fires no rule.
class ScriptedDraws final : public fighter_kit::CpuDraws {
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

// Two fighters without moves of their own, as the programs see them: both standing 200
// apart, the fighter (facing right) at 500 with full spirit, its idle roll drawn and a wait
// running, so that nothing draws unless a test asks for it. A test sets `self`, `opponent`,
// `words` and `input`; each run copies them onto the fighters and the results back.
class SharedAiTest : public ::testing::Test {
  protected:
    SharedAiTest() {
        PlayerSettings two;
        two.side = 1;
        cpu_ = std::make_unique<TestFighter>(PlayerSettings{}, &pattern_);
        other_ = std::make_unique<TestFighter>(two, &pattern_);
        for (TestFighter* f : {cpu_.get(), other_.get()}) f->ResetForRound();
        cpu_->SetOpponent(other_.get());
        other_->SetOpponent(cpu_.get());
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
        Put(self, *cpu_);
        Put(opponent, *other_);
        std::copy(std::begin(words), std::end(words), std::begin(cpu_->storyAiVars));
        cpu_->stickX = input.stickX;
        cpu_->stickY = input.stickY;
        std::copy(input.held.begin(), input.held.end(), std::begin(cpu_->heldCounts));
        cpu_->movementFlags = input.movement;
        cpu_->commandFlags = input.commands;
        CpuFrame frame(*cpu_, draws);
        part(frame);
        std::copy(std::begin(cpu_->storyAiVars), std::end(cpu_->storyAiVars), std::begin(words));
        input = CpuInputOf(*cpu_);
    }
    void Call1(std::initializer_list<std::uint32_t> script = {}) {
        Run([](CpuFrame& c) { RunSharedAi1(c, kNoExtraSteps); }, script);
    }
    void Call2(std::initializer_list<std::uint32_t> script = {}) {
        Run([](CpuFrame& c) { RunSharedAi2(c); }, script);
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

  private:
    static void Put(const FighterView& view, Character& fighter) {
        fighter.x = view.x;
        fighter.y = view.y;
        fighter.vx = view.vx;
        fighter.vy = view.vy;
        fighter.facing = view.facing;
        fighter.action = view.action;
        fighter.hitResult = view.hitResult;
        fighter.spirit = view.spirit;
        fighter.hp = view.hp;
        fighter.hand.clear();
        if (view.hasCard) fighter.hand.push_back({view.frontCard, 1, {}});
        fighter.effectiveSkillLevels = view.skillLevels;
    }

    FakeFrontEnd frontEnd_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> cpu_;
    std::unique_ptr<TestFighter> other_;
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
