// Cradda's scene actions past their entry: where each fall of the performance 780 lands and
// what it goes on to (the drop from above sending the opponent into its strike), and the
// strike 788 with its splash and impact.
#include <cmath>

#include "cradda_fixture.h"
#include "effects/battle_camera.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_scene_test_local {

using namespace cradda;

constexpr std::int16_t kOpponentStrikePart = 25;
constexpr int kStompCard = 2;  // skill card 102

class CraddaStoryScene : public CraddaFixture {};

// Each scenario event starts a part of 780 that falls; the case runs until the landing shows
// (the part or action it lands in) and checks where she stands then.
TEST_F(CraddaStoryScene, ThePerformancesFallsLandWhereTheScriptPutsThem) {
    const struct {
        const char* name;
        std::uint32_t event;
        std::int16_t landsIn;      // the action after the landing
        std::int16_t landingPart;  // its part
        float x;                   // NAN: wherever it fell
        std::int8_t facing;
    } cases[] = {
        {"the drop from above", 400, kScenePerformance, 2, 560.0f, -1},
        {"the hop toward the opponent stops 125 short", 405, kScenePerformance, 7, 675.0f, 1},
        {"the jump into the strike", 406, kSceneStrike, 4, NAN, 1},
        {"the leap back to 800", 407, kScenePerformance, 15, 800.0f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        fighter->facing = 1;
        ASSERT_FALSE(fighter->OnScriptEvent(c.event));
        const int frames = RunUntil(
            [&] { return fighter->action == c.landsIn && fighter->part == c.landingPart; }, 600);
        ASSERT_GT(frames, 0);
        EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        EXPECT_FLOAT_EQ(fighter->vy, 0.0f);
        EXPECT_EQ(fighter->facing, c.facing);
        if (!std::isnan(c.x)) {
            EXPECT_NEAR(fighter->x, c.x, 6.0f);
        }
        // Every performance ends in the story stand.
        EXPECT_GT(RunUntilAction(kStoryStand, 600), 0);
    }
}

// The drop from above lands on the opponent's cue: it is sent into its own strike at part 25.
TEST_F(CraddaStoryScene, TheDropFromAboveSendsTheOpponentIntoItsStrike) {
    ASSERT_FALSE(fighter->OnScriptEvent(400));
    int opponentStruck = -1;
    const int landed = RunUntil(
        [&] {
            if (opponentStruck < 0 && opponent->action == kSceneStrike)
                opponentStruck = fighter->part;
            return fighter->part == 2;
        },
        600);
    ASSERT_GT(landed, 0);
    EXPECT_EQ(opponentStruck, 2);  // on the landing, not before
    EXPECT_EQ(opponent->action, kSceneStrike);
    EXPECT_EQ(opponent->part, kOpponentStrikePart);
}

// 788 splashes at 6/5 and strikes the floor at 6/12: the impact splash 820 is the stomp's
// fuller one once card 102 is learned.
TEST_F(CraddaStoryScene, TheStrikeSplashesAndThenStrikesTheFloor) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        Reset();
        SetLevel(kStompCard, level);
        GetBattleCamera().SetShake(0.0f);
        const ActionRun run = RunAction(kSceneStrike);
        EXPECT_EQ(run.ending, kStoryStand);
        std::vector<MadeObject> splashes;
        for (const MadeObject& m : run.Only(kObjectWater)) {
            if (m.params.size() > 2 && m.params[2] == 7.0f) splashes.push_back(m);
        }
        // The impact's pieces come with it, on its tick.
        const std::vector<MadeObject> impacts = run.Only(kObjectImpactSplash);
        ASSERT_EQ(splashes.size(), 1u);
        ASSERT_FALSE(impacts.empty());
        EXPECT_EQ(impacts.back().tick, impacts.front().tick);
        EXPECT_EQ(splashes.front().fighterPart, 6);
        EXPECT_EQ(impacts.front().fighterPart, 6);
        EXPECT_GT(impacts.front().tick, splashes.front().tick);
        EXPECT_FLOAT_EQ(impacts.front().params.at(2), level > 0 ? 5.0f : 0.0f);
    }
}

}  // namespace cradda_story_scene_test_local
}  // namespace
