#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/character_ex.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/character_factory.h"
#include "battle/manager/character_manager.h"
#include "battle/object/character_object.h"
#include "devtools/battle/dummy_fighter.h"
#include "effects/effect_object.h"
#include "engine/core/random.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"
#include "support/idle_battle_manager.h"

// A HUD with nothing but its slide-out value.
class SlideOnlyHud : public CInfoManagerBase {
  public:
    void ShowPlayerEffect(std::int32_t, std::int32_t, std::int32_t) override {}
};

// A headless battle of two test fighters built by the character manager, playing the common
// pattern set of the built archives: each frame is the battle's fight frame (fighters and
// objects, collision, push boxes, counters). The fighters stand on the floor 480 apart,
// facing each other.
class CommonObjectBattle : public testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltCommonPattern()); }
    static void TearDownTestSuite() { UnloadBuiltCommonPattern(); }

    CommonObjectBattle() {
        SeedRandom(19);
        frontEnd_.folders[0] = "dummy";
        EXPECT_TRUE(RegisterCharacterFactory(0, &DummyFighter::Create));
        PlayerSettings left;
        PlayerSettings right;
        right.side = 1;
        EXPECT_TRUE(manager_->CreateCharacter(0, left));
        EXPECT_TRUE(manager_->CreateCharacter(1, right));
        EXPECT_TRUE(manager_->ActivateCharacter(0));
        EXPECT_TRUE(manager_->ActivateCharacter(1));
        fighter_ = static_cast<DummyFighter*>(manager_->GetCharacter(0));
        opponent_ = static_cast<DummyFighter*>(manager_->GetCharacter(1));
        SetInfoManager(&hud_);
        battle_.ResetMatch();
        battle_.SetPhase(kPhaseFight);
        Place(*fighter_, 400.0f, 1);
        Place(*opponent_, 880.0f, -1);
    }
    ~CommonObjectBattle() override {
        SetEffectDrawLog(nullptr);
        SetInfoManager(nullptr);
        manager_.reset();
        RegisterCharacterFactory(0, nullptr);
    }

    static void Place(CharacterEx& fighter, float x, std::int8_t facing) {
        fighter.x = x;
        fighter.y = 0.0f;
        fighter.facing = facing;
        fighter.maxHp = kMaxHp;
        fighter.hp = kMaxHp;
        fighter.SetAction(kActionStand);
    }

    // An object of the fighter's, credited to it, with the given parameters.
    CharacterObjectExBase* Create(std::int16_t action, float x, float y, std::vector<float> params,
                                  std::int8_t facing = 1, std::int8_t layer = 1) {
        return static_cast<CharacterObjectExBase*>(fighter_->objects->CreateObject(
            nullptr, fighter_, action, x, y, facing, layer, params.data(),
            static_cast<std::int32_t>(params.size())));
    }

    void RunFrame() { battle_.FightFrame(); }
    // Whether the fighter's object of this handle is still in play.
    bool IsLive(std::uint32_t handle) const {
        for (CharacterObject* object : fighter_->objects->GetObjectList()) {
            if (object->handle == handle) return true;
        }
        return false;
    }
    std::size_t LiveObjects() const {
        return fighter_->objects->LiveCount() + opponent_->objects->LiveCount();
    }
    // Frames until every object is gone (the hook runs before each frame with its number,
    // from 0); -1 when some are still alive after `limit` frames.
    int RunUntilGone(int limit, const std::function<void(int)>& hook = {}) {
        for (int frame = 0; frame < limit; ++frame) {
            if (LiveObjects() == 0) return frame;
            if (hook) hook(frame);
            RunFrame();
        }
        return LiveObjects() == 0 ? limit : -1;
    }

    ScopedBattleGlobals globals_;
    FakeFrontEnd frontEnd_;
    SlideOnlyHud hud_;
    std::unique_ptr<CCharacterManager> manager_ = std::make_unique<CCharacterManager>();
    IdleBattleManager battle_;
    DummyFighter* fighter_ = nullptr;
    DummyFighter* opponent_ = nullptr;
};
