/*
 * Turns scene ids into new scenes. Lookup, replacement and reset work on one table of function
 * pointers, created and filled with the game's scenes on first use. CreateSceneById reads its
 * entry a single time and calls what it read, so a replacement made on another thread in between
 * cannot turn a checked pointer into null.
 */
#include "frontend/scenes/scene_factory.h"

#include <array>
#include <atomic>
#include <new>

#include "frontend/character_select/select_network.h"
#include "frontend/character_select/select_scene.h"
#include "frontend/scenario_select/select_scenario.h"
#include "frontend/scenes/battle_scene.h"
#include "frontend/scenes/ending_scene.h"
#include "frontend/scenes/loading_scene.h"
#include "frontend/scenes/logo_scene.h"
#include "frontend/scenes/network_battle.h"
#include "frontend/scenes/network_loading.h"
#include "frontend/scenes/opening_scene.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/scenes/title_scene.h"
#include "frontend/scenes/watch_battle.h"

namespace {

// Failed allocation gives null instead of an exception, and CreateSceneById passes that null on;
// an exception thrown by the scene's own constructor still gets through.
template <typename Scene>
IScene* Construct() {
    return new (std::nothrow) Scene;
}

// The game's scenes. A change to an id without a constructor ends the game.
std::array<SceneConstructor, kSceneCount> GameTable() {
    // The braces null every entry first, so ids that get no constructor below, such as 4, 7 and
    // 21, read as null.
    std::array<SceneConstructor, kSceneCount> table{};
    table[kSceneLogo] = &Construct<CLogo>;
    table[kSceneOpening] = &Construct<Opening>;
    table[kSceneTitle] = &Construct<CTitle>;
    table[kSceneSelect] = &Construct<CSelect>;
    table[kSceneSelectHost] = &Construct<CSelectSV>;
    table[kSceneSelectClient] = &Construct<CSelectCL>;
    table[kSceneBattle] = &Construct<CBattle>;
    table[kSceneLoading] = &Construct<CLoading>;
    table[kSceneLoadingHost] = &Construct<CLoadingSV>;
    table[kSceneLoadingClient] = &Construct<CLoadingCL>;
    table[kSceneLoadingWatch] = &Construct<CLoadingWatch>;
    table[kSceneBattleHost] = &Construct<CBattleSV>;
    table[kSceneBattleClient] = &Construct<CBattleCL>;
    table[kSceneBattleWatch] = &Construct<CBattleWatch>;
    table[kSceneSelectScenario] = &Construct<CSelectScenario>;
    table[kSceneEnding] = &Construct<Ending>;
    return table;
}

// Read on the scene-loader thread, written by drivers before the game runs.
struct FactoryTable {
    FactoryTable() { Reset(); }
    // Each store is atomic but the loop as a whole is not: a lookup during a reset can meet either
    // the old or the new entry.
    void Reset() {
        const auto game = GameTable();
        for (size_t id = 0; id < game.size(); ++id) entries[id] = game[id];
    }
    std::atomic<SceneConstructor> entries[kSceneCount];
};

FactoryTable& Table() {
    static FactoryTable table;
    return table;
}

// Keeps ids such as -1 or 23 from indexing outside the array; 22 is the last that passes.
bool InTable(SceneId id) {
    return id >= 0 && id < kSceneCount;
}

}  // namespace

SceneConstructor GetSceneConstructor(SceneId id) {
    return InTable(id) ? Table().entries[id].load() : nullptr;
}

void SetSceneConstructor(SceneId id, SceneConstructor constructor) {
    if (InTable(id)) Table().entries[id] = constructor;
}

void ResetSceneFactory() {
    Table().Reset();
}

IScene* CreateSceneById(SceneId id) {
    SceneConstructor constructor = GetSceneConstructor(id);
    return constructor ? constructor() : nullptr;
}
