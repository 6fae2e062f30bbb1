#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/stage/battle_stage_scenery.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"

// Battles drawn on the real device from the built archives, read as the game reads them
// (packed data on), with the sprite effect's passes, a stage scenery, every fighter module
// and the versus battle objects: a test sets the fighters' folders in `frontEnd_`, starts a
// match on the battle manager and looks at the pixels of what it draws.
class BattleDrawTest : public OffscreenRendererTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen after `draw` ran in a scene cleared first; with VELMORA_TEST_PNG_DIR set the
    // picture is also written there as `name`.
    std::vector<uint32_t> DrawPicture(const std::string& name, const std::function<void()>& draw);

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    BattleStageScenery scenery_;
};
