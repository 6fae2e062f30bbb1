/*
 * Numbers the scenes for scene changes and the factory table. The numbering has gaps, so
 * kSceneCount is the table's size, not the number of scenes named.
 */
#pragma once

#include "engine/scene/iscene.h"

// The scenes of the game by id.
enum : SceneId {
    kSceneLogo = 0,
    kSceneOpening = 1,
    kSceneTitle = 2,
    kSceneSelect = 3,
    kSceneBattle = 5,
    kSceneLoading = 6,
    kSceneSelectHost = 8,
    kSceneSelectClient = 9,
    kSceneLoadingHost = 10,
    kSceneLoadingClient = 11,
    kSceneLoadingWatch = 12,
    kSceneBattleHost = 13,
    kSceneBattleClient = 14,
    kSceneBattleWatch = 15,
    kSceneSelectScenario = 16,
    kSceneEnding = 20,
    kSceneCount = 23,
};
