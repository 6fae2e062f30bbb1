// Halmet under its CPU program (the shared program 1) on a few fixtures: nothing pressed
// against a knocked-out opponent, and a fight in which it walks, strikes and casts its own
// skills and makes the opponent reel.
#include "fighters/halmet/halmet_fixture.h"
#include "support/cpu_fight_bench.h"

namespace {
namespace halmet_cpu_test_local {

using namespace halmet;

class HalmetCpu : public CpuFightBench<HalmetFixture> {};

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
    const CpuFightRecord fight = FightUnderCpu(4);
    EXPECT_TRUE(fight.Entered(300, 330)) << "an A attack";
    EXPECT_TRUE(fight.Entered(400, 418)) << "a B or C attack";
    EXPECT_TRUE(fight.Entered(500, 571)) << "a skill";
    EXPECT_TRUE(fight.Entered(1, 299)) << "movement";
    EXPECT_TRUE(fight.opponentReeled) << "the opponent reeled";
}

}  // namespace halmet_cpu_test_local
}  // namespace
