#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_globals.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/character/script_event_services.h"
#include "battle/object/character_object.h"
#include "effects/weather_globals.h"
#include "fighters/tavren/tavren.h"
#include "support/built_common_pattern.h"
#include "support/fake_front_end.h"

// Records the music the battle asks for.
class RecordingScriptEvents : public IScriptEventServices {
  public:
    RecordingScriptEvents() { SetScriptEventServices(this); }
    ~RecordingScriptEvents() override { SetScriptEventServices(nullptr); }
    void ScreenFadeIn(std::uint32_t, std::int32_t) override {}
    void ScreenFadeOut(std::uint32_t, std::int32_t) override {}
    void StartMusicAsync(const char* path) override { music.push_back(path); }
    void ShowWeather(std::int32_t) override {}
    std::int32_t CurrentStage() override { return 0; }
    std::vector<std::string> music;
};

// Two Tavrens on the built data set (the archives beside the tests), run frame by frame in
// the character manager's order: the fighter at x 480 facing right, the opponent at 800
// facing left, both standing with full spirit.
class TavrenFixture : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadBuiltCommonPattern()); }
    static void TearDownTestSuite() { UnloadBuiltCommonPattern(); }

    TavrenFixture() {
        frontEnd.folders[0] = "tavren";
        Reset();
    }

    // Two fresh fighters in their starting places (table-driven tests start each case here).
    void Reset() {
        fighter = Make(0);
        opponent = Make(1);
        fighter->SetOpponent(opponent.get());
        opponent->SetOpponent(fighter.get());
        for (Tavren* f : {fighter.get(), opponent.get()}) {
            f->x = f == fighter.get() ? 480.0f : 800.0f;
            f->facing = static_cast<std::int8_t>(f == fighter.get() ? 1 : -1);
            f->SetAction(0);
            f->weather = kNoWeather;
        }
    }

    std::unique_ptr<Tavren> Make(std::uint8_t side) {
        PlayerSettings settings;
        settings.character = 0;
        settings.side = side;
        auto made = std::make_unique<Tavren>(settings);
        made->LoadResources();
        made->ResetForRound();
        return made;
    }

    // One fight frame of both fighters, as the character manager runs it.
    void RunFrame() {
        Tavren* both[] = {fighter.get(), opponent.get()};
        for (Tavren* f : both) f->UpdateStatus();
        for (Tavren* f : both) f->objects->UpdateAllStatus();
        for (Tavren* f : both) f->UpdateAction();
        AfterActions();
        for (Tavren* f : both) f->UpdateControl();
        for (Tavren* f : both) f->objects->UpdateAll();
        for (Tavren* f : both) f->ApplyVelocity();
        for (Tavren* f : both) f->UpdateCounters();
        for (Tavren* f : both) f->UpdateTimers();
        ++GetBattleGlobals().BattleFrameCounter;
    }
    // Called in every frame after both fighters' actions ran, before their objects.
    virtual void AfterActions() {}
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) RunFrame();
    }
    // Frames until the fighter's action is `id` (at most `limit`), or -1.
    int RunUntilAction(std::int16_t id, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrame();
            if (fighter->action == id) return frame;
        }
        return -1;
    }

    // The live objects of a fighter with one action id.
    static std::vector<CharacterObject*> Objects(Tavren& owner, std::int16_t id) {
        std::vector<CharacterObject*> found;
        for (CharacterObject* object : owner.objects->GetObjectList()) {
            if (object->action == id && object->alive) found.push_back(object);
        }
        return found;
    }

    ScopedBattleGlobals battle;  // constructed first, restored last
    FakeFrontEnd frontEnd;
    RecordingScriptEvents scriptEvents;
    std::unique_ptr<Tavren> fighter;
    std::unique_ptr<Tavren> opponent;
};
