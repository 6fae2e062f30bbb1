/*
 * Builds a whole battle environment around each test in layers: the offscreen device first, then
 * the archives, the effects and scenery, and the battle system last. TearDown takes the layers
 * down from the top, so the device goes last.
 */
#include "support/battle_draw_test.h"

#include <cstdlib>

#include "battle/manager/battle_scenery.h"
#include "battle/manager/battle_system.h"
#include "effects/pattern_resources.h"
#include "engine/image/png_writer.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "fighters/fighter_modules.h"
#include "support/built_archives.h"

// A failed ASSERT leaves at once with the later steps undone, and GoogleTest still runs TearDown
// afterwards.
void BattleDrawTest::SetUp() {
    OffscreenRendererTest::SetUp();
    ResetPackageManager();
    ASSERT_TRUE(MountBuiltArchives());
    ResetPatternResources();
    SetPackedDataEnabled(true);
    ASSERT_TRUE(CreateEffects());
    SetBattleScenery(&scenery_);
    RegisterFighterModules();
    BattleSystemInit();
    CreateVersusBattleObjects();
}

void BattleDrawTest::TearDown() {
    BattleSystemShutdown();
    SetBattleScenery(nullptr);
    ReleaseEffects();
    SetPackedDataEnabled(false);
    ResetPackageManager();
    OffscreenRendererTest::TearDown();
}

std::vector<uint32_t> BattleDrawTest::DrawPicture(const std::string& name,
                                                  const std::function<void()>& draw) {
    EXPECT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    draw();
    GetRenderer()->EndScene();
    // Read only after EndScene, when the drawing of the scene is complete.
    std::vector<uint32_t> pixels = ReadBack();
    if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
        WritePng(std::string(out) + "/" + name, pixels.data(), 640, 480, 640);
    }
    return pixels;
}
