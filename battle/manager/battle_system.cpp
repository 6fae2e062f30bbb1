/*
 * Owns what a battle needs beyond its fighters, in one BattleSystem hung on the battle globals.
 * BattleSystemInit loads the parts shared by every mode and BattleSystemShutdown releases them.
 * The Create functions all pass through CreateObjects, which drops the previous mode's manager,
 * HUD and story sequence, then asks the installed factories for new ones and falls back to
 * built-in classes for the manager and the HUD. The HUD is also published through SetInfoManager,
 * so creation and deletion have to keep that pointer in step with its owner.
 */
#include "battle/manager/battle_system.h"

#include <cstdio>

#include "battle/arcade/battle_manager_arcade.h"
#include "battle/battle_globals.h"
#include "battle/hud/info_manager.h"
#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_manager.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/character_manager.h"
#include "battle/pattern/common_pattern_set.h"
#include "battle/story/battle_manager_story.h"
#include "battle/story/info_manager_story.h"
#include "engine/io/name_hash.h"

// What BattleSystemInit made and the per-mode set-up's objects; held by the battle world.
struct BattleSystem {
    // Kept through shutdown and object deletion; only SetBattleObjectFactories replaces it.
    BattleObjectFactories factories;
    bool initialised = false;
    std::unique_ptr<CCharacterManager> characters;
    std::unique_ptr<CBattleManagerBase> manager;
    std::unique_ptr<CInfoManagerBase> hud;
    std::unique_ptr<IStorySequence> story;
    std::map<std::uint32_t, std::int16_t> musicBanners;
};

namespace {

constexpr std::int32_t kBattleEffectPool = 256;
constexpr const char* kBattleEffectPattern = "data/effect/effect.pat";
constexpr std::int16_t kMusicBannerFirst = 900;
constexpr int kStoryMusic[] = {0,  1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                               19, 20, 21, 22, 30, 31, 32, 33, 34, 35, 40, 41, 42, 43};

// Made on first use, so factories can be installed before BattleSystemInit has run.
BattleSystem& System() {
    std::shared_ptr<BattleSystem>& system = GetBattleGlobals().installed.system;
    if (!system) system = std::make_shared<BattleSystem>();
    return *system;
}

void FillMusicBannerMap(std::map<std::uint32_t, std::int16_t>& map) {
    map.clear();
    for (int n : kStoryMusic) {
        char path[32];
        // The returned length leaves out the terminating null, so only the 17 characters of the
        // path are hashed. For n = 5 that is "data/bgm/st05.ogg", mapped to 905.
        const int length = std::snprintf(path, sizeof(path), "data/bgm/st%02d.ogg", n);
        map[NameHash(path, static_cast<std::size_t>(length))] =
            static_cast<std::int16_t>(kMusicBannerFirst + n);
    }
}

std::unique_ptr<CBattleManagerBase> MakeModeManager(BattleObjectSet set) {
    switch (set) {
        case BattleObjectSet::kStory:
        case BattleObjectSet::kStoryStage:
            return std::make_unique<CBattleManagerStory>();
        case BattleObjectSet::kArcade:
            return std::make_unique<CBattleManagerArcade>();
        case BattleObjectSet::kVersus:
            break;
    }
    return std::make_unique<CBattleManager>();
}

// Makes the manager and the HUD of a set, and the story sequence when asked.
void CreateObjects(BattleObjectSet set, bool storyHud, bool storySequence) {
    // The old HUD must be gone before the new one is published, and the factories then run with no
    // objects of the previous mode left.
    DeleteBattleObjects();
    BattleSystem& system = System();
    system.manager = system.factories.manager ? system.factories.manager(set) : nullptr;
    // Without a builder each mode gets its own manager and HUD.
    if (!system.manager) system.manager = MakeModeManager(set);
    system.hud = system.factories.hud ? system.factories.hud(storyHud) : nullptr;
    // Reached without a HUD factory or when it returned null. The story HUD is tried first; the
    // next line fills in the versus HUD only if there is still none.
    if (!system.hud && storyHud) system.hud = std::make_unique<CInfoManagerStory>();
    if (!system.hud) system.hud = std::make_unique<CInfoManager>();
    // Published before the story sequence is built, so its builder can already find the HUD.
    SetInfoManager(system.hud.get());
    // The sequence has no built-in fallback: without a builder GetStorySequence returns null, even
    // in story mode.
    if (storySequence && system.factories.storySequence) {
        system.story = system.factories.storySequence();
    }
}

}  // namespace

void SetBattleObjectFactories(BattleObjectFactories factories) {
    System().factories = std::move(factories);
}

void BattleSystemInit() {
    BattleSystem& system = System();
    if (system.initialised) return;
    LoadCommonPatternSet();
    system.characters = std::make_unique<CCharacterManager>();
    GetBattleScenery().Create();
    auto effects = std::make_unique<CEffectManager<EffectObject>>();
    effects->Load(kBattleEffectPattern, kBattleEffectPool);
    SetBattleEffects(std::move(effects));
    FillMusicBannerMap(system.musicBanners);
    // Set last: if a load above throws, the system still counts as not initialised and the next
    // call starts over.
    system.initialised = true;
}

void BattleSystemShutdown() {
    BattleSystem& system = System();
    // Runs before the check because the Create functions do not need BattleSystemInit, so mode
    // objects can exist without it.
    DeleteBattleObjects();
    if (!system.initialised) return;
    GetBattleScenery().Destroy();
    if (auto* effects = GetBattleEffects()) effects->Unload();
    SetBattleEffects(nullptr);
    system.characters.reset();
    FreeCommonPatternSet();
    system.initialised = false;
}

void CreateVersusBattleObjects() {
    CreateObjects(BattleObjectSet::kVersus, false, false);
}

void CreateArcadeBattleObjects() {
    CreateObjects(BattleObjectSet::kArcade, false, false);
}

void CreateStoryBattleObjects() {
    CreateObjects(BattleObjectSet::kStory, true, true);
}

void CreateStoryStageBattleObjects() {
    CreateObjects(BattleObjectSet::kStoryStage, true, false);
}

void CreateBattleObjects(BattleObjectSet set) {
    switch (set) {
        case BattleObjectSet::kStory:
            CreateStoryBattleObjects();
            break;
        case BattleObjectSet::kArcade:
            CreateArcadeBattleObjects();
            break;
        case BattleObjectSet::kStoryStage:
            CreateStoryStageBattleObjects();
            break;
        case BattleObjectSet::kVersus:
            CreateVersusBattleObjects();
            break;
    }
}

void DeleteBattleObjects() {
    BattleSystem& system = System();
    system.manager.reset();
    if (system.hud) {
        // Clears the current HUD only if it is this one, leaving a HUD installed by someone else
        // alone, and does so before the delete so that the pointer never dangles.
        if (GetInfoManager() == system.hud.get()) SetInfoManager(nullptr);
        system.hud.reset();
    }
    system.story.reset();
}

IStorySequence* GetStorySequence() {
    return System().story.get();
}

// Empty until BattleSystemInit has run; shutdown does not clear it.
const std::map<std::uint32_t, std::int16_t>& GetMusicBannerMap() {
    return System().musicBanners;
}
