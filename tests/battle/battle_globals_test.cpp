/*
 * Checks that the accessors of the different layers lead to one current battle state, that nested
 * scopes replace this state and bring the former one back, and that a reset clears it without
 * losing the installed services. A ScopedBattleGlobals makes a fresh state current until it goes
 * out of scope. The reset test first changes values in several parts of the state, so finding the
 * defaults afterwards shows that the reset reached them.
 */
#include "battle/battle_globals.h"

#include <gtest/gtest.h>

#include <memory>

#include "battle/floor_table.h"
#include "battle/hud/info_manager_base.h"
#include "battle/stage_services.h"
#include "effects/battle_effects.h"

namespace {

// Does nothing on purpose: the reset test compares its address only. The HUD below serves the same
// way.
class NullStage : public IStageServices {
  public:
    void SetStage(int, int, bool) override {}
    void PrepareStageAhead(int) override {}
    void UpdateSky(int) override {}
    void SetBackdropTexture(int, std::uint32_t) override {}
};

class NullHud : public CInfoManagerBase {
  public:
    void ShowPlayerEffect(std::int32_t, std::int32_t, std::int32_t) override {}
};

// The accessors of every layer reach one object: the current one.
TEST(BattleGlobalsTest, AccessorsOfEveryLayerReachTheCurrentObject) {
    ScopedBattleGlobals globals;
    EXPECT_EQ(&GetBattleGlobals(), &*globals);
    // The cast yields the address of the base part inside the object, so the comparison holds
    // wherever that base lies.
    EXPECT_EQ(&GetBattleEffectGlobals(), static_cast<BattleEffectGlobals*>(&*globals));
    EXPECT_EQ(&GetBattleCamera(), &globals->camera);
    EXPECT_EQ(&GetWeatherGlobals(), &globals->weather);
    // Raises the floor from x 10 to 12, and the entry at 11 lies inside that span.
    SetFloorHeight(10.0f, 12.0f, 30.0f);
    EXPECT_EQ(globals->FloorTable[11], 30.0f);
    ShakeCamera(4.0f);
    EXPECT_EQ(globals->camera.shakeAmplitude, 4.0f);
}

TEST(BattleGlobalsTest, ScopesNestAndRestoreThePreviousState) {
    BattleGlobals* outer = &GetBattleGlobals();
    {
        ScopedBattleGlobals first;
        GetWeatherGlobals().WeatherTimer = 500;
        {
            ScopedBattleGlobals second;
            EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);  // fresh
            // Written to the inner state only; the outer 500 has to be untouched once this scope
            // ends.
            GetWeatherGlobals().WeatherTimer = 7;
        }
        EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 500);
        EXPECT_EQ(&GetBattleGlobals(), &*first);
    }
    EXPECT_EQ(&GetBattleGlobals(), outer);
    EXPECT_EQ(&GetBattleEffectGlobals(), static_cast<BattleEffectGlobals*>(outer));
}

// A new battle starts from a fresh state but keeps the services installed for the whole
// life of the battle system: the effect pool (emptied), the stage services and the HUD.
TEST(BattleGlobalsTest, ResetGivesAFreshStateAndKeepsTheInstalledServices) {
    ScopedBattleGlobals globals;
    NullStage stage;
    NullHud hud;
    SetStageServices(&stage);
    SetInfoManager(&hud);
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    // The globals take over the pool, so this plain pointer serves to recognise it after the
    // reset.
    CEffectManager<EffectObject>* effects = GetBattleEffects();
    // One live effect makes it visible that the reset empties the pool it keeps.
    effects->Create(1, 100.0f, 0.0f, 1, 1, nullptr);
    ASSERT_EQ(effects->live.size(), 1u);

    SetFloorHeight(0.0f, 2000.0f, 8.0f);
    GetWeatherGlobals().ActiveWeather = 3;
    GetWeatherGlobals().WeatherTimer = 300;
    GetBattleCamera().SetShake(9.0f);
    GetBattleCamera().SetLockX(1, 500.0f);
    SetBackgroundOffset(4.0f, 5.0f);
    globals->BattleFrameCounter = 77;
    globals->fighters[0] = reinterpret_cast<Character*>(&hud);  // any non-null address

    ResetBattleGlobals();

    EXPECT_EQ(GetBattleEffects(), effects);
    EXPECT_TRUE(effects->live.empty());
    EXPECT_EQ(GetStageServices(), &stage);
    EXPECT_EQ(GetInfoManager(), &hud);
    // x 640 lies in the stretch from 0 to 2000 that was raised to 8, so 0 means the floor is flat
    // again.
    EXPECT_EQ(FloorHeightAt(640.0f), 0.0f);
    EXPECT_EQ(GetWeatherGlobals().ActiveWeather, kNoWeather);
    EXPECT_EQ(GetWeatherGlobals().DisplayedWeather, kNoWeather);
    EXPECT_EQ(GetWeatherGlobals().WeatherTimer, 0);
    EXPECT_EQ(GetBattleCamera().shakeAmplitude, 0.0f);
    EXPECT_EQ(GetBattleCamera().lockX, 0);
    EXPECT_EQ(GetBackgroundOffset().x, 0.0f);
    EXPECT_EQ(globals->BattleFrameCounter, 0u);
    EXPECT_EQ(globals->fighters[0], nullptr);
    // Takes the pool out of the globals again; the pointer above must not be used from here on.
    SetBattleEffects(nullptr);
}

}  // namespace
