// Luddra's story giant 730 under patterns 8-11: the program's walks, jumps and blows, the
// jump aimed at the opponent by difficulty, the walk's speed and turns, the flashes of its
// shock wave 920 and of the spell's 855, and the burning shots 921 its blows drop by
// difficulty.
#include <set>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_giant_steps.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_giant_test_local {

using namespace luddra;

class LuddraStoryGiant : public LuddraFixture {
  protected:
    // The objects 921 made on the frame the giant's blow `part` lands (its frame `frame`).
    std::vector<TracedObject> DropsOf(std::int16_t part, std::int16_t frame) {
        opponent->x = 1200.0f;
        fighter->SetActionAtPart(kStoryGiant, part);
        StartTrace();
        std::vector<TracedObject> drops;
        for (int i = 0; i < 80 && fighter->part == part; ++i) {
            const bool blow = fighter->frame == frame - 1;
            RunFrame();
            for (const TracedObject& o : Trace(0).back().created) {
                if (o.action == kObjectStoryFire && o.byAction) drops.push_back(o);
            }
            if (blow && fighter->frame == frame) break;
        }
        return drops;
    }
};

// Patterns 8-11: the declaration, then the giant, which the program walks, jumps at the
// opponent and strikes with, back in the stance between them.
TEST_F(LuddraStoryGiant, TheGiantPatternWalksJumpsAndStrikes) {
    Seed(3);
    MakeStory({9}, 1);
    opponentGuardsNothing = true;
    EXPECT_GT(StoryUntilAction(kStoryDeclaration, 10), 0);
    ASSERT_GT(StoryUntilAction(kStoryGiant, 200), 0);
    std::set<std::int16_t> parts;
    float largest = 0.0f;
    for (int frame = 0; frame < 2400; ++frame) {
        StoryFrame();
        ASSERT_EQ(fighter->action, kStoryGiant) << frame;
        parts.insert(fighter->part);
        largest = std::max(largest, fighter->scaleX);
    }
    EXPECT_NEAR(largest, 3.0f, 0.05f);
    for (const std::int16_t part :
         {kGiantStance, kGiantWalk, kGiantTakeOff, kGiantJumpLanding, kGiantAttackA}) {
        EXPECT_TRUE(parts.count(part)) << part;
    }
    EXPECT_FALSE(parts.count(kGiantShrinking));
}

// The take-off aims the jump to reach the opponent in 60 frames: never backward, no faster
// than 6 at difficulty 0 up to 12 at 3; rising at 15 under 0.5.
TEST_F(LuddraStoryGiant, TheJumpIsAimedAtTheOpponentWithinTheDifficultysReach) {
    struct Case {
        std::uint32_t difficulty;
        float opponentX;
        float vx;
    };
    for (const Case& c : {Case{0, 1280.0f, 6.0f}, Case{3, 1280.0f, 12.0f}, Case{3, 780.0f, 5.0f},
                          Case{2, 200.0f, 0.0f}}) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        fighter->SetActionAtPart(kStoryGiant, kGiantJumpCrouch);
        opponent->x = c.opponentX;
        ASSERT_GT(RunUntil([&] { return fighter->part == kGiantTakeOff; }, 60), 0);
        EXPECT_FLOAT_EQ(fighter->vx, c.vx) << c.opponentX << " at " << c.difficulty;
        EXPECT_NEAR(fighter->vy, 15.0f, 0.5f);
        EXPECT_FLOAT_EQ(fighter->gravity, 0.5f);
        ASSERT_GT(RunUntil([&] { return fighter->part == kGiantJumpLanding; }, 120), 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

// The walk keeps its difficulty's speed until the program stops it, and turns at a wall.
TEST_F(LuddraStoryGiant, TheWalkGoesOnByDifficultyAndTurnsAtTheWalls) {
    for (const auto& [difficulty, speed] :
         {std::pair{0u, 3.0f}, {1u, 4.0f}, {2u, 4.5f}, {3u, 5.0f}}) {
        Reset();
        frontEnd.difficulty = difficulty;
        fighter->SetActionAtPart(kStoryGiant, kGiantWalk);
        Run(3);
        EXPECT_FLOAT_EQ(fighter->vx, speed) << difficulty;
        fighter->x = 1270.0f;
        ASSERT_GT(RunUntil([&] { return fighter->facing == -1; }, 30), 0) << difficulty;
        Run(600);
        EXPECT_EQ(fighter->part, kGiantWalk);
    }
}

// The blows A (7:10) and C (9:7) drop burning shots 921 from above their reach: none at
// difficulty 0, one shot from 1, with ten flames at 2 and twenty at 3, the flames of A
// falling forward, those of C back from steeply down.
TEST_F(LuddraStoryGiant, TheBlowsDropFireByDifficulty) {
    struct Case {
        std::int16_t part, frame;
        std::uint32_t difficulty;
        int flames;
        float shotHeading;
        float least, most;  // the flames' headings
    };
    for (const Case& c : {Case{kGiantAttackA, 10, 0, -1, 0.0f, 0.0f, 0.0f},
                          Case{kGiantAttackA, 10, 1, 0, 0.0f, 0.0f, 0.0f},
                          Case{kGiantAttackA, 10, 2, 10, 0.0f, -14.0f, 15.0f},
                          Case{kGiantAttackC, 7, 3, 20, -65.0f, -100.0f, -31.0f}}) {
        Reset();
        Seed(5);
        frontEnd.difficulty = c.difficulty;
        const std::vector<TracedObject> drops = DropsOf(c.part, c.frame);
        int shots = 0;
        int flames = 0;
        for (const TracedObject& o : drops) {
            EXPECT_FLOAT_EQ(o.x, fighter->x + 420.0f) << c.difficulty;
            EXPECT_FLOAT_EQ(o.y, 200.0f);
            if (o.part == 0) {
                ++shots;
                EXPECT_FLOAT_EQ(o.params[0], c.shotHeading);
                EXPECT_FLOAT_EQ(o.params[3], 180.0f);
            } else {
                ++flames;
                EXPECT_EQ(o.part, 4);
                EXPECT_GE(o.params[0], c.least);
                EXPECT_LE(o.params[0], c.most);
            }
        }
        EXPECT_EQ(shots, c.flames < 0 ? 0 : 1) << c.difficulty;
        EXPECT_EQ(flames, std::max(c.flames, 0)) << c.difficulty;
    }
}

// The blow A that the program strikes a grounded opponent with comes down to the floor: it
// hurts an opponent standing or crouching ahead, and one cornered against the giant (held off
// by the giant's push box). Its box used to start 120 above the floor: over every crouching
// fighter and the heads of the shorter standing ones.
TEST_F(LuddraStoryGiant, TheBlowAHurtsAGroundedOpponentInTheOpenAndCornered) {
    struct Case {
        float giantX, opponentX;
        bool crouching;
    };
    for (const Case& c :
         {Case{600.0f, 850.0f, false}, Case{600.0f, 850.0f, true}, Case{119.0f, 40.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.opponentX << (c.crouching ? " crouching" : ""));
        Reset();
        fighter->x = c.giantX;
        opponent->x = c.opponentX;
        if (c.crouching) Script(1, 0, kInputDown);
        Run(10);
        fighter->SetActionAtPart(kStoryGiant, kGiantStance);
        fighter->FaceOpponent();
        fighter->GotoPart(kGiantAttackA);
        for (int i = 0; i < 80 && fighter->part == kGiantAttackA; ++i) RunFrameAndCollide();
        EXPECT_LT(opponent->hp, opponent->maxHp);
    }
}

// The shock wave's flashes (the story giant's burst 920; the spell's burst, blast and flash
// 855) grow or shrink and fade each frame in their own part until the fade ends them, never
// running on into the next part.
TEST_F(LuddraStoryGiant, TheShockWavesFlashesEndByTheirFades) {
    struct Case {
        std::int16_t id;
        std::int16_t part;
        int fade;      // alpha lost a frame
        int shown;     // frames it shows; it is gone on the next
        float growth;  // scale gained a frame
    };
    const Case cases[] = {
        {kObjectStoryDebris, 0, 15, 17, 0.6f},
        {kObjectShockWave, 0, 15, 17, 0.6f},
        {kObjectShockWave, 6, 20, 12, -0.05f},
        {kObjectShockWave, 7, 15, 16, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << "." << c.part);
        Reset();
        const float params[] = {0.0f, 0.0f, static_cast<float>(c.part)};
        CharacterObject* flash =
            fighter->CreateObject(c.id, 400.0f, 0.0f, 1, kLayerBack, params, 3);
        const auto gone = [&] { return flash->alive == 0 || flash->action != c.id; };
        for (int frame = 1; frame <= c.shown; ++frame) {
            RunFrame();
            ASSERT_FALSE(gone()) << frame;
            EXPECT_EQ(flash->part, c.part) << frame;
            EXPECT_EQ(object_kit::Alpha(*flash), 255 - c.fade * frame) << frame;
            EXPECT_NEAR(flash->scaleX, 1.0f + c.growth * static_cast<float>(frame), 1e-3f) << frame;
        }
        RunFrame();
        EXPECT_TRUE(gone());
    }
}

// The shot burns for its lifetime, or ends at once with its owner knocked out; a flame
// that touched something rises slowly and fades.
TEST_F(LuddraStoryGiant, TheBurningShotEndsAndTheFlameRisesAfterAContact) {
    for (const bool ownerDown : {false, true}) {
        Reset();
        const float params[] = {0.0f, 2.0f, 0.0f, 180.0f};  // slow, to stay on the stage
        CharacterObject* shot =
            fighter->CreateObject(kObjectStoryFire, 200.0f, 600.0f, 1, kLayerFront, params, 4);
        opponent->x = 2000.0f;
        if (ownerDown) fighter->hp = 0;
        const int life =
            RunUntil([&] { return shot->alive == 0 || shot->action != kObjectStoryFire; }, 400);
        EXPECT_EQ(life, ownerDown ? 1 : 181);  // its part ticks 0 to 180
    }
    Reset();
    const float params[] = {-45.0f, 8.0f, 4.0f, 0.0f};
    CharacterObject* flame =
        fighter->CreateObject(kObjectStoryFire, 300.0f, 600.0f, 1, kLayerFront, params, 4);
    RunFrame();
    EXPECT_EQ(flame->hitsLeft, 1);
    flame->hitResult = 1;
    RunFrame();
    EXPECT_EQ(flame->part, 5);
    EXPECT_FLOAT_EQ(flame->vx, 0.0f);
    EXPECT_FLOAT_EQ(flame->vy, 1.0f);
    EXPECT_GT(RunUntil([&] { return flame->alive == 0; }, 60), 0);
}

}  // namespace luddra_story_giant_test_local
}  // namespace
