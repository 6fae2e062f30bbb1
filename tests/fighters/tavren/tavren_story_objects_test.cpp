// The story objects: satellites destroyed by health for a reward, the mines' life and hits,
// the chain, the beam orb's early stop, and the scripted carrier's signals.
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_story_fixture.h"

namespace {
namespace tavren_story_objects_test_local {

using namespace tavren;

class TavrenStoryObjects : public TavrenStoryFixture {
  protected:
    TavrenObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        return static_cast<TavrenObject*>(
            fighter->CreateObject(id, x, y, fighter->facing, 1, params.begin(),
                                  static_cast<std::int32_t>(params.size())));
    }
};

// A charging satellite breaks once its health passes the difficulty's limit (any damage at
// the two lowest), adding its reward to the fighter's break total; an armed one does not.
TEST_F(TavrenStoryObjects, SatellitesAreDestroyedByHealthForAReward) {
    struct Case {
        std::uint32_t d;
        std::int16_t survives, breaks;
        std::int32_t reward;
    };
    const Case cases[] = {
        {0, 0, -1, 600}, {1, 0, -1, 500}, {2, -250, -251, 500}, {3, -500, -501, 400}};
    for (const Case& c : cases) {
        MakeStory({4}, c.d);
        fighter->objects->ReleaseAll();
        fighter->damageTaken = 0;
        // Moving out from part 3 for 90 frames, then charging (part 9) with 120 to go.
        TavrenObject* satellite =
            Make(kObjectSatellite, fighter->x, fighter->y + 100.0f, {0.0f, 0.0f, 3.0f, 120.0f});
        ASSERT_GT(RunUntil([&] { return satellite->part == 9; }, 100), 0);
        EXPECT_FLOAT_EQ(satellite->params[1], 200.0f);
        satellite->hp = c.survives;
        RunFrame();
        EXPECT_EQ(satellite->alive, 1) << c.d;
        EXPECT_EQ(fighter->damageTaken, 0);
        satellite->hp = c.breaks;
        RunFrame();
        EXPECT_TRUE(Objects(*fighter, kObjectSatellite).empty()) << c.d;
        EXPECT_EQ(fighter->damageTaken, c.reward) << c.d;
    }
    // Armed (parts 6-8), the same damage breaks nothing; the charge ends in a volley.
    MakeStory({4}, 0);
    fighter->objects->ReleaseAll();
    TavrenObject* satellite =
        Make(kObjectSatellite, fighter->x, fighter->y + 100.0f, {0.0f, 0.0f, 3.0f, 1.0f});
    ASSERT_GT(RunUntil([&] { return satellite->part == 6; }, 200), 0);
    EXPECT_EQ(satellite->hitsLeft, 1);
    satellite->hp = -5000;
    Run(3);
    EXPECT_EQ(satellite->alive, 1);
    // 2 shots (parts 15-17) and a ring (12-14) at the lowest difficulty.
    int shots = 0, rings = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectSatellite)) {
        if (o->part >= 15) ++shots;
        if (o->part >= 12 && o->part <= 14) ++rings;
    }
    EXPECT_EQ(shots, 2);
    EXPECT_EQ(rings, 1);
}

TEST_F(TavrenStoryObjects, AHitOnTheOwnerEndsTheSatellites) {
    MakeStory({4}, 2);
    TavrenObject* satellite =
        Make(kObjectSatellite, fighter->x, fighter->y + 100.0f, {90.0f, 0.0f, 4.0f, 60.0f});
    Run(5);
    fighter->SetAction(60);
    Run(2);
    EXPECT_EQ(satellite->alive, 0);
}

TEST_F(TavrenStoryObjects, AMineLastsItsLifetimeWithEightHitsSpacedThreeFramesApart) {
    MakeStory({3}, 3);
    TavrenObject* mine = Make(kObjectMineOrb, 600.0f, 100.0f, {0.0f, 0.2f, 6.0f});
    EXPECT_EQ(mine->hitsLeft, 8);
    EXPECT_EQ(mine->counters[0], 360);
    // A contact: the mine may hit again only after it stood for three frames.
    mine->hitResult = 1;
    mine->hitsLeft = 7;
    Run(2);
    EXPECT_EQ(mine->hitResult, 1);
    RunFrame();
    EXPECT_EQ(mine->hitResult, 0);
    const int fading = RunUntil([&] { return mine->counters[2] == 1; }, 400);
    EXPECT_EQ(fading + 3, 361);
    ASSERT_GT(RunUntil([&] { return mine->alive == 0; }, 30), 0);
}

TEST_F(TavrenStoryObjects, TheOrbCurvesThenLaysAMineWithItsRing) {
    MakeStory({0}, 2);
    TavrenObject* orb = Make(kObjectMineOrb, 600.0f, 100.0f, {0.0f, 7.5f, 0.0f, 20.0f});
    EXPECT_EQ(orb->hittable, 1);
    ASSERT_GT(RunUntil([&] { return orb->alive == 0; }, 600), 0);
    int mines = 0, rings = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectMineOrb)) {
        if (o->part == 5) ++mines;
        if (o->part == 3) ++rings;
    }
    EXPECT_EQ(mines, 1);  // part 5 at difficulty 2
    EXPECT_EQ(rings, 1);
    // Struck below zero health, an orb goes at once.
    TavrenObject* struck = Make(kObjectMineOrb, 600.0f, 100.0f, {0.0f, 7.5f, 0.0f, 20.0f});
    struck->hp = -1;
    RunFrame();
    EXPECT_EQ(struck->alive, 0);
}

TEST_F(TavrenStoryObjects, TheChainGrowsAPairEveryFourFramesUntilItLeavesTheField) {
    MakeStory({0}, 0);
    opponent->x = 1200.0f;
    Make(kObjectChain, 600.0f, 200.0f, {0.0f, 0.0f, 0.0f});
    Run(5);
    EXPECT_EQ(Objects(*fighter, kObjectChain).size(), 3u);
    Run(200);
    EXPECT_TRUE(Objects(*fighter, kObjectChain).empty());
}

TEST_F(TavrenStoryObjects, ABeamOrbStopsEarlyOnceTheTargetWasInsideForTwentyFrames) {
    MakeStory({8}, 1);
    opponent->x = fighter->x + 10.0f;
    opponent->y = 0.0f;
    TavrenObject* orb =
        Make(kObjectBeamOrb, fighter->x, fighter->y - 100.0f, {90.0f, 10.0f, 0.0f, 240.0f});
    const int stopped = RunUntil([&] { return orb->counters[0] == 1; }, 200);
    EXPECT_GT(stopped, 19);
    EXPECT_LT(stopped, 119);
    EXPECT_LE(orb->params[1], 3.0f);
    // Its beam becomes harmful as the orb stops.
    CharacterObject* beam = nullptr;
    for (CharacterObject* o : Objects(*fighter, kObjectBeamOrb)) {
        if (o->part == 3) beam = o;
    }
    ASSERT_NE(beam, nullptr);
    RunFrame();
    EXPECT_EQ(beam->hitsLeft, 1);
}

// A beam whose orb is gone (its sequence ran out, or it flew off) fades out and ends.
TEST_F(TavrenStoryObjects, ABeamWhoseOrbIsGoneFadesOut) {
    MakeStory({8}, 1);
    opponent->x = fighter->x + 10.0f;
    opponent->y = 0.0f;
    TavrenObject* orb =
        Make(kObjectBeamOrb, fighter->x, fighter->y - 100.0f, {90.0f, 10.0f, 0.0f, 240.0f});
    ASSERT_GT(RunUntil([&] { return orb->counters[0] == 1; }, 200), 0);
    object_kit::Die(*orb);
    RunFrame();
    ASSERT_EQ(Objects(*fighter, kObjectBeamOrb).size(), 1u);  // the beam alone
    EXPECT_GT(RunUntil([&] { return Objects(*fighter, kObjectBeamOrb).empty(); }, 100), 0);
}

TEST_F(TavrenStoryObjects, TheCarrierLandsSignalsAndWaitsForTheScriptsGo) {
    fighter->scriptLanded = 0;
    TavrenObject* carrier = Make(kObjectCarrier, 640.0f, 300.0f, {0.0f, 0.0f, 4.0f});
    ASSERT_GT(RunUntil([&] { return fighter->scriptLanded == 1; }, 200), 0);
    EXPECT_FLOAT_EQ(carrier->y, 0.0f);
    Run(60);
    EXPECT_EQ(carrier->part, 6);  // waiting
    EXPECT_FALSE(fighter->OnScriptEvent(152));
    ASSERT_GT(RunUntil([&] { return carrier->part == 8; }, 100), 0);
    EXPECT_FLOAT_EQ(carrier->vx, 15.0f);
    ASSERT_GT(RunUntil([&] { return carrier->alive == 0; }, 300), 0);
}

TEST_F(TavrenStoryObjects, TheCarrierOfEventEightTakesTheFighterAlong) {
    fighter->OnScriptEvent(8);
    const auto carriers = Objects(*fighter, kObjectCarrier);
    ASSERT_EQ(carriers.size(), 1u);
    auto* carrier = static_cast<TavrenObject*>(carriers.front());
    ASSERT_GT(RunUntil([&] { return carrier->part == 1; }, 50), 0);
    Run(20);
    EXPECT_GT(carrier->x, 640.0f);
    ASSERT_GT(RunUntil([&] { return carrier->alive == 0; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->x, 1240.0f);  // carried to the stage wall
}

}  // namespace tavren_story_objects_test_local
}  // namespace
