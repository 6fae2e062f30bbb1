// Qolbey::UpdateStoryAI: each pattern group at each difficulty declares, casts its story
// spell, hops toward the centre and casts again (the ring at once, the others when the timer
// ran out); hits, a knock-out, an empty hand, other cards and the CPU patterns.
#include <cmath>
#include <tuple>
#include <vector>

#include "fighters/qolbey/qolbey_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace qolbey_story_ai_test_local {

using namespace qolbey;

class QolbeyStoryPatterns : public QolbeyStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

bool IsGroupSpell(int group, std::int16_t action) {
    switch (group) {
        case 0:
            return action == kStoryStarRing;
        case 1:
            return action == kStoryStarFan || action == kStoryAirStarFan;
        default:
            return action == kStoryBeam;
    }
}

// Group A: cards 0-3, B: 4-7, C: 8-11.
TEST_P(QolbeyStoryPatterns, DeclaresThenCastsHopsAndCastsAgain) {
    const auto [group, d] = GetParam();
    Seed(11u + static_cast<std::uint32_t>(d));
    MakeStory({static_cast<std::uint16_t>(group * 4 + d)}, static_cast<std::uint32_t>(d));
    fighter->hp = 100;
    fighter->SetAction(kStoryStand);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryDeclaration);
    ASSERT_GT(StoryUntilAction(kStand, 100), 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectMarker).empty());

    // The first cast comes at once (the declaration left the timer at 0).
    StoryFrame();
    ASSERT_TRUE(IsGroupSpell(group, fighter->action)) << fighter->action;
    EXPECT_EQ(fighter->aiStep(), 2);
    const std::int16_t timer = fighter->aiTimer();
    EXPECT_GE(timer, group == 0 ? 600 : 240);
    EXPECT_LE(timer, group == 0 ? 779 : 419);

    // After the spell: a hop toward the centre, low and slow for the fans.
    const int castFrames = StoryUntilAction(kStoryJump, 3000);
    ASSERT_GT(castFrames, 0);
    EXPECT_EQ(fighter->aiStep(), 1);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, group == 1 ? 0.25f : 0.75f);
    const float speed = std::fabs(fighter->storyJumpVelocityX);
    EXPECT_GE(speed, group == 1 ? 3.0f : 8.0f);
    EXPECT_LE(speed, group == 1 ? 5.0f : 15.0f);
    const bool facesCentre = (fighter->x < 640.0f) == (fighter->facing > 0);
    EXPECT_EQ(fighter->storyJumpVelocityX > 0.0f, facesCentre);

    // The next cast: the ring at once after the hop, the others once the timer ran out.
    int frames = 0;
    while (!IsGroupSpell(group, fighter->action) && frames < 1500) {
        StoryFrame();
        ++frames;
    }
    ASSERT_TRUE(IsGroupSpell(group, fighter->action));
    if (group != 0) {
        EXPECT_GE(castFrames + frames, timer);
    }
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, QolbeyStoryPatterns,
                         testing::Combine(testing::Range(0, 3), testing::Range(0, 4)));

TEST_F(QolbeyStoryPatterns, TheRingIgnoresTheTimerWhileTheOthersWaitForIt) {
    struct Case {
        std::uint16_t card;
        std::int16_t timer;
        std::int16_t want;
    };
    const Case cases[] = {{0, 300, kStoryStarRing},
                          {4, 300, kStand},
                          {8, 300, kStand},
                          {8, 0, kStoryBeam},
                          {2, 0, kStoryStarRing}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({c.card}, 1);
        fighter->storyFlag = 1;
        fighter->aiStep() = 1;
        fighter->aiTimer() = c.timer;
        StoryFrame();
        EXPECT_EQ(fighter->action, c.want) << c.card << " timer " << c.timer;
        // The ring keeps a timer that has not run out.
        if (c.card == 0) {
            EXPECT_EQ(fighter->aiTimer(), 299);
        }
    }
}

TEST_F(QolbeyStoryPatterns, TheFansJumpMoreOftenNearTheOpponent) {
    int jumps[2] = {};
    for (int far = 0; far < 2; ++far) {
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            Reset();
            Seed(seed);
            MakeStory({5}, 2);
            opponent->x = far ? 1100.0f : 600.0f;
            fighter->storyFlag = 1;
            fighter->aiStep() = 1;
            fighter->ReadBattleInput();
            ASSERT_TRUE(fighter->action == kStoryStarFan || fighter->action == kStoryAirStarFan);
            jumps[far] += fighter->action == kStoryAirStarFan;
        }
    }
    // Near: 1 - 0.49 * 0.69 (about 66%); far: about 31%.
    EXPECT_GT(jumps[0], 28);
    EXPECT_LT(jumps[1], 30);
    EXPECT_GT(jumps[0], jumps[1]);
}

TEST_F(QolbeyStoryPatterns, WithTheOpponentDownNothingStarts) {
    for (std::uint16_t card : {0, 4, 8}) {
        for (std::int16_t step : {1, 2}) {
            Reset();
            MakeStory({card}, 1);
            fighter->storyFlag = 1;
            fighter->aiStep() = step;
            opponent->hp = 0;
            fighter->SetAction(kStoryStand);
            StoryFrame();
            EXPECT_EQ(fighter->action, kStoryStand) << card << " step " << step;
            EXPECT_EQ(fighter->aiStep(), step);
        }
    }
}

TEST_F(QolbeyStoryPatterns, AHitResetsTheStoryWordsAndADeclaredSpellPicksTheNextStep) {
    Seed(3);
    MakeStory({1}, 0);
    fighter->storyFlag = 1;
    fighter->aiStep() = 2;
    fighter->aiTimer() = 90;
    fighter->aiFollowUpRoll() = 7;
    fighter->aiState() = 7;
    fighter->aiIdleRoll() = 7;
    fighter->SetAction(60);
    fighter->ReadBattleInput();
    EXPECT_GE(fighter->aiStep(), 1);
    EXPECT_LE(fighter->aiStep(), 2);
    EXPECT_EQ(fighter->aiTimer(), 0);
    EXPECT_EQ(fighter->aiFollowUpRoll(), 0);
    EXPECT_EQ(fighter->aiState(), 0);
    EXPECT_EQ(fighter->aiIdleRoll(), 0);
    EXPECT_EQ(fighter->storyFlag, 1);

    // Knocked out: the story flag goes, and the next chance declares again.
    Reset();
    MakeStory({1}, 0);
    fighter->storyFlag = 1;
    fighter->hp = 0;
    fighter->SetAction(60);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->storyFlag, 0);
    EXPECT_EQ(fighter->aiStep(), 0);
    fighter->hp = 100;
    fighter->SetAction(kStoryStand);
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->action, kStoryDeclaration);
}

TEST_F(QolbeyStoryPatterns, EmptyHandsOtherCardsAndCpuPatterns) {
    struct Case {
        std::vector<std::uint16_t> hand;
        std::int16_t from;
        std::int16_t want;
    };
    const Case cases[] = {
        {{}, kStoryStand, kStoryStand},
        {{12}, kStoryStand, kStoryStand},
        {{200}, kStand, kStand},
        {{250}, kStoryStand, kStand},  // the CPU program takes over from the stand
    };
    for (const Case& c : cases) {
        Reset();
        MakeStory({}, 0);
        for (std::uint16_t card : c.hand) fighter->hand.push_back({card, 1, {}});
        fighter->SetAction(c.from);
        fighter->stickX = 1;
        fighter->heldCounts[0] = 4;
        fighter->commandFlags = 707;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, c.want);
        if (c.hand.empty() || c.hand.front() != 250) {
            EXPECT_EQ(fighter->heldCounts[0], 0);
            EXPECT_EQ(fighter->stickX, 0);
            EXPECT_EQ(fighter->commandFlags, 0);
        }
    }
}

class QolbeyStoryDeclaration : public StoryDeclarationBench<QolbeyStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(QolbeyStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5, 9}, 1);
}

}  // namespace qolbey_story_ai_test_local
}  // namespace
