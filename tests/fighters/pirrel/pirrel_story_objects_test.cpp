// Pirrel's story objects: the missile shot down into debris or bursting at the end of its
// life, the story shot harmless and dim until the mirror hold runs, the story mirror field
// drifting only above the lowest difficulty and closing with its owner down (not hit), the
// story fan never hitting, and the decoys fading away once their owner is down.
#include <gtest/gtest.h>

#include <map>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/pirrel/pirrel_story.h"
#include "pirrel_fixture.h"

namespace {
namespace pirrel_story_objects_test_local {

using namespace pirrel;

class PirrelStoryObjectsTest : public PirrelFixture {
  protected:
    PirrelObject* Make(std::int16_t id, float x, float y, std::initializer_list<float> params) {
        const std::vector<float> p(params);
        return static_cast<PirrelObject*>(fighter->CreateObject(
            id, x, y, 1, kLayerFront, p.data(), static_cast<std::int32_t>(p.size())));
    }
    // The objects `id` made over `frames` frames, by the part they start in.
    std::map<int, int> MadeByPart(std::int16_t id, int frames) {
        StartTrace();
        Run(frames);
        std::map<int, int> parts;
        for (const TracedFrame& frame : Trace(0)) {
            for (const TracedObject& o : frame.created) {
                if (o.action == id) ++parts[o.part];
            }
        }
        return parts;
    }
};

TEST_F(PirrelStoryObjectsTest, AMissileShotDownBreaksIntoDebrisWithoutBursting) {
    PirrelObject* missile = Make(kObjectStoryMissile, 300.0f, 600.0f, {90.0f, 20.0f, 0.0f});
    RunFrame();
    missile->hp = -600;
    const std::map<int, int> made = MadeByPart(kObjectStoryMissile, 1);
    EXPECT_FALSE(missile->alive);
    EXPECT_EQ(made.count(1), 0u) << "no burst flash";
    EXPECT_EQ(made.at(6), 1);
    EXPECT_EQ(made.at(7), 1);
}

// Far from anything it hits, it bursts once its part has run 300 ticks (its first frame
// counts 0): a flash, three sparks and two pieces of debris.
TEST_F(PirrelStoryObjectsTest, AMissileThatHitsNothingBurstsAfter300Ticks) {
    opponent->x = 5000.0f;
    PirrelObject* missile = Make(kObjectStoryMissile, 300.0f, 2000.0f, {-90.0f, 20.0f, 0.0f});
    Run(300);
    ASSERT_TRUE(missile->alive);
    const std::map<int, int> made = MadeByPart(kObjectStoryMissile, 1);
    EXPECT_FALSE(missile->alive);
    EXPECT_EQ(made.at(1), 1);
    EXPECT_EQ(made.at(2), 3);
    EXPECT_EQ(made.at(6), 2);
}

TEST_F(PirrelStoryObjectsTest, StoryObjectsGoWithTheirOwner) {
    for (const std::int16_t id : {kObjectStoryMissile, kObjectStoryShot}) {
        SCOPED_TRACE(id);
        Reset();
        PirrelObject* shot =
            Make(id, 300.0f, 300.0f, {0.0f, 4.0f, id == kObjectStoryShot ? 4.0f : 0.0f});
        RunFrame();
        ASSERT_TRUE(shot->alive);
        fighter->hp = 0;
        RunFrame();
        EXPECT_FALSE(shot->alive);
    }
}

// Without the mirror hold the shot cannot hit and dims to 64; with it, it is armed and
// brightens.
TEST_F(PirrelStoryObjectsTest, TheStoryShotIsHarmlessAndDimUntilTheMirrorHoldRuns) {
    PirrelObject* shot = Make(kObjectStoryShot, 300.0f, 300.0f, {0.0f, 5.0f, 4.0f});
    EXPECT_EQ(object_kit::Alpha(*shot), 128);
    for (int i = 0; i < 30; ++i) {
        RunFrame();
        EXPECT_EQ(shot->hitsLeft, 0);
    }
    EXPECT_EQ(object_kit::Alpha(*shot), 64);
    fighter->mirrorHold = 200;
    RunFrame();
    EXPECT_EQ(shot->hitsLeft, 1);
    EXPECT_EQ(object_kit::Alpha(*shot), 74);
}

// A story shot comes with its muzzle flash (which sprays five bullet sparks) and its glow;
// hitting, it bursts into three sparks of its own, and the glow goes with it.
TEST_F(PirrelStoryObjectsTest, AStoryShotBurstsIntoThreeSparksAndItsGlowGoesWithIt) {
    PirrelObject* shot = Make(kObjectStoryShot, 300.0f, 300.0f, {0.0f, 5.0f, 4.0f});
    std::map<int, int> pieces;
    for (const PirrelObject* o : Live(kObjectStoryShot)) ++pieces[o->part];
    EXPECT_EQ(pieces, (std::map<int, int>{{1, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(Live(kObjectBullet).size(), 5u) << "the flash's sparks";
    Run(10);
    EXPECT_TRUE(shot->alive);
    shot->hitResult = 1;
    EXPECT_EQ(MadeByPart(kObjectStoryShot, 2)[2], 3);
    for (const PirrelObject* o : Live(kObjectStoryShot)) {
        EXPECT_NE(o->part, 4) << "the shot is gone";
        EXPECT_NE(o->part, 3) << "and its glow with it";
    }
}

TEST_F(PirrelStoryObjectsTest, TheStoryFieldDriftsTowardTheOpponentAboveTheLowestDifficulty) {
    for (std::uint32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Reset();
        MakeStory({}, d);
        PirrelObject* field = Make(kObjectStoryMirrorField, 480.0f, 120.0f, {2.5f, 240.0f, 0.0f});
        ASSERT_GT(RunUntil([&] { return field->part == 1; }, 60), 0);
        Run(20);
        if (d == 0) {
            EXPECT_FLOAT_EQ(field->x, 480.0f);
        } else {
            // Toward the opponent's body at 800, 100 above its feet.
            EXPECT_GT(field->x, 520.0f);
            EXPECT_LT(field->y, 120.0f);
        }
    }
}

TEST_F(PirrelStoryObjectsTest, TheStoryFieldClosesWhenItsOwnerIsDownNotWhenHit) {
    PirrelObject* field = Make(kObjectStoryMirrorField, 480.0f, 120.0f, {2.5f, 240.0f, 0.0f});
    ASSERT_GT(RunUntil([&] { return field->part == 1; }, 60), 0);
    fighter->SetAction(50);
    RunFrame();
    EXPECT_EQ(field->part, 1);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(field->part, 2);
}

// With the opponent standing inside the story field the mirror hold runs, as the skill's.
TEST_F(PirrelStoryObjectsTest, TheStoryFieldHoldsTheMirrorImagesWithTheOpponentInside) {
    opponent->x = 560.0f;
    PirrelObject* field = Make(kObjectStoryMirrorField, 520.0f, 100.0f, {2.5f, 240.0f, 0.0f});
    ASSERT_GT(RunUntil([&] { return field->part == 1; }, 60), 0);
    RunFrame();
    EXPECT_GT(fighter->mirrorHold, 0);
}

TEST_F(PirrelStoryObjectsTest, TheStoryFanNeverHits) {
    fighter->SetAction(kStoryBeamFan);
    Make(kObjectStoryBeamFan, 530.0f, 110.0f, {0.0f, 0.0f, 0.0f});
    Make(kObjectStoryBeamFan, 530.0f, 110.0f, {0.0f, 1.0f, 4.0f});
    for (int i = 0; i < 60; ++i) {
        RunFrame();
        for (PirrelObject* beam : Live(kObjectStoryBeamFan)) EXPECT_EQ(beam->hitsLeft, 0);
    }
}

TEST_F(PirrelStoryObjectsTest, DecoysFadeAwayOnceTheirOwnerIsDown) {
    PirrelObject* decoy = Make(kObjectDecoy, 480.0f, 0.0f, {-60.0f, 20.0f, 1.0f, 1.0f});
    EXPECT_EQ(object_kit::Alpha(*decoy), 192);
    Run(5);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(object_kit::Alpha(*decoy), 182);
    EXPECT_GT(RunUntil([&] { return !decoy->alive; }, 40), 0);
    EXPECT_EQ(fighter->action, kStand) << "a dismissed decoy never brings the fighter back";
}

}  // namespace pirrel_story_objects_test_local
}  // namespace
