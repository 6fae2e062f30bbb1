#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/atmosphere_state.h"
#include "battle/collision/push_separation.h"
#include "battle/floor_table.h"
#include "battle/stage_services.h"
#include "effects/battle_effect_globals.h"

class IBattleHud;
class IWeatherSky;
class Character;
class CBackgroundManager;
class CBattleManagerBase;
class CCharacterManager;
class ContactResolver;
struct BattleSystem;

// What the battle system and its managers install in the world for their whole life. The
// core holds the match layer's objects only as pointers; the match layer reaches each
// through its own accessor (GetCharacterManager, GetBattleManager, GetBackgroundManager,
// GetWeatherManager, GetCurrentStageId, GetInfoManager), and the core reaches the HUD and
// the sky through the interfaces it declares.
struct BattleInstalled {
    // Installed by the stage and weather managers; null until they exist.
    IStageServices* stageServices = nullptr;
    // The battle's HUD, installed by the per-mode set-up; null without one.
    IBattleHud* hud = nullptr;
    // The weather manager while it exists (it installs itself); null otherwise.
    IWeatherSky* weatherSky = nullptr;
    // What BattleSystemInit made and the per-mode set-up's manager, HUD and story sequence
    // (battle/manager/battle_system.cpp); made on first use.
    std::shared_ptr<BattleSystem> system;
    // The character manager, the current battle manager and the background manager while
    // each exists (each installs itself).
    CCharacterManager* characterManager = nullptr;
    CBattleManagerBase* battleManager = nullptr;
    // The current battle manager's contact resolver, through which fighters deal direct
    // damage; null without a manager.
    ContactResolver* contact = nullptr;
    CBackgroundManager* backgroundManager = nullptr;
    // Which of the first two active fighters is drawn on top; kept across battles.
    int topFighter = 0;
    // The stage the background manager last switched to.
    std::uint8_t stageId = 0;
};

// The battle world: everything a battle keeps, in one object: the camera, the battle effects
// and the weather (BattleEffectGlobals), the stage floor, the background offset, the frame
// counter, the wall holder, the slots of the two fighters, and what the battle system
// installed (the managers, the HUD, the stage services, the current stage).
// The accessors of the battle (GetBattleCamera, FloorHeightAt, GetStageServices,
// GetInfoManager, GetCharacterManager ...) reach the current object; the state hash walks it.
//
// A battle starts from a fresh object (ResetBattleGlobals at match reset) and so does every
// test (ScopedBattleGlobals).
class BattleGlobals : public BattleEffectGlobals {
  public:
    // Stage heights, one per unit of x (see floor_table.h).
    FloorHeights FloorTable;
    // Frames of the fight since the match reset; fighter rules that run every n frames read it.
    std::uint32_t BattleFrameCounter = 0;
    // Copied into every live background each frame by the background manager.
    BackgroundOffset backgroundOffset;
    // Fighter 1 (side 0) and fighter 2 (side 1), bound by the match reset; null outside one.
    std::array<Character*, 2> fighters{};
    // Which fighter holds each wall; a new battle starts with both walls free.
    WallHolder walls;
    // The weather the atmosphere program last ran for and the frames since it began.
    AtmosphereState atmosphere;
    // Kept by ResetBattleGlobals.
    BattleInstalled installed;
};

// The current battle state (the program's own object until another is made current).
BattleGlobals& GetBattleGlobals();

// Replaces the current state by a fresh object in place, keeping what the battle system
// installed for its whole life: the battle effects (emptied) and BattleGlobals::installed.
void ResetBattleGlobals();

// Owns a fresh battle state and makes it current for its own life; the previous one is
// current again afterwards, and a battle system made in it goes with it. Tests use it so
// that each starts from a fresh object.
class ScopedBattleGlobals {
  public:
    ScopedBattleGlobals();
    ~ScopedBattleGlobals();
    ScopedBattleGlobals(const ScopedBattleGlobals&) = delete;
    ScopedBattleGlobals& operator=(const ScopedBattleGlobals&) = delete;

    BattleGlobals& operator*() { return globals_; }
    BattleGlobals* operator->() { return &globals_; }

  private:
    BattleGlobals globals_;
    BattleGlobals* previous_;
};
