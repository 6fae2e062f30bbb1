// Gorra under its CPU program (the shared program 1 with its two long-range steps) on a few
// fixtures: nothing pressed against a knocked-out opponent, the 623 word held back to near
// range, and a fight in which it strikes, casts its skills and makes the opponent reel.
#include <algorithm>
#include <set>

#include "fighters/common/shared_ai_kit.h"
#include "fighters/gorra/gorra_fixture.h"

namespace {
namespace gorra_cpu_test_local {

class GorraCpu : public GorraFixture {
  protected:
    void CpuFrame() {
        fighter->UpdateAI();
        RunFrameAndCollide();
    }
    // Frames on which the CPU wrote a 623 word with the opponent `distance` away.
    int LongRangeWords(float distance) {
        int words = 0;
        for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
            Reset();
            Seed(seed);
            opponent->x = fighter->x + distance;
            for (int f = 0; f < 300; ++f) {
                fighter->spirit = 1000;
                fighter->UpdateAI();
                const CommandFlags word = fighter->commandFlags;
                words += word == shared_ai::k623B || word == shared_ai::k623C ? 1 : 0;
                fighter->SetAction(0);
                RunFrame();
                fighter->x = 480.0f;
                opponent->x = fighter->x + distance;
            }
        }
        return words;
    }
};

TEST_F(GorraCpu, NothingIsPressedAgainstAKnockedOutOpponent) {
    Seed(3);
    opponent->hp = 0;
    for (int f = 0; f < 120; ++f) {
        fighter->UpdateAI();
        for (std::int32_t held : fighter->heldCounts) EXPECT_EQ(held, 0) << "frame " << f;
        RunFrame();
    }
}

// Gorra's own steps write their 623 word only from beyond 320 away.
TEST_F(GorraCpu, TheLongRangeStepsWaitForDistance) {
    EXPECT_EQ(LongRangeWords(200.0f), 0);
    EXPECT_GT(LongRangeWords(700.0f), 0);
}

TEST_F(GorraCpu, ItFightsWithItsNormalsAndSkillsAndLandsHits) {
    std::set<std::int16_t> actions;
    bool reeled = false;
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Reset();
        opponentGuardsNothing = true;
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
    EXPECT_TRUE(in(500, 573)) << "a skill";
    EXPECT_TRUE(reeled) << "the opponent reeled";
}

}  // namespace gorra_cpu_test_local
}  // namespace
