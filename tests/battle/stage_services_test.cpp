/*
 * Checks that stage changes reach the installed handlers in order, and that background offset and
 * camera shake land in state that outlives each test.
 */
#include "battle/stage_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/battle_camera.h"
#include "support/recorded_stage_calls.h"

namespace {

TEST(StageServices, ChangeStageSwitchesBackgroundThenSky) {
    ChangeStage(3, 0);  // nothing installed: nothing happens
    PrepareStageAhead(3);
    // Recording starts here, so the exact list below also shows that the two earlier calls for
    // stage 3 left no entry.
    RecordedStageCalls stage;
    PrepareStageAhead(7);
    ChangeStage(7, 30);
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"ahead 7", "stage 7 30 async", "sky 7"}));
}

TEST(StageServices, OffsetAndShakeReachTheirOwners) {
    SetBackgroundOffset(12.0f, -3.0f);
    EXPECT_EQ(GetBackgroundOffset().x, 12.0f);
    EXPECT_EQ(GetBackgroundOffset().y, -3.0f);
    SetBackgroundOffset(0.0f, 0.0f);

    ShakeCamera(6.0f);
    EXPECT_EQ(GetBattleCamera().shakeAmplitude, 6.0f);
    GetBattleCamera().SetShake(0.0f);
}

}  // namespace
