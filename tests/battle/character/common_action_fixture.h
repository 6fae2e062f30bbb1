#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/pattern/common_pattern_set.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/pattern_resources.h"
#include "effects/weather_globals.h"
#include "engine/io/package_manager.h"
#include "support/built_archives.h"
#include "support/fake_front_end.h"

// Two test fighters on the built common pattern (the archives beside the tests), run frame
// by frame in the character manager's order. The fighter stands at x 480 facing right, the
// opponent at 800 facing left.
class CommonActionFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ResetPackageManager();
        ASSERT_TRUE(MountBuiltArchives());
        GetPatternResources().loadTexture = [](const std::string&) -> TextureHandle { return 1; };
        GetPatternResources().releaseTexture = [](TextureHandle) {};
        ASSERT_TRUE(LoadCommonPatternSet());
    }
    static void TearDownTestSuite() {
        FreeCommonPatternSet();
        ResetPatternResources();
        ResetPackageManager();
    }

    CommonActionFixture() {
        PlayerSettings settings;
        fighter = std::make_unique<DummyFighter>(settings);
        PlayerSettings other;
        other.side = 1;
        opponent = std::make_unique<DummyFighter>(other);
        for (DummyFighter* f : {fighter.get(), opponent.get()}) f->ResetForRound();
        fighter->SetOpponent(opponent.get());
        opponent->SetOpponent(fighter.get());
        for (DummyFighter* f : {fighter.get(), opponent.get()}) {
            f->SetAction(0);
            f->weather = kNoWeather;
        }
    }
    // One fight frame of both fighters, as the character manager runs it.
    void RunFrame() {
        DummyFighter* both[] = {fighter.get(), opponent.get()};
        for (DummyFighter* f : both) f->UpdateStatus();
        for (DummyFighter* f : both) f->UpdateAction();
        for (DummyFighter* f : both) f->UpdateControl();
        for (DummyFighter* f : both) f->objects->UpdateAll();
        for (DummyFighter* f : both) f->ApplyVelocity();
        for (DummyFighter* f : both) f->UpdateCounters();
        for (DummyFighter* f : both) f->UpdateTimers();
        ++GetBattleGlobals().BattleFrameCounter;
    }

    // Runs frames until the fighter's action is `id` (at most `limit` frames); the frames
    // it took, or -1.
    int RunUntilAction(std::int16_t id, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (fighter->action == id) return frame;
        }
        return -1;
    }

    // The distinct actions the fighter passes through in `frames` frames.
    std::vector<std::int16_t> ActionTrail(int frames) {
        std::vector<std::int16_t> trail{fighter->action};
        for (int i = 0; i < frames; ++i) {
            RunFrame();
            if (fighter->action != trail.back()) trail.push_back(fighter->action);
        }
        return trail;
    }

    // A hit reaction started as the contact code starts one: knockback, then the action.
    void Hit(std::int16_t reaction, float knockbackX, float knockbackY) {
        fighter->knockbackX = knockbackX;
        fighter->knockbackY = knockbackY;
        fighter->SetAction(reaction);
    }

    ScopedBattleGlobals battle;  // constructed first, restored last
    FakeFrontEnd frontEnd;
    std::unique_ptr<DummyFighter> fighter;
    std::unique_ptr<DummyFighter> opponent;
};
