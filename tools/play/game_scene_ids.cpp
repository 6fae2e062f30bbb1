/*
 * Asks the scene factory which ids have a constructor, and folds those ids into a short text of
 * runs.
 */
#include "tools/play/game_scene_ids.h"

#include "frontend/scenes/scene_factory.h"
#include "frontend/scenes/scene_ids.h"

bool IsGameScene(int64_t id) {
    // The range test comes first, so the cast only meets ids that fit.
    return id >= 0 && id < kSceneCount && GetSceneConstructor(static_cast<SceneId>(id));
}

std::string GameSceneIds() {
    std::string ids;
    for (int64_t id = 0; id < kSceneCount; ++id) {
        if (!IsGameScene(id)) continue;
        int64_t last = id;
        while (IsGameScene(last + 1)) ++last;
        if (!ids.empty()) ids += ", ";
        ids += std::to_string(id);
        // A pair is listed, not dashed: 5 and 6 give "5, 6".
        if (last > id) ids += (last == id + 1 ? ", " : "-") + std::to_string(last);
        // The loop then resumes at last + 1, already found to have no scene.
        id = last;
    }
    return ids;
}
