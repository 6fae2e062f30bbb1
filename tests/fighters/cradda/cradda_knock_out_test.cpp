// Cradda's knock-out 99: where she goes at its get-up point by who drives her and how many
// cards she has left, the transition from it into the final pattern, and the background
// scroll 948 of her revival.
#include "battle/character/actions/common_action_ids.h"
#include "battle/stage_services.h"
#include "cradda_fixture.h"
#include "effects/battle_camera.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_knock_out_test_local {

using namespace cradda;
using common_action::kGetUp;

constexpr std::int16_t kKnockedOutAction = 99;
constexpr std::uint16_t kCpuCard = 250;
constexpr std::int16_t kCrouching = 2;
constexpr std::int16_t kFalling = 9;  // a card from 248 on revives at full health

class CraddaKnockOut : public CraddaFixture {
  protected:
    // Knocked out with `cards` in hand (front first), the story flag and step cleared as her
    // knock-out leaves them.
    void KnockOut(bool story, std::initializer_list<std::uint16_t> cards) {
        if (story) MakeStory(cards, 1);
        if (!story) {
            fighter->hand.clear();
            for (std::uint16_t card : cards) fighter->hand.push_back({card, 1, {}});
            fighter->handCount = static_cast<std::uint8_t>(fighter->hand.size());
        }
        fighter->hp = 0;
        fighter->storyFlag = 0;
        fighter->aiStep() = 0;
        fighter->knockOutState = story ? kKnockedOutInStory : kKnockedOut;
        fighter->SetAction(kKnockedOutAction);
    }
};

TEST_F(CraddaKnockOut, AtItsGetUpPointTheStoryHandChoosesWhereSheGoes) {
    struct Case {
        const char* name;
        bool story;
        std::initializer_list<std::uint16_t> cards;
        bool matchLost;
        bool stayDown;
        std::int16_t want;
        KnockOutState knockOut;
        bool scroll;
        bool fullHealth;
    };
    const Case cases[] = {
        {"story, three cards",
         true,
         {8, 12, 17},
         false,
         false,
         kGetUp,
         kNotKnockedOut,
         true,
         false},
        {"story, one card",
         true,
         {17},
         false,
         false,
         kStoryFinalTransition,
         kKnockedOutInStory,
         false,
         false},
        {"story, two cards", true, {12, 17}, false, false, kGetUp, kNotKnockedOut, false, false},
        {"story, the CPU's card",
         true,
         {kCpuCard, 17},
         false,
         false,
         kGetUp,
         kNotKnockedOut,
         false,
         true},
        {"CPU, three cards",
         false,
         {8, 12, 17},
         false,
         false,
         kGetUp,
         kNotKnockedOut,
         false,
         false},
        {"lost the match", false, {}, true, false, kKnockedOutAction, kKnockedOut, false, false},
        {"kept down by the script",
         true,
         {12, 17},
         false,
         true,
         kKnockedOutAction,
         kKnockedOutInStory,
         false,
         false},
    };
    int getUpFrames = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        KnockOut(c.story, c.cards);
        fighter->matchLost = c.matchLost ? 1 : 0;
        fighter->keepKnockedOut = c.stayDown ? 1 : 0;
        const int frames = RunWhileAction(kKnockedOutAction, 400);
        EXPECT_EQ(fighter->action, c.want);
        EXPECT_EQ(fighter->knockOutState, c.knockOut);
        EXPECT_EQ(fighter->keepKnockedOut, 0);
        EXPECT_EQ(Objects(*fighter, kObjectBackgroundScroll).size(), c.scroll ? 1u : 0u);
        EXPECT_EQ(fighter->hp == fighter->maxHp, c.fullHealth);
        if (c.want == kGetUp) {
            EXPECT_EQ(fighter->roundReady, 1);
        }
        if (c.scroll) {
            EXPECT_FLOAT_EQ(GetBattleCamera().shakeAmplitude, 15.0f);
        }
        if (c.want == kKnockedOutAction) {
            EXPECT_EQ(fighter->color >> 24, 0u);  // faded out where she lies
            continue;
        }
        // Every way up leaves 99 on the same tick: part 2's first.
        if (getUpFrames < 0) getUpFrames = frames;
        EXPECT_EQ(frames, getUpFrames);
    }
}

// With the final pattern left, the transition waits for the opponent, places both fighters
// and declares the final pattern anew: its countdown, full health, and then the glide.
TEST_F(CraddaKnockOut, TheLastCardLeadsThroughTheTransitionIntoTheFinalPattern) {
    KnockOut(true, {18});
    ASSERT_GT(StoryUntilAction(kStoryFinalTransition, 400), 0);
    ASSERT_GT(StoryUntilAction(kStoryFinalDeclaration, 400), 0);
    EXPECT_FLOAT_EQ(fighter->x, 800.0f);
    EXPECT_EQ(opponent->facing, 1);
    EXPECT_EQ(opponent->noFloor, 1);
    ASSERT_GT(StoryUntilAction(kStoryGlide, 300), 0);
    EXPECT_EQ(fighter->knockOutState, kNotKnockedOut);
    EXPECT_EQ(fighter->roundReady, 1);
    EXPECT_EQ(fighter->storyFlag, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->displayNumber, 60);
}

// A player free to move between the cards may never stand (a computer player crouches or walks
// into the wall for ever): the transition waits for it only six seconds before it goes on.
TEST_F(CraddaKnockOut, AnOpponentThatNeverStandsHoldsTheTransitionOnlySoLong) {
    KnockOut(true, {18});
    ASSERT_GT(StoryUntilAction(kStoryFinalTransition, 400), 0);
    opponent->SetAction(kCrouching);
    opponent->stickY = 1;
    const int frames = StoryUntilAction(kStoryFinalDeclaration, 1000);
    ASSERT_GT(frames, 0);
    EXPECT_GT(frames, 360 + 270);
    EXPECT_EQ(opponent->action, kFalling);
}

// 948 speeds up by 0.5 a frame to 30 and keeps the offset between 1200 and 2400: after 60
// frames it has moved 0.5 + 1 + ... + 30 = 915, then 30 a frame, wrapping from 2415 to 1215.
TEST_F(CraddaKnockOut, TheRevivalsScrollSpeedsUpAndWraps) {
    KnockOut(true, {8, 12, 17});
    ASSERT_GT(RunUntilAction(kGetUp, 400), 0);
    const std::vector<CharacterObject*> scrolls = Objects(*fighter, kObjectBackgroundScroll);
    ASSERT_EQ(scrolls.size(), 1u);
    const auto* scroll = static_cast<const CraddaObject*>(scrolls.front());
    const auto handle = scroll->handle;
    // The frame it was made in already stepped it once.
    const struct {
        int steps;
        float speed;
        float offset;
    } checks[] = {{1, 0.5f, 0.5f},       {60, 30.0f, 915.0f},   {109, 30.0f, 2385.0f},
                  {110, 30.0f, 1215.0f}, {150, 30.0f, 1215.0f}, {400, 30.0f, 1515.0f}};
    int steps = 1;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.steps);
        while (steps < c.steps) {
            RunFrame();
            ++steps;
        }
        ASSERT_TRUE(StillLive(scroll, handle));
        EXPECT_FLOAT_EQ(scroll->values[1], c.speed);
        EXPECT_FLOAT_EQ(scroll->values[0], c.offset);
        EXPECT_FLOAT_EQ(GetBackgroundOffset().x, c.offset);
    }
}

}  // namespace cradda_knock_out_test_local
}  // namespace
