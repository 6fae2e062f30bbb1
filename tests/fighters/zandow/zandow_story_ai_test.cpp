// Zandow::UpdateStoryAI: every pattern group at every difficulty declares itself and runs its
// actions with the difficulty's spawns; the walks, hits, an opponent at zero health, the
// command of patterns 16-19, the hand-over of 248-255 and the patterns that do nothing.
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "fighters/common/seed_for_draws.h"
#include "fighters/zandow/zandow_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace zandow_story_ai_test_local {

using namespace zandow;

class ZandowStoryPatterns : public ZandowStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {
  protected:
    // The pattern actions entered (story stand and walks left out) over `frames` frames.
    std::vector<std::int16_t> PatternMoves(int frames, std::size_t most) {
        std::vector<std::int16_t> moves;
        std::int16_t last = fighter->action;
        for (int frame = 0; frame < frames && moves.size() < most; ++frame) {
            StoryFrame();
            const std::int16_t now = fighter->action;
            if (now != last && now != kStoryStand && now != kStand) {
                const bool walk = now == kStoryWalk || now == kStoryBackWalk;
                moves.push_back(walk ? kStoryWalk : now);
            }
            last = now;
        }
        return moves;
    }
};

TEST_P(ZandowStoryPatterns, DeclareThenLoopTheGroupsActions) {
    const auto [group, d] = GetParam();
    Seed(static_cast<std::uint32_t>(11 + group * 4 + d));
    MakeStory({static_cast<std::uint16_t>(group * 4 + d)}, static_cast<std::uint32_t>(d));
    fighter->SetAction(kStoryStand);
    fighter->hp = 3000;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryDeclaration);
    EXPECT_EQ(fighter->aiStep(), 1);
    ASSERT_GT(StoryUntilAction(kStoryStand, 200), 0);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->aiStep(), 1);

    const std::vector<std::int16_t> moves = PatternMoves(4000, 6);
    switch (group) {
        case 0: {
            // 710, 711, a walk, and over again.
            ASSERT_EQ(moves.size(), 6u);
            EXPECT_EQ(moves,
                      (std::vector<std::int16_t>{kStoryScatter, kStoryRingBurst, kStoryWalk,
                                                 kStoryScatter, kStoryRingBurst, kStoryWalk}));
            break;
        }
        case 1:
            EXPECT_EQ(moves,
                      (std::vector<std::int16_t>{kStoryHop, kStoryRockfall, kStoryHop,
                                                 kStoryRockfall, kStoryHop, kStoryRockfall}));
            break;
        case 2: {
            // 730, then 732 or a walk, and over again.
            ASSERT_EQ(moves.size(), 6u);
            for (std::size_t i = 0; i < moves.size(); i += 2) {
                EXPECT_EQ(moves[i], kStoryConverge) << i;
                EXPECT_TRUE(moves[i + 1] == kStorySwap || moves[i + 1] == kStoryWalk) << i;
            }
            break;
        }
        case 3:
            // 740 once, held on its first frame: the group has no further step.
            EXPECT_EQ(moves, (std::vector<std::int16_t>{kStoryPattern740}));
            EXPECT_EQ(fighter->aiStep(), 2);
            EXPECT_EQ(fighter->action, kStoryPattern740);
            EXPECT_EQ(fighter->frame, 0);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, ZandowStoryPatterns,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, 4)));

class ZandowStoryAi : public ZandowStoryFixture {};

// The scatter places an orb every 20, 15 or 10 frames of its 120-frame part, and the
// converging ring holds 6, 8, 12 or 16 shots.
TEST_F(ZandowStoryAi, TheDifficultySetsHowManyOrbsAndShotsThePatternsMake) {
    const int orbs[] = {6, 8, 12, 12};
    const int shots[] = {6, 8, 12, 16};
    for (int d = 0; d < 4; ++d) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(d)}, static_cast<std::uint32_t>(d));
        fighter->SetAction(kStoryScatter);
        ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 300), 0) << d;
        EXPECT_EQ(CountPart(*fighter, kObjectStoryOrb, 0), orbs[d]) << d;
        fighter->SetAction(kStoryConverge);
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0) << d;
        EXPECT_EQ(CountPart(*fighter, kObjectConvergeShot, 0), shots[d]) << d;
    }
}

TEST_F(ZandowStoryAi, AHitRestartsThePatternFromItsDeclaration) {
    MakeStory({1}, 1);
    fighter->aiStep() = 3;
    fighter->aiTimer() = 40;
    fighter->SetAction(50);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->aiStep(), 0);
    EXPECT_EQ(fighter->aiTimer(), 0);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, kStoryDeclaration);
}

TEST_F(ZandowStoryAi, WithTheOpponentDownThePatternIdlesAfterItsDeclaration) {
    MakeStory({2}, 2);
    opponent->hp = 0;
    fighter->SetAction(kStoryStand);
    ASSERT_GT(StoryUntilAction(kStoryDeclaration, 2), 0);
    ASSERT_GT(StoryUntilAction(kStoryStand, 200), 0);
    for (int frame = 0; frame < 120; ++frame) StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_EQ(fighter->aiStep(), 1);
}

// A wall close behind: a longer walk forward at 5; otherwise forward at 4 or back at -4.
TEST_F(ZandowStoryAi, AWalkLeavesAWallBehindAndEndsWhenItsTimeIsUp) {
    struct Case {
        float x;
        std::int8_t facing;
        float opponentX;
        bool wallBehind;
    };
    const Case cases[] = {
        {150.0f, 1, 800.0f, true}, {1130.0f, -1, 500.0f, true}, {480.0f, 1, 800.0f, false}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({0}, 0);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        fighter->SetAction(kStoryStand);
        fighter->aiStep() = 3;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->facing, c.facing) << c.x;
        EXPECT_EQ(fighter->aiStep(), 3) << c.x;
        const std::int16_t timer = fighter->aiTimer();
        if (c.wallBehind) {
            EXPECT_EQ(fighter->action, kStoryWalk) << c.x;
            EXPECT_FLOAT_EQ(fighter->storyWalkSpeed, 5.0f) << c.x;
            EXPECT_GE(timer, 60) << c.x;
            EXPECT_LE(timer, 89) << c.x;
        } else {
            const bool back = fighter->action == kStoryBackWalk;
            EXPECT_TRUE(back || fighter->action == kStoryWalk);
            EXPECT_FLOAT_EQ(back ? fighter->storyRunSpeed : fighter->storyWalkSpeed,
                            back ? -4.0f : 4.0f);
            EXPECT_GE(timer, 30);
            EXPECT_LE(timer, 89);
        }
        // The timer counts every frame; at 0 the walk stands, back at step 1.
        for (int frame = 0; frame < timer; ++frame) fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, kStoryStand) << c.x;
        EXPECT_EQ(fighter->aiStep(), 1) << c.x;
    }
}

TEST_F(ZandowStoryAi, TheRockfallsHopTakesItsDrawsInOrder) {
    MakeStory({4}, 0);
    fighter->SetAction(kStoryStand);
    fighter->aiStep() = 1;
    Seed(5);
    const float vx = 10.0f - static_cast<float>(RandomInt(20));
    const float vy = static_cast<float>(RandomInt(4)) + 10.0f;
    Seed(5);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->action, kStoryHop);
    EXPECT_FLOAT_EQ(fighter->storyJumpVelocityX, vx);
    EXPECT_FLOAT_EQ(fighter->storyJumpVelocityY, vy);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
    EXPECT_EQ(fighter->aiStep(), 2);
}

// The two rolls of the story program, each the frame's first draw: after the converging ring
// (patterns 8-11, step 2) a random(100) below 50 swaps places, else a walk; a walk in the open
// (patterns 0-3, step 3) goes back on a random(100) of at most 50, else forward.
TEST_F(ZandowStoryAi, TheSwapAndTheWalksDirectionGoByTheirOdds) {
    constexpr std::int16_t kAnyWalk = -1;  // its direction is the frame's second draw
    struct Case {
        std::uint16_t pattern;
        std::int16_t step;
        std::uint32_t draw;
        std::int16_t action;
    };
    const Case cases[] = {
        {8, 2, 0, kStorySwap},  {8, 2, 49, kStorySwap},    {8, 2, 50, kAnyWalk},
        {8, 2, 99, kAnyWalk},   {0, 3, 0, kStoryBackWalk}, {0, 3, 50, kStoryBackWalk},
        {0, 3, 51, kStoryWalk}, {0, 3, 99, kStoryWalk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " draw " << c.draw);
        Reset();
        MakeStory({c.pattern}, 0);
        fighter->SetAction(kStoryStand);
        fighter->aiStep() = c.step;
        Seed(SeedForDraws({{100, c.draw}}));
        fighter->UpdateStoryAI();
        const bool walking = fighter->action == kStoryWalk || fighter->action == kStoryBackWalk;
        EXPECT_EQ(c.action == kAnyWalk && walking ? kAnyWalk : fighter->action, c.action);
    }
}

// 16-19 command 750, which the input mapping starts from the story stand and which then
// holds; 248-255 leave the
// story stand for the CPU program; any other pattern and an empty hand do nothing.
TEST_F(ZandowStoryAi, CommandsHandOversAndPatternsThatDoNothing) {
    MakeStory({17}, 1);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->commandFlags, static_cast<CommandFlags>(kStoryPattern750));
    ASSERT_GT(StoryUntilAction(kStoryPattern750, 60), 0);
    fighter->UpdateStoryAI();
    EXPECT_EQ(fighter->commandFlags, 0u);
    // 750 has no program: the fighter holds its first frame, never starting it over.
    for (int frame = 0; frame < 600; ++frame) {
        StoryFrame();
        ASSERT_EQ(fighter->action, kStoryPattern750) << frame;
        ASSERT_EQ(fighter->frame, 0) << frame;
        ASSERT_EQ(fighter->commandFlags, 0u) << frame;
    }

    Reset();
    MakeStory({250}, 1);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_NE(fighter->action, kStoryStand);

    for (std::initializer_list<std::uint16_t> hand :
         {std::initializer_list<std::uint16_t>{20}, std::initializer_list<std::uint16_t>{}}) {
        Reset();
        MakeStory(hand, 1);
        fighter->SetAction(kStoryStand);
        for (int frame = 0; frame < 30; ++frame) StoryFrame();
        EXPECT_EQ(fighter->action, kStoryStand);
        EXPECT_EQ(fighter->aiStep(), 0);
    }
}

class ZandowStoryDeclaration : public StoryDeclarationBench<ZandowStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(ZandowStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5, 9, 13}, 1);
}

}  // namespace zandow_story_ai_test_local
}  // namespace
