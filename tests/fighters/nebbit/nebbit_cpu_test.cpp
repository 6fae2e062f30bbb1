// Nebbit under its CPU program (the shared program 1) on a few fixtures: a knocked-out
// opponent gets no input, an opponent up in the air draws the 214C anti-air, which Nebbit's
// command table turns into the slot 3 skill of the cards it holds, and a fight in which it
// moves, shoots, casts its skills and makes the opponent reel.
#include <set>

#include "fighters/nebbit/nebbit_fixture.h"
#include "support/cpu_fight_bench.h"

namespace {
namespace nebbit_cpu_test_local {

class NebbitCpu : public CpuFightBench<NebbitFixture> {};

TEST_F(NebbitCpu, AKnockedOutOpponentGetsNoInput) {
    Seed(5);
    opponent->hp = 0;
    for (int f = 0; f < 120; ++f) {
        fighter->UpdateAI();
        for (std::int32_t held : fighter->heldCounts) EXPECT_EQ(held, 0) << "frame " << f;
        RunFrame();
    }
}

// An opponent hanging 200 up and 350 ahead: among the seeds the CPU answers with 214C, the
// slot 3 C form of the card learned (none: 561; card 107: 566; card 111: 571).
TEST_F(NebbitCpu, AnOpponentAboveDrawsTheSlotThreeAntiAir) {
    struct Case {
        int card;  // the slot 3 card index held at level 1, -1: none
        std::int16_t want;
    };
    const Case cases[] = {{-1, 561}, {7, 566}, {11, 571}};
    for (const Case& c : cases) {
        std::set<std::int16_t> started;
        for (std::uint32_t seed = 1; seed <= 40 && !started.count(c.want); ++seed) {
            Reset();
            if (c.card >= 0) SetLevel(c.card, 1);
            Seed(seed);
            for (int f = 0; f < 90 && fighter->action < 500; ++f) {
                opponent->x = fighter->x + 350.0f;
                opponent->y = 200.0f;
                opponent->vy = 0.0f;
                if (opponent->action != 9) opponent->SetAction(9);
                CpuFrame();
            }
            started.insert(fighter->action);
        }
        EXPECT_EQ(started.count(c.want), 1u) << "card " << c.card;
    }
}

TEST_F(NebbitCpu, ItFightsWithItsShotsAndSkillsAndLandsHits) {
    const CpuFightRecord fight = FightUnderCpu(12);
    EXPECT_TRUE(fight.Entered(1, 299)) << "movement";
    EXPECT_TRUE(fight.Entered(300, 330)) << "an A attack";
    EXPECT_TRUE(fight.Entered(400, 418)) << "a B or C shot";
    EXPECT_TRUE(fight.Entered(500, 573)) << "a skill";
    EXPECT_TRUE(fight.opponentReeled) << "the opponent reeled";
}

}  // namespace nebbit_cpu_test_local
}  // namespace
