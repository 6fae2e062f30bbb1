#include "battle/stage_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/battle_camera.h"

namespace {

class RecordingStage : public IStageServices {
  public:
    void SetStage(int stage, int fade, bool asynchronous) override {
        calls.push_back("stage " + std::to_string(stage) + " " + std::to_string(fade) +
                        (asynchronous ? " async" : " sync"));
    }
    void UpdateSky(int stage) override { calls.push_back("sky " + std::to_string(stage)); }
    void SetBackdropTexture(int, std::uint32_t) override {}
    std::vector<std::string> calls;
};

TEST(StageServices, ChangeStageSwitchesBackgroundThenSky) {
    ChangeStage(3, 0);  // nothing installed: nothing happens
    RecordingStage stage;
    SetStageServices(&stage);
    ChangeStage(7, 30);
    SetStageServices(nullptr);
    EXPECT_EQ(stage.calls, (std::vector<std::string>{"stage 7 30 async", "sky 7"}));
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
