#pragma once

#include "engine/scene/iscene.h"

// Builds one scene; runs on the scene-loader thread (or at start-up for the first).
using SceneConstructor = IScene* (*)();

// The scene factory table: one constructor per SceneId 0 to 22, null where the id names
// no scene (yet).
SceneConstructor GetSceneConstructor(SceneId id);
// Replaces one entry (drivers and tests); null clears it. Ids outside the table are
// ignored.
void SetSceneConstructor(SceneId id, SceneConstructor constructor);
// Back to the game's own table.
void ResetSceneFactory();
// A new scene of the id, or null when the table has none or allocation fails.
IScene* CreateSceneById(SceneId id);
