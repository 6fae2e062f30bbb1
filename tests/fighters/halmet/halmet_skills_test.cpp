// What Halmet's skills do at their levels: the objects each makes, when, with which
// parameters, and what it costs; the held wave's length, the dash's reach, the rush's part,
// and the command grab's catch, throw and wisps.
#include "fighters/halmet/halmet_fixture.h"

namespace {
namespace halmet_skills_test_local {

using namespace halmet;

constexpr int kButtonB = 1;
constexpr int kButtonC = 2;

class HalmetSkills : public HalmetFixture {};

// The fan's rising shots: four, five from level 1, six at level 4; the fourth parameter is
// the part of the bullets each releases (its index mod 4).
TEST_F(HalmetSkills, TheFanGrowsWithTheLevel) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t shots;
        float firstAngle;
    };
    const Case cases[] = {
        {500, 0, 4, -20.0f}, {500, 1, 5, -20.0f},  {500, 3, 5, -20.0f},
        {500, 4, 6, -20.0f}, {501, 0, 4, -110.0f}, {503, 4, 6, -110.0f},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(0, c.level);
        const ActionRun out = RunAction(c.action, {.button = kButtonB, .air = c.action >= 502});
        const std::vector<MadeObject> shots = out.Only(kObjectGuidedBullet);
        ASSERT_EQ(shots.size(), c.shots) << c.action << " level " << c.level;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const TracedObject& shot = shots[i];
            EXPECT_FLOAT_EQ(shot.params[0], c.firstAngle - 10.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(shot.params[1], 6.0f);
            EXPECT_FLOAT_EQ(shot.params[2], 12.0f);
            EXPECT_FLOAT_EQ(shot.params[3], static_cast<float>(i % 4));
        }
        EXPECT_EQ(out.spent, 200) << c.action;
    }
}

// The hopping spirits: three (four for C), one more from level 3, six frames apart, larger
// with the level.
TEST_F(HalmetSkills, TheSpiritsComeSixFramesApart) {
    struct Case {
        std::int16_t action;
        int level;
        std::size_t spirits;
        float size;
    };
    const Case cases[] = {
        {530, 0, 3, 2.0f}, {530, 2, 3, 3.0f}, {530, 3, 4, 3.0f},
        {531, 3, 5, 3.0f}, {531, 4, 5, 4.0f},
    };
    for (const Case& c : cases) {
        Reset();
        SetLevel(9, c.level);
        fighter->SetAction(c.action);
        opponent->x = 1200.0f;
        StartTrace();
        std::vector<int> frames;
        std::vector<float> sizes;
        for (int i = 0; i < 200 && fighter->action == c.action; ++i) {
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == kObjectHoppingSpirit && o.byAction) {
                    frames.push_back(i);
                    sizes.push_back(o.params[3]);
                }
            }
        }
        ASSERT_EQ(frames.size(), c.spirits) << c.action << " level " << c.level;
        for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 6);
        for (float size : sizes) EXPECT_FLOAT_EQ(size, c.size);
    }
}

// Held, the wave's part 1 lasts (level + 3) x 20 frames; let go, at least 24.
TEST_F(HalmetSkills, TheHeldWaveLastsAsLongAsTheButton) {
    struct Case {
        int level;
        bool held;
        int frames;
    };
    const Case cases[] = {{0, true, 60}, {1, true, 80}, {4, true, 140}, {4, false, 24}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(6, c.level);
        fighter->SetAction(545);
        int inPart1 = 0;
        for (int i = 0; i < 300 && fighter->action == 545; ++i) {
            fighter->heldCounts[kButtonB] = c.held ? i + 2 : 0;
            RunFrame();
            if (fighter->part == 1) ++inPart1;
        }
        EXPECT_EQ(inPart1, c.frames) << "level " << c.level << (c.held ? " held" : " let go");
    }
}

// Within 120 of the opponent the dash ends after its shortest run: 4 frames at level 0, at
// once from level 1 (and straight into the strong burst from level 3).
TEST_F(HalmetSkills, TheDashStopsNearTheOpponent) {
    struct Case {
        int level;
        int dashFrames;
        std::int16_t burstPart;
    };
    const Case cases[] = {{0, 4, 2}, {1, 0, 2}, {3, 0, 3}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(3, c.level);
        opponent->x = fighter->x + 60.0f;
        fighter->SetAction(560);
        int dash = 0;
        for (int i = 0; i < 100 && fighter->action == 560 && fighter->part <= 1; ++i) {
            RunFrame();
            if (fighter->part == 1) ++dash;
        }
        EXPECT_EQ(fighter->part, c.burstPart) << "level " << c.level;
        EXPECT_EQ(dash, c.dashFrames) << "level " << c.level;
    }
}

TEST_F(HalmetSkills, TheRushStartsInThePartOfItsLevel) {
    struct Case {
        int level;
        std::int16_t part;
        float aura;
    };
    const Case cases[] = {{0, 0, 2.0f}, {2, 1, 0.0f}, {4, 2, 3.0f}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(11, c.level);
        fighter->SetAction(570);
        EXPECT_EQ(fighter->part, c.part) << "level " << c.level;
        const std::vector<MadeObject> auras =
            RunAction(570, {.button = kButtonB}).Only(kObjectBodyAura);
        ASSERT_FALSE(auras.empty());
        EXPECT_FLOAT_EQ(auras.front().params[2], c.aura) << "level " << c.level;
    }
}

// The grab catches only an airborne opponent: against one standing it has no hits and
// whiffs into part 2 after 30 frames of reaching.
TEST_F(HalmetSkills, TheGrabWhiffsAgainstAGroundedOpponent) {
    SetLevel(10, 1);
    fighter->SetAction(550);
    int reaching = 0;
    for (int i = 0; i < 120 && fighter->action == 550 && fighter->part <= 1; ++i) {
        RunFrameAndCollide();
        if (fighter->part == 1) {
            ++reaching;
            EXPECT_EQ(fighter->hitsLeft, 0);
        }
    }
    EXPECT_EQ(fighter->part, 2);
    EXPECT_EQ(reaching, 30);
}

// A landed grab throws: the opponent launched with the grab's knock-back, limit and
// hit-stun, a wisp while fewer than eight live, and the wisps' attack time from their
// count.
TEST_F(HalmetSkills, TheThrowLeavesAWispAndSetsItsTime) {
    struct Case {
        std::int32_t wispsBefore;
        std::int32_t wispsAfter;
        std::int32_t timer;
        std::size_t made;
    };
    const Case cases[] = {
        {0, 1, 2 * 30 + 2 * 20, 1}, {7, 8, 60 + 8 * 20 + 20, 1}, {8, 8, 60 + 9 * 20, 0}};
    for (const Case& c : cases) {
        Reset();
        SetLevel(10, 2);
        fighter->weather = 5;
        fighter->grabSpiritCount = c.wispsBefore;
        fighter->SetAction(550);
        RunUntil([&] { return fighter->part == 1; }, 30);
        fighter->hitResult = 1;  // the reach caught the opponent
        StartTrace();
        RunUntil([&] { return fighter->part == 4 && fighter->frame == 1; }, 200);
        EXPECT_EQ(opponent->action, 71);
        EXPECT_EQ(opponent->stageBound, 1);
        EXPECT_FLOAT_EQ(opponent->knockbackX, 3.0f);
        EXPECT_FLOAT_EQ(opponent->knockbackY, 7.5f);
        EXPECT_EQ(opponent->limit, 100);
        EXPECT_EQ(fighter->grabSpiritCount, c.wispsAfter);
        EXPECT_EQ(fighter->grabSpiritTimer, c.timer);
        std::size_t wisps = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == kObjectWisp && o.part == 3) ++wisps;
            }
        }
        EXPECT_EQ(wisps, c.made) << c.wispsBefore << " wisps before";
    }
}

// A hit on Halmet ends the wisps' attack time at once.
TEST_F(HalmetSkills, AHitEndsTheWispsAttack) {
    fighter->grabSpiritTimer = 50;
    RunFrame();
    EXPECT_EQ(fighter->grabSpiritTimer, 49);
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(fighter->grabSpiritTimer, 0);
}

}  // namespace halmet_skills_test_local
}  // namespace
