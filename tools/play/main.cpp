// velmora-play: runs the game headless with scripted keys, for tests and for looking at
// screens.
//   velmora-play SCRIPT [--frames N] [--png-every N DIR] [--test-fighter ID]... [--stop-at ID]
//                [--hashes [FILE]] [--hands] [--cpu-player] [--still-opponent] [--frail-player]
//                [--tick MS] [--seed N]
// SCRIPT holds lines "FRAME down KEY" / "FRAME up KEY" (decimal frame, DIK key code),
// "FRAME quit" (the game ends there) and "at scene ID", after which frames count from the
// game's entry into that scene ("at win quote": from the battle's win quote; "at file PATH":
// from the first frame PATH exists). It prints "frame N win quote" when a battle shows its win
// quote and "frame N scene ID" whenever the scene changes, the match settings ("match stage S
// music M player C PALETTE DECK player ... random ...") on entering the loading scene, and
// ends with "frames N scene ID"; with --png-every it writes DIR/frame-NNNNNN.png every N
// frames. Off-screen, the frames without a picture run all their drawing with the
// rasteriser's output discarded. Exit 0 when it ran N frames or the game ended cleanly, 1 on
// a fatal error or an output it could not write whole (a picture, FILE, the frame log or
// standard output). --test-fighter enters the test fighter under a roster id (0 to 19) that has
// no module yet, so that it can be chosen; --stop-at ends the game once it has entered the
// scene. --hashes prints "battle frame F hash H" after each frame of the battle scene that
// advanced the battle (F its frame counter, H the battle state hash), so that a recording and
// its playback can be compared; --hashes FILE instead writes "frame N hash H" to FILE after
// every battle frame before the win quote of any battle scene (local, network host or
// player, spectator), N the frame from 0, so that the processes of a network match can be
// compared frame by frame. --cpu-player hands player 1's fighter to the CPU in every local
// battle (at the match's difficulty), so that a script can play a whole story or arcade run
// and win it; the scenes between the battles still take the script's keys; --still-opponent
// leaves the computer's fighter holding nothing (a story opponent still plays its cards);
// --frail-player keeps player 1's fighter at 1 health at most in every local battle, so that
// the opponent's first hit wins each round and a script reaches a match's end in few frames.
// It prints "frame N fighters C1 C2" whenever a battle's pair of fighters changes (each
// story stage, each arcade match). --hands prints "hand F SIDE ID..." whenever a fighter's hand
// (cards front first) differs from the last one printed for that side, F the frame. With
// VELMORA_PLAY_MEASURE=1 in the environment it ends with "measure ..." lines: resident memory, exec
// to first frame and frame costs. "velmora-play --help" prints the usage line and exits 0; every
// argument is checked before the game starts (which writes the player's files): one it refuses
// (an unknown option, a missing or bad value, no script or two, an empty path) is named in one
// line, exit 2, a script, FILE or DIR there but unusable the same way with exit 1.
// Without the measure, a save of a player's file asked for in a frame is on disk before the
// next frame starts, so that a script's keys meet the same frames whatever the disk's speed;
// without the measure and --tick, every load (a loading scene's battle, a story's or an
// arcade's next opponent, the making of a scene) also ends before the next frame starts, so
// that a run takes the same frames on any machine. --seed N seeds the game with N instead of the
// clock (its generator and the card awards'): the same script and seed then print the same lines
// (match settings, hands and battle hashes included) on every run.
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/entry.h"
#include "app/frame_observer.h"
#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_state_hash.h"
#include "battle/manager/character_factory.h"
#include "battle/session/battle_session.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/hash_line.h"
#include "devtools/io/argument_refusal.h"
#include "devtools/io/output_stream.h"
#include "devtools/io/path_argument.h"
#include "devtools/render/rasterizer_discard.h"
#include "engine/core/frame_timer.h"
#include "engine/core/iclock.h"
#include "engine/core/run_seed.h"
#include "engine/image/png_writer.h"
#include "engine/input/direct_input.h"
#include "engine/input/ime_input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/io/diagnostics_name.h"
#include "engine/render/direct3d.h"
#include "fighters/fighter_modules.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/player_file_saves.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/loader_jobs.h"
#include "platform/auto_reset_event.h"
#include "platform/text_input.h"
#include "tools/play/battle_hash_file.h"
#include "tools/play/frame_measure.h"
#include "tools/play/play_arguments.h"
#include "tools/play/play_script.h"
#include "tools/play/run_write_failures.h"

namespace {

// What the window would hand the text entry: a typed word, or Enter.
void TypeIntoTextEntry(const KeyEvent& event) {
    platform::TextInputEvent input;
    if (event.enter) {
        input.key = platform::TextInputEvent::Key::kEnter;
    } else {
        input.kind = platform::TextInputEvent::Kind::kText;
        input.text = event.text;
    }
    GetImeInput().HandleEvent(input);
}

// Ticks as soon as the game has finished a frame, so a cheap frame is not stretched to
// the game's interval: frames stay frames, only the waiting between them goes. Without a
// finished frame it still ticks after a quarter of the interval asked for, as a bound.
// While the game is loading it ticks at the game's own interval: a loading scene left to wait
// on the loader's thread (under the measure) would otherwise count as many frames as the
// machine is slow (a busy machine spent thousands of a script's frames on one load).
// With a tick period set it ticks every period of real time instead, as the game's own
// timer does every 16 ms: processes that talk to each other (a network match) then run at
// one speed.
class LockStepClock : public IClock {
  public:
    explicit LockStepClock(uint32_t tickMs) : tick_ms_(tickMs) {}
    uint32_t NowMs() override { return GetSystemClock()->NowMs(); }
    void SleepMs(uint32_t milliseconds) override {
        if (tick_ms_ > 0) {
            GetSystemClock()->SleepMs(tick_ms_);
        } else if (loading_) {
            GetSystemClock()->SleepMs(milliseconds);
        } else {
            frame_done_.WaitFor(milliseconds / 4);
        }
    }
    // Called by the game thread at the end of each frame, with the scene it ended in.
    void FrameDone(bool loading) {
        loading_ = loading;
        frame_done_.Set();
    }

  private:
    uint32_t tick_ms_;
    std::atomic<bool> loading_{false};
    platform::AutoResetEvent frame_done_;
};

// Feeds the script's keys before each tick, reports scene changes and keeps pictures.
class PlayDriver : public IFrameObserver {
  public:
    PlayDriver(const PlayOptions& options, const PlayScript& script, ScriptedInputSource* keys,
               LockStepClock* clock)
        : options_(options), script_(script), keys_(keys), clock_(clock) {}

    void BeforeFrame(int64_t frame) override {
        // The game has installed its battle session by its first frame.
        if (hash_file_ && frame == 0) hash_file_->Install();
        if (measure_) measure_->BeforeFrame();
        if (options_.unseen_frames_undrawn) SetRasterizerDiscard(!IsPictureFrame(frame));
        if (options_.cpu_player && scene_ == kSceneBattle) HandPlayerOneToTheCpu();
        if (options_.still_opponent && scene_ == kSceneBattle) HoldTheComputersFighterStill();
        if (options_.frail_player && scene_ == kSceneBattle) KeepPlayerOneFrail();
        for (const KeyEvent& event : script_.EventsAt(section_, frame - section_start_)) {
            if (event.quit) {
                GetApplication()->EndGame();
            } else if (event.enter || !event.text.empty()) {
                TypeIntoTextEntry(event);
            } else {
                keys_->SetKey(event.key, event.down);
            }
        }
    }

    void AfterFrame(int64_t frame, SceneId scene) override {
        if (measure_) {
            measure_->AfterFrame(scene);
        } else {
            // A menu stays deaf to keys while its save is written on the saving thread, and
            // the frames here run as fast as the machine goes: a script's next key would land
            // in that wait or not by the disk's speed. So a save asked for in a frame is on
            // disk before the next one (a measure leaves it to the thread, as the game does).
            FinishPlayerFileSaves();
        }
        // A load ends with the frame that asked for it, so that the frames a scene or a
        // battle waits for its loader are the same on any machine (a story's next stage is
        // built while its closing scene plays; one still building holds the stage for as
        // many frames as the machine is slow, and the script's later keys land elsewhere).
        if (loads_end_with_their_frame_) JoinLoader();
        frames_run_ = frame + 1;
        if (scene != scene_) {
            scene_ = scene;
            last_battle_frame_ = kNoBattleFrame;
            last_opponent_ = nullptr;
            // The next section starts with the frame after the game entered its scene.
            if (section_ + 1 < script_.SectionCount() &&
                script_.SectionScene(section_ + 1) == scene) {
                ++section_;
                section_start_ = frame + 1;
            }
            std::printf("frame %lld scene %d\n", static_cast<long long>(frame), scene);
            if (scene == kSceneLoading) PrintMatch();
            std::fflush(stdout);
            if (scene == options_.stop_at) GetApplication()->EndGame();
        }
        if (!win_quote_shown_ && IsBattleScene(scene)) {
            const IBattleSession* battle = GetBattleSession();
            win_quote_shown_ = battle && battle->GetPhase() == kBattlePhaseWinQuote;
            if (win_quote_shown_) {
                std::printf("frame %lld win quote\n", static_cast<long long>(frame));
                std::fflush(stdout);
            }
        } else if (win_quote_shown_ && !IsBattleScene(scene)) {
            win_quote_shown_ = false;
        }
        // A section on an event starts with the frame after it; a file is looked for once a
        // frame.
        if (section_ + 1 < script_.SectionCount() && script_.SectionScene(section_ + 1) < 0) {
            const bool started = script_.SectionWinQuote(section_ + 1)
                                     ? win_quote_shown_
                                     : std::filesystem::exists(script_.SectionFile(section_ + 1));
            if (started) {
                ++section_;
                section_start_ = frame + 1;
            }
        }
        if (scene == kSceneBattle) PrintFighters(frame);
        if (options_.hashes && scene == kSceneBattle) PrintBattleHash();
        if (options_.hands && scene == kSceneBattle) PrintHands(frame);
        if (IsPictureFrame(frame)) WritePicture(frame);
        if (options_.frames > 0 && frames_run_ >= options_.frames) GetApplication()->EndGame();
        clock_->FrameDone(scene == kSceneLoading || scene == kSceneLoadingHost ||
                          scene == kSceneLoadingClient);
    }

    // Frame figures are taken while a measure is set (VELMORA_PLAY_MEASURE).
    void SetMeasure(FrameMeasure* measure) { measure_ = measure; }
    void SetHashFile(BattleHashFile* file) { hash_file_ = file; }
    void SetWriteFailures(RunWriteFailures* failures) { write_failures_ = failures; }
    void SetLoadsEndWithTheirFrame(bool wait) { loads_end_with_their_frame_ = wait; }
    int64_t FramesRun() const { return frames_run_; }
    SceneId Scene() const { return scene_; }

  private:
    // Local, network host, joining player, spectator.
    static bool IsBattleScene(SceneId scene) {
        return scene == kSceneBattle || scene == kSceneBattleHost || scene == kSceneBattleClient ||
               scene == kSceneBattleWatch;
    }

    bool IsPictureFrame(int64_t frame) const {
        return options_.png_every > 0 && frame % options_.png_every == 0;
    }

    // What the selection wrote: stage, music, each player's character, palette and deck slot,
    // and the six picked-at-random flags.
    static void PrintMatch() {
        const MatchSettings& match = *GetMatchSettings();
        std::printf("match stage %d music %d", match.stage, match.music);
        for (const PlayerSettings& player : match.players) {
            std::printf(" player %u %d %d", player.character, player.palette, player.deckSlot);
        }
        std::printf(" random %d %d %d %d %d %d\n", match.characterPickedAtRandom[0],
                    match.characterPickedAtRandom[1], match.deckPickedAtRandom[0],
                    match.deckPickedAtRandom[1], match.stagePickedAtRandom,
                    match.musicPickedAtRandom);
    }

    // Once per battle frame: a paused or finished battle prints nothing new.
    void PrintBattleHash() {
        const CBattleManagerBase* manager = GetBattleManager();
        if (!manager) return;
        const BattleGlobals& globals = GetBattleGlobals();
        if (globals.BattleFrameCounter == last_battle_frame_) return;
        last_battle_frame_ = globals.BattleFrameCounter;
        WriteHashLine(stdout, "battle ", last_battle_frame_, HashBattleState(globals, manager));
    }

    void WritePicture(int64_t frame) {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        char name[32];
        std::snprintf(name, sizeof(name), "frame-%06lld.png", static_cast<long long>(frame));
        // Written in the folder made from the caller's; named as the caller gave it.
        const std::string shown = options_.png_dir + "/" + name;
        platform::GraphicsDevice* device = GetDirect3D()->GetDevice();
        if (!device || !device->ReadBackBuffer(&pixels, &width, &height)) {
            write_failures_->RecordOutput("cannot read back the frame for " + shown);
            return;
        }
        const std::string written = options_.png_folder + "/" + name;
        std::string error;
        if (!WritePng(written, pixels.data(), width, height, width, &error)) {
            // The writer's line names the file as it was written to.
            const size_t at = error.find(OneLine(written));
            if (at != std::string::npos) error.replace(at, OneLine(written).size(), OneLine(shown));
            write_failures_->RecordOutput(error);
        }
    }

    // A fighter without a binding is driven by the CPU (the match's difficulty its level).
    static void HandPlayerOneToTheCpu() {
        CBattleManagerBase* manager = GetBattleManager();
        if (!manager || !manager->fighter1 || !manager->fighter1->binding) return;
        manager->fighter1->binding = nullptr;
        manager->fighter1->controllerKind = kControllerCpu;
    }

    // A computer's fighter bound to nothing reads nothing held.
    void HoldTheComputersFighterStill() {
        CBattleManagerBase* manager = GetBattleManager();
        Character* fighter = manager ? manager->fighter2 : nullptr;
        if (!fighter || fighter->binding || fighter->controllerKind != kControllerCpu) return;
        fighter->binding = &still_binding_;
        fighter->controllerKind = kControllerHuman;
    }

    // Checked before every battle frame, so health restored for a new round goes at once.
    static void KeepPlayerOneFrail() {
        CBattleManagerBase* manager = GetBattleManager();
        if (!manager || !manager->fighter1 || manager->fighter1->hp <= 1) return;
        manager->fighter1->hp = 1;
    }

    // Once per opponent: a story's stages and an arcade's matches swap in a new fighter 2.
    void PrintFighters(int64_t frame) {
        const CBattleManagerBase* manager = GetBattleManager();
        if (!manager || !manager->fighter1 || !manager->fighter2) return;
        const uint32_t opponent = manager->fighter2->characterId;
        if (manager->fighter2 == last_opponent_ && opponent == last_opponent_id_) return;
        last_opponent_ = manager->fighter2;
        last_opponent_id_ = opponent;
        std::printf("frame %lld fighters %u %u\n", static_cast<long long>(frame),
                    manager->fighter1->characterId, opponent);
        std::fflush(stdout);
    }

    // Each side's hand, front card first, when it differs from the last one printed.
    void PrintHands(int64_t frame) {
        const CBattleManagerBase* manager = GetBattleManager();
        if (!manager) return;
        const Character* fighters[2] = {manager->fighter1, manager->fighter2};
        for (int side = 0; side < 2; ++side) {
            if (!fighters[side]) continue;
            std::vector<uint16_t> cards;
            for (const HandCard& card : fighters[side]->hand) cards.push_back(card.cardId);
            if (cards == last_hands_[side]) continue;
            last_hands_[side] = cards;
            std::printf("hand %lld %d", static_cast<long long>(frame), side + 1);
            for (uint16_t card : cards) std::printf(" %u", card);
            std::printf("\n");
        }
    }

    const PlayOptions& options_;
    const PlayScript& script_;
    ScriptedInputSource* keys_;
    LockStepClock* clock_;
    FrameMeasure* measure_ = nullptr;
    BattleHashFile* hash_file_ = nullptr;
    RunWriteFailures* write_failures_ = nullptr;
    int64_t frames_run_ = 0;
    SceneId scene_ = -1;
    size_t section_ = 0;
    int64_t section_start_ = 0;
    bool win_quote_shown_ = false;  // in this battle scene
    bool loads_end_with_their_frame_ = false;
    static constexpr uint32_t kNoBattleFrame = 0xFFFFFFFFu;
    uint32_t last_battle_frame_ = kNoBattleFrame;
    std::vector<uint16_t> last_hands_[2];
    InputBinding still_binding_;
    const Character* last_opponent_ = nullptr;
    uint32_t last_opponent_id_ = 0;
};

// A relative DIR names a folder of the caller's, and the game runs in the program's folder:
// the pictures go to the folder it names now, made before the game starts.
int MakePictureFolder(PlayOptions* options) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(options->png_dir, ec);
    if (!ec) std::filesystem::create_directories(folder, ec);
    if (ec) {
        RefuseValue(kPlayTool, "--png-every", options->png_dir, "cannot be made: " + ec.message());
        return 1;
    }
    options->png_folder = folder.string();
    return 0;
}

int RunPlay(int argc, char** argv) {
    PlayOptions options;
    if (const int refused = ParsePlayArguments(argc, argv, &options); refused >= 0) return refused;
    if (const int refused = CheckPlayPaths(options)) return refused;
    const char* measuring = getenv("VELMORA_PLAY_MEASURE");
    const bool measured = measuring && std::string(measuring) == "1";
    // The measure's frame log is an output like the others: checked before any is written.
    const char* frame_log = measured ? getenv("VELMORA_PLAY_FRAME_LOG") : nullptr;
    const bool logged = frame_log && *frame_log;
    if (logged) {
        if (const int refused = CheckOutputFile(kPlayTool, "VELMORA_PLAY_FRAME_LOG", frame_log))
            return refused;
    }
    PlayScript script;
    std::string error;
    if (!script.Load(options.script, &error)) {
        std::fprintf(stderr, "%s: %s\n", kPlayTool, OneLine(error).c_str());
        return 1;
    }
    BattleHashFile hash_file;
    if (options.hash_file && !hash_file.Open(*options.hash_file, &error)) {
        std::fprintf(stderr, "%s: %s\n", kPlayTool, OneLine(error).c_str());
        return 1;
    }
    FrameMeasure measure;
    if (logged && !measure.OpenFrameLog(frame_log, &error)) {
        std::fprintf(stderr, "%s: %s\n", kPlayTool, OneLine(error).c_str());
        return 1;
    }
    if (options.png_every > 0) {
        if (const int failed = MakePictureFolder(&options)) return failed;
    }

    // Headless unless the caller chose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    // Every frame still runs all of its drawing code; off-screen, only the pictures kept
    // need the pixels.
    options.unseen_frames_undrawn = std::string(getenv("SDL_VIDEODRIVER")) == "offscreen";
    // With the rasteriser's output discarded, the software renderer's worker threads only
    // cost their handing over: each present waited for them to take the frame (hundreds of
    // ms on a busy machine, the game thread asleep), and an arcade run's first 12,000 frames
    // took 103 CPU-seconds against 27 drawn on the game's own thread, side by side. Off-screen
    // the renderer draws on the game's thread unless the caller chose otherwise.
    if (options.unseen_frames_undrawn) setenv("LP_NUM_THREADS", "0", 0);

    auto source = std::make_unique<ScriptedInputSource>();
    ScriptedInputSource* keys = source.get();
    GetDirectInput().SetDeviceSource(std::move(source));
    // The game enters its fighter modules as it starts; entering them first keeps the test
    // fighter off their ids.
    RegisterFighterModules();
    if (options.seed) FixRunSeed(*options.seed);
    for (uint32_t id : options.test_fighters) {
        if (!HasCharacterFactory(id)) RegisterCharacterFactory(id, &DummyFighter::Create);
    }

    // A lock folder of its own, so several runs and the game itself may run at once.
    char lock_pattern[] = "/tmp/velmora-play-XXXXXX";
    const char* lock_folder = mkdtemp(lock_pattern);
    LockStepClock clock(static_cast<uint32_t>(options.tick_ms));
    CFrameTimer frame_timer(&clock);
    GetApplication()->SetFrameTimer(&frame_timer);
    PlayDriver driver(options, script, keys, &clock);
    if (options.hash_file) driver.SetHashFile(&hash_file);
    // Every write of the run that fails, the game's saves too, is told in one line at its end.
    RunWriteFailures write_failures;
    driver.SetWriteFailures(&write_failures);
    SetPlayerFileWriteFailureReport(
        [&write_failures](const std::string& failure) { write_failures.RecordSave(failure); });
    if (measured) driver.SetMeasure(&measure);
    // Frames that tick as soon as they are done take no account of time: each load then
    // ends in the frame that asked for it, so that a run takes the same frames whatever the
    // machine's load. A measure and ticks of real time leave loads to their threads, as the
    // game does.
    const bool lock_step = !measured && options.tick_ms == 0;
    driver.SetLoadsEndWithTheirFrame(lock_step);
    GetApplication()->SetSceneChangesWaitForTheirScene(lock_step);
    EntryOptions entry;
    entry.frame_observer = &driver;
    entry.instance_lock_folder = lock_folder ? lock_folder : "";
    const int exit_code = VelmoraMain(entry);
    FinishPlayerFileSaves();
    SetPlayerFileWriteFailureReport(nullptr);
    if (lock_folder) {
        std::error_code ec;
        std::filesystem::remove_all(lock_folder, ec);
    }
    std::printf("frames %lld scene %d\n", static_cast<long long>(driver.FramesRun()),
                driver.Scene());
    if (measured) measure.Print(stdout);
    bool failed = exit_code != 0 || GetApplication()->EndedByFatalError();
    GetApplication()->SetFrameTimer(nullptr);
    // The game has let go of the hash file; a line that never reached a file fails the run.
    if (!hash_file.Close(&error)) write_failures.RecordOutput(error);
    if (!measure.CloseFrameLog(&error)) write_failures.RecordOutput(error);
    if (write_failures.Report(stderr, kPlayTool)) failed = true;
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    return FinishStandardOutput(kPlayTool, RunPlay(argc, argv));
}
