// Vossel's scene actions run to their ends: each event that places the fighter in a scene
// (its entrance with the aimed shot, a pose, the exit, the drop and the two run-ins) is
// followed frame by frame until the fighter is back in the story stand or the stand, where
// the scene puts it and with the shots it fires on the way.
#include <cmath>
#include <vector>

#include "fighters/vossel/vossel_fixture.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_scenes_test_local {

using namespace vossel;

constexpr float kAnyX = NAN;  // the scene leaves x where it moved it
constexpr float kScreenHeight = 480.0f;

struct SceneCase {
    std::uint32_t event;
    const char* what;
    std::vector<std::int16_t> through;  // the actions it passes, the first one entered
    std::int16_t endsIn;
    float endX;
    bool onFloor;  // else above the screen
    int shots;     // the aimed falling shots 809 it fires
};

class VosselStoryScenes : public VosselObjectFixture {};

TEST_F(VosselStoryScenes, EachSceneRunsToItsEnd) {
    const SceneCase cases[] = {
        {400,
         "the entrance drops in firing and slides to the line",
         {kStoryEntrance},
         kStoryStand,
         800.0f,
         true,
         1},
        {408,
         "the entrance from part 2 fires once and floats down onto the line",
         {kStoryEntrance, kLanding},
         kStand,
         800.0f,
         true,
         1},
        {410,
         "the entrance from part 5 falls onto the line",
         {kStoryEntrance, kLanding},
         kStand,
         800.0f,
         true,
         0},
        {402, "a pose returns as its first part ends", {kStoryPose}, kStoryStand, 480.0f, true, 0},
        {403, "a pose from part 1 plays to its end", {kStoryPose}, kStoryStand, 480.0f, true, 0},
        {411, "the exit flies off the stage", {kStoryExit}, kStoryStand, kAnyX, false, 0},
        {9, "the drop lands and stands", {kStoryDropIn}, kStoryStand, kAnyX, true, 0},
        {50,
         "the run-in from the left hops back to 480",
         {kStoryRunInLeft},
         kStand,
         480.0f,
         true,
         0},
        {101,
         "the run-in from the right hops back to 800",
         {kStoryRunInRight},
         kStoryStand,
         800.0f,
         true,
         0},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << ": " << c.what);
        Reset();
        StartTrace();
        EXPECT_FALSE(fighter->OnScriptEvent(c.event));
        ASSERT_EQ(fighter->action, c.through.front());
        const auto inScene = [&] {
            for (std::int16_t a : c.through) {
                if (fighter->action == a) return true;
            }
            return false;
        };
        ASSERT_GT(RunUntil([&] { return !inScene(); }, 900), 0) << "still in " << fighter->action;
        EXPECT_EQ(fighter->action, c.endsIn);
        if (!std::isnan(c.endX)) {
            EXPECT_FLOAT_EQ(fighter->x, c.endX);
        }
        if (c.onFloor) {
            EXPECT_FLOAT_EQ(fighter->y, 0.0f);
        } else {
            EXPECT_GT(fighter->y, kScreenHeight) << "off the screen";
        }
        EXPECT_EQ(MadeCount(kObjectFallingShot, 0.0f), c.shots);
    }
}

}  // namespace vossel_story_scenes_test_local
}  // namespace
