#include "app/entry.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_init_params.h"
#include "app/application.h"
#include "app/game_services.h"
#include "engine/core/fatal_error.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/game_archives.h"
#include "engine/io/output_gate.h"
#include "engine/io/package_manager.h"
#include "engine/scene/ifade.h"
#include "engine/scene/iscene_manager.h"
#include "frontend/scenes/fade.h"
#include "frontend/scenes/scene_manager.h"
#include "frontend/system/predecessor_archives.h"
#include "platform/file_system.h"
#include "platform/heap_policy.h"
#include "platform/instance_guard.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/window.h"

namespace {

const char kCaption[] = "Velmora ～ Orchard of Lanterns Ver1.10";
constexpr int kClientWidth = 640;
constexpr int kClientHeight = 480;

// The game's own archives. Without them the title would be black, so the ones that cannot
// be opened are named in one line with the system's reason for the first.
void MountOwnArchives(const std::string& folder) {
    std::string missing;
    int first_error = 0;
    for (const char* name : kGameArchives) {
        if (MountArchive(name)) continue;
        if (missing.empty()) first_error = errno;
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (!missing.empty()) {
        std::fprintf(stderr, "velmora: cannot open the game's archives %s in %s: %s\n",
                     missing.c_str(), folder.c_str(), std::strerror(first_error));
    }
}

}  // namespace

int VelmoraMain(EntryOptions options) {
    platform::ReturnLargeBlocksWhenFreed();
    // A save past the file-size limit fails as a full disk does: the menu's notice, the old
    // file kept.
    platform::FailWritesPastTheFileSizeLimit();
    std::unique_ptr<ISceneManager> scene_manager(options.scene_manager);
    std::unique_ptr<IFade> fade(options.fade);

    std::string folder = platform::GetProgramFolder();
    platform::InstanceGuard guard;
    const std::string& lock_folder =
        options.instance_lock_folder.empty() ? folder : options.instance_lock_folder;
    if (!guard.Acquire("Velmora", lock_folder)) {
        // Two copies would write over each other's saves: this one ends before it touches
        // anything, and says why, or a start that does nothing looks like a crash.
        std::fprintf(stderr, "%s: another copy of the game is running from %s; this one ends\n",
                     DiagnosticsName(), OneLine(lock_folder).c_str());
        return 1;
    }
    platform::ChangeToProgramFolder();
    // The game's saves of the player's files never land on its archives, its settings or its
    // programs, whatever link a player's file is. The player's files are the game's own to
    // write, so its start lists no profile or replay for this.
    GetOutputGate().ProtectProgramFiles(
        folder, {ProgramFileKind::kSettings, ProgramFileKind::kProgress, ProgramFileKind::kProfile,
                 ProgramFileKind::kReplay});

    if (!platform::Window::Create(kCaption, kClientWidth, kClientHeight)) {
        // The window layer has said why on standard error.
        return 1;
    }

    AppInitParams params;
    params.window = platform::Window::NativeHandle();
    if (!scene_manager) {
        // The game's own: the front end's scene manager with its fade.
        scene_manager = std::make_unique<CSceneManager>();
        if (!fade) fade = std::make_unique<CFade>();
    }
    params.scene_manager = scene_manager.release();
    params.fade = fade.release();
    params.frame_observer = options.frame_observer;
    ConnectGameServices(params.fade);
    params.use_ime = true;
    params.packed_data = true;
    params.wait_for_vsync = false;

    MountPredecessorArchives(folder);
    MountOwnArchives(folder);

    CApplication* application = GetApplication();
    int exit_code = 0;
    try {
        if (application->Init(params)) {
            application->RunMessageLoop();
            // A fatal error on the game, present or loader thread ended the game: the
            // message was shown, but the run failed.
            if (application->EndedByFatalError()) exit_code = 1;
        } else {
            platform::ShowMessageBox("初期化失敗", "Error");
            exit_code = 1;  // a failed start must not look like a normal end
        }
    } catch (FatalErrorException) {
        // Already shown; the game ends as if the window had been closed.
        exit_code = 1;
        application->NoteFatalError();
    }
    platform::Window::Hide();
    application->Shutdown();
    DisconnectGameServices();
    platform::Window::Destroy();
    return exit_code;
}
