#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/common/seed_for_draws.h"

// The story jump values a story program hands to the common story jump 701-703.
struct StoryLaunch {
    float vx;
    float vy;
    float gravity;
};

// A story fixture of the fighter test bench for the order in which a story program starts
// its actions and the draws that choose them: what a pattern does next is what a player
// meets, and a step that goes to the wrong next step shows only here.
template <typename Fixture>
class StoryStepsBench : public Fixture {
  protected:
    // The story actions (700 and above, but `stance`) the program starts, in turn, until
    // `count` have started or `limit` frames passed. The opponent's health is kept full, so
    // that no pattern waits for it to get up. An action entered again straight from itself
    // (without the stance between) counts once.
    std::vector<std::int16_t> StoryActionsInTurn(std::int16_t stance, std::size_t count,
                                                 int limit = 3000) {
        std::vector<std::int16_t> started;
        for (int frame = 0; frame < limit && started.size() < count; ++frame) {
            const std::int16_t before = this->fighter->action;
            this->StoryFrame();
            this->opponent->hp = this->opponent->maxHp;
            const std::int16_t now = this->fighter->action;
            if (now != before && now >= 700 && now != stance) started.push_back(now);
        }
        return started;
    }

    // The first `count` story actions of `pattern` played from the start, on fresh fighters
    // in `stance` under seed 1, at difficulty pattern % 4 (each group of four patterns holds
    // one per difficulty).
    std::vector<std::int16_t> PatternActionsInTurn(std::uint16_t pattern, std::int16_t stance,
                                                   std::size_t count) {
        this->Reset();
        this->Seed(1);
        this->MakeStory({pattern}, pattern % 4);
        this->fighter->SetAction(stance);
        return StoryActionsInTurn(stance, count);
    }

    // Fresh fighters, the fighter holding `pattern` at `difficulty`, the card declared or
    // not, in `action` at `step` with the story timer at `timer` (a call counts it down
    // first); at 480 facing the opponent at 800 until the test moves them.
    void StoryAt(std::uint16_t pattern, bool declared, std::int16_t action, std::int16_t step,
                 std::int16_t timer, std::uint32_t difficulty = 1) {
        this->Reset();
        this->MakeStory({pattern}, difficulty);
        this->fighter->storyFlag = declared ? 1 : 0;
        this->fighter->cardDeclared = declared ? 1 : 0;
        this->fighter->SetAction(action);
        this->fighter->aiStep() = step;
        this->fighter->aiTimer() = timer;
    }
    // One call of the story program under a seed whose first draws are `draws`.
    void CallUnder(const std::vector<WantedDraw>& draws) {
        this->Seed(SeedForDraws(draws));
        this->fighter->UpdateStoryAI();
    }
    void StoryCallAt(std::uint16_t pattern, bool declared, std::int16_t action, std::int16_t step,
                     std::int16_t timer, const std::vector<WantedDraw>& draws) {
        StoryAt(pattern, declared, action, step, timer);
        CallUnder(draws);
    }

    void ExpectStoryLaunch(const StoryLaunch& launch) {
        EXPECT_FLOAT_EQ(this->fighter->storyJumpVelocityX, launch.vx);
        EXPECT_FLOAT_EQ(this->fighter->storyJumpVelocityY, launch.vy);
        EXPECT_FLOAT_EQ(this->fighter->storyJumpGravity, launch.gravity);
    }

    // Frames of the fighters' actions alone (no story program), each under a seed whose
    // first draws are `draws`, until `done` holds (at most `limit`): the frame on which an
    // action draws then draws them, whatever the frames before it drew.
    template <typename Done>
    void RunUnderDraws(const std::vector<WantedDraw>& draws, Done done, int limit = 200) {
        const std::uint32_t seed = SeedForDraws(draws);
        for (int frame = 0; frame < limit && !done(); ++frame) {
            this->Seed(seed);
            this->RunFrame();
        }
    }
};
