// Vindra::UpdateStoryAI: each pattern group at each difficulty opens with the declaration and
// then starts the actions its steps name; hits, an empty hand, ids no group names and the
// patterns that hand over to the CPU program.
#include <tuple>

#include "support/story_declaration_bench.h"
#include "vindra_story_fixture.h"

namespace {
namespace vindra_story_ai_test_local {

using namespace vindra;

class VindraStoryAi : public VindraStoryFixture {
  protected:
    // The next story action started (any action but the stands and the common story ones it
    // passes through), within `limit` frames; -1 when none.
    int NextStoryAction(int limit) {
        const std::int16_t from = fighter->action;
        for (int i = 0; i < limit; ++i) {
            StoryFrame();
            const std::int16_t now = fighter->action;
            if (now != from && now != kStoryStand && now != kStand && now != kStoryLanding &&
                now != kStoryFall) {
                return now;
            }
        }
        return -1;
    }
};

class VindraStoryPatterns : public VindraStoryAi,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

// Groups: 0 the rings (0-3), 1 the bursts (4-7), 2 the knife walls (8-11), 3 the circle (12-15).
TEST_P(VindraStoryPatterns, TheDeclarationThenTheGroupsActionsInTurn) {
    const auto [group, d] = GetParam();
    Seed(11u + static_cast<std::uint32_t>(d));
    MakeStory({static_cast<std::uint16_t>(4 * group + d)}, static_cast<std::uint32_t>(d));
    fighter->hp = 100;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryDeclaration);
    ASSERT_GT(StoryUntilAction(kStoryStand, 60), 0);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->aiStep(), 1);

    switch (group) {
        case 0: {  // a ring, standing or jumping, then a walk of 60-150 frames, then a ring
            const int ring = NextStoryAction(5);
            EXPECT_TRUE(ring == kStoryRing || ring == kStoryJumpingRing) << ring;
            const int walk = NextStoryAction(400);
            EXPECT_TRUE(walk == kStoryWalk || walk == kStoryBackWalk) << walk;
            EXPECT_GE(fighter->aiTimer(), 60);
            EXPECT_LE(fighter->aiTimer(), 150);
            const int again = NextStoryAction(200);
            EXPECT_TRUE(again == kStoryRing || again == kStoryJumpingRing) << again;
            break;
        }
        case 1:  // the burst, the jumping fans, a wait by difficulty, the vanish, the burst
            EXPECT_EQ(NextStoryAction(5), kStoryBurst);
            EXPECT_EQ(NextStoryAction(400), kStoryJumpingFans);
            ASSERT_GT(StoryUntilAction(kStoryStand, 400), 0);
            StoryFrame();
            EXPECT_EQ(fighter->aiStep(), 4);
            EXPECT_EQ(StoryUntilAction(kStoryVanish, 60), ByDifficulty<int>({30, 20, 15, 10}));
            EXPECT_EQ(NextStoryAction(200), kStoryBurst);
            break;
        default: {  // the time stop of the group, a wait, the vanish, the time stop again
            const std::int16_t stop = group == 2 ? kStoryKnifeWalls : kStoryKnifeCircle;
            EXPECT_EQ(NextStoryAction(5), stop);
            ASSERT_GT(StoryUntilAction(kStoryStand, 400), 0);
            StoryFrame();
            EXPECT_EQ(fighter->aiStep(), 3);
            EXPECT_EQ(StoryUntilAction(kStoryVanish, 60), ByDifficulty<int>({30, 20, 15, 10}));
            EXPECT_EQ(NextStoryAction(200), stop);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, VindraStoryPatterns,
                         testing::Combine(testing::Range(0, 4), testing::Range(0, 4)));

// A hit sends the machine back to step 0: after the hit she declares again, at full health.
TEST_F(VindraStoryAi, AHitStartsThePatternOverFromItsDeclaration) {
    MakeStory({9}, 1);
    fighter->aiStep() = 3;
    fighter->aiTimer() = 50;
    fighter->SetAction(50);
    fighter->hp = 200;
    StoryFrame();
    EXPECT_EQ(fighter->aiStep(), 0);
    EXPECT_EQ(fighter->aiTimer(), 0);
    ASSERT_GT(StoryUntilAction(kStoryDeclaration, 200), 0);
    ASSERT_GT(StoryUntilAction(kStoryStand, 60), 0);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(NextStoryAction(5), kStoryKnifeWalls);
}

// Hands that no group names leave her standing, the input cleared every frame; an empty hand
// too.
TEST_F(VindraStoryAi, AnEmptyHandOrAnUnnamedPatternLeavesHerStanding) {
    // -1 is the empty hand.
    const int patterns[] = {-1, 16, 247, 256, 0xFFFF};
    for (const int pattern : patterns) {
        Reset();
        if (pattern < 0) {
            MakeStory({}, 0);
        } else {
            MakeStory({static_cast<std::uint16_t>(pattern)}, 0);
        }
        fighter->stickX = 1;
        fighter->heldCounts[1] = 3;
        fighter->commandFlags = 0x10;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->stickX, 0) << pattern;
        EXPECT_EQ(fighter->heldCounts[1], 0) << pattern;
        EXPECT_EQ(fighter->commandFlags, 0u) << pattern;
        for (int i = 0; i < 100; ++i) StoryFrame();
        EXPECT_EQ(fighter->action, kStand) << pattern;
        EXPECT_EQ(fighter->aiStep(), 0) << pattern;
    }
}

// 248-255 turn the story stand into the stand and let the CPU program play.
TEST_F(VindraStoryAi, CpuPatternsHandHerToTheCpuProgram) {
    MakeStory({250}, 3);
    fighter->SetAction(kStoryStand);
    fighter->UpdateStoryAI();
    EXPECT_NE(fighter->action, kStoryStand);
    bool attacked = false;
    for (int i = 0; i < 600 && !attacked; ++i) {
        StoryFrame();
        attacked = fighter->action >= 300 || (fighter->action >= 200 && fighter->action < 230);
    }
    EXPECT_TRUE(attacked);
}

// Rings: with the opponent down the machine starts nothing new.
TEST_F(VindraStoryAi, RingsWaitWhileTheOpponentIsDown) {
    MakeStory({1}, 1);
    fighter->aiStep() = 1;
    fighter->SetAction(kStoryStand);
    opponent->hp = 0;
    for (int i = 0; i < 60; ++i) StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_EQ(fighter->aiStep(), 1);
}

// Rings: a walk turns round at the stage's ends and ends only when its timer runs out.
TEST_F(VindraStoryAi, RingsWalkTurnsAtTheEndsAndEndsOnItsTimer) {
    struct Case {
        float x;
        std::int8_t facing;
        std::int16_t walk;
        std::int8_t facingAfter;
    };
    const Case cases[] = {
        {1230.0f, 1, kStoryWalk, -1},
        {50.0f, -1, kStoryWalk, 1},
        {1230.0f, -1, kStoryBackWalk, -1},  // backing away: vx is negative, no turn
        {600.0f, 1, kStoryWalk, 1},
    };
    for (const Case& c : cases) {
        Reset();
        MakeStory({2}, 2);
        fighter->aiStep() = 2;
        fighter->x = c.x;
        fighter->facing = c.facing;
        fighter->storyWalkSpeed = 6.0f;
        fighter->storyRunSpeed = -6.0f;
        fighter->SetAction(c.walk);
        RunFrame();  // the walk sets its speed
        fighter->aiTimer() = 5;
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->facing, c.facingAfter) << c.x;
        EXPECT_EQ(fighter->action, c.walk);
        for (int i = 0; i < 3; ++i) fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, c.walk);
        fighter->UpdateStoryAI();
        EXPECT_EQ(fighter->action, kStoryStand);
        EXPECT_EQ(fighter->aiStep(), 1);
    }
}

// Rings: a wall behind her (facing right left of 180, facing left right of 1100) sends her
// forward for 60-119 frames; elsewhere she walks either way for 90-149. A jumping ring gets a
// drift of -3 to 2, a rise of 12 to 14 and gravity 0.5.
TEST_F(VindraStoryAi, RingsWalkAwayFromAWallAndJumpWithinTheirRanges) {
    struct Case {
        float x;
        std::int8_t facing;
        bool wallBehind;
    };
    const Case cases[] = {{150.0f, 1, true},
                          {1150.0f, -1, true},
                          {600.0f, 1, false},
                          {150.0f, -1, false},
                          {1150.0f, 1, false}};
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << c.x << " facing " << int{c.facing} << " seed " << seed);
            Reset();
            Seed(seed);
            MakeStory({0}, 0);
            opponent->x = c.x + 100.0f * c.facing;
            fighter->x = c.x;
            fighter->facing = c.facing;
            fighter->aiStep() = 2;
            fighter->SetAction(kStoryStand);
            fighter->UpdateStoryAI();
            if (c.wallBehind) {
                EXPECT_EQ(fighter->action, kStoryWalk);
                EXPECT_GE(fighter->aiTimer(), 60);
                EXPECT_LT(fighter->aiTimer(), 120);
            } else {
                EXPECT_TRUE(fighter->action == kStoryWalk || fighter->action == kStoryBackWalk);
                EXPECT_GE(fighter->aiTimer(), 90);
                EXPECT_LT(fighter->aiTimer(), 150);
            }
            fighter->aiStep() = 1;
            fighter->SetAction(kStoryStand);
            fighter->UpdateStoryAI();
            if (fighter->action == kStoryJumpingRing) {
                EXPECT_GE(fighter->storyJumpVelocityX, -3.0f);
                EXPECT_LE(fighter->storyJumpVelocityX, 2.0f);
                EXPECT_GE(fighter->storyJumpVelocityY, 12.0f);
                EXPECT_LE(fighter->storyJumpVelocityY, 14.0f);
                EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
            } else {
                EXPECT_EQ(fighter->action, kStoryRing);
            }
        }
    }
}

class VindraStoryDeclaration : public StoryDeclarationBench<VindraStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(VindraStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5, 9, 13}, 1);
}

}  // namespace vindra_story_ai_test_local
}  // namespace
