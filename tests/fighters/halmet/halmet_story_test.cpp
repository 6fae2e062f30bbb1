// Halmet as a story opponent: the scenario events it answers (placements, camera, weather,
// waits), each pattern group's first actions, the card declared once, the vanish chosen by
// the stage side, the rings and orbs by difficulty, the barrage's timing, and the drops in.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/battle_camera.h"
#include "fighters/halmet/halmet_fixture.h"
#include "support/story_event_bench.h"
#include "support/story_steps_bench.h"

namespace {
namespace halmet_story_test_local {

using namespace halmet;

class HalmetStory : public StoryStepsBench<StoryEventBench<HalmetFixture>> {
  protected:
    // The frames (from 1) at which the barrage let out a ring, over `frames` story frames of
    // the hovering form at difficulty `d`.
    std::vector<int> BarrageRings(int d, int frames) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(8 + d)}, static_cast<std::uint32_t>(d));
        fighter->aiStep() = 1;
        fighter->y = 200.0f;
        fighter->SetActionAtPart(kFinalForm, 2);
        std::vector<int> rings;
        for (int f = 1; f <= frames; ++f) {
            const std::int32_t before = fighter->storyBurstCount;
            const std::size_t spirits = Objects(*fighter, kObjectBarrageSpirit).size();
            StoryFrame();
            if (fighter->storyBurstCount == before + 1) {
                rings.push_back(f);
                EXPECT_GE(Objects(*fighter, kObjectBarrageSpirit).size(), spirits + 12);
            }
        }
        return rings;
    }
};

TEST_F(HalmetStory, ItsOwnEventsPlaceIt) {
    const SceneEventCase cases[] = {
        {5, 0, 0, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0.0f},
        {6, 790, 2, 480.0f, 800.0f, 1, 0.0f, 0.0f, 0.25f},
        {9, 795, 0, 70.0f, 240.0f, 1, 15.0f, 0.0f, 0.5f},
        {50, 797, 0, 480.0f, 960.0f, 1, 0.0f, 0.0f, 0.1f},
        {101, 798, 0, 800.0f, 960.0f, 1, 0.0f, 0.0f, 0.1f},
        {120, 796, 0, 100.0f, 0.0f, 1, 7.0f, 15.0f, 0.3f},
    };
    for (const SceneEventCase& c : cases) {
        Reset();
        fighter->gravity = 0.0f;
        CheckSceneEvent(c);
    }
}

// 105 drops it in 250 before the opponent along the opponent's facing, facing it.
TEST_F(HalmetStory, TheDropLandsBeforeTheOpponent) {
    for (const std::int8_t opponentFacing : {1, -1}) {
        Reset();
        opponent->x = 600.0f;
        opponent->facing = opponentFacing;
        EXPECT_FALSE(fighter->OnScriptEvent(105));
        EXPECT_EQ(fighter->action, 795);
        EXPECT_FLOAT_EQ(fighter->x, 600.0f + 250.0f * opponentFacing);
        EXPECT_FLOAT_EQ(fighter->y, 960.0f);
        EXPECT_EQ(fighter->facing, -opponentFacing);
    }
}

// The camera locks low at once: the scene's start and its lock answer done on their first
// call; 1 places the fighter at x 100.
TEST_F(HalmetStory, TheCameraLocksAtOnce) {
    for (const std::uint32_t kind : {1u, 2u, 3u, 4u, 11u}) {
        Reset();
        EXPECT_FALSE(fighter->OnScriptEvent(kind)) << kind;
    }
    Reset();
    fighter->OnScriptEvent(1);
    EXPECT_FLOAT_EQ(fighter->x, 100.0f);
}

// 103 shows the weather with the sparkles about the fighter for 180 frames; 113 without.
TEST_F(HalmetStory, TheWeatherEventsShowTheAuraOnlyWith103) {
    CheckWeatherEvents();
}

TEST_F(HalmetStory, TheWaitsHoldUntilTheirStance) {
    const WaitEventCase cases[] = {
        {7, 700, 0, true},   {7, 0, 0, false},     {51, 10, 0, true},   {51, 0, 0, false},
        {102, 0, 0, true},   {102, 700, 0, false}, {106, 797, 1, true}, {111, 700, 0, false},
        {121, 795, 0, true}, {121, 700, 0, false},
    };
    for (const WaitEventCase& c : cases) CheckWaitEvent(c);
    // A kind it does not know is done at once: a script never waits on it forever.
    EXPECT_FALSE(fighter->OnScriptEvent(4242));
    EXPECT_FALSE(fighter->OnScriptEvent(104));
}

// Each pattern group opens (the declaration, or the leap) and starts its first action; the
// CPU patterns take the fighter out of the story stance.
TEST_F(HalmetStory, EachPatternGroupOpensAndStartsItsAction) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t opening;
        std::int16_t first;
    };
    const Case cases[] = {
        {0, 770, 701}, {3, 770, 701}, {4, 770, 720}, {6, 770, 720}, {8, 730, 731}, {11, 730, 731},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Reset();
        MakeStory({c.pattern}, c.pattern % 4);
        fighter->SetAction(kStoryStance);
        EXPECT_GT(StoryUntilAction(c.opening, 5), 0);
        EXPECT_GT(StoryUntilAction(c.first, 400), 0);
    }
    Reset();
    MakeStory({250}, 2);
    fighter->SetAction(kStoryStance);
    StoryFrame();
    EXPECT_NE(fighter->action, kStoryStance);
    // An empty hand does nothing but clear the input.
    Reset();
    MakeStory({}, 2);
    fighter->SetAction(kStoryStance);
    fighter->heldCounts[0] = 5;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_EQ(fighter->heldCounts[0], 0);
}

// Each pattern's steps in their order, from the stance with the opponent standing: the rings
// declare, then leap and cast in turn; the orbs declare, then throw and vanish in turn (the
// vanish either way in the middle of the stage).
TEST_F(HalmetStory, EachPatternRunsItsStepsInTurn) {
    constexpr std::int16_t kAnyVanish = -1;
    struct Case {
        std::uint16_t pattern;
        std::vector<std::int16_t> actions;
    };
    const Case cases[] = {
        {0, {770, 701, 710, 701, 710, 701}},
        {2, {770, 701, 710, 701, 710, 701}},
        {4, {770, 720, kAnyVanish, 720, kAnyVanish, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::int16_t> started =
            PatternActionsInTurn(c.pattern, kStoryStance, c.actions.size());
        // The vanish's side is the stage side's (a test of its own): either is the vanish.
        for (std::int16_t& action : started) {
            if (action == kVanishLeft || action == kVanishRight) action = kAnyVanish;
        }
        EXPECT_EQ(started, c.actions);
    }
}

// A hit sends the program back to its opening, but the card is declared (and health
// restored) only the first time, in the orbs' opening as in the final form.
TEST_F(HalmetStory, TheCardIsDeclaredOnceThoughEveryHitReopensThePattern) {
    struct Case {
        std::uint16_t pattern;
        std::int16_t after;
    };
    for (const Case& c : {Case{4, 720}, Case{9, kFinalForm}}) {
        SCOPED_TRACE(c.pattern);
        Reset();
        MakeStory({c.pattern}, 1);
        fighter->SetAction(kStoryStance);
        ASSERT_GT(StoryUntilAction(c.after, 300), 0);
        for (int f = 0; f < 60; ++f) StoryFrame();  // the form declares after its gathering
        EXPECT_EQ(fighter->cardDeclared, 1);
        fighter->hp = 3000;
        fighter->SetAction(50);
        ASSERT_GT(StoryUntilAction(c.after, 600), 0);
        // Past the form's declaration.
        for (int f = 0; f < 150; ++f) StoryFrame();
        EXPECT_EQ(fighter->hp, 3000) << "no second full health";
    }
}

// The final form's pattern never leaves the fighter idle: back in its stance at step 1
// without a hit (the leap guarded, the form ended), it leaps to the middle again.
TEST_F(HalmetStory, TheFinalPatternLeapsAgainWhenIdleWithoutAHit) {
    MakeStory({9}, 1);
    fighter->SetAction(kStoryStance);
    ASSERT_GT(StoryUntilAction(kLeapToMiddle, 5), 0);
    ASSERT_EQ(fighter->aiStep(), 1);
    fighter->SetAction(kStoryStance);
    EXPECT_GT(StoryUntilAction(kLeapToMiddle, 5), 0);
}

// Near a stage side the vanish follows the facing (even toward that side); in the middle
// it is a draw. 725 reappears 250-549 to the right, 726 to the left.
TEST_F(HalmetStory, TheVanishGoesByTheSideAndTheFacing) {
    struct Case {
        float x;
        float opponentX;
        std::int16_t vanish;
    };
    const Case cases[] = {
        {200.0f, 600.0f, 725},
        {200.0f, 100.0f, 726},
        {1000.0f, 1100.0f, 726},
        {1000.0f, 600.0f, 725},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.opponentX);
        Reset();
        MakeStory({5}, 1);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        fighter->aiStep() = 2;
        fighter->cardDeclared = 1;
        fighter->SetAction(kStoryStance);
        StoryFrame();
        ASSERT_EQ(fighter->action, c.vanish);
        fighter->controllerKind = kControllerHuman;
        std::int32_t lowestAlpha = 255;
        float jump = 0.0f;
        for (int f = 0; f < 300 && fighter->action == c.vanish; ++f) {
            const float before = fighter->x;
            const std::int16_t part = fighter->part;
            RunFrame();
            lowestAlpha = std::min(lowestAlpha, object_kit::Alpha(*fighter));
            // The reappearance, less the frame's drift along the facing.
            if (part != 3 && fighter->part == 3)
                jump = fighter->x - before - fighter->facing * fighter->vx;
        }
        EXPECT_EQ(lowestAlpha, 0) << "gone in between";
        EXPECT_EQ(object_kit::Alpha(*fighter), 255) << "and back";
        const float moved = jump * (c.vanish == 725 ? 1.0f : -1.0f);
        EXPECT_GE(moved, 250.0f);
        EXPECT_LT(moved, 550.0f);
    }
}

// Between x 320 and 960 the vanish is a draw: 726 on a random(100) above 50, else 725; at
// x below 320 or above 960 the facing picks it with no draw. 725 reappears random(300) + 250
// to the right, 726 as far to the left.
TEST_F(HalmetStory, TheVanishInTheMiddleAndItsReachGoByTheirDraws) {
    struct Case {
        const char* name;
        float x;
        float opponentX;
        std::vector<WantedDraw> draws;  // the choice's, where it draws one
        std::int16_t vanish;
        std::uint32_t reach;  // the random(300) of the reappearance
    };
    const Case cases[] = {
        {"middle at 50", 480, 800, {{100, 50}}, 725, 0},
        {"middle at 51", 900, 1000, {{100, 51}}, 726, 299},
        {"at 320 facing left at 50", 320, 100, {{100, 50}}, 725, 150},
        {"at 960 facing left at 99", 960, 300, {{100, 99}}, 726, 0},
        {"left of 320", 319, 800, {}, 725, 299},
        {"right of 960", 961, 1100, {}, 726, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryAt(5, true, kStoryStance, 2, 100);
        fighter->x = c.x;
        opponent->x = c.opponentX;
        CallUnder(c.draws);
        ASSERT_EQ(fighter->action, c.vanish);
        float before = fighter->x;
        RunUnderDraws({{300, c.reach}}, [&] {
            if (fighter->part == 3) return true;
            before = fighter->x;
            return false;
        });
        ASSERT_EQ(fighter->part, 3);
        // The reappearance, less the frame's drift along the facing.
        const float jump = fighter->x - before - fighter->facing * fighter->vx;
        const float want = static_cast<float>(c.reach + 250) * (c.vanish == 725 ? 1.0f : -1.0f);
        EXPECT_NEAR(jump, want, 1e-3f);
    }
}

// The closing rings: one ring of nine at difficulty 0, moving on at part time 90; three at
// difficulty 3, moving on at 180.
TEST_F(HalmetStory, TheClosingRingsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t spirits;
        int castFrames;
    };
    for (const Case& c : {Case{0, 9, 91}, Case{1, 9, 121}, Case{2, 18, 151}, Case{3, 27, 181}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->SetAction(710);
        StartTrace();
        int casting = 0;
        while (fighter->action == 710 && casting < 400) {
            RunFrame();
            if (fighter->part == 1) ++casting;
        }
        std::size_t spirits = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                spirits += o.action == kObjectClosingRing && o.params[1] == 700.0f ? 1 : 0;
            }
        }
        EXPECT_EQ(spirits, c.spirits);
        EXPECT_EQ(casting, c.castFrames);
    }
}

// The orbs come every 20 frames at difficulty 0 and every 5 at difficulty 3 until part time
// 210, each with its flash, fanning by 20 and 10 degrees.
TEST_F(HalmetStory, TheOrbsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t orbs;
        float spread;
    };
    for (const Case& c : {Case{0, 11, 20.0f}, Case{3, 43, 10.0f}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->SetAction(720);
        StartTrace();
        RunWhileAction(720, 600);
        std::vector<float> headings;
        std::size_t flashes = 0;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action != kObjectBouncingOrb || !o.byAction) continue;
                if (o.params[2] == 0.0f) headings.push_back(o.params[0]);
                if (o.params[2] == 5.0f) ++flashes;
            }
        }
        ASSERT_EQ(headings.size(), c.orbs);
        EXPECT_EQ(flashes, c.orbs);
        for (std::size_t i = 1; i < headings.size(); ++i) {
            EXPECT_FLOAT_EQ(headings[i] - headings[i - 1], c.spread);
        }
        EXPECT_EQ(fighter->action, kStoryStance) << "landed and back in the stance";
    }
}

// An orb ends in one bounce at the view's edge (three bullets) or the floor, or with a
// flash once the opponent's attacks dealt it 700 or the owner fell.
TEST_F(HalmetStory, AnOrbEndsAtTheEdgeOrWhenBroken) {
    struct Case {
        const char* name;
        float x, y;
        std::int32_t hp;
        std::int16_t ownerHp;
        std::size_t bullets;
        bool lasts;
    };
    const Case cases[] = {
        {"in view", 640.0f, 300.0f, 0, 1000, 0, true},
        {"at the floor", 640.0f, 0.0f, 0, 1000, 3, false},
        {"past the right of the view", 1300.0f, 300.0f, 0, 1000, 3, false},
        {"dealt 699", 640.0f, 300.0f, -699, 1000, 0, true},
        {"dealt 700", 640.0f, 300.0f, -700, 1000, 0, false},
        {"the owner down", 640.0f, 300.0f, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        BattleCamera& camera = GetBattleCamera();
        camera.viewLeft = 0.0f;
        camera.viewRight = 1280.0f;
        camera.viewTop = 720.0f;
        const float params[] = {45.0f, 6.0f, 0.0f};
        CharacterObject* orb =
            fighter->CreateObject(kObjectBouncingOrb, c.x, c.y, 1, kLayerFront, params, 3);
        orb->hp = c.hp;
        fighter->hp = c.ownerHp;
        fighter->objects->UpdateAll();
        EXPECT_EQ(orb->alive != 0, c.lasts);
        EXPECT_EQ(Objects(*fighter, kObjectOrbBullet).size() > 0 ? 3u : 0u, c.bullets);
    }
}

// The barrage: the first ring 30 frames into the hover; difficulty 0 one ring every 210
// frames, difficulty 3 six 30 frames apart and then 210 to the next series.
TEST_F(HalmetStory, TheBarrageByDifficulty) {
    EXPECT_EQ(BarrageRings(0, 460), (std::vector<int>{30, 240, 450}));
    EXPECT_EQ(BarrageRings(1, 360), (std::vector<int>{30, 60, 90, 300, 330, 360}));
    EXPECT_EQ(BarrageRings(3, 400), (std::vector<int>{30, 60, 90, 120, 150, 180, 390}));
}

// The drops in land with a thud: 797 stands up (0), 798 slides back to x 800 at the least
// and stands in the story stance.
TEST_F(HalmetStory, TheDropsInLandAndStand) {
    for (const auto& [kind, ends] :
         {std::pair{50u, std::int16_t{0}}, std::pair{101u, kStoryStance}}) {
        SCOPED_TRACE(kind);
        Reset();
        fighter->OnScriptEvent(kind);
        fighter->vx = kind == 101u ? 3.0f : 0.0f;
        const std::int16_t drop = fighter->action;
        ASSERT_GT(RunUntil([&] { return fighter->action != drop; }, 600), 0);
        EXPECT_EQ(fighter->action, ends);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        if (kind == 101u) {
            EXPECT_GE(fighter->x, 800.0f);
        }
    }
}

// The hop back lands, slows to rest and, the second frame at rest, hops back (-5, up 5) to
// land again and stand in the story stance.
TEST_F(HalmetStory, TheHopBackLandsRestsAndHopsBack) {
    fighter->y = 60.0f;
    fighter->SetAction(709);
    fighter->vx = 3.0f;
    fighter->gravity = 0.5f;
    float restedAt = -1.0f;
    for (int f = 0; f < 400 && fighter->action == 709; ++f) {
        const std::int16_t part = fighter->part;
        const float x = fighter->x;
        RunFrame();
        if (part == 1 && fighter->part == 2) {
            restedAt = x;
            EXPECT_FLOAT_EQ(fighter->vx, -5.0f);
            EXPECT_FLOAT_EQ(fighter->vy, 5.0f);
        }
    }
    ASSERT_GE(restedAt, 0.0f) << "it hopped";
    EXPECT_EQ(fighter->action, kStoryStance);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_LT(fighter->x, restedAt) << "back behind where it rested";
}

}  // namespace halmet_story_test_local
}  // namespace
