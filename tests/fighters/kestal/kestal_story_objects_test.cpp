// Kestal's story objects at their edges: what ends each (its time, its count, the stage's
// edge, the owner's defeat), the blade line's tip that fires by difficulty, and the scene
// prop that leaves the fighter where it let go.
#include <set>

#include "fighters/kestal/kestal_fixture.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_story.h"

namespace {
namespace kestal_story_objects_test_local {

using namespace kestal;

constexpr std::int16_t kStandingLine = 0;
constexpr std::int16_t kFlyingLine = 1;
constexpr std::int16_t kRingBullet = 2;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kStarBomb = 5;
constexpr std::int16_t kMineLayer = 6;
constexpr std::int16_t kBombBullet = 7;
constexpr std::int16_t kRunner = 5;
constexpr std::int16_t kHeldBlade = 6;
constexpr std::int16_t kHeldBladeLast = 8;
constexpr std::int16_t kRunnerSpark = 10;

class KestalStoryObjects : public KestalFixture {
  protected:
    CharacterObject* Make(std::int16_t id, std::initializer_list<float> params, float x = 600.0f,
                          float y = 200.0f) {
        return fighter->CreateObject(id, x, y, 1, 1, params.begin(),
                                     static_cast<std::int32_t>(params.size()));
    }
    void Update() { fighter->objects->UpdateAll(); }
    std::size_t InParts(std::int16_t id, std::int16_t first, std::int16_t last) {
        std::size_t count = 0;
        for (CharacterObject* o : Objects(*fighter, id)) {
            count += o->part >= first && o->part <= last ? 1 : 0;
        }
        return count;
    }
    // Frames until no live object `id` is in parts first..last (at most `limit`), or -1.
    int FramesUntilGone(std::int16_t id, std::int16_t first, std::int16_t last, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Update();
            if (InParts(id, first, last) == 0) return frame;
        }
        return -1;
    }
};

// What ends each long-lived piece while the owner stands, in frames until it has gone.
TEST_F(KestalStoryObjects, EachPieceEndsByItsTimeCountOrTheStageEdge) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::initializer_list<float> params;
        float x;
        std::int16_t lastPart;  // the piece is gone once no object is in parts part..lastPart
        int atLeast;
        int atMost;
    };
    const Case cases[] = {
        // Its rise (20 frames), 120 frames held, its fall (20 frames).
        {"held blade", kObjectRunner, {0.0f, 120.0f, 6.0f}, 600.0f, kHeldBladeLast, 160, 163},
        // At 10 a frame from 1300 it passes 1380 on its ninth move.
        {"runner", kObjectRunner, {0.0f, 10.0f, 5.0f}, 1300.0f, kRunner, 9, 9},
        {"star bomb", kObjectStarBomb, {0.0f, 20.0f, 5.0f}, 600.0f, kStarBomb, 20, 21},
        // 300 frames, then faded by 5 a frame.
        {"runner spark", kObjectRunner, {-90.0f, 20.0f, 10.0f}, 600.0f, kRunnerSpark, 300, 352},
    };
    for (const Case& c : cases) {
        Reset();
        Make(c.id, c.params, c.x);
        const std::int16_t part = static_cast<std::int16_t>(c.params.begin()[2]);
        const int frames = FramesUntilGone(c.id, part, c.lastPart, 600);
        EXPECT_GE(frames, c.atLeast) << c.name;
        EXPECT_LE(frames, c.atMost) << c.name;
    }
}

// The mine layer's bombs by difficulty: their count and interval, and the layer gone after
// its last bomb.
TEST_F(KestalStoryObjects, TheMineLayerDropsItsCountOfBombsAndGoes) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t bombs;
        int interval;
    };
    const Case cases[] = {{0, 4, 30}, {3, 12, 15}};
    for (const Case& c : cases) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        Make(kObjectStarBomb, {0.0f, 20.0f, static_cast<float>(kMineLayer)});
        std::set<std::uint32_t> bombs;
        std::vector<int> dropped;
        int frame = 0;
        while (InParts(kObjectStarBomb, kMineLayer, kMineLayer) > 0 && frame < 400) {
            Update();
            ++frame;
            for (CharacterObject* o : Objects(*fighter, kObjectStarBomb)) {
                if (o->part == kStarBomb && bombs.insert(o->handle).second) {
                    dropped.push_back(frame);
                }
            }
        }
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(bombs.size(), c.bombs);
        for (std::size_t i = 1; i < dropped.size(); ++i) {
            EXPECT_EQ(dropped[i] - dropped[i - 1], c.interval);
        }
        EXPECT_LT(frame, 400) << "the layer outlived its bombs";
    }
}

// With the owner down, the bombs, the layer and the runner are removed at once, a bullet is
// spent, and a standing line that has not unfolded fades without ever striking.
TEST_F(KestalStoryObjects, NothingOfAPatternOutlivesTheOwnersDefeat) {
    struct Case {
        const char* name;
        std::int16_t id;
        std::int16_t part;
        bool removed;  // else it stays, unable to strike
    };
    const Case cases[] = {
        {"star bomb", kObjectStarBomb, kStarBomb, true},
        {"mine layer", kObjectStarBomb, kMineLayer, true},
        {"runner", kObjectRunner, kRunner, true},
        {"bomb bullet", kObjectStarBomb, kBombBullet, false},
        {"ring bullet", kObjectBladeLine, kRingBullet, false},
        {"unfolding line", kObjectBladeLine, kStandingLine, false},
    };
    for (const Case& c : cases) {
        Reset();
        Make(c.id, {0.0f, 200.0f, static_cast<float>(c.part)});
        Update();
        fighter->hp = 0;
        // Told to fire, a line would fire from its tip now.
        fighter->SetAction(kStoryBladeLines);
        fighter->actionCounters[0] = 1;
        for (int frame = 0; frame < 5; ++frame) Update();
        if (c.removed) {
            EXPECT_EQ(InParts(c.id, c.part, c.part), 0u) << c.name;
        }
        for (CharacterObject* o : Objects(*fighter, c.id)) {
            if (o->part == c.part) {
                EXPECT_EQ(o->hitsLeft, 0) << c.name;
            }
        }
        if (c.part == kStandingLine) {
            EXPECT_EQ(InParts(c.id, kFlyingLine, kFlyingLine), 0u) << "the line fired";
        }
    }
}

// An unfolded standing line fires from its tip once the owner's 710 says so: the flying line
// and two flashes, and from difficulty 1 a ring (18 bullets at 2 and 3) and one more.
TEST_F(KestalStoryObjects, ALineTipFiresItsRingByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::size_t ringBullets;
    };
    const Case cases[] = {{0, 0}, {1, 11}, {3, 19}};
    for (const Case& c : cases) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        Make(kObjectBladeLine, {-120.0f, 0.0f, 0.0f});
        for (int frame = 0; frame < 12; ++frame) Update();
        ASSERT_EQ(Objects(*fighter, kObjectBladeLine).size(), 1u) << "it fires only when told";
        fighter->SetAction(kStoryBladeLines);
        fighter->actionCounters[0] = 1;  // the 710's word that fires the tips
        Update();
        Update();
        SCOPED_TRACE(c.difficulty);
        EXPECT_EQ(InParts(kObjectBladeLine, kFlyingLine, kFlyingLine), 1u);
        EXPECT_EQ(InParts(kObjectBladeLine, kFlash, kFlash), 2u);
        EXPECT_EQ(InParts(kObjectBladeLine, kRingBullet, kRingBullet + 1), c.ringBullets);
    }
}

// The prop carries the fighter until it leaves the stage; the fighter keeps its last x.
TEST_F(KestalStoryObjects, APropLeavingTheStageIsRemovedAndTheFighterKeepsItsPlace) {
    for (float speed : {20.0f, -20.0f}) {
        Reset();
        Make(kObjectSceneProp, {speed, 0.0f, 0.0f}, 640.0f, 0.0f);
        const int frames = FramesUntilGone(kObjectSceneProp, 0, 7, 200);
        ASSERT_GT(frames, 0) << speed;
        const float last = fighter->x;
        EXPECT_TRUE(last > 1480.0f || last < -200.0f) << last;
        Update();
        EXPECT_FLOAT_EQ(fighter->x, last);
    }
}

}  // namespace kestal_story_objects_test_local
}  // namespace
