// Halmet under its CPU program (the shared program 1) on a few fixtures: nothing pressed
// against a knocked-out opponent, and a fight in which it walks, strikes and casts its own
// skills and makes the opponent reel.
#include <set>

#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_cpu_test_local {

using namespace halmet;

class HalmetCpu : public HalmetFixture {
  protected:
    // One frame with the CPU's input, then the contact pass.
    void CpuFrame() {
        fighter->UpdateAI();
        RunFrameAndCollide();
    }
};

TEST_F(HalmetCpu, NothingIsPressedAgainstAKnockedOutOpponent) {
    Seed(3);
    opponent->hp = 0;
    for (int f = 0; f < 120; ++f) {
        fighter->UpdateAI();
        for (std::int32_t held : fighter->heldCounts) EXPECT_EQ(held, 0) << "frame " << f;
        RunFrame();
    }
}

TEST_F(HalmetCpu, ItFightsWithItsNormalsAndSkillsAndLandsHits) {
    for (int index = 0; index < 4; ++index) SetLevel(index, 1);
    opponentGuardsNothing = true;
    std::set<std::int16_t> actions;
    bool reeled = false;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Reset();
        for (int index = 0; index < 4; ++index) SetLevel(index, 1);
        Seed(seed);
        for (int f = 0; f < 1800; ++f) {
            CpuFrame();
            actions.insert(fighter->action);
            reeled = reeled || opponent->IsInHitStun();
            if (opponent->hp <= 0) break;
        }
    }
    const auto in = [&](int first, int last) {
        return std::any_of(actions.begin(), actions.end(),
                           [&](std::int16_t a) { return a >= first && a <= last; });
    };
    EXPECT_TRUE(in(300, 330)) << "an A attack";
    EXPECT_TRUE(in(400, 418)) << "a B or C attack";
    EXPECT_TRUE(in(500, 571)) << "a skill";
    EXPECT_TRUE(in(1, 299)) << "movement";
    EXPECT_TRUE(reeled) << "the opponent reeled";
}

}  // namespace halmet_cpu_test_local
}  // namespace
