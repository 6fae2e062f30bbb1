// The story pattern and scene actions run on their own (no story AI): their shots and
// spawns, holds by difficulty, the wrapping dash, the volleys' great shot, the drop's
// bounce and the declaration.
#include <cmath>

#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_story_fixture.h"

namespace {
namespace tavren_story_actions_test_local {

using namespace tavren;

class TavrenStoryActions : public TavrenStoryFixture {
  protected:
    void Start(std::int16_t id, std::uint32_t d) {
        MakeStory({0}, d);
        fighter->SetAction(id);
    }
};

TEST_F(TavrenStoryActions, TheFanLeavesOnTheSpreadWithItsCountByDifficulty) {
    const int shots[] = {3, 4, 6, 8};
    for (std::uint32_t d = 0; d < 4; ++d) {
        fighter->objects->ReleaseAll();
        Start(kStoryFanShot, d);
        ASSERT_GT(
            RunUntilAfterActions([&] { return !Objects(*fighter, kObjectMineOrb).empty(); }, 200),
            0);
        const float spread = fighter->flightAngle();
        const Point hand = EmissionPoint(*fighter);
        int i = 0;
        for (CharacterObject* orb : fighter->objects->GetObjectList()) {
            if (orb->action != kObjectMineOrb || orb->part != 0) continue;
            const float a = spread - static_cast<float>(i) * spread;
            EXPECT_FLOAT_EQ(orb->params[0], a) << d << " shot " << i;
            EXPECT_GE(orb->params[1], 7.5f);
            EXPECT_LE(orb->params[3], 39.0f);
            // Both offsets use the sine of the negated heading.
            const float offset = 150.0f * SinDeg(-a);
            EXPECT_NEAR(orb->x, hand.x + fighter->facing * offset, 0.01f);
            EXPECT_NEAR(orb->y, hand.y + offset, 0.01f);
            ++i;
        }
        EXPECT_EQ(i, shots[d]) << d;
        EXPECT_LT(RunWhileAction(kStoryFanShot, 400), 400);
        EXPECT_EQ(fighter->action, kStand);
    }
}

TEST_F(TavrenStoryActions, TheLeapHoversLongerAtLowerDifficultiesAndFiresTwoChains) {
    const int hover[] = {150, 120, 90, 60};
    for (std::uint32_t d = 0; d < 4; ++d) {
        fighter->objects->ReleaseAll();
        fighter->y = 0.0f;
        fighter->storyJumpVelocityX = 0.0f;
        fighter->storyJumpVelocityY = 20.0f;
        fighter->storyJumpGravity = 0.5f;
        Start(kStoryLeap, d);
        ASSERT_GT(RunUntil([&] { return fighter->part == 3; }, 200), 0);
        const int held = RunUntil([&] { return fighter->part != 3; }, 400);
        EXPECT_EQ(held, hover[d]) << d;
        ASSERT_GT(RunUntil([&] { return fighter->part == 5; }, 100), 0);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.2f);
        EXPECT_EQ(Objects(*fighter, kObjectChain).size(), 2u);
        ASSERT_GT(RunUntil([&] { return fighter->action == kStand; }, 400), 0) << d;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

TEST_F(TavrenStoryActions, TheBarrageRingsTheFighterAndItsSatellitesLaunchAtSequenceTwo) {
    Start(kStoryBarrage, 3);
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    EXPECT_EQ(Objects(*fighter, kObjectSatellite).size(), 12u);
    Run(10);
    // One on the part's first tick and on every even tick after it.
    EXPECT_EQ(Objects(*fighter, kObjectChargeParticle).size(), 6u);
    // The drift keeps the fighter within its speed limits toward the centre and height 150.
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 500), 0);
    EXPECT_LE(std::abs(fighter->vx), 6.0f);
    EXPECT_LE(std::abs(fighter->vy), 2.5f);
    RunFrame();
    // Every surviving satellite has become a launched orb (parts 0-2).
    int launched = 0;
    for (CharacterObject* o : Objects(*fighter, kObjectSatellite)) {
        EXPECT_TRUE(o->part <= 2 || o->part >= 12) << o->part;
        if (o->part <= 2) ++launched;
    }
    EXPECT_GT(launched, 0);
    ASSERT_GT(RunUntil([&] { return fighter->action == kStand; }, 600), 0);
}

TEST_F(TavrenStoryActions, TheWrappingDashReappearsInsideTheStage) {
    Start(kStoryWrapDash, 2);
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 50), 0);
    fighter->facing = -1;
    fighter->x = 1385.0f;
    RunFrame();
    EXPECT_EQ(fighter->stageBound, 0);
    EXPECT_LT(fighter->x, 200.0f);
    EXPECT_GT(fighter->x, 0.0f);
    fighter->facing = 1;
    fighter->x = -105.0f;
    RunFrame();
    EXPECT_GT(fighter->x, 1280.0f);
    // The action never ends by itself: pass after pass.
    for (int frame = 0; frame < 1500; ++frame) {
        RunFrame();
        ASSERT_EQ(fighter->action, kStoryWrapDash);
    }
    EXPECT_GT(fighter->actionFlag(), 2);
}

// A pass along the floor into an opponent cornered at the wall on its way flies through it
// and ends past x 1280, as it would on an empty stage; the opponent's hold on the wall must
// not pin the dash short of the end of its pass.
TEST_F(TavrenStoryActions, TheWrappingDashFliesThroughAnOpponentCorneredOnItsWay) {
    constexpr float kRightWall = 1240.0f;
    constexpr float kDownward = 176.0f;  // the heading of a high pass, slightly down
    Start(kStoryWrapDash, 0);
    opponent->x = kRightWall;
    ASSERT_GT(RunUntil([&] { return fighter->part == 2; }, 50), 0);
    fighter->facing = -1;
    fighter->x = 1000.0f;
    fighter->y = 0.0f;
    fighter->actionParam() = kDownward;
    for (int frame = 0; frame < 400 && fighter->part == 2; ++frame) RunFightFrame();
    EXPECT_EQ(fighter->part, 3) << "held at x " << fighter->x << " by the opponent at "
                                << opponent->x;
    EXPECT_FLOAT_EQ(opponent->x, kRightWall);
}

TEST_F(TavrenStoryActions, TheGreatShotComesFirstOnlyAboveTheLowestDifficulty) {
    struct Case {
        std::uint32_t d;
        std::int16_t great;
    };
    const Case cases[] = {
        {0, 0}, {1, kObjectGreatOrbEasy}, {2, kObjectGreatOrbHard}, {3, kObjectGreatOrbLunatic}};
    for (const Case& c : cases) {
        fighter->objects->ReleaseAll();
        Start(kStoryOrbitVolleys, c.d);
        AiTimer(*fighter) = 0;
        ASSERT_GT(RunUntil([&] { return fighter->part != 0; }, 100), 0);
        if (c.great == 0) {
            EXPECT_EQ(fighter->part, 1);
            EXPECT_EQ(Objects(*fighter, kObjectAnchoredOrb).size(), 1u);
            EXPECT_FLOAT_EQ(fighter->actionParam(), 2.0f);  // volleys left
        } else {
            EXPECT_EQ(fighter->part, 2) << c.d;
            EXPECT_EQ(Objects(*fighter, c.great).size(), 1u) << c.d;
            EXPECT_EQ(AiTimer(*fighter), 480);
        }
    }
}

TEST_F(TavrenStoryActions, HeldOrbsFireAtTheOpponentAndVanishWhenTheVolleysStop) {
    Start(kStoryOrbitVolleys, 3);
    AiTimer(*fighter) = 100;
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 100), 0);
    auto orbs = Objects(*fighter, kObjectAnchoredOrb);
    ASSERT_EQ(orbs.size(), 1u);
    // Held at the hand, where the hand was before the fighter's drift moved it this frame.
    RunFrame();
    EXPECT_NEAR(orbs.front()->x, EmissionPoint(*fighter).x - fighter->facing * fighter->vx, 0.01f);
    // Fired at frame 8 of sequence 3, with four side shots at the highest difficulty.
    ASSERT_GT(RunUntil([&] { return fighter->part == 3 && fighter->frame == 8; }, 300), 0);
    EXPECT_EQ(Objects(*fighter, kObjectAnchoredOrb).size(), 5u);
    // A held orb whose owner leaves the volleys vanishes without firing.
    ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 300), 0);
    RunFrame();
    TavrenObject* held = nullptr;
    for (CharacterObject* o : Objects(*fighter, kObjectAnchoredOrb)) {
        auto* orb = static_cast<TavrenObject*>(o);
        if (orb->counters[0] == 0 && orb->part == 0) held = orb;
    }
    ASSERT_NE(held, nullptr);
    fighter->SetAction(kStand);
    RunFrame();
    EXPECT_EQ(held->part, 2);
    EXPECT_EQ(held->hitsLeft, 0);
    EXPECT_FLOAT_EQ(held->vx, 0.0f);
}

TEST_F(TavrenStoryActions, TheDropBouncesAtHalfItsLandingSpeedUnlessThatTruncatesToZero) {
    struct Case {
        float vy;
        bool bounces;
    };
    for (const Case& c : {Case{-0.9f, false}, Case{-30.0f, true}}) {
        Start(kStoryDrop, 0);
        fighter->y = 0.0f;
        fighter->vy = c.vy;
        fighter->gravity = 0.0f;
        RunFrame();
        ASSERT_EQ(fighter->part, 1) << c.vy;
        float highest = 0.0f;
        RunUntil(
            [&] {
                highest = std::max(highest, fighter->y);
                return fighter->part >= 4;
            },
            200);
        EXPECT_EQ(highest > 0.0f, c.bounces) << c.vy;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        ASSERT_GT(RunUntil([&] { return fighter->part == 7; }, 300), 0);
        EXPECT_FALSE(fighter->OnScriptEvent(401));
        fighter->OnScriptEvent(402);
        EXPECT_EQ(fighter->part, 8);
        ASSERT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 200), 0);
    }
}

TEST_F(TavrenStoryActions, TheDebrisSceneThrowsDebrisAndStandsAtSequenceFive) {
    Start(kStoryDebrisScene, 0);
    fighter->OnScriptEvent(411);
    Run(10);
    EXPECT_EQ(Objects(*fighter, kObjectDebris).size(), 10u);
    fighter->OnScriptEvent(404);
    ASSERT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 200), 0);
    EXPECT_EQ(fighter->part, 0);
}

TEST_F(TavrenStoryActions, EntrancesLandAndStand) {
    struct Case {
        std::int16_t id;
        float landX;  // < 0: where it comes down
    };
    for (const Case& c : {Case{kStoryEntrance, -1.0f}, Case{kStoryLandLeft, 480.0f},
                          Case{kStoryLandRight, 800.0f}}) {
        Start(c.id, 0);
        fighter->x = 600.0f;
        fighter->y = 300.0f;
        fighter->gravity = 0.5f;
        ASSERT_GT(RunUntil([&] { return fighter->part == 1; }, 300), 0) << c.id;
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        if (c.landX >= 0.0f) {
            EXPECT_FLOAT_EQ(fighter->x, c.landX);
        }
        ASSERT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 100), 0) << c.id;
    }
}

TEST_F(TavrenStoryActions, TheDeclarationRestoresHealthAndStartsAFreshPhase) {
    Start(kStoryDeclaration, 0);
    fighter->hp = 100;
    fighter->damageTaken = 5000;
    fighter->downCounters[0] = 2;
    AiTimer(*fighter) = 77;
    ASSERT_GT(RunUntil([&] { return fighter->storyFlag == 1; }, 100), 0);
    EXPECT_EQ(fighter->frame, 7);
    EXPECT_EQ(fighter->cardDeclared, 1);
    EXPECT_EQ(fighter->hp, fighter->maxHp);
    EXPECT_EQ(fighter->damageTaken, 0);
    EXPECT_EQ(fighter->downCounters[0], 1);
    EXPECT_EQ(fighter->moduleCounter, 1);
    EXPECT_EQ(StoryStep(*fighter), 1);
    EXPECT_EQ(AiTimer(*fighter), 0);
    const auto gauges = Objects(*fighter, 1201);
    ASSERT_FALSE(gauges.empty());
    EXPECT_EQ(gauges.front()->part, 0);
    EXPECT_FLOAT_EQ(gauges.front()->x, 180.0f);
    ASSERT_GT(RunUntil([&] { return fighter->action == kStoryStand; }, 100), 0);
}

}  // namespace tavren_story_actions_test_local
}  // namespace
