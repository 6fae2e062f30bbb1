// The skill objects' edges as their text gives them: the block's drop frame and rings by
// level, the thrown disc's hits, the beams, the barrier's stock, the eyes' targets and the
// warp markers.
#include <algorithm>
#include <utility>

#include "fighters/orvane/orvane_fixture.h"

namespace {
namespace orvane_skill_objects_test_local {

class OrvaneSkillObjects : public OrvaneFixture {
  protected:
    CharacterObject* Make(std::int16_t id, float x, float y, std::vector<float> params) {
        return fighter->CreateObject(id, x, y, 1, 1, params.data(),
                                     static_cast<int>(params.size()));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) fighter->objects->UpdateAll();
    }
    // The live objects `id` in part `part`.
    std::vector<CharacterObject*> InPart(std::int16_t id, std::int16_t part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, id)) {
            if (o->part == part) found.push_back(o);
        }
        return found;
    }
};

// The gap above the stage drops its block at frame 10 (levels 0-1), 8 (2-3) or 6 (4).
TEST_F(OrvaneSkillObjects, TheBlockFallsSoonerWithTheLevel) {
    const std::pair<int, int> cases[] = {{0, 10}, {1, 10}, {2, 8}, {3, 8}, {4, 6}};
    for (const auto& [level, dropFrame] : cases) {
        Reset();
        SetLevel(0, level);
        CharacterObject* gap = Make(810, 700.0f, 0.0f, {0, 0, 0});
        int frameAtDrop = -1;
        for (int i = 0; i < 60 && frameAtDrop < 0; ++i) {
            Step();
            if (!InPart(810, 1).empty()) frameAtDrop = gap->frame;
        }
        EXPECT_EQ(frameAtDrop, dropFrame) << "level " << level;
    }
}

// From level 3 a landing block leaves two rings: the front one always with a hit, the one
// behind only while the block has not hit.
TEST_F(OrvaneSkillObjects, TheRingBehindIsHarmlessOnceTheBlockHit) {
    for (const bool blockHit : {false, true}) {
        Reset();
        SetLevel(0, 3);
        CharacterObject* block = Make(810, 700.0f, 100.0f, {0, 0, 1});
        if (blockHit) block->hitResult = 1;
        for (int i = 0; i < 40 && InPart(810, 6).empty(); ++i) Step();
        const auto behind = InPart(810, 5);
        const auto front = InPart(810, 6);
        ASSERT_EQ(behind.size(), 1u);
        ASSERT_EQ(front.size(), 1u);
        EXPECT_EQ(behind.front()->hitsLeft, blockHit ? 0 : 1);
        EXPECT_EQ(front.front()->hitsLeft, 1);
        EXPECT_EQ(InPart(810, 4).size(), 6u) << "debris";
    }
}

// The held disc is harmless; the throw (the spin at part 2, frame 7) arms it with 3, 4 or 5
// hits by level.
TEST_F(OrvaneSkillObjects, TheThrownDiscHitsMoreWithTheLevel) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {2, 4}, {3, 4}, {4, 5}};
    for (const auto& [level, hits] : cases) {
        Reset();
        SetLevel(5, level);
        fighter->SetActionAtPart(525, 1);
        CharacterObject* disc = Make(816, 480.0f, 135.0f, {0, 15, 0});
        Step();
        EXPECT_EQ(disc->hitsLeft, 0) << "held";
        fighter->SetActionAtPart(525, 2);
        fighter->SetFrame(7);
        Step();
        EXPECT_EQ(disc->part, 1);
        EXPECT_EQ(disc->hitsLeft, hits) << "level " << level;
    }
}

// A beam the fighter fires adds parallel beams: two at level 3, four at level 4.
TEST_F(OrvaneSkillObjects, TheBeamAddsParallelBeamsByLevel) {
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {100}}, {3, {100, 175, 25}}, {4, {100, 175, 25, 225, -25}}};
    for (const auto& [level, heights] : cases) {
        Reset();
        SetLevel(9, level);
        Make(817, 0.0f, 100.0f, {0, 0, 0});
        std::vector<float> ys;
        for (CharacterObject* beam : Objects(*fighter, 817)) ys.push_back(beam->y);
        std::sort(ys.begin(), ys.end());
        std::vector<float> want = heights;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(ys, want) << "level " << level;
    }
}

// Each projectile the barrier survives is stored, twice at level 4, at most 13.
TEST_F(OrvaneSkillObjects, TheBarrierStoresAtMostThirteenShots) {
    struct Case {
        int level;
        int absorbed;
        int stored;
    };
    for (const Case& c : {Case{0, 5, 5}, Case{0, 20, 13}, Case{4, 5, 10}, Case{4, 7, 13}}) {
        Reset();
        SetLevel(2, c.level);
        CharacterObject* barrier = Make(820, 600.0f, 100.0f, {0, 0, 1});
        for (int i = 0; i < c.absorbed; ++i) {
            barrier->hitResult = 8;
            Step();
        }
        EXPECT_EQ(fighter->storedShotCount, c.stored) << c.level << " " << c.absorbed;
    }
}

// The release throws one stored shot every five frames until the stock is empty.
TEST_F(OrvaneSkillObjects, TheReleaseEmptiesTheStockOneShotEveryFiveFrames) {
    fighter->storedShotCount = 3;
    Make(820, 600.0f, 100.0f, {0, 0, 3});
    Step(60);
    EXPECT_EQ(fighter->storedShotCount, 0);
    EXPECT_EQ(InPart(820, 7).size(), 3u);
}

// A normal eye fires only at an opponent reeling and not knocked down, a red eye only at one
// guarding; neither before it has fully appeared.
TEST_F(OrvaneSkillObjects, EachEyeFiresOnlyAtItsKindOfOpponent) {
    struct Case {
        float kind;
        std::int16_t opponentAction;
        bool fires;
    };
    const Case cases[] = {
        {0, 50, true},  {0, 97, false}, {0, 150, false}, {0, 0, false},
        {1, 150, true}, {1, 50, false}, {1, 0, false},
    };
    for (const Case& c : cases) {
        Reset();
        opponent->SetAction(c.opponentAction);
        Make(822, 600.0f, 100.0f, {0, 0, 0, c.kind});
        int firedAt = -1;
        for (int i = 1; i <= 40 && firedAt < 0; ++i) {
            Step();
            if (!InPart(822, 5).empty()) firedAt = i;
        }
        EXPECT_EQ(firedAt >= 0, c.fires) << c.kind << " at " << c.opponentAction;
        // The gap opens in 10 frames, the eye shows fully 11 frames later.
        if (c.fires) {
            EXPECT_GE(firedAt, 20);
        }
    }
}

// Marker k goes (to its fading part) as soon as fewer than k marks are stored.
TEST_F(OrvaneSkillObjects, AWarpMarkerFadesOnceItsMarkIsGone) {
    fighter->warpMarkCount = 2;
    fighter->warpMarkX[1] = 300.0f;
    fighter->warpMarkY[1] = 50.0f;
    CharacterObject* marker = Make(827, 0.0f, 0.0f, {0, 0, 0, 2});
    Step();
    EXPECT_EQ(marker->part, 0);
    EXPECT_FLOAT_EQ(marker->x, 300.0f);
    EXPECT_FLOAT_EQ(marker->y, 278.0f);
    fighter->warpMarkCount = 1;
    Step();
    EXPECT_EQ(marker->part, 2);
}

// Two placed line ends drift to their midpoint and open one vortex there; a knock-out of
// either fighter closes both ends and empties the count.
TEST_F(OrvaneSkillObjects, TheLineEndsMeetInOneVortexOrCloseOnAKnockOut) {
    for (const bool knockOut : {false, true}) {
        Reset();
        fighter->gapPointCount = 2;
        CharacterObject* a = Make(821, 500.0f, 100.0f, {0, 1, 0});
        CharacterObject* b = Make(821, 900.0f, 100.0f, {0, 2, 0});
        if (knockOut) opponent->hp = 0;
        for (int i = 0; i < 120 && (a->part == 0 || b->part == 0); ++i) Step();
        EXPECT_EQ(a->part, 1);
        EXPECT_EQ(b->part, 1);
        const auto vortex = InPart(821, 2);
        if (knockOut) {
            EXPECT_TRUE(vortex.empty());
            EXPECT_EQ(fighter->gapPointCount, 0);
        } else {
            ASSERT_EQ(vortex.size(), 1u);
            EXPECT_NEAR(vortex.front()->x, 700.0f, 13.0f);
        }
    }
}

// 826's drop rides above the travelling fighter and, once past it, puts the fighter at its
// position in part 2 with its fall and gravity 1, turned with it, and goes in that frame:
// 565's drop at once, 566's after rising until the fighter's frame 2.
TEST_F(OrvaneSkillObjects, TheDropCarriesTheFighterIntoPartTwo) {
    struct Case {
        std::int16_t action;
        float part;
        int risingFrames;  // 566: frames at frame 1 before the fighter reaches frame 2
        int fallFrames;    // frames from the fall (566: from its frame 2) to the hand-over
        float y, vy;       // the fighter's y (from -250) and fall at the hand-over
    };
    const Case cases[] = {
        {565, 9.0f, 0, 9, -250.0f + 17.5f, 25.5f},
        {566, 10.0f, 10, 9, -250.0f + 7.0f, 13.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Reset();
        fighter->SetActionAtPart(c.action, 1);
        if (c.action == 566) fighter->SetFrame(1);
        fighter->y = -250.0f;
        fighter->gravity = 0.0f;
        CharacterObject* drop = Make(826, fighter->x, fighter->y, {0, 0, c.part});
        Step(c.risingFrames);
        ASSERT_TRUE(drop->alive);
        if (c.action == 566) fighter->SetFrame(2);
        int frames = 0;
        float rotation = 0.0f;
        while (frames < 60 && fighter->part == 1) {
            ASSERT_TRUE(drop->alive);
            rotation = drop->rotationZ;
            Step();
            ++frames;
        }
        EXPECT_EQ(frames, c.fallFrames);
        EXPECT_EQ(fighter->part, 2);
        EXPECT_FLOAT_EQ(fighter->y, c.y);
        EXPECT_FLOAT_EQ(fighter->x, 480.0f);
        EXPECT_FLOAT_EQ(fighter->vy, c.vy);
        EXPECT_FLOAT_EQ(fighter->gravity, 1.0f);
        EXPECT_FLOAT_EQ(fighter->rotationZ, rotation - 40.0f);
        for (CharacterObject* o : Objects(*fighter, 826)) {
            EXPECT_LT(o->part, 9) << "the drop is gone";
        }
        // The travel's own part-2 start (its launch and gravity) is not run again.
        fighter->stageBound = 0;
        fighter->snapToFloor = 0;
        RunFrame();
        EXPECT_FLOAT_EQ(fighter->gravity, 1.0f);
        EXPECT_FLOAT_EQ(fighter->vy, c.vy - 1.0f);
    }
}

}  // namespace orvane_skill_objects_test_local
}  // namespace
