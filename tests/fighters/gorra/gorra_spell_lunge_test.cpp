// Gorra's lunge spell 606: the miss that never locks the camera, the hit that holds the
// opponent under a locked camera, the barrage's first streak by the opponent's half of the
// stage, the stick that lifts Gorra, and the finale, launch and drop.
#include <vector>

#include "effects/battle_camera.h"
#include "fighters/gorra/gorra_fixture.h"
#include "fighters/gorra/gorra_ids.h"
#include "support/spell_card_bench.h"

namespace {
namespace gorra_spell_lunge_test_local {

using namespace gorra;

class GorraLunge : public SpellCardBench<GorraFixture> {
  protected:
    GorraLunge() { GetBattleCamera() = BattleCamera{}; }
    ~GorraLunge() override { GetBattleCamera() = BattleCamera{}; }

    // The lunge started from its card and run into its part 1.
    void Lunge() {
        HoldCard(206);
        fighter->SetAction(606);
        for (int frame = 0; frame < 60 && fighter->part != 1; ++frame) RunFrame();
        ASSERT_EQ(fighter->part, 1);
    }
    // The barrage's part 6 begun with Gorra high above the floor.
    void Barrage(float opponentX) {
        opponent->x = opponentX;
        fighter->SetAction(606);
        fighter->GotoPart(6);
        fighter->y = 600.0f;
    }
    // The streaks (856) made in the frames traced since StartTrace, in order.
    std::vector<TracedObject> Streaks(float part) const {
        std::vector<TracedObject> streaks;
        for (const TracedFrame& f : Trace(0)) {
            for (const TracedObject& o : f.created) {
                if (o.action == kObjectSpellStreak && o.params[2] == part) streaks.push_back(o);
            }
        }
        return streaks;
    }
};

// The card is spent once at frame 2 and the opponent frozen 40 frames, with the declaration's
// sound, two frames (six ticks) later.
TEST_F(GorraLunge, TheCardIsSpentBeforeTheOpponentFreezes) {
    int declareSounds = 0;
    SetCommonSoundPlayer([&declareSounds](int id) { declareSounds += id == 23 ? 1 : 0; });
    HoldCard(206);
    fighter->SetAction(606);
    int spentOn = -1;
    int frozenOn = -1;
    for (int frame = 1; frame <= 40 && fighter->part == 0; ++frame) {
        const std::size_t held = fighter->hand.size();
        RunFrame();
        if (fighter->hand.size() != held) {
            EXPECT_EQ(spentOn, -1) << "spent twice";
            spentOn = frame;
        }
        if (frozenOn < 0 && fighter->freezePending + fighter->freezeTimer == 40) frozenOn = frame;
    }
    SetCommonSoundPlayer(nullptr);
    ASSERT_GT(spentOn, 0);
    EXPECT_EQ(frozenOn - spentOn, 6);
    EXPECT_EQ(declareSounds, 1);
    EXPECT_EQ(fighter->hand.front().cardId, kSpareCard);
}

// A lunge that hits nothing falls, lands and stands, with the card spent once and the camera
// never locked.
TEST_F(GorraLunge, AMissFallsLandsAndNeverLocksTheCamera) {
    opponent->x = 1200.0f;
    HoldCard(206);
    fighter->SetAction(606);
    std::vector<std::int16_t> parts;
    bool locked = false;
    for (int frame = 0; frame < 400 && fighter->action == 606; ++frame) {
        RunFrame();
        const bool newPart = parts.empty() || parts.back() != fighter->part;
        if (fighter->action == 606 && newPart) parts.push_back(fighter->part);
        locked = locked || GetBattleCamera().lockX != 0 || GetBattleCamera().lockZoom != 0;
    }
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_EQ(parts, (std::vector<std::int16_t>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(locked);
    EXPECT_EQ(fighter->hand.size(), 1u);
}

// The lunge leaves 480 at 60 a tick behind a ring of ten shards (30, 66, ..., 354), the
// upper half in front.
TEST_F(GorraLunge, TheLungeFliesBehindARingOfTenShards) {
    HoldCard(206);
    fighter->SetAction(606);
    const auto made = RunWhileIn(606, -1, 30);
    std::vector<float> headings;
    for (const auto& m : made) {
        if (m.object.action != kObjectShard) continue;
        headings.push_back(m.object.params[0]);
        EXPECT_EQ(m.object.layer, m.object.params[0] <= 180.0f ? kLayerFront : kLayerBack);
    }
    ASSERT_EQ(headings.size(), 10u);
    EXPECT_FLOAT_EQ(headings.front(), 30.0f);
    EXPECT_FLOAT_EQ(headings.back(), 354.0f);
}

// A hit locks the camera on the opponent at half zoom and puts Gorra in its place; 60 ticks
// later the barrage begins.
TEST_F(GorraLunge, AHitHoldsTheOpponentUnderALockedCamera) {
    Lunge();
    opponent->y = 40.0f;
    fighter->hitResult = 1;
    RunFrame();
    const BattleCamera& camera = GetBattleCamera();
    EXPECT_EQ(fighter->part, 5);
    EXPECT_EQ(camera.lockX, 1);
    EXPECT_FLOAT_EQ(camera.lockXValue, opponent->x);
    EXPECT_EQ(camera.lockZoom, 1);
    EXPECT_FLOAT_EQ(camera.lockZoomValue, 0.5f);
    EXPECT_FLOAT_EQ(fighter->x, opponent->x);
    EXPECT_FLOAT_EQ(fighter->y, 40.0f);
    int held = 0;
    while (fighter->part == 5 && held < 100) {
        RunFrame();
        ++held;
    }
    EXPECT_EQ(held, 61);
    EXPECT_EQ(fighter->part, 6);
}

// The first streak comes on the barrage's first tick from the edge on the opponent's side,
// and the streaks then alternate.
TEST_F(GorraLunge, TheFirstStreakComesFromTheOpponentsSide) {
    struct Case {
        float opponentX;
        float firstX;
        std::int8_t firstFacing;
    };
    for (const Case& c : {Case{300.0f, -100.0f, 1}, Case{900.0f, 1380.0f, -1}}) {
        Reset();
        Barrage(c.opponentX);
        StartTrace();
        RunFrame();
        ASSERT_EQ(Streaks(1.0f).size(), 1u) << c.opponentX;
        for (int frame = 0; frame < 60; ++frame) RunFrame();
        const auto streaks = Streaks(1.0f);
        ASSERT_GE(streaks.size(), 2u) << c.opponentX;
        EXPECT_FLOAT_EQ(streaks[0].x, c.firstX) << c.opponentX;
        EXPECT_EQ(streaks[0].facing, c.firstFacing) << c.opponentX;
        EXPECT_FLOAT_EQ(streaks[1].x, 1280.0f - c.firstX) << c.opponentX;
        EXPECT_EQ(streaks[1].facing, -c.firstFacing) << c.opponentX;
    }
}

// Each change of the stick's side adds 1 to the rise (neutral keeps the last side), less 0.1
// a tick; the rise is cut to 15 first.
TEST_F(GorraLunge, RockingTheStickLiftsGorra) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> sticks;
        float startVy;
        float wantVy;
    };
    const Case cases[] = {
        {"held to one side", {1, 1, 1, 1}, 0.0f, 1.0f - 0.4f},
        {"neutral keeps the side", {1, 0, 1, 0}, 0.0f, 1.0f - 0.4f},
        {"rocked", {1, -1, 1, -1}, 0.0f, 4.0f - 0.4f},
        {"back, neutral, forward", {-1, 0, 1}, 0.0f, 2.0f - 0.3f},
        {"cut to 15", {0}, 20.0f, 14.9f},
    };
    for (const Case& c : cases) {
        Reset();
        Barrage(900.0f);
        fighter->vy = c.startVy;
        for (const std::int32_t stick : c.sticks) {
            fighter->stickX = stick;
            RunFrame();
        }
        EXPECT_NEAR(fighter->vy, c.wantVy, 1e-4f) << c.name;
    }
}

// At tick 300 two beams leave the stage middle and a last hit lands on the opponent; the
// launch rises 40 ticks, then the camera lets go and Gorra drops, lands and stands.
TEST_F(GorraLunge, TheFinaleLaunchesAndDrops) {
    Barrage(900.0f);
    LockCameraX(true, 900.0f);
    LockCameraZoom(true, 0.5f);
    fighter->partTicks = 300;
    StartTrace();
    RunFrame();
    EXPECT_EQ(fighter->part, 7);
    const auto beams = Streaks(5.0f);
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_FLOAT_EQ(beams[0].x, 640.0f);
    EXPECT_FLOAT_EQ(beams[0].params[0], 90.0f);
    EXPECT_FLOAT_EQ(beams[1].params[0], -90.0f);
    const auto lastHit = Streaks(4.0f);
    ASSERT_EQ(lastHit.size(), 1u);
    EXPECT_FLOAT_EQ(lastHit[0].x, 900.0f);
    int rising = 0;
    while (fighter->part == 7 && rising < 100) {
        EXPECT_EQ(GetBattleCamera().lockX, 1);
        RunFrame();
        ++rising;
    }
    EXPECT_EQ(rising, 41);
    EXPECT_EQ(fighter->part, 8);
    EXPECT_FLOAT_EQ(fighter->vy, -30.0f);
    EXPECT_EQ(GetBattleCamera().lockX, 0);
    EXPECT_EQ(GetBattleCamera().lockZoom, 0);
    for (int frame = 0; frame < 200 && fighter->action == 606; ++frame) RunFrame();
    EXPECT_EQ(fighter->action, kStand);
    EXPECT_GE(fighter->spellBackgroundTimer, 50);
}

}  // namespace gorra_spell_lunge_test_local
}  // namespace
