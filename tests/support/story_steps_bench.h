#pragma once

#include <cstdint>
#include <vector>

// A story fixture of the fighter test bench for the order in which a story program starts
// its actions: what a pattern does next is what a player meets, and a step that goes to
// the wrong next step shows only here.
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
};
