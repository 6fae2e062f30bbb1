#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../../battle/character/test_fighter.h"
#include "../system_fixture.h"
#include "battle/battle_globals.h"
#include "effects/weather_globals.h"
#include "frontend/practice/practice_options.h"
#include "frontend/system/game_system.h"
#include "support/fake_front_end.h"

// Two fighters of a practice battle (player 1 and the dummy, both standing, full life)
// over fresh battle state, scripted keys, and the practice options reset.
class PracticeFixture : public ::testing::Test {
  protected:
    PracticeFixture() {
        PlayerSettings first;
        PlayerSettings second;
        second.side = 1;
        second.control = kControllerDummy;
        player_ = std::make_unique<TestFighter>(first, &pattern_);
        dummy_ = std::make_unique<TestFighter>(second, &pattern_);
        for (TestFighter* fighter : {player_.get(), dummy_.get()}) {
            fighter->maxHp = kMaxHp;
            fighter->hp = kMaxHp;
            fighter->spirit = kFullSpirit;
            fighter->spiritMax = kFullSpirit;
            fighter->action = 0;
        }
        SetGameMode(kGameModePractice);
        options_.Reset();
    }
    ~PracticeFixture() override {
        SetGameMode(kGameModeVersusPlayer);
        for (int key : {kKeyF1, kKeyF2, kKeyF3, kKeyF5, kKeyF6, kKeyF7}) SetKeyState(key, 0);
    }
    // The key reads as pressed on this frame.
    static void Tap(int key) { SetKeyState(key, 1); }
    static void Release(int key) { SetKeyState(key, 0); }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    ScriptedSystemInput input_;
    TestPattern pattern_ = TestPattern::Standard();
    std::unique_ptr<TestFighter> player_;
    std::unique_ptr<TestFighter> dummy_;
    PracticeOptions options_;
};
