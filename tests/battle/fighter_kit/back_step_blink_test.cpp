// The back step's blink and air brake, options of the movement numbers: on its blink frame
// the fighter moves one frame far back and stands again; off the ground the hop back slows
// to its limit; a table without them keeps the plain hop.
#include <gtest/gtest.h>

#include <memory>

#include "battle/character/test_fighter.h"
#include "battle/fighter_kit/movement_actions.h"
#include "support/fake_front_end.h"
#include "support/synthetic_pattern.h"

namespace {
namespace back_step_blink_test_local {

using fighter_kit::MovementNumbers;

constexpr std::int16_t kBackDash = 201;

constexpr MovementNumbers kBlinking = {
    .backDash = {.speed = -30.0f,
                 .vy = 4.0f,
                 .gravity = 0.0f,
                 .fall = 0.6f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f,
                 .blink = -50.0f,
                 .blinkFrame = 2,
                 .airBrake = 10.0f,
                 .airSpeedLimit = -10.0f},
};
constexpr MovementNumbers kPlain = {
    .backDash = {.speed = -30.0f,
                 .vy = 4.0f,
                 .gravity = 0.0f,
                 .fall = 0.6f,
                 .slideBrake = 2.0f,
                 .puffHeight = 80.0f},
};

class BackStepBlinkTest : public testing::Test {
  protected:
    BackStepBlinkTest() {
        // Part 0: frames 0-1 of one tick, frame 2 of two ticks; part 1 the hop; part 2 the
        // fall; part 3 the slide.
        pattern_.Action(0).Frame(1);
        pattern_.Action(10).Frame(1);
        pattern_.Action(kBackDash)
            .Frame(1)
            .Frame(1)
            .Frame(2)
            .Part()
            .Frame(2)
            .Part()
            .Loop()
            .Frame(4)
            .Part()
            .Frame(3);
        fighter_ = std::make_unique<TestFighter>(PlayerSettings{}, nullptr);
        fighter_->sequenceMap = &pattern_.map;
        fighter_->ResetForRound();
        fighter_->SetAction(kBackDash);
    }
    // The velocity x after each of `frames` updates of the back dash.
    template <const MovementNumbers& kNumbers>
    std::vector<float> Run(int frames) {
        const auto& entry = Find<kNumbers>();
        std::vector<float> vx;
        for (int i = 0; i < frames; ++i) {
            entry.update(*fighter_);
            vx.push_back(fighter_->vx);
            if (fighter_->part >= 1) fighter_->y = 100.0f;  // airborne once it hopped
        }
        return vx;
    }
    template <const MovementNumbers& kNumbers>
    const ModuleActionEntry<TestFighter>& Find() {
        for (const auto& entry : fighter_kit::MovementActions<TestFighter, kNumbers>()) {
            if (entry.first == kBackDash) return entry;
        }
        throw std::logic_error("no back dash");
    }

    FakeFrontEnd frontEnd_;
    SyntheticPattern pattern_;
    std::unique_ptr<TestFighter> fighter_;
};

TEST_F(BackStepBlinkTest, BlinksOneFrameThenHopsAndSlowsInTheAir) {
    // Frame 1, frame 2 (the blink), frame 2's second tick (still), part 1 (the hop at -30),
    // then in the air -20, -10 and no faster.
    const std::vector<float> expected = {0.0f, -50.0f, 0.0f, -30.0f, -20.0f, -10.0f, -10.0f};
    EXPECT_EQ(Run<kBlinking>(7), expected);
}

TEST_F(BackStepBlinkTest, APlainTableKeepsTheHopSpeed) {
    const std::vector<float> expected = {0.0f, 0.0f, 0.0f, -30.0f, -30.0f, -30.0f};
    EXPECT_EQ(Run<kPlain>(6), expected);
}

}  // namespace back_step_blink_test_local
}  // namespace
