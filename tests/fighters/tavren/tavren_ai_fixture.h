#pragma once

#include <array>
#include <functional>
#include <ostream>

#include "engine/core/random.h"
#include "fighters/tavren/tavren_ai.h"
#include "fighters/tavren/tavren_fixture.h"
#include "support/cpu_input.h"

// The generator's words from now on, without drawing them from the game's generator.
class PredictedDraws {
  public:
    PredictedDraws() : copy_(GetMersenneTwister()) {}
    explicit PredictedDraws(std::uint32_t seed) { copy_.Seed(seed); }
    std::uint32_t Int(std::uint32_t n) { return ScaleRandomWord(copy_.Next(), n); }
    std::uint32_t Raw() { return copy_.Next(); }

  private:
    MersenneTwister copy_;
};

// Two Tavrens for the CPU: both standing on the floor 200 apart, the fighter (facing right)
// at 500, with the AI's words set so that nothing draws unless a test asks for it.
class TavrenAiFixture : public TavrenFixture {
  protected:
    TavrenAiFixture() {
        Place(500.0f, 0.0f, 700.0f, 0.0f);
        fighter->hand.clear();
        opponent->hand.clear();
        for (Tavren* f : {fighter.get(), opponent.get()}) {
            f->effectiveSkillLevels.fill(0);
            f->spirit = 1000;
        }
        // An idle roll is already drawn and a pause runs: no draws in neutral or for plans.
        fighter->storyAiVars[kStoryAiIdleRoll] = 1;
        fighter->storyAiVars[kStoryAiTimer] = 100;
    }

    // Positions; each fighter faces the other.
    void Place(float fighterX, float fighterY, float opponentX, float opponentY) {
        fighter->x = fighterX;
        fighter->y = fighterY;
        opponent->x = opponentX;
        opponent->y = opponentY;
        fighter->facing = static_cast<std::int8_t>(opponentX >= fighterX ? 1 : -1);
        opponent->facing = static_cast<std::int8_t>(-fighter->facing);
    }

    CpuInput Input() const { return CpuInputOf(*fighter); }
    // Clears the input as the start of a CPU frame does (the stick at rest here).
    void ClearInput() {
        fighter->stickX = fighter->stickY = 0;
        for (std::int32_t& held : fighter->heldCounts) held = 0;
        fighter->commandFlags = 0;
        fighter->movementFlags = 0;
    }
    void GiveCard(std::uint16_t card) {
        fighter->hand.clear();
        fighter->hand.push_back({card, 1, {}});
    }

    std::int16_t& Roll() { return fighter->storyAiVars[kStoryAiFollowUpRoll]; }
    std::int16_t& Plan() { return fighter->storyAiVars[kStoryAiState]; }
    std::int16_t& Timer() { return fighter->storyAiVars[kStoryAiTimer]; }
    std::int16_t& PlanRoll() { return fighter->storyAiVars[kStoryAiStep]; }
    std::int16_t& SpareRoll() { return fighter->storyAiVars[kStoryAiIdleRoll]; }
    std::int16_t& SpiritDraw() { return fighter->storyAiVars[kStoryAiFrameRoll]; }

    // The words the game's generator gave since `before` was taken (at most 40), -1 if it
    // cannot tell.
    static int DrawsSince(PredictedDraws before) {
        PredictedDraws now;
        const std::uint32_t next = now.Raw();
        for (int k = 0; k <= 40; ++k) {
            if (before.Raw() == next) return k;
        }
        return -1;
    }

    // The first seed whose words satisfy `wanted`; the game's generator is seeded with it.
    static std::uint32_t SeedWhere(const std::function<bool(PredictedDraws&)>& wanted) {
        for (std::uint32_t seed = 1; seed < 200000; ++seed) {
            PredictedDraws draws(seed);
            if (wanted(draws)) {
                SeedRandom(seed);
                return seed;
            }
        }
        ADD_FAILURE() << "no seed found";
        return 0;
    }
};

// The input a press leaves on a fighter facing right (f = +1) with the stick at rest.
namespace cpu_input {
inline CpuInput None() {
    return {};
}
inline CpuInput Button(int button, std::int32_t x = 0, std::int32_t y = 0, std::int32_t count = 2) {
    CpuInput in;
    in.stickX = x;
    in.stickY = y;
    in.held[button] = count;
    return in;
}
inline CpuInput Command(Motion motion, int button) {
    CpuInput in;
    in.commands = CommandFlag(motion, button + 1);
    return in;
}
}  // namespace cpu_input
