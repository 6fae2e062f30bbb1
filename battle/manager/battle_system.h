#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "battle/session/battle_session.h"
#include "battle/story/story_sequence.h"

class CBattleManagerBase;
class CInfoManagerBase;

// What the per-mode set-up builds. The script layer installs the story sequence's builder
// (app wires it); tests install their own. An empty builder builds nothing, except the
// manager and the HUD, which then are the mode's own: the story manager and HUD for story
// and a story stage, the arcade manager for arcade, the versus ones otherwise.
struct BattleObjectFactories {
    std::function<std::unique_ptr<CBattleManagerBase>(BattleObjectSet set)> manager;
    // The HUD of a mode: the story HUD when `story`.
    std::function<std::unique_ptr<CInfoManagerBase>(bool story)> hud;
    std::function<std::unique_ptr<IStorySequence>()> storySequence;
};
void SetBattleObjectFactories(BattleObjectFactories factories);

// Global start-up (loader job 1): the common fighter patterns, the character manager, the
// backgrounds and weather, the 256-object battle effects from "data/effect/effect.pat" and the
// music banner map. Shutdown undoes it in reverse; both may run more than once.
void BattleSystemInit();
void BattleSystemShutdown();

// The per-mode set-up (loader job 2): each deletes the previous objects first, then makes the
// manager, the HUD and (story) the story sequence, each made current as soon as it exists.
void CreateVersusBattleObjects();
void CreateArcadeBattleObjects();
void CreateStoryBattleObjects();
void CreateStoryStageBattleObjects();
// Manager, then HUD, then story sequence; what does not exist is skipped.
void DeleteBattleObjects();
// By BattleObjectSet.
void CreateBattleObjects(BattleObjectSet set);

IStorySequence* GetStorySequence();

// The now-playing banner of each story music track: NameHash of "data/bgm/stNN.ogg" to the
// information-effect id 900 + NN. Filled by BattleSystemInit.
const std::map<std::uint32_t, std::int16_t>& GetMusicBannerMap();
