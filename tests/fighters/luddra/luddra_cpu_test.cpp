// Luddra under its CPU program (the shared program 1) on fixtures: a knocked-out opponent
// gets no input, and in a fight it moves, strikes, throws its shells, casts its skills and
// makes the opponent reel.
#include <algorithm>
#include <set>

#include "fighters/luddra/luddra_fixture.h"

namespace {
namespace luddra_cpu_test_local {

class LuddraCpu : public LuddraFixture {
  protected:
    // One frame with the CPU's input, then the contact pass.
    void CpuFrame() {
        fighter->UpdateAI();
        RunFrameAndCollide();
    }
};

TEST_F(LuddraCpu, AKnockedOutOpponentGetsNoInput) {
    Seed(5);
    opponent->hp = 0;
    for (int f = 0; f < 120; ++f) {
        fighter->UpdateAI();
        for (std::int32_t held : fighter->heldCounts) EXPECT_EQ(held, 0) << "frame " << f;
        RunFrame();
    }
}

TEST_F(LuddraCpu, ItFightsWithItsShellsAndSkillsAndLandsHits) {
    std::set<std::int16_t> actions;
    bool reeled = false;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Reset();
        for (int index = 0; index < 16; ++index) SetLevel(index, 1);
        opponentGuardsNothing = true;
        Seed(seed);
        for (int f = 0; f < 1800 && opponent->hp > 0; ++f) {
            CpuFrame();
            actions.insert(fighter->action);
            reeled = reeled || opponent->IsInHitStun();
        }
    }
    const auto in = [&](int first, int last) {
        return std::any_of(actions.begin(), actions.end(),
                           [&](std::int16_t a) { return a >= first && a <= last; });
    };
    EXPECT_TRUE(in(1, 299)) << "movement";
    EXPECT_TRUE(in(300, 330)) << "an A attack";
    EXPECT_TRUE(in(400, 418)) << "a B shell or C throw";
    EXPECT_TRUE(in(500, 599)) << "a skill";
    EXPECT_TRUE(reeled);
}

}  // namespace luddra_cpu_test_local
}  // namespace
