// Orvane's story gaps by difficulty: the summoning's gaps that throw pieces (patterns 8-11),
// the gap salvo 740, the line barrage 741 and the low-health gap (patterns 12-15), and the
// story line gap's lines.
#include <algorithm>
#include <cmath>
#include <set>

#include "fighters/orvane/orvane_fixture.h"
#include "fighters/orvane/orvane_story.h"

namespace {
namespace orvane_story_gaps_test_local {

using namespace orvane;

class OrvaneStoryGaps : public OrvaneFixture {
  protected:
    // The objects `id` in part `part` that were not there (in that part) before this frame.
    std::vector<OrvaneObject*> New(std::int16_t id, std::int16_t part) {
        std::set<const void*> now;
        std::vector<OrvaneObject*> fresh;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part != part) continue;
            now.insert(o);
            if (!seen_.count(o)) fresh.push_back(static_cast<OrvaneObject*>(o));
        }
        seen_ = now;
        return fresh;
    }

  private:
    std::set<const void*> seen_;
};

TEST_F(OrvaneStoryGaps, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t first;
    };
    for (const Case& c : {Case{8, kStorySummoning}, Case{11, kStorySummoning},
                          Case{12, kStoryGapSalvo}, Case{15, kStoryGapSalvo}}) {
        SCOPED_TRACE(c.pattern);
        Reset();
        MakeStory({c.pattern}, c.pattern % 4);
        fighter->SetAction(kStoryStance);
        EXPECT_EQ(StoryUntilAction(kStoryDeclaration, 5), 1);
        EXPECT_GT(StoryUntilAction(c.first, 400), 0);
    }
}

// The summoning counts 180, 210, 240 or 270 frames by difficulty, and while it counts a gap
// that throws a piece opens about the fighter every 10, 9, 8 or 6 frames.
TEST_F(OrvaneStoryGaps, TheSummoningsGapsByDifficulty) {
    struct Case {
        std::uint32_t d;
        std::int16_t count;
        int every;
    };
    for (const Case& c : {Case{0, 180, 10}, Case{1, 210, 9}, Case{2, 240, 8}, Case{3, 270, 6}}) {
        SCOPED_TRACE(c.d);
        Reset();
        MakeStory({static_cast<std::uint16_t>(8 + c.d)}, c.d);
        fighter->aiStep() = 1;
        fighter->SetAction(kStorySummoning);
        while (fighter->part == 0) StoryFrame();
        EXPECT_EQ(fighter->storyTimerA, c.count);
        fighter->storyTimerA = c.count;
        std::vector<int> gaps;
        for (int f = 1; f <= c.count + 20; ++f) {
            fighter->storyTimerB = 1000;  // no second summoning
            StoryFrame();
            if (!New(kObjectStoryPieceGap, 0).empty()) gaps.push_back(f);
        }
        ASSERT_FALSE(gaps.empty());
        for (std::size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i] - gaps[i - 1], c.every);
        EXPECT_EQ(static_cast<int>(gaps.size()), c.count / c.every);
        EXPECT_LE(gaps.back(), c.count);
    }
}

// A summoned gap opens, faces the opponent and at part time 60 throws one piece at it (with
// its flash), then shrinks away.
TEST_F(OrvaneStoryGaps, ASummonedGapThrowsOnePieceAtTheOpponent) {
    for (const float opponentX : {200.0f, 1000.0f}) {
        Reset();
        opponent->x = opponentX;
        const float params[3] = {0.0f, 0.0f, 0.0f};
        fighter->CreateObject(kObjectStoryPieceGap, 600.0f, 300.0f, 1, kLayerBack, params, 3);
        int pieces = 0;
        int thrownAt = 0;
        for (int f = 1; f <= 120; ++f) {
            RunFrame();
            for (OrvaneObject* piece : New(kObjectStoryPieceGap, 1)) {
                ++pieces;
                thrownAt = f;
                EXPECT_EQ(piece->facing, opponentX > 600.0f ? 1 : -1);
                EXPECT_GE(piece->params[1], 30.0f);
                EXPECT_LT(piece->params[1], 40.0f);
            }
        }
        EXPECT_EQ(pieces, 1) << opponentX;
        EXPECT_GE(thrownAt, 60);
        EXPECT_LE(thrownAt, 62);
        for (CharacterObject* o : Objects(*fighter, kObjectStoryPieceGap)) {
            EXPECT_NE(o->part, 0) << "the gap shrank away";
        }
    }
}

// The salvo opens 3, 3, 4 or 5 gaps five frames apart, the first on the opponent.
TEST_F(OrvaneStoryGaps, TheSalvoByDifficulty) {
    for (const auto& [d, n] :
         {std::pair{0u, 3}, std::pair{1u, 3}, std::pair{2u, 4}, std::pair{3u, 5}}) {
        SCOPED_TRACE(d);
        Reset();
        frontEnd.difficulty = d;
        opponent->x = 900.0f;
        fighter->SetAction(kStoryGapSalvo);
        StartTrace();
        RunWhileAction(kStoryGapSalvo, 300);
        EXPECT_EQ(fighter->action, kStand);
        std::vector<int> frames;
        std::vector<TracedObject> gaps;
        const auto& trace = Trace(0);
        for (std::size_t i = 0; i < trace.size(); ++i) {
            for (const TracedObject& o : trace[i].created) {
                if (o.action != kObjectStoryLineGap || o.params[2] != 0.0f || !o.byAction) continue;
                frames.push_back(static_cast<int>(i));
                gaps.push_back(o);
            }
        }
        ASSERT_EQ(static_cast<int>(gaps.size()), n);
        EXPECT_FLOAT_EQ(gaps[0].x, 900.0f);
        EXPECT_FLOAT_EQ(gaps[0].y, opponent->y + 100.0f);
        for (std::size_t i = 1; i < gaps.size(); ++i) {
            EXPECT_EQ(frames[i] - frames[i - 1], 5);
            EXPECT_GE(gaps[i].x, 80.0f);
            EXPECT_LE(gaps[i].x, 1200.0f);
            EXPECT_GE(gaps[i].y, -50.0f);
            EXPECT_LE(gaps[i].y, 680.0f);
        }
    }
}

// A story line gap lays one line at difficulty 0, two at 1 and three from 2.
TEST_F(OrvaneStoryGaps, TheLineGapLaysMoreLinesWithTheDifficulty) {
    for (const auto& [d, lines] :
         {std::pair{0u, 1}, std::pair{1u, 2}, std::pair{2u, 3}, std::pair{3u, 3}}) {
        Reset();
        frontEnd.difficulty = d;
        const float params[3] = {0.0f, 0.0f, 0.0f};
        fighter->CreateObject(kObjectStoryLineGap, 600.0f, 300.0f, 1, kLayerFront, params, 3);
        int warnings = 0;
        for (int f = 0; f < 100; ++f) {
            RunFrame();
            warnings += static_cast<int>(New(kObjectStoryLineGap, 1).size());
        }
        EXPECT_EQ(warnings, lines) << d;
    }
}

// The barrage counts 45, 80, 115 or 150 frames; every 10 a column of line warnings from the
// stage side behind, one at first, then pairs 75 farther apart each time.
TEST_F(OrvaneStoryGaps, TheLineBarrageByDifficulty) {
    for (const auto& [d, count] : {std::pair{0u, 45}, std::pair{3u, 150}}) {
        SCOPED_TRACE(d);
        Reset();
        MakeStory({static_cast<std::uint16_t>(12 + d)}, d);
        fighter->aiStep() = 2;
        fighter->cardDeclared = 1;
        fighter->SetAction(kStoryLineBarrage);
        fighter->facing = -1;
        while (fighter->storyTimerD == 0 && fighter->action == kStoryLineBarrage) RunFrame();
        EXPECT_EQ(fighter->storyTimerD, count);
        fighter->controllerKind = kControllerStory;
        std::vector<std::vector<float>> columns;
        for (int f = 0; f < count + 10; ++f) {
            fighter->facing = -1;
            StoryFrame();
            std::vector<float> heights;
            for (OrvaneObject* w : New(kObjectStoryLineGap, 1)) {
                if (w->x != 1280.0f) continue;
                heights.push_back(w->y);
            }
            if (!heights.empty()) columns.push_back(heights);
        }
        ASSERT_EQ(static_cast<int>(columns.size()), count / 10);
        EXPECT_EQ(columns[0].size(), 1u);
        for (std::size_t e = 1; e < columns.size(); ++e) {
            ASSERT_EQ(columns[e].size(), 2u);
            EXPECT_FLOAT_EQ(std::abs(columns[e][0] - columns[e][1]), 150.0f * e);
        }
    }
}

// The salvo and the barrage alternate; at a third of its health or less only the barrage
// comes, and a line gap opens on the opponent every 70, 70, 65 or 60 frames.
TEST_F(OrvaneStoryGaps, LowOnHealthItOnlyBarragesAndOpensGapsOnTheOpponent) {
    MakeStory({13}, 1);
    fighter->cardDeclared = 1;
    fighter->aiStep() = 1;
    std::vector<std::int16_t> salvos;
    std::int16_t before = fighter->action;
    for (int f = 0; f < 3000 && salvos.size() < 4; ++f) {
        StoryFrame();
        const std::int16_t a = fighter->action;
        if (a != before && (a == kStoryGapSalvo || a == kStoryLineBarrage)) salvos.push_back(a);
        before = a;
    }
    ASSERT_EQ(salvos.size(), 4u);
    EXPECT_EQ(salvos, (std::vector<std::int16_t>{kStoryGapSalvo, kStoryLineBarrage, kStoryGapSalvo,
                                                 kStoryLineBarrage}));
    for (const auto& [d, every] :
         {std::pair{0u, 70}, std::pair{1u, 70}, std::pair{2u, 65}, std::pair{3u, 60}}) {
        SCOPED_TRACE(d);
        Reset();
        MakeStory({static_cast<std::uint16_t>(12 + d)}, d);
        fighter->cardDeclared = 1;
        fighter->aiStep() = 1;
        fighter->hp = fighter->maxHp / 4;
        std::vector<int> onOpponent;
        for (int f = 1; f <= 300; ++f) {
            if (fighter->action == kStoryGapSalvo) ADD_FAILURE() << "a salvo at low health";
            StoryFrame();
            for (OrvaneObject* gap : New(kObjectStoryLineGap, 0)) {
                if (gap->x == opponent->x) onOpponent.push_back(f);
            }
        }
        ASSERT_GE(onOpponent.size(), 2u);
        EXPECT_EQ(onOpponent[1] - onOpponent[0], every);
    }
}

}  // namespace orvane_story_gaps_test_local
}  // namespace
