/*
 * Keeps the program's global services in one table, walked forwards to build them and backwards to
 * clean them up. A construct entry calls accessors, and the first call of an accessor creates its
 * object, so a row's position decides when the object is built and, in reverse, when it is
 * destroyed. If an accessor runs before its row is reached, its object is built at that earlier
 * moment and the order changes. Only the file saver and the sound device need a clean-up beyond
 * their destructors.
 */
#include "app/global_construction.h"

#include "app/application.h"
#include "battle/pattern/common_pattern_set.h"
#include "battle/replay/replay_recorder.h"
#include "effects/battle_camera.h"
#include "engine/core/app_info.h"
#include "engine/core/cos_table.h"
#include "engine/core/frame_timer.h"
#include "engine/core/random.h"
#include "engine/image/palette.h"
#include "engine/input/direct_input.h"
#include "engine/input/ime_input.h"
#include "engine/io/package_manager.h"
#include "engine/render/base_effect.h"
#include "engine/render/direct3d.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sound/bgm_manager.h"
#include "engine/sound/direct_sound.h"
#include "engine/sound/se_manager.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"

// The table itself is built on the first call and shared afterwards. The lambdas must stay without
// captures, since GlobalStep stores plain function pointers.
const std::vector<GlobalStep>& GlobalConstructionOrder() {
    static const std::vector<GlobalStep> steps = {
        // First built, last gone: every other global may still queue a save as it goes,
        // and the game ends only once every queued save is on disk.
        {"player file saver", [] { StartPlayerFileSaver(); }, [] { FinishPlayerFileSaves(); }},
        // The front end's and the battle system's globals.
        {"battle camera", [] { GetBattleCamera(); }, nullptr},
        {"replay recorder", [] { GetReplayRecorder(); }, nullptr},
        {"system input manager", [] { GetKeyboardInput(); }, nullptr},
        {"menu input cluster", [] { GetMenuInput(); }, nullptr},
        {"key-state tracker", [] { GetKeyboardState(); }, nullptr},
        {"settings record", [] { GetConfigData(); }, nullptr},
        {"menu text renderer", [] { GetMenuTextRenderer(); }, nullptr},
        {"profile list", [] { GetProfileList(); }, nullptr},
        {"common pattern set", [] { GetCommonPatternSet(); }, nullptr},
        // The engine's singletons.
        {"sprite effect", [] { GetSpriteEffect(); }, nullptr},
        {"renderer", [] { GetRenderer(); }, nullptr},
        {"sound-effect manager", [] { GetSEManager(); }, nullptr},
        {"music manager", [] { GetBgmManager(); }, nullptr},
        {"texture manager", [] { GetTextureManager(); }, nullptr},
        {"application", [] { GetApplication(); }, nullptr},
        {"palette", [] { GetCurrentPalette(); }, nullptr},
        {"math tables",
         [] {
             // The two share one step, so a log shows the single line "construct math tables" for
             // both.
             CosTable();
             GetMersenneTwister();
         },
         nullptr},
        {"archive directory", [] { GetPackageManager(); }, nullptr},
        {"application info", [] { GetAppInfo(); }, nullptr},
        {"input devices", [] { GetDirectInput(); }, nullptr},
        {"text input", [] { GetImeInput(); }, nullptr},
        {"3D device", [] { GetDirect3D(); }, nullptr},
        // Releasing a sound device that was never opened does nothing.
        {"sound device", [] { GetSoundDeviceMixer(); }, [] { ReleaseDirectSound(); }},
        {"frame timer", [] { GetFrameTimer(); }, nullptr},
    };
    return steps;
}

// construct is called without a null check, so each row must supply one. The log line is added
// after the call, so it records a finished step.
void ConstructGlobals(const std::vector<GlobalStep>& steps, std::vector<std::string>* log) {
    for (const GlobalStep& step : steps) {
        step.construct();
        if (log) log->push_back(std::string("construct ") + step.name);
    }
}

// With the program's own table this releases the sound device first and finishes the player file
// saves last, giving two log lines: "clean up sound device", then "clean up player file saver".
void CleanUpGlobals(const std::vector<GlobalStep>& steps, std::vector<std::string>* log) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // A step without a clean-up is passed over and leaves no line in the log.
        if (!step->cleanUp) continue;
        step->cleanUp();
        if (log) log->push_back(std::string("clean up ") + step->name);
    }
}
