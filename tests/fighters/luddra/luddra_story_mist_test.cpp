// Luddra's story mist chase 740 under patterns 12-15: the program's cycle, the chase's
// timeline (rise, ten still frames, 600 frames of chase, the mist back 90 frames later), its
// steering and mines by difficulty, its re-arming after a contact, and the mines 930.
#include <cmath>

#include "fighters/luddra/luddra_fixture.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_mist_test_local {

using namespace luddra;

constexpr float kChasing = -1.0f;

class LuddraStoryMist : public LuddraFixture {
  protected:
    bool Chasing() const { return fighter->actionValues[0] == kChasing; }
    float Course() const { return fighter->actionValues[2]; }
    float Speed() const { return fighter->actionValues[1]; }
    // Starts the chase and runs until it begins; the frames it took.
    int StartChase() {
        fighter->SetAction(kStoryMistChase);
        return RunUntil([&] { return Chasing(); }, 400);
    }
    CharacterObject* MakeMine(float x) {
        const float params[] = {90.0f, 0.0f, 4.0f};
        return fighter->CreateObject(kObjectStoryMine, x, 100.0f, 1, kLayerFront, params, 3);
    }
};

// Patterns 12-15: the declaration, then the mist chase whenever the fighter is free.
TEST_F(LuddraStoryMist, TheMistPatternChasesAgainAndAgain) {
    MakeStory({13}, 1);
    std::vector<std::int16_t> started;
    for (int frame = 0; frame < 3000 && started.size() < 3; ++frame) {
        const std::int16_t before = fighter->action;
        StoryFrame();
        if (fighter->action != before && fighter->action != kStoryStand &&
            fighter->action != kStand) {
            started.push_back(fighter->action);
        }
    }
    const std::vector<std::int16_t> expected = {kStoryDeclaration, kStoryMistChase,
                                                kStoryMistChase};
    EXPECT_EQ(started, expected);
}

// The mist fades out, rises, waits ten frames and chases for 600 frames; 90 frames later it
// reforms (alpha back to full) and falls to its landing, then the stance.
TEST_F(LuddraStoryMist, TheChaseLastsSixHundredFramesAndTheMistReturnsNinetyLater) {
    opponent->x = 1100.0f;
    ASSERT_GT(StartChase(), 0);
    EXPECT_EQ(fighter->part, 1);
    EXPECT_EQ(object_kit::Alpha(*fighter), 0);
    EXPECT_EQ(fighter->hitsLeft, 1);
    EXPECT_FLOAT_EQ(fighter->defenseFactor, 0.2f);
    const int armed = RunUntil([&] { return fighter->hitsLeft == 0; }, 800);
    EXPECT_EQ(armed, 601);
    const int drifting = RunUntil([&] { return fighter->part != 1; }, 200);
    EXPECT_EQ(drifting, 89);
    EXPECT_EQ(object_kit::Alpha(*fighter), 255);
    EXPECT_GT(RunUntilAction(kStoryStand, 600), 0);
    EXPECT_FLOAT_EQ(fighter->y, 0.0f);
}

// The course turns toward the opponent by the difficulty's rate and the speed keeps under
// its cap; a mine every 10 frames at difficulty 0, every 4 at 3.
TEST_F(LuddraStoryMist, TheChaseSteersAndSowsMinesByDifficulty) {
    struct Case {
        std::uint32_t difficulty;
        float turn, cap;
        int mines;  // over 120 frames of chase
    };
    for (const Case& c : {Case{0, 0.8f, 6.0f, 12}, Case{1, 1.0f, 7.0f, 17},
                          Case{2, 1.25f, 8.0f, 24}, Case{3, 1.5f, 10.0f, 30}}) {
        Reset();
        frontEnd.difficulty = c.difficulty;
        opponent->x = 1100.0f;
        ASSERT_GT(StartChase(), 0);
        StartTrace();
        int mines = 0;
        float fastest = 0.0f;
        float largestTurn = 0.0f;
        for (int frame = 0; frame < 120; ++frame) {
            const float course = Course();
            opponent->x = frame % 40 < 20 ? 100.0f : 1100.0f;  // keeps the mist turning
            RunFrame();
            largestTurn = std::max(largestTurn, std::abs(Course() - course));
            fastest = std::max(fastest, Speed());
            for (const TracedObject& o : Trace(0).back().created) {
                mines += o.action == kObjectStoryMine && o.part == 4 ? 1 : 0;
            }
        }
        EXPECT_NEAR(mines, c.mines, 1) << c.difficulty;
        EXPECT_LE(largestTurn, c.turn + 0.001f) << c.difficulty;
        EXPECT_GT(largestTurn, c.turn - 0.001f) << c.difficulty;
        EXPECT_LE(fastest, c.cap) << c.difficulty;
    }
}

// After a contact the mist strikes again: at once for a result of 6, five frames later for
// any other.
TEST_F(LuddraStoryMist, TheMistRearmsAfterAContact) {
    for (const auto& [result, frames] : {std::pair{6, 1}, std::pair{1, 5}}) {
        Reset();
        opponent->x = 1100.0f;
        ASSERT_GT(StartChase(), 0);
        fighter->hitsLeft = 0;
        fighter->hitResult = result;
        EXPECT_EQ(RunUntil([&] { return fighter->hitsLeft == 1; }, 20), frames) << result;
        EXPECT_EQ(fighter->hitResult, 0);
    }
}

// A mine fades in, then creeps toward the opponent at 0.1 a frame and bursts untouched after
// 120 frames at difficulty 0, 300 at 3; with its owner knocked out at once; on a contact.
TEST_F(LuddraStoryMist, AMineBurstsByItsFuseItsOwnerOrAContact) {
    for (const auto& [difficulty, fuse] : {std::pair{0u, 120}, std::pair{3u, 300}}) {
        Reset();
        frontEnd.difficulty = difficulty;
        CharacterObject* mine = MakeMine(600.0f);
        const int appearing = RunUntil([&] { return mine->hitsLeft == 1; }, 200);
        EXPECT_EQ(appearing, 84);  // alpha 0 to 252 by 3 a frame
        const float x = mine->x;
        const int creeping = RunUntil([&] { return mine->hitsLeft == 0; }, 400);
        EXPECT_EQ(creeping, fuse) << difficulty;
        EXPECT_NEAR(mine->x - x, 0.1f * static_cast<float>(fuse - 1), 1.0f) << difficulty;
        EXPECT_GT(RunUntil([&] { return mine->alive == 0; }, 60), 0);
    }
    Reset();
    CharacterObject* mine = MakeMine(600.0f);
    Run(100);
    mine->hitResult = 1;
    RunFrame();
    EXPECT_EQ(mine->hitsLeft, 0);
    Reset();
    mine = MakeMine(600.0f);
    Run(10);
    fighter->hp = 0;
    RunFrame();
    EXPECT_EQ(mine->hitsLeft, 0);
    EXPECT_EQ(object_kit::Alpha(*mine), 255 - 10);
}

}  // namespace luddra_story_mist_test_local
}  // namespace
