// Zandow's story actions and objects: the orbs 900 that wait for the ring burst and fire in
// order, the field and rock 901, the converging shots 902, the swap markers 930, the carrier
// 999, the drop 795 and the entrances 797 and 798.
#include <algorithm>
#include <vector>

#include "fighters/zandow/zandow_story_fixture.h"

namespace {
namespace zandow_story_objects_test_local {

using namespace zandow;

class ZandowStoryObjects : public ZandowStoryFixture {};

// 710 keeps every orb at x -50 or more and y -150 or more, even around an opponent in the
// corner below the floor line.
TEST_F(ZandowStoryObjects, TheScatterKeepsItsOrbsOnTheStage) {
    MakeStory({3}, 3);
    opponent->x = -40.0f;
    opponent->y = -140.0f;
    Seed(9);
    fighter->SetAction(kStoryScatter);
    // Each orb seen in its first frame, when it has bobbed once (by less than 4).
    int placed = 0;
    float lowestX = 1e9f, lowestY = 1e9f;
    RunUntil(
        [&] {
            for (CharacterObject* orb : Objects(*fighter, kObjectStoryOrb)) {
                if (orb->partTicks > 1) continue;
                ++placed;
                lowestX = std::min(lowestX, orb->x);
                lowestY = std::min(lowestY, orb->y);
            }
            return fighter->part == 2;
        },
        300);
    EXPECT_EQ(placed, 12);
    EXPECT_GE(lowestX, -50.0f);
    EXPECT_GE(lowestY, -154.0f);
}

// Once 711 signals, orb n fires 4n frames later, in the order of placement; a ring at each,
// and at difficulty 3 four homing sparks too.
TEST_F(ZandowStoryObjects, OrbsFireInPlacementOrderWithSparksOnlyAtTheTopDifficulty) {
    for (std::uint32_t d : {0u, 2u, 3u}) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(d)}, d);
        std::vector<ZandowObject*> orbs;
        for (int n = 0; n < 3; ++n) {
            orbs.push_back(SpawnStoryObject(kObjectStoryOrb, 600.0f + 50.0f * n, 300.0f, 0.0f,
                                            2.0f * n, 0.0f));
        }
        Run(5);
        for (ZandowObject* orb : orbs) EXPECT_EQ(orb->part, 0);
        fighter->SetAction(kStoryRingBurst);
        const int signal = RunUntil([&] { return fighter->actionCounters[0] == 1; }, 100);
        ASSERT_GT(signal, 0);
        // Orb 0 (p1 0) fires on the signal's frame, orb n once its count reaches 4n.
        EXPECT_EQ(orbs[0]->part, 2) << d;
        std::vector<int> fired(3, -1);
        fired[0] = 0;
        int rings = 0;
        for (int frame = 1; frame <= 10; ++frame) {
            RunFrame();
            for (int n = 1; n < 3; ++n) {
                if (fired[n] < 0 && orbs[static_cast<std::size_t>(n)]->part == 2) fired[n] = frame;
            }
            if (fired[2] == frame) rings = CountPart(*fighter, kObjectStoryOrb, 3);
        }
        EXPECT_EQ(fired[1], 3) << d;
        EXPECT_EQ(fired[2] - fired[1], 4) << d;
        EXPECT_EQ(rings, 3) << d;
        EXPECT_EQ(CountPart(*fighter, kObjectStoryOrb, 4), d == 3 ? 12 : 0) << d;
    }
}

// An orb whose owner falls before the signal bursts into four pieces and never fires; while
// the owner stands it waits, whatever card is in front of the hand.
TEST_F(ZandowStoryObjects, AWaitingOrbShattersOnlyWhenItsOwnerFalls) {
    for (bool knockedOut : {true, false}) {
        Reset();
        MakeStory({1}, 1);
        ZandowObject* orb = SpawnStoryObject(kObjectStoryOrb, 600.0f, 300.0f, 0.0f, 2.0f, 0.0f);
        RunFrame();
        ASSERT_EQ(orb->part, 0);
        if (knockedOut) {
            fighter->hp = 0;
        } else {
            MakeStory({5}, 1);
        }
        RunFrame();
        EXPECT_EQ(orb->alive != 0, !knockedOut) << knockedOut;
        EXPECT_EQ(CountPart(*fighter, kObjectStoryOrb, 1), knockedOut ? 4 : 0) << knockedOut;
        EXPECT_EQ(CountPart(*fighter, kObjectStoryOrb, 2), 0) << knockedOut;
    }
}

// The rock falls straight down at the difficulty's speed in its part, and lands in debris.
TEST_F(ZandowStoryObjects, TheRockOfEachDifficultyFallsStraightAndBreaksOnTheFloor) {
    const float speeds[] = {-50.0f, -60.0f, -70.0f, -80.0f};
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(4 + d)}, d);
        fighter->SetAction(kStoryRockfall);
        ASSERT_GT(RunUntil(
                      [&] {
                          return !Objects(*fighter, kObjectRockfall).empty() &&
                                 CountPart(*fighter, kObjectRockfall, 10 + d) == 1;
                      },
                      400),
                  0)
            << d;
        ZandowObject* rock = nullptr;
        for (CharacterObject* o : Objects(*fighter, kObjectRockfall)) {
            if (o->part == static_cast<std::int16_t>(10 + d)) rock = static_cast<ZandowObject*>(o);
        }
        ASSERT_NE(rock, nullptr);
        EXPECT_FLOAT_EQ(rock->vy, speeds[d]) << d;
        const float x = rock->x;
        const float y = rock->y;
        RunFrame();
        EXPECT_FLOAT_EQ(rock->x, x) << d;
        EXPECT_FLOAT_EQ(rock->y, y + speeds[d]) << d;
        ASSERT_GT(RunUntil([&] { return rock->alive == 0; }, 40), 0) << d;
        EXPECT_EQ(CountPart(*fighter, kObjectRockfall, 7), 8) << d;
    }
}

// The field's lower layer holds the opponent's steps to a tenth near it while the owner
// stays in 720; the upper layer never does, and the field lets go when 720 ends.
TEST_F(ZandowStoryObjects, TheFieldSlowsTheOpponentOnlyInItsLowerLayerDuring720) {
    struct Case {
        float part;
        bool ownerIn720;
        bool slows;
    };
    const Case cases[] = {{2.0f, true, true}, {3.0f, true, false}, {2.0f, false, false}};
    for (const Case& c : cases) {
        Reset();
        MakeStory({4}, 0);
        fighter->SetAction(c.ownerIn720 ? kStoryRockfall : kStoryStand);
        SpawnStoryObject(kObjectRockfall, opponent->x + 50.0f, 0.0f, 0.0f, 0.0f, c.part);
        opponent->moveFactorX = 1.0f;
        fighter->objects->UpdateAll();
        EXPECT_FLOAT_EQ(opponent->moveFactorX, c.slows ? 0.1f : 1.0f) << c.part << c.ownerIn720;
    }
}

// The shots end after 240, 300 or 480 frames by difficulty, or at once with the owner down,
// each leaving four sparks.
TEST_F(ZandowStoryObjects, ConvergingShotsLiveByDifficultyOrUntilTheOwnerFalls) {
    const int lifetimes[] = {240, 300, 480, 480};
    for (std::uint32_t d = 0; d < 4; ++d) {
        Reset();
        MakeStory({static_cast<std::uint16_t>(8 + d)}, d);
        ZandowObject* shot =
            SpawnStoryObject(kObjectConvergeShot, 640.0f, 300.0f, 90.0f, 0.0f, 0.0f);
        EXPECT_EQ(shot->counters[0], lifetimes[d]) << d;
        const int lived = RunUntil([&] { return shot->alive == 0; }, 600);
        EXPECT_EQ(lived, lifetimes[d] + 1) << d;
        EXPECT_EQ(CountPart(*fighter, kObjectConvergeShot, 1), 4) << d;
    }
    Reset();
    MakeStory({8}, 0);
    ZandowObject* shot = SpawnStoryObject(kObjectConvergeShot, 640.0f, 300.0f, 90.0f, 5.0f, 0.0f);
    RunFrame();
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(shot->alive, 0);
}

// 732 swaps the two fighters without turning to the opponent; its markers let go on the
// owner's swap signal without a step that frame, then swell and fade.
TEST_F(ZandowStoryObjects, TheStorySwapTradesPlacesAndReleasesItsMarkers) {
    MakeStory({8}, 0);
    fighter->SetAction(kStorySwap);
    ASSERT_GT(RunUntil([&] { return Objects(*fighter, kObjectSwapMarker).size() == 2; }, 30), 0);
    ZandowObject* marker = static_cast<ZandowObject*>(Objects(*fighter, kObjectSwapMarker)[0]);
    const float fighterX = fighter->x;
    const float opponentX = opponent->x;
    std::int32_t ticksBefore = marker->partTicks;
    ASSERT_GT(RunUntil(
                  [&] {
                      if (fighter->actionCounters[4] == 1) return true;
                      ticksBefore = marker->partTicks;
                      return false;
                  },
                  60),
              0);
    EXPECT_FLOAT_EQ(fighter->x, opponentX);
    EXPECT_FLOAT_EQ(opponent->x, fighterX);
    EXPECT_EQ(fighter->facing, 1);  // now facing away: no turn after the story swap
    // Released in the swap's frame without its step.
    EXPECT_EQ(marker->counters[0], 2);
    EXPECT_EQ(marker->partTicks, ticksBefore);
    EXPECT_GT(RunUntil([&] { return marker->alive == 0; }, 60), 0);
    EXPECT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 60), 0);
}

// The carrier drops, reports its landing, waits as long as the script's go stays 0, then
// flies off and ends once off the stage.
TEST_F(ZandowStoryObjects, TheCarrierLandsWaitsForTheScriptAndFliesOffTheStage) {
    ZandowObject* carrier = SpawnStoryObject(kObjectCarrier, 640.0f, 400.0f, 2.0f, 0.0f, 2.0f);
    ASSERT_GT(RunUntil([&] { return fighter->scriptLanded == 1; }, 200), 0);
    EXPECT_EQ(carrier->part, 3);
    ASSERT_GT(RunUntil([&] { return carrier->part == 4; }, 60), 0);
    Run(300);
    EXPECT_EQ(carrier->part, 4);
    EXPECT_NE(carrier->alive, 0);
    fighter->scriptResume = 1;
    ASSERT_GT(RunUntil([&] { return carrier->part == 6; }, 60), 0);
    EXPECT_FLOAT_EQ(carrier->vx, 15.0f);
    EXPECT_GT(RunUntil([&] { return carrier->alive == 0; }, 200), 0);
}

// The drop lands on the floor into its landing part; the entrances brake to their stop
// points and end standing (797) or in the story stand (798).
TEST_F(ZandowStoryObjects, TheDropAndTheEntrancesLandWhereTheScriptPutsThem) {
    fighter->y = 300.0f;
    fighter->SetAction(kStoryDrop);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 200), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    EXPECT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 60), 0);

    struct Case {
        std::uint32_t event;
        float stop;
        std::int8_t facing;
        std::int16_t last;
    };
    for (const Case& c : {Case{50, 480.0f, 1, kStand}, Case{101, 800.0f, -1, kStoryStand}}) {
        Reset();
        fighter->facing = c.facing;
        fighter->OnScriptEvent(c.event);
        ASSERT_GT(RunUntil([&] { return fighter->action == c.last; }, 300), 0) << c.event;
        EXPECT_FLOAT_EQ(fighter->x, c.stop) << c.event;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f) << c.event;
    }
}

}  // namespace zandow_story_objects_test_local
}  // namespace
