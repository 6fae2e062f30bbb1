// Pirrel's story program: each pattern group's opening and its actions in turn, the hops'
// launches, the walks of patterns 4-7 by facing and place (a draw of exactly 50 walks
// back), the rain of shots about the opponent, the wait after the decoys, the card declared
// once, an empty hand and the hand-over of the CPU patterns.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "fighters/common/seed_for_draws.h"
#include "fighters/pirrel/pirrel_story.h"
#include "pirrel_fixture.h"
#include "support/story_declaration_bench.h"

namespace {
namespace pirrel_story_ai_test_local {

using namespace pirrel;

class PirrelStoryAiTest : public StoryDeclarationBench<PirrelFixture> {
  protected:
    // Declared, at `step` of pattern `card`, standing in the story stand.
    void AtStep(std::uint16_t card, std::int16_t step, std::uint32_t difficulty = 1) {
        MakeStory({card}, difficulty);
        fighter->cardDeclared = 1;
        fighter->aiStep() = step;
        fighter->SetAction(kStoryStance);
    }
};

TEST_F(PirrelStoryAiTest, EachPatternGroupOpensWithItsDeclarationThenStartsItsAction) {
    struct Case {
        std::uint16_t card;
        std::vector<std::int16_t> firsts;  // any of these comes first after the declaration
    };
    const Case cases[] = {
        {0, {kStoryMissiles}},
        {3, {kStoryMissiles}},
        {4, {kStoryHop, kStoryWalk, kStoryBackWalk}},
        {7, {kStoryHop, kStoryWalk, kStoryBackWalk}},
        {8, {kStoryDecoys}},
        {11, {kStoryDecoys}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        Reset();
        MakeStory({c.card}, c.card % 4);
        fighter->SetAction(kStoryStance);
        EXPECT_EQ(StoryUntilAction(kStoryDeclaration, 5), 1);
        for (int i = 0; i < 100 && fighter->action == kStoryDeclaration; ++i) StoryFrame();
        ASSERT_EQ(fighter->cardDeclared, 1);
        StoryFrame();
        EXPECT_NE(std::find(c.firsts.begin(), c.firsts.end(), fighter->action), c.firsts.end())
            << "then " << fighter->action;
    }
}

TEST_F(PirrelStoryAiTest, EachCardIsDeclaredOnce) {
    CheckOneDeclarationPerCard({0, 4, 8}, 1);
}

// Patterns 0-3 alternate the volleys and a hop (0-14 ahead, 8-11 up, gravity 0.3); with the
// opponent down they start nothing.
TEST_F(PirrelStoryAiTest, TheMissilePatternAlternatesVolleysAndHops) {
    AtStep(0, 1);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryMissiles);
    EXPECT_EQ(fighter->aiStep(), 2);
    fighter->SetAction(kStoryStance);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryHop);
    EXPECT_GE(fighter->storyJumpVelocityX, 0.0f);
    EXPECT_LE(fighter->storyJumpVelocityX, 14.0f);
    EXPECT_GE(fighter->storyJumpVelocityY, 8.0f);
    EXPECT_LE(fighter->storyJumpVelocityY, 11.0f);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.3f);
    EXPECT_EQ(fighter->aiStep(), 1);

    Reset();
    AtStep(0, 1);
    opponent->hp = 0;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_EQ(fighter->aiStep(), 1);
}

// The first seed from `from` whose draws for a walk of patterns 4-7 are: the hop-or-walk
// roll `walk` (50 or more walks), the walk's timer, and the direction roll `direction`.
std::uint32_t SeedDrawing(std::uint32_t direction) {
    for (std::uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        const std::uint32_t walk = RandomInt(100);
        RandomInt(30);
        if (walk >= 50 && RandomInt(100) == direction) return seed;
    }
}

// Facing right: forward at 6 near the left edge, else back at -5 on a draw of 50 or less,
// forward at 5 above it; facing left mirrored (forward at 5 near the right edge, back at -6,
// forward at 6). A walk lasts 60-89 frames, then the fighter stands.
TEST_F(PirrelStoryAiTest, TheWalksOfTheMirrorPatternByFacingPlaceAndDraw) {
    struct Case {
        std::int8_t facing;
        float x;
        std::uint32_t draw;
        std::int16_t action;
        float speed;
    };
    const Case cases[] = {
        {1, 150.0f, 10, kStoryWalk, 6.0f},       {1, 400.0f, 50, kStoryBackWalk, -5.0f},
        {1, 400.0f, 51, kStoryWalk, 5.0f},       {-1, 1150.0f, 10, kStoryWalk, 5.0f},
        {-1, 600.0f, 50, kStoryBackWalk, -6.0f}, {-1, 600.0f, 51, kStoryWalk, 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.facing} << " at " << c.x << " draw " << c.draw);
        Reset();
        AtStep(4, 1);
        fighter->x = c.x;
        opponent->x = c.facing == 1 ? 1250.0f : 20.0f;
        fighter->facing = c.facing;
        fighter->aiIdleRoll() = 0;  // no shot of the rain this frame
        Seed(SeedDrawing(c.draw));
        StoryFrame();
        ASSERT_EQ(fighter->action, c.action);
        EXPECT_FLOAT_EQ(c.action == kStoryWalk ? fighter->storyWalkSpeed : fighter->storyRunSpeed,
                        c.speed);
        EXPECT_EQ(fighter->aiStep(), 1);
        const int frames = StoryUntilAction(kStoryStance, 120);
        EXPECT_GE(frames, 60);
        EXPECT_LE(frames, 90);
        EXPECT_EQ(fighter->aiStep(), 3);
    }
}

// After a hop or a walk, the mirror field or the beam fan; with the opponent down, back to
// step 1 without either.
TEST_F(PirrelStoryAiTest, TheMirrorPatternCastsTheFieldOrTheFanBetweenMoves) {
    bool field = false;
    bool fan = false;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Reset();
        Seed(seed);
        AtStep(5, 3);
        StoryFrame();
        ASSERT_TRUE(fighter->action == kStoryMirrorField || fighter->action == kStoryBeamFan);
        field = field || fighter->action == kStoryMirrorField;
        fan = fan || fighter->action == kStoryBeamFan;
        EXPECT_EQ(fighter->aiStep(), 1);
    }
    EXPECT_TRUE(field && fan);
    Reset();
    AtStep(5, 3);
    opponent->hp = 0;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_EQ(fighter->aiStep(), 1);
}

// The mirror pattern's two choices at their odds, each on one free frame with no shot of
// the rain due: at step 1 a random(100) below 50 hops (5-9 ahead, 12-15 up), else a walk; at
// step 3 one above 60 casts the beam fan, else the mirror field.
TEST_F(PirrelStoryAiTest, TheMirrorPatternsChoicesAtTheirOdds) {
    struct Case {
        std::int16_t step;
        std::uint32_t draw;
        std::int16_t action;  // kStoryWalk: either walk
        std::int16_t next;
    };
    const Case cases[] = {
        {1, 0, kStoryHop, 3},      {1, 49, kStoryHop, 3},        {1, 50, kStoryWalk, 1},
        {1, 99, kStoryWalk, 1},    {3, 0, kStoryMirrorField, 1}, {3, 60, kStoryMirrorField, 1},
        {3, 61, kStoryBeamFan, 1}, {3, 99, kStoryBeamFan, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " draw " << c.draw);
        Reset();
        AtStep(5, c.step);
        fighter->aiIdleRoll() = 0;
        Seed(SeedForDraws({{100, c.draw}}));
        fighter->ReadBattleInput();
        const std::int16_t action =
            fighter->action == kStoryBackWalk ? kStoryWalk : fighter->action;
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(fighter->aiStep(), c.next);
        if (action != kStoryHop) continue;
        EXPECT_GE(fighter->storyJumpVelocityX, 5.0f);
        EXPECT_LE(fighter->storyJumpVelocityX, 9.0f);
        EXPECT_GE(fighter->storyJumpVelocityY, 12.0f);
        EXPECT_LE(fighter->storyJumpVelocityY, 15.0f);
        EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.3f);
    }
}

// Every third story frame a shot 910 (part 4) appears 100-300 from the opponent's body.
TEST_F(PirrelStoryAiTest, ShotsRainAboutTheOpponentEveryThirdFrame) {
    AtStep(6, 1);
    fighter->SetAction(kStoryHop);
    // High enough that no shot starts below the stage, where it would end at once.
    opponent->y = 300.0f;
    std::set<PirrelObject*> seen;
    int shots = 0;
    for (int i = 0; i < 30; ++i) {
        StoryFrame();
        for (PirrelObject* o : Live(kObjectStoryShot)) {
            if (o->part != 4 || !seen.insert(o).second) continue;
            ++shots;
            // Made before the frame, it has flown one frame at 5-12.
            const float d = std::hypot(o->x - opponent->x, o->y - (opponent->y + 100.0f));
            EXPECT_GE(d, 100.0f - 12.0f);
            EXPECT_LE(d, 300.0f + 12.0f);
        }
    }
    EXPECT_EQ(shots, 10);
}

// Patterns 8-11: the decoys, then a hop (10-14 ahead, 8-11 up, gravity 0.5) only once the
// second the returning decoy set has passed.
TEST_F(PirrelStoryAiTest, TheDecoyPatternHopsASecondAfterTheFighterCameBack) {
    AtStep(9, 1);
    StoryFrame();
    ASSERT_EQ(fighter->action, kStoryDecoys);
    EXPECT_EQ(fighter->aiStep(), 2);
    fighter->SetAction(kStoryStance);
    fighter->aiTimer() = 60;
    EXPECT_EQ(StoryUntilAction(kStoryHighHop, 100), 60);
    EXPECT_GE(fighter->storyJumpVelocityX, 10.0f);
    EXPECT_LE(fighter->storyJumpVelocityX, 14.0f);
    EXPECT_GE(fighter->storyJumpVelocityY, 8.0f);
    EXPECT_LE(fighter->storyJumpVelocityY, 11.0f);
    EXPECT_FLOAT_EQ(fighter->storyJumpGravity, 0.5f);
    EXPECT_EQ(fighter->aiStep(), 1);
}

// Every pattern at the highest difficulty, left to run (the opponent standing still): the
// fighter's objects level off instead of piling up, every one of them ending in time.
TEST_F(PirrelStoryAiTest, NoPatternPilesUpObjects) {
    for (const std::uint16_t card : {3, 7, 11}) {
        SCOPED_TRACE(card);
        Reset();
        Seed(card);
        MakeStory({card}, 3);
        fighter->SetAction(kStoryStance);
        std::size_t firstHalf = 0;
        std::size_t secondHalf = 0;
        constexpr int kFrames = 2400;
        for (int frame = 0; frame < kFrames; ++frame) {
            StoryFrame();
            const std::size_t live = fighter->objects->GetObjectList().size();
            (frame < kFrames / 2 ? firstHalf : secondHalf) =
                std::max(frame < kFrames / 2 ? firstHalf : secondHalf, live);
        }
        EXPECT_GT(firstHalf, 0u);
        EXPECT_LE(secondHalf, firstHalf + firstHalf / 4) << "first half " << firstHalf;
    }
}

// An empty hand only clears the input; a CPU pattern takes the fighter out of the story
// stand and lets the CPU program decide the same frame.
TEST_F(PirrelStoryAiTest, AnEmptyHandStartsNothingAndTheCpuPatternsStand) {
    MakeStory({}, 2);
    fighter->SetAction(kStoryStance);
    fighter->heldCounts[0] = 5;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_EQ(fighter->heldCounts[0], 0);
    Reset();
    MakeStory({250}, 2);
    fighter->SetAction(kStoryStance);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStance);
}

}  // namespace pirrel_story_ai_test_local
}  // namespace
