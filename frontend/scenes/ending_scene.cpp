#include "frontend/scenes/ending_scene.h"

#include <cstdio>

#include "battle/manager/battle_system.h"
#include "battle/story/story_sequence.h"
#include "engine/render/renderer.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_music.h"
#include "platform/key_codes.h"

namespace {
constexpr char kStaffRollPath[] = "data/scene/staffroll/staffroll_%s.txt";
constexpr uint32_t kMusicFadeMs = 1000;
}  // namespace

// Made on the scene loader's thread while the battle fades out: the staff roll is read here
// rather than on the game thread's first frame of the ending.
Ending::Ending() : staffRoll_(MakeSceneAnimation()) {
    char path[260];
    const auto character = static_cast<int>(GetMatchSettings()->players[0].character);
    std::snprintf(path, sizeof(path), kStaffRollPath, GetCharacterFolderName(character));
    staffRoll_->Load(path);
}

Ending::~Ending() {
    staffRoll_->Unload();
}

// The battle left before this scene entered has cleared the scenario player (its release,
// later on the loader thread, leaves it alone): the scenario starts on the first frame.
void Ending::Enter(SceneId /*previous*/) {
    if (IStorySequence* story = GetStorySequence()) story->StartEnding();
}

SceneId Ending::Update() {
    if (IsMenuOpen())
        return GetSceneRequest()->scene == kNoSceneRequest ? kSceneEnding : kSceneTitle;
    IStorySequence* story = GetStorySequence();
    if (scenarioRunning_) {
        // A scenario that stops or ends is over.
        if (!story || story->Update() <= 0) scenarioRunning_ = 0;
        // Without a story sequence there is no scenario to ask for the staff roll: it
        // starts at once, so the ending still shows it.
        if (!story || story->staffRollRequested) staffRollRunning_ = 1;
    }
    if (staffRollRunning_) {
        if (!staffRoll_->Update()) {
            staffRollRunning_ = 0;
            return kSceneTitle;
        }
        if (staffRoll_->CueFired() && scenarioRunning_ && story) story->waitingForCue = 0;
    }
    if (scenarioRunning_) return kSceneEnding;
    if (!IsKeyJustPressed(platform::kKeyEscape, false, false, false)) return kSceneEnding;
    if (staffRollRunning_) StopMusic(kMusicFadeMs, 0);
    return kSceneTitle;
}

bool Ending::Render() {
    CRenderer* renderer = GetRenderer();
    if (!renderer->BeginScene()) return false;
    renderer->Clear();
    if (IStorySequence* story = GetStorySequence()) story->Draw();
    staffRoll_->Draw();
    renderer->EndScene();
    return true;
}

void Ending::Leave(SceneId /*next*/) {
    CloseVisibleMenus();
}
