// Luddra's story rock rain under patterns 16-19: the program's cycle, the rise 750 into the
// rock rain 751 (its pull, throw and landing) by difficulty, and the boulder 940: its rings of
// bullets, its throw, its hits while it flies, its shock wave by size, and its end when the
// owner is knocked out.
#include <cmath>
#include <set>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_rock_rain_test_local {

using namespace luddra;

constexpr std::int16_t kPull = 1;
constexpr std::int16_t kThrow = 2;
constexpr std::int16_t kLanding = 4;
constexpr std::int16_t kShockWave = 14;
constexpr std::int16_t kRingBullet = 17;
constexpr std::int16_t kAura = 18;

class LuddraStoryRockRain : public LuddraFixture {
  protected:
    std::vector<CharacterObject*> Boulders(std::int16_t part) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* o : Objects(*fighter, kObjectStoryBoulder)) {
            if (o->part == part) found.push_back(o);
        }
        return found;
    }
    CharacterObject* MakeBoulder(float x, float y, std::initializer_list<float> params) {
        const std::vector<float> p(params);
        return fighter->CreateObject(kObjectStoryBoulder, x, y, 1, kLayerFront, p.data(),
                                     static_cast<std::int32_t>(p.size()));
    }
    // Starts the rise and runs into the pull of 751.
    void RiseIntoThePull() {
        fighter->SetAction(kStoryRising);
        ASSERT_GT(RunUntilAction(kStoryRockRain, 100), 0);
        ASSERT_GT(RunUntil([&] { return fighter->part == kPull; }, 30), 0);
    }
};

// Patterns 16-19: the declaration, then the rise and rock rain, a jump toward the middle,
// and again.
TEST_F(LuddraStoryRockRain, TheRockRainPatternRisesRainsAndJumps) {
    Seed(5);
    MakeStory({17}, 1);
    std::vector<std::int16_t> started;
    const std::set<std::int16_t> story = {kStoryDeclaration, kStoryRising, kStoryRockRain,
                                          kStoryJump};
    for (int frame = 0; frame < 2000 && started.size() < 6; ++frame) {
        const std::int16_t before = fighter->action;
        StoryFrame();
        if (fighter->action != before && story.count(fighter->action)) {
            started.push_back(fighter->action);
        }
    }
    const std::vector<std::int16_t> expected = {kStoryDeclaration, kStoryRising, kStoryRockRain,
                                                kStoryJump,        kStoryRising, kStoryRockRain};
    EXPECT_EQ(started, expected);
}

// The rock rain starts even over a knocked-out opponent; the jump after it waits for one
// that stands.
TEST_F(LuddraStoryRockRain, TheRainStartsOverAKnockedOutOpponentButTheJumpWaits) {
    MakeStory({16}, 0);
    fighter->SetAction(kStoryStand);
    fighter->aiStep() = 1;
    opponent->hp = 0;
    StoryFrame();
    EXPECT_EQ(fighter->action, kStoryRising);
    EXPECT_GT(StoryUntilAction(kStoryStand, 800), 0);
    for (int frame = 0; frame < 60; ++frame) StoryFrame();
    EXPECT_EQ(fighter->action, kStoryStand);
    EXPECT_EQ(fighter->aiStep(), 2);
}

// By difficulty: the rise tops out and hangs; the boulder gathers at stage 1, 1, 2 or 3 with
// rings of 3, 4, 5 or 6 bullets; the pull grows by 0.1 a frame to 3, 4, 5 or 6 toward the
// fighter for 300 frames; then the throw (small, small, medium or large) with the ring of
// rocks at the feet, the fall and the landing into the stance.
TEST_F(LuddraStoryRockRain, TheRainGathersPullsAndThrowsByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        std::int16_t stage;
        std::size_t ringBullets;
        float strongestPull;
        std::int16_t thrown;
    };
    for (const Case& c : {Case{0, 7, 3, 3.0f, 0}, Case{1, 7, 4, 4.0f, 0}, Case{2, 8, 5, 5.0f, 1},
                          Case{3, 9, 6, 6.0f, 2}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        RiseIntoThePull();
        EXPECT_GT(fighter->y, 200.0f);
        EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
        const float height = fighter->y;
        ASSERT_EQ(Boulders(c.stage).size(), 1u);
        EXPECT_EQ(Boulders(kAura).size(), 1u);
        // A ring every fourth frame: three in twelve frames.
        StartTrace();
        const std::size_t traced = Trace(0).size();
        Run(12);
        std::size_t bullets = 0;
        for (std::size_t i = traced; i < Trace(0).size(); ++i) {
            const TracedFrame& frame = Trace(0)[i];
            for (const TracedObject& o : frame.created) {
                bullets += o.action == kObjectStoryBoulder && o.part == kRingBullet ? 1 : 0;
            }
        }
        EXPECT_EQ(bullets, 3 * c.ringBullets);
        Run(76);
        const float expectedPull =
            std::min(0.1f * static_cast<float>(fighter->partTicks + 1), c.strongestPull);
        EXPECT_NEAR(fighter->actionValues[0], expectedPull, 0.15f);
        const int pulled = RunUntil([&] { return fighter->part != kPull; }, 400);
        EXPECT_GT(pulled, 0);
        EXPECT_NEAR(fighter->actionValues[0], c.strongestPull, 0.001f);
        EXPECT_FLOAT_EQ(fighter->y, height);
        ASSERT_GT(RunUntil([&] { return !Boulders(c.thrown).empty(); }, 20), 0);
        EXPECT_TRUE(Boulders(c.stage).empty());
        EXPECT_GT(RunUntilAction(kStoryStand, 200), 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
    }
}

// The pull draws the opponent toward the fighter whichever way it faces.
TEST_F(LuddraStoryRockRain, ThePullDrawsTheOpponentIn) {
    for (const std::int8_t facing : {std::int8_t{-1}, std::int8_t{1}}) {
        Reset();
        RiseIntoThePull();
        opponent->facing = facing;
        const float before = opponent->x;
        Run(60);
        EXPECT_LT(opponent->x, before - 60.0f) << int{facing};
    }
}

// The ring bullets start 1800 out and fly in on the boulder, stopping 150 short of it after
// 55 frames, then fade.
TEST_F(LuddraStoryRockRain, RingBulletsCloseInOnTheBoulder) {
    frontEnd.difficulty = 0;
    RiseIntoThePull();
    ASSERT_EQ(Boulders(7).size(), 1u);
    const CharacterObject* boulder = Boulders(7).front();
    Run(4);
    std::vector<CharacterObject*> bullets = Boulders(kRingBullet);
    ASSERT_FALSE(bullets.empty());
    CharacterObject* bullet = bullets.back();
    const auto distance = [&] {
        return std::hypot(bullet->x - boulder->x, bullet->y - boulder->y);
    };
    EXPECT_GT(distance(), 1600.0f);
    ASSERT_GT(RunUntil([&] { return bullet->hitsLeft == 0; }, 80), 50);
    EXPECT_NEAR(distance(), 150.0f, 40.0f);
    EXPECT_GT(RunUntil([&] { return bullet->alive == 0; }, 60), 0);
}

// A thrown boulder flies through what it hits, striking again ten frames after a contact,
// and breaks on the floor into a shock wave lasting 90 frames (small; 150 at difficulty 1),
// 180 (medium) or 210 (large) that grows, striking again five frames after a contact, and
// fades once spent.
TEST_F(LuddraStoryRockRain, TheBoulderBreaksIntoAShockWaveBySize) {
    struct Case {
        std::uint32_t difficulty;
        float size;
        int lasts;
    };
    for (const Case& c :
         {Case{0, 0.0f, 90}, Case{1, 0.0f, 150}, Case{2, 1.0f, 180}, Case{3, 2.0f, 210}}) {
        SCOPED_TRACE(c.difficulty);
        Reset();
        frontEnd.difficulty = c.difficulty;
        CharacterObject* boulder = MakeBoulder(640.0f, 300.0f, {90.0f, 7.0f, c.size});
        RunFrame();
        boulder->hitsLeft = 0;
        boulder->hitResult = 1;
        EXPECT_EQ(RunUntil([&] { return boulder->hitsLeft == 1; }, 20), 10);
        ASSERT_GT(RunUntil([&] { return !Boulders(kShockWave).empty(); }, 80), 0);
        EXPECT_EQ(boulder->alive, 0);
        CharacterObject* wave = Boulders(kShockWave).front();
        EXPECT_FLOAT_EQ(wave->params[3], static_cast<float>(c.lasts));
        Run(30);
        EXPECT_GT(wave->scaleX, 3.0f);
        wave->hitsLeft = 0;
        wave->hitResult = 1;
        EXPECT_EQ(RunUntil([&] { return wave->hitsLeft == 1; }, 20), 5);
        ASSERT_GT(RunUntil([&] { return wave->hitsLeft == 0; }, 300), 0);
        // Spent on the frame its part ticks reach the lifetime, harmless on the next.
        EXPECT_GE(wave->partTicks, c.lasts);
        EXPECT_LE(wave->partTicks, c.lasts + 2);
        EXPECT_GT(RunUntil([&] { return wave->alive == 0; }, 60), 0);
    }
}

// The owner knocked out: the gathering boulder goes at once, the aura swells as it fades, a
// thrown boulder stops harmless and fades, and a shock wave fades.
TEST_F(LuddraStoryRockRain, AKnockedOutOwnerEndsTheBoulder) {
    frontEnd.difficulty = 0;
    RiseIntoThePull();
    ASSERT_EQ(Boulders(kAura).size(), 1u);
    CharacterObject* aura = Boulders(kAura).front();
    CharacterObject* thrown = MakeBoulder(640.0f, 600.0f, {0.0f, 7.0f, 1.0f});
    CharacterObject* wave = MakeBoulder(300.0f, 0.0f, {0.0f, 0.0f, 14.0f, 200.0f});
    Run(2);
    fighter->hp = 0;
    Run(6);
    EXPECT_TRUE(Boulders(7).empty());
    EXPECT_GT(aura->scaleX, 1.05f);  // it swells past its full size as it fades
    EXPECT_EQ(thrown->hitsLeft, 0);
    EXPECT_EQ(wave->hitsLeft, 0);
    const float x = thrown->x;
    Run(2);
    EXPECT_FLOAT_EQ(thrown->x, x);
    EXPECT_GT(RunUntil([&] { return !aura->alive && !thrown->alive && !wave->alive; }, 200), 0);
}

}  // namespace luddra_story_rock_rain_test_local
}  // namespace
