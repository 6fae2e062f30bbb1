// Heltor::UpdateStoryAI: each pattern group at each difficulty starts the phase and then its
// volleys with the difficulty's counts; the seekers' spread, the pods' timing, hits, an
// opponent at zero health, the CPU hand-over and the cards that do nothing.
#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_story_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace heltor_story_ai_test_local {

using namespace heltor;

class HeltorStoryPatterns : public HeltorStoryFixture,
                            public testing::WithParamInterface<std::tuple<int, int>> {};

// Cards 0-3 open with a ground seeker volley, cards 4-7 with an air pod fan.
TEST_P(HeltorStoryPatterns, ThePhaseStartsThenTheFirstVolleyHasTheDifficultysCount) {
    const auto [group, d] = GetParam();
    MakeStory({static_cast<std::uint16_t>(group * 4 + d)}, static_cast<std::uint32_t>(d));
    fighter->SetAction(kStoryIdle);
    fighter->hp = 3000;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryPhaseStart);
    ASSERT_GT(StoryUntilAction(kStand, 200), 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->storyPhase(), kStoryPhaseRunning);
    EXPECT_FALSE(Objects(*fighter, kObjectGauge).empty());
    EXPECT_FALSE(Objects(*fighter, kObjectMarker).empty());

    StoryFrame();
    const std::int16_t volley = group == 0 ? kStorySeekerVolley : kStoryAirPodFan;
    ASSERT_EQ(fighter->action, volley);
    const std::int16_t object = group == 0 ? kObjectSeeker : kObjectPod;
    ASSERT_GT(RunUntil([&] { return !Objects(*fighter, object).empty(); }, 600), 0);
    const std::size_t seekers[] = {5, 7, 12, 24};
    const std::size_t pods[] = {5, 7, 9, 11};
    // The seekers, and the bolts of those that locked on at once; the pods.
    std::size_t made = 0;
    for (CharacterObject* o : Objects(*fighter, object)) made += o->part <= 1;
    EXPECT_EQ(made, group == 0 ? seekers[d] : pods[d]);
    // The volley runs to its end in the stand (the air fan lands first).
    ASSERT_GT(RunUntil([&] { return fighter->action == kStand; }, 900), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(GroupsAndDifficulties, HeltorStoryPatterns,
                         testing::Combine(testing::Values(0, 1), testing::Values(0, 1, 2, 3)));

class HeltorStoryAi : public HeltorStoryFixture {
  protected:
    void Declared(std::uint16_t card, std::uint32_t difficulty) {
        MakeStory({card}, difficulty);
        fighter->storyFlag = 1;
        StoryStep(*fighter) = 1;
        StoryTimer(*fighter) = 0;
        fighter->SetAction(kStoryIdle);
    }
    std::vector<float> Headings(std::int16_t id) {
        std::vector<float> a;
        for (CharacterObject* o : Objects(*fighter, id)) a.push_back(o->Param(0));
        std::sort(a.begin(), a.end());
        return a;
    }
};

// At difficulty 0 five seekers 30 degrees apart about the aim angle: aim - 75, ..., aim + 45.
TEST_F(HeltorStoryAi, TheGroundVolleyCentresItsSeekersOnTheAimLessHalfASpacing) {
    Declared(0, 0);
    opponent->x = 800.0f;
    opponent->y = 0.0f;
    StoryFrame();
    ASSERT_EQ(fighter->action, kStorySeekerVolley);
    ASSERT_GT(RunUntil([&] { return !Objects(*fighter, kObjectSeeker).empty(); }, 300), 0);
    const float aim = fighter->aimAngle();
    EXPECT_GE(aim, -45.0f);
    EXPECT_LE(aim, 45.0f);
    const std::vector<float> a = Headings(kObjectSeeker);
    ASSERT_EQ(a.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(a[i], aim - 75.0f + 30.0f * i) << i;
}

// The ground pod volley throws on part ticks 0, 3, 6, ... until its count is spent.
TEST_F(HeltorStoryAi, TheGroundPodVolleyThrowsEveryThirdFrameUntilItsCountIsSpent) {
    Declared(7, 3);
    StoryTimer(*fighter) = 100;  // the air fan waits for the timer
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryPodVolley);
    ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 300), 0);
    // A pod leaves before the frame's step, so at the part tick before the one shown.
    std::vector<int> throws;
    std::size_t seen = Objects(*fighter, kObjectPod).size();
    EXPECT_EQ(seen, 0u);
    while (fighter->action == kStoryPodVolley && fighter->part == 3) {
        RunFrame();
        const std::size_t now = Objects(*fighter, kObjectPod).size();
        if (now > seen && fighter->part == 3) throws.push_back(fighter->partTicks - 1);
        seen = now;
    }
    EXPECT_EQ(throws, (std::vector<int>{0, 3, 6, 9, 12, 15}));
    for (float a : Headings(kObjectPod)) {
        EXPECT_LE(a, -60.0f);
        EXPECT_GT(a, -85.0f);
    }
}

// After a volley the shot pattern waits, then picks a ground or an air volley.
TEST_F(HeltorStoryAi, TheShotPatternWaitsOutItsTimerThenPicksAGroundOrAnAirVolley) {
    Declared(2, 2);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStorySeekerVolley);
    EXPECT_EQ(StoryStep(*fighter), 3);
    EXPECT_GE(StoryTimer(*fighter), 60);
    EXPECT_LT(StoryTimer(*fighter), 180);
    fighter->SetAction(kStand);
    StoryTimer(*fighter) = 1;
    StoryFrame();  // the timer reaches 0: the pick
    EXPECT_TRUE(StoryStep(*fighter) == 1 || StoryStep(*fighter) == 2);
    StoryFrame();
    EXPECT_TRUE(fighter->action == kStorySeekerVolley || fighter->action == kStoryAirSeekerVolley)
        << fighter->action;
}

// The pod pattern jumps toward the centre: x 640 exactly counts as the right half.
TEST_F(HeltorStoryAi, ThePodPatternsJumpHeadsForTheCentre) {
    struct Case {
        float x, opponentX;
        float sign;  // of the jump velocity along the facing
    };
    const Case cases[] = {{300.0f, 900.0f, 1.0f},
                          {300.0f, 100.0f, -1.0f},
                          {640.0f, 900.0f, -1.0f},
                          {900.0f, 300.0f, 1.0f}};
    for (const Case& c : cases) {
        Declared(4, 0);
        StoryStep(*fighter) = 2;
        fighter->x = c.x;
        opponent->x = c.opponentX;
        StoryFrame();
        ASSERT_EQ(fighter->action, kStoryJump) << c.x;
        EXPECT_GT(fighter->storyJumpVelocityX * c.sign, 0.0f) << c.x << " " << c.opponentX;
        EXPECT_GE(fighter->storyJumpVelocityY, 8.0f);
        EXPECT_LT(fighter->storyJumpVelocityY, 16.0f);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
        EXPECT_EQ(StoryStep(*fighter), 1);
    }
}

// A hit with the flag set clears the step, and the pattern puts it back to resume.
TEST_F(HeltorStoryAi, AHitClearsTheStoryWordsAndTheFlaggedPatternResumes) {
    Declared(0, 1);
    StoryStep(*fighter) = 3;
    StoryTimer(*fighter) = 50;
    fighter->aiIdleRoll() = 4;
    fighter->SetAction(60);
    fighter->ReadBattleInput();
    EXPECT_EQ(StoryStep(*fighter), 1);
    EXPECT_EQ(StoryTimer(*fighter), 0);
    EXPECT_EQ(fighter->aiIdleRoll(), 0);
    EXPECT_EQ(fighter->storyFlag, 1);
    // Knocked out: the flag goes, so the next ready frame starts the phase again.
    fighter->hp = 0;
    fighter->ReadBattleInput();
    EXPECT_EQ(fighter->storyFlag, 0);
    EXPECT_EQ(StoryStep(*fighter), 0);
}

// With the opponent at 0 health no volley starts, but step 2 still draws every frame.
TEST_F(HeltorStoryAi, NoAttackOnADownedOpponentYetStepTwoDrawsEveryFrame) {
    Declared(0, 3);  // difficulty 3: no draw for lost CPU presses
    opponent->hp = 0;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryIdle);
    StoryStep(*fighter) = 2;
    SeedRandom(99);
    fighter->ReadBattleInput();
    const std::uint32_t after = RandomU32();
    SeedRandom(99);
    RandomInt(240);
    EXPECT_EQ(RandomU32(), after);
    EXPECT_EQ(fighter->action, kStoryIdle);
}

// Cards 248-255 hand over to the CPU program; any other card does nothing but clear input.
TEST_F(HeltorStoryAi, CpuCardsHandOverAndOtherCardsDoNothing) {
    MakeStory({250}, 3);
    fighter->SetAction(kStoryIdle);
    fighter->ReadBattleInput();
    EXPECT_NE(fighter->action, kStoryIdle);
    for (std::uint16_t card : {8, 100, 247, 256}) {
        MakeStory({card}, 3);
        fighter->SetAction(kStoryIdle);
        fighter->stickX = 1;
        StoryStep(*fighter) = 0;
        fighter->ReadBattleInput();
        EXPECT_EQ(fighter->action, kStoryIdle) << card;
        EXPECT_EQ(fighter->stickX, 0) << card;
        EXPECT_EQ(StoryStep(*fighter), 0) << card;
    }
}

class HeltorStoryDeclaration : public StoryDeclarationBench<HeltorStoryFixture> {};

// A hit sends the program back to its start; the card stays declared, its health stays down.
TEST_F(HeltorStoryDeclaration, EachCardIsDeclaredOnceHitsOrNot) {
    CheckOneDeclarationPerCard({1, 5}, 1);
}

}  // namespace heltor_story_ai_test_local
}  // namespace
