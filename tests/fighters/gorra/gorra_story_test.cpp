// Gorra as a story opponent: each pattern group's first actions, the air volley never twice
// in a row, the volleys' rings by difficulty, the walker's turns and time by difficulty, and
// the sweeping shot's copies.
#include <algorithm>
#include <vector>

#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"

namespace {
namespace gorra_story_test_local {

using namespace gorra;

class GorraStory : public GorraFixture {
  protected:
    // The actions the story program starts over `frames` story frames, in order.
    std::vector<std::int16_t> StoryActions(int frames) {
        std::vector<std::int16_t> actions;
        for (int frame = 0; frame < frames; ++frame) {
            StoryFrame();
            if (actions.empty() || actions.back() != fighter->action) {
                actions.push_back(fighter->action);
            }
        }
        return actions;
    }
    static bool Has(const std::vector<std::int16_t>& actions, std::int16_t id) {
        return std::ranges::find(actions, id) != actions.end();
    }
};

// With no pattern the story opponent stands and presses nothing; 0-3, 4-7, 8-11 and 12-15
// open with the declaration and go on with their loops (0-3 no further while the opponent is
// knocked out); 16-19 hold the pose 750; 20-247 do nothing.
TEST_F(GorraStory, EachPatternGroupStartsItsActions) {
    struct Case {
        std::vector<std::uint16_t> hand;
        bool opponentKnockedOut;
        // Among the actions, in order of first start; `exact`: no others.
        std::vector<std::int16_t> want;
        bool exact;
    };
    const Case cases[] = {
        {{}, false, {}, true},
        {{0}, false, {kStoryDeclaration, kStoryStand, 701, kStoryCarriedDash}, false},
        {{0}, true, {kStoryDeclaration, kStoryStand}, true},
        {{4}, false, {kStoryDeclaration, kStoryStand}, false},
        {{8}, false, {kStoryDeclaration, kStoryStand, kStoryWalker}, false},
        {{12}, false, {kStoryDeclaration, kStoryStand, kStoryBarrage}, false},
        {{16}, false, {750}, true},
        {{30}, false, {}, true},
    };
    for (const Case& c : cases) {
        Reset();
        MakeStory({}, 0);
        for (const std::uint16_t pattern : c.hand) fighter->hand.push_back({pattern, 1, {}});
        if (c.opponentKnockedOut) opponent->hp = 0;
        const auto actions = StoryActions(200);
        std::vector<std::int16_t> firsts;
        for (const std::int16_t a : actions) {
            if (a != kStand && std::ranges::find(firsts, a) == firsts.end()) firsts.push_back(a);
        }
        if (!c.exact) firsts.resize(std::min(firsts.size(), c.want.size()));
        const int front = c.hand.empty() ? -1 : c.hand.front();
        EXPECT_EQ(firsts, c.want) << front << (c.opponentKnockedOut ? " (opponent out)" : "");
        EXPECT_EQ(fighter->commandFlags, 0u) << front;
    }
}

// The barrage pattern never leaves the fighter standing for good: once a barrage has ended
// and the fighter is idle, the next barrage starts.
TEST_F(GorraStory, TheBarragePatternStartsItsBarrageAgain) {
    MakeStory({12}, 1);
    const auto actions = StoryActions(6000);
    EXPECT_GE(std::ranges::count(actions, kStoryBarrage), 2);
}

// The volley pattern never starts the air volley twice in a row: after 721 the next idle
// frame jumps and then starts 720.
TEST_F(GorraStory, TheAirVolleyNeverComesTwiceInARow) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        Reset();
        Seed(seed);
        MakeStory({4}, 1);
        const auto actions = StoryActions(1500);
        std::vector<std::int16_t> volleys;
        for (const std::int16_t a : actions) {
            if (a == kStoryAirVolley || a == kStoryGroundVolley) volleys.push_back(a);
        }
        ASSERT_GE(volleys.size(), 3u) << seed;
        for (std::size_t i = 1; i < volleys.size(); ++i) {
            EXPECT_FALSE(volleys[i] == kStoryAirVolley && volleys[i - 1] == kStoryAirVolley)
                << seed;
        }
    }
}

// A volley makes two rings of 3, 4, 5 or 6 shots by difficulty (three rings at 3), the
// second spawned facing back and offset by half a step.
TEST_F(GorraStory, TheVolleyRingsGrowWithTheDifficulty) {
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({}, d);
        fighter->SetAction(kStoryGroundVolley);
        StartTrace();
        for (int frame = 0; frame < 200 && fighter->action == kStoryGroundVolley; ++frame) {
            RunFrame();
        }
        std::vector<TracedObject> shots;
        for (const TracedFrame& f : Trace(0)) {
            for (const TracedObject& o : f.created) {
                if (o.action == kObjectSweepingShot && o.byAction) shots.push_back(o);
            }
        }
        const auto n = static_cast<std::size_t>(d + 3);
        const std::size_t rings = d == 3 ? 3 : 2;
        ASSERT_EQ(shots.size() % (n * rings), 0u) << d;
        ASSERT_FALSE(shots.empty()) << d;
        const std::size_t reversedFrom = n * (rings - 1);
        EXPECT_EQ(shots[0].facing, fighter->facing) << d;
        EXPECT_EQ(shots[reversedFrom].facing, -fighter->facing) << d;
        EXPECT_FLOAT_EQ(shots[reversedFrom].params[0] - shots[rings == 3 ? n : 0].params[0],
                        180.0f / static_cast<float>(n))
            << d;
        EXPECT_FLOAT_EQ(shots[0].params[2], d == 3 ? 3.0f : 0.0f) << d;
    }
}

// A walker turns back at x 1240 and x 40 and hits until its part ticks exceed 180, 320, 500
// or 600 by difficulty, then fades: it shows part 1 on the frame it entered it and on the
// frames whose test saw 0 to that limit. Started at x 1200 it turns at 1240 at once; it
// walks back as far as x 40 only when it hits for 500 ticks or more.
TEST_F(GorraStory, TheWalkerTurnsAtTheSidesAndHitsForItsTime) {
    const int hits[] = {180, 320, 500, 600};
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({}, d);
        const float params[] = {0.0f, 15.0f, 0.0f};
        CharacterObject* walker =
            fighter->CreateObject(kObjectWalker, 1200.0f, 0.0f, 1, kLayerFront, params, 3);
        bool turnedRight = false;
        bool turnedLeft = false;
        int hitting = 0;
        for (int frame = 0; frame < 900 && walker->alive && walker->part <= 1; ++frame) {
            const std::int8_t facing = walker->facing;
            RunFrame();
            turnedLeft = turnedLeft || (facing == 1 && walker->facing == -1);
            turnedRight = turnedRight || (facing == -1 && walker->facing == 1);
            hitting += walker->part == 1 ? 1 : 0;
        }
        EXPECT_TRUE(turnedLeft) << d;
        EXPECT_EQ(turnedRight, d >= 2) << d;
        EXPECT_EQ(walker->part, 2) << d;
        EXPECT_EQ(hitting, hits[d] + 2) << d;
    }
}

// The walker stops hitting at once when its owner is knocked out.
TEST_F(GorraStory, TheWalkerEndsWithItsOwner) {
    const float params[] = {0.0f, 15.0f, 0.0f};
    CharacterObject* walker =
        fighter->CreateObject(kObjectWalker, 600.0f, 0.0f, 1, kLayerFront, params, 3);
    for (int frame = 0; frame < 60 && walker->part != 1; ++frame) RunFrame();
    ASSERT_EQ(walker->part, 1);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(walker->part, 2);
    EXPECT_EQ(walker->hitsLeft, 0);
}

// The sweeping shot curves through 270 degrees at 2 a tick, leaving a copy every tenth tick,
// and ends into its fade at a contact.
TEST_F(GorraStory, TheSweepingShotCurvesAndEndsAtAContact) {
    const float params[] = {0.0f, 10.0f, 0.0f};
    CharacterObject* shot =
        fighter->CreateObject(kObjectSweepingShot, 600.0f, 300.0f, 1, kLayerFront, params, 3);
    StartTrace();
    for (int frame = 0; frame < 30; ++frame) RunFrame();
    int copies = 0;
    for (const TracedFrame& f : Trace(0)) {
        for (const TracedObject& o : f.created) copies += o.action == kObjectSweepingShot;
    }
    EXPECT_EQ(copies, 3);
    EXPECT_FLOAT_EQ(shot->params[0], 180.0f - 2.0f * 29.0f);
    shot->hitResult = 1;
    RunFrame();
    EXPECT_EQ(shot->part, 1);
}

}  // namespace gorra_story_test_local
}  // namespace
