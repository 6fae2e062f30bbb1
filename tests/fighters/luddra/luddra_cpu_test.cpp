// Luddra under its CPU program (the shared program 1) on fixtures: a knocked-out opponent
// gets no input, and in a fight it moves, strikes, throws its shells, casts its skills and
// makes the opponent reel.
#include "fighters/luddra/luddra_fixture.h"
#include "support/cpu_fight_bench.h"

namespace {
namespace luddra_cpu_test_local {

class LuddraCpu : public CpuFightBench<LuddraFixture> {};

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
    const CpuFightRecord fight = FightUnderCpu(16);
    EXPECT_TRUE(fight.Entered(1, 299)) << "movement";
    EXPECT_TRUE(fight.Entered(300, 330)) << "an A attack";
    EXPECT_TRUE(fight.Entered(400, 418)) << "a B shell or C throw";
    EXPECT_TRUE(fight.Entered(500, 599)) << "a skill";
    EXPECT_TRUE(fight.opponentReeled);
}

}  // namespace luddra_cpu_test_local
}  // namespace
