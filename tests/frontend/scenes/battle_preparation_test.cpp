// What a battle prepares for the matches it loads itself.
#include "frontend/scenes/battle_preparation.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/stage/current_stage_id.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "support/recording_graphics_device.h"

namespace {

// The loading screen prepared the first match; a new stage (a route's next match) is
// prepared once, at the first frame that draws it, and the frames after it prepare nothing.
TEST(NewMatchPreparation, PreparesOnceForEachNewMatchAndNeverForTheFirst) {
    auto owned = std::make_unique<RecordingGraphicsDevice>();
    RecordingGraphicsDevice* device = owned.get();
    GetDirect3D()->AttachDevice(std::move(owned), 640, 480);
    ASSERT_TRUE(GetRenderer()->Init());
    CRenderer& renderer = *GetRenderer();
    SetCurrentStageId(3);
    NewMatchPreparation preparation;
    for (int frame = 0; frame < 3; ++frame) preparation.Prepare(renderer);
    EXPECT_EQ(device->preparations, 0);
    SetCurrentStageId(12);
    for (int frame = 0; frame < 3; ++frame) preparation.Prepare(renderer);
    EXPECT_EQ(device->preparations, 1);
    SetCurrentStageId(3);
    preparation.Prepare(renderer);
    EXPECT_EQ(device->preparations, 2);
    ResetRenderer();
    ResetDirect3D();
}

}  // namespace
