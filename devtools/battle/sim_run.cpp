#include "devtools/battle/sim_run.h"

#include <cfenv>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

#include "battle/battle_deck.h"
#include "battle/battle_globals.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_state_hash.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "battle/replay/replay_recorder.h"
#include "battle/session/battle_session.h"
#include "battle/stage/battle_stage_scenery.h"
#include "battle/story/story_rules.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/hash_line.h"
#include "devtools/battle/sim_battle.h"
#include "devtools/battle/sim_cards.h"
#include "devtools/battle/sim_deck.h"
#include "devtools/battle/sim_script.h"
#include "devtools/battle/stub_story_sequence.h"
#include "devtools/render/render_device.h"
#include "effects/pattern_resources.h"
#include "engine/image/png_writer.h"
#include "engine/input/input_manager_ex.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/file_writer.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "engine/render/base_effect.h"
#include "fighters/fighter_modules.h"
#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/system/game_system.h"

namespace {

// Loads the replay into the recorder; false with one line when it cannot be played.
bool LoadReplay(const std::string& path) {
    std::string problem;
    if (!LoadReplayIntoRecorder(path, &problem)) {
        std::fprintf(stderr, "velmora-sim: %s: %s\n", OneLine(path).c_str(),
                     problem.empty() ? "cannot be opened" : OneLine(problem).c_str());
        return false;
    }
    ReplayRecorder* recorder = GetReplayRecorder();
    // The game plays a story's replay back through its story: the scenes between the fights
    // read the recorded words too. A versus battle of the same words would be another fight.
    const std::uint8_t mode = recorder->GetHeader()[kReplayHeaderGameMode];
    if (mode == kGameModeStory || mode == kGameModeStoryStage) {
        std::fprintf(stderr,
                     "velmora-sim: %s: a story replay (game mode %d), which plays with its "
                     "scenes only in the game; velmora-sim plays versus and network "
                     "replays\n",
                     OneLine(path).c_str(), mode);
        return false;
    }
    if (recorder->GetRecordCount() != 1) {
        std::fprintf(stderr, "velmora-sim: %s: holds %d matches; only one-match replays run here\n",
                     OneLine(path).c_str(), recorder->GetRecordCount());
        return false;
    }
    // Playback ends as soon as the words run out: without any there is nothing to play, and
    // without a player's bit (bit 0 or 1) no side reads them, so they would never run out.
    if ((recorder->GetHeader()[kReplayHeaderRecordedPlayers] & 0x3) == 0 ||
        recorder->CopyRecords().front().IsInputEmpty()) {
        std::fprintf(stderr, "velmora-sim: %s: the replay holds no player's input\n",
                     OneLine(path).c_str());
        return false;
    }
    return true;
}

// The run's replay, written as the game writes one; false with one line naming the file when
// it cannot be. Its folder is there: the argument's check asked for it.
bool SaveRecording(const std::string& path) {
    ReplayFileContents contents;
    if (!MakeReplayContents(GetReplayRecorder(), &contents)) {
        std::fprintf(stderr, "velmora-sim: cannot write %s: the run recorded no match\n",
                     OneLine(path).c_str());
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodeReplayFile(contents);
    std::string error;
    if (WriteWholeFile(path, bytes.data(), bytes.size(), &error)) return true;
    std::fprintf(stderr, "velmora-sim: %s\n", OneLine(error).c_str());
    return false;
}

std::uint32_t CharacterIdOf(const SimFighter& fighter) {
    return fighter.test ? kTestFighterId : fighter.id;
}

// The actions each side was in at the end of a frame, for checking what a script reaches.
class ActionLog {
  public:
    void Add(const CBattleManagerBase& manager) {
        if (manager.fighter1) seen_[0].insert(manager.fighter1->action);
        if (manager.fighter2) seen_[1].insert(manager.fighter2->action);
    }
    void Print() const {
        for (int side = 0; side < 2; ++side) {
            std::printf("side %d actions", side + 1);
            for (std::int16_t id : seen_[side]) std::printf(" %d", static_cast<int>(id));
            std::printf("\n");
        }
    }

  private:
    std::set<std::int16_t> seen_[2];
};

// The screen of a run that draws a picture: the device and the sprite effect.
struct SimScreen {
    ~SimScreen() {
        if (effects) ReleaseEffects();
    }
    bool Open() {
        std::string error;
        if (!device.Open(&error)) {
            std::fprintf(stderr, "velmora-sim: %s\n", OneLine(error).c_str());
            return false;
        }
        effects = CreateEffects();
        if (!effects) {
            std::fprintf(stderr, "velmora-sim: cannot build the sprite effect\n");
            return false;
        }
        return true;
    }
    // Draws the battle as the game shows it and writes the picture.
    bool WritePicture(CBattleManagerBase* manager, const std::string& path) {
        std::vector<uint32_t> pixels;
        if (!device.DrawFrame([manager] { manager->Draw(); }, &pixels)) {
            std::fprintf(stderr, "velmora-sim: cannot draw the frame\n");
            return false;
        }
        std::string error;
        if (!WritePng(path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                      RenderDevice::kWidth, &error)) {
            std::fprintf(stderr, "velmora-sim: %s\n", OneLine(error).c_str());
            return false;
        }
        return true;
    }

    RenderDevice device;
    bool effects = false;
};

// The story of a stage fought within one: that stage alone, its opponent holding the story
// hand, with the stage values and a scene for each label they ask for.
std::unique_ptr<IStorySequence> OneStageStory(std::uint32_t opponent, const SimOptions& options) {
    auto story = std::make_unique<StubStorySequence>();
    StubStorySequence::Stage& stage = story->stages.emplace_back();
    stage.opponent = opponent;
    stage.deck.assign(options.storyHand.begin(), options.storyHand.end());
    stage.values = options.storyStageValues;
    for (std::int8_t value : options.storyStageValues) {
        if (StartsIntermission(value)) story->labels.insert(IntermissionLabel(value));
    }
    return story;
}

}  // namespace

int RunSimulation(const SimOptions& options, const SimScript& script) {
    // The game thread's rounding: part of what makes two runs agree.
    std::fesetround(FE_UPWARD);
    // The screen outlives the battle: its textures go before the device.
    std::unique_ptr<SimScreen> screen;
    if (options.pngFrame >= 0) {
        screen = std::make_unique<SimScreen>();
        if (!screen->Open()) return 1;
    }
    SimScenery scenery;
    SimSession session;
    if (!MountSimArchives(options.dataDir, "velmora-sim")) return 1;

    RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create);
    ServeDummyFighterPattern();
    RegisterFighterModules();
    const bool replaying = !options.replayPath.empty();
    const bool story = !options.storyHand.empty();
    const bool withinStory = story && !options.storyStageValues.empty();
    std::uint32_t cpuLevel = story ? static_cast<std::uint32_t>(options.storyDifficulty)
                             : options.cpuLevel < 0 ? 0u
                                                    : static_cast<std::uint32_t>(options.cpuLevel);
    std::uint32_t characters[2] = {CharacterIdOf(options.fighters[0]),
                                   CharacterIdOf(options.fighters[1])};
    if (replaying) {
        if (!LoadReplay(options.replayPath)) return 1;
        const ReplayMatchRecord first = GetReplayRecorder()->CopyRecords().front();
        cpuLevel = first.difficulty;
        for (int side = 0; side < 2; ++side) characters[side] = first.character[side];
    }
    for (std::uint32_t character : characters) {
        if (!HasCharacterFactory(character)) {
            std::fprintf(stderr, "velmora-sim: character %u has no fighter module\n", character);
            return 1;
        }
    }
    // A card that is no card of the run is refused as a bad argument is.
    if (!SimCardsExist(options)) return 2;
    IFrontEndServices& standIn = GetFrontEndServices();
    // A replay fights with the decks it recorded, as the game plays it back: a hand given
    // beside it is not dealt.
    const std::vector<std::uint16_t> hand = replaying ? std::vector<std::uint16_t>{} : options.hand;
    SimFrontEnd frontEnd(standIn, cpuLevel, hand, story || replaying);
    SetFrontEndServices(&frontEnd);
    SimHost host(replaying                     ? kReplayModePlayback
                 : !options.recordPath.empty() ? kReplayModeRecording
                                               : 0,
                 withinStory ? kGameModeStory
                 : story     ? kStoryStageGameMode
                             : kRecordedGameMode);
    SetBattleHost(&host);

    BattleSystemInit();
    if (withinStory) {
        BattleObjectFactories factories;
        factories.storySequence = [opponent = characters[1], &options] {
            return OneStageStory(opponent, options);
        };
        SetBattleObjectFactories(std::move(factories));
        CreateStoryBattleObjects();
    } else if (story) {
        CreateStoryStageBattleObjects();
    } else {
        CreateVersusBattleObjects();
    }
    CBattleManagerBase* manager = GetBattleManager();

    CInputManagerEx inputs[2];
    InputBinding bindings[2];
    MatchSettings settings;
    settings.seed = options.seed;
    settings.stage = static_cast<std::int8_t>(options.stage);
    settings.difficulty = story                  ? cpuLevel
                          : options.cpuLevel < 0 ? 0u
                                                 : static_cast<std::uint32_t>(options.cpuLevel);
    for (int side = 0; side < 2; ++side) {
        PlayerSettings& player = settings.players[side];
        player.character = CharacterIdOf(options.fighters[side]);
        player.side = static_cast<std::uint8_t>(side);
        // As on the selection screen, a mirror match's second player wears the next palette.
        if (side == 1 && settings.players[0].character == player.character) player.palette = 1;
        if (story && side == 1) {
            player.control = kControllerStory;
            player.deck.assign(options.storyHand.begin(), options.storyHand.end());
        } else if (options.cpuLevel >= 0) {
            player.control = kControllerCpu;
        } else {
            inputs[side].SetExternalFeed(true);
            bindings[side].manager = &inputs[side];
            player.binding = &bindings[side];
        }
    }
    manager->Start(&settings);
    if (!manager->fighter1 || !manager->fighter2) {
        std::fprintf(stderr, "velmora-sim: the fighters could not be built\n");
        return 1;
    }

    std::int64_t last = -1;
    ActionLog actions;
    // Only the frames a run prints are hashed: the hash of a busy frame costs a third of its
    // update. `known` holds the hash of the state after the last update once computed;
    // `endHash` the hash a run ends with when its last update is not the match's (below).
    std::optional<std::uint64_t> known;
    std::optional<std::uint64_t> endHash;
    for (std::int64_t frame = 0; frame < options.frames; ++frame) {
        // A replay ends where its recording's input ended, not on the tick after.
        if (replaying && GetReplayRecorder()->IsPlaybackFinished()) break;
        for (int side = 0; side < 2; ++side)
            inputs[side].SetExternalWord(script.WordAt(frame, side));
        if (!hand.empty()) {
            FillHand(*manager->fighter1);
            FillHand(*manager->fighter2);
        }
        const std::uint32_t framesBefore = GetBattleGlobals().BattleFrameCounter;
        // An update that is not the match's comes only once the fight is over: from then on
        // the state before each update is hashed, in case it is the one the run ends in.
        std::optional<std::uint64_t> before;
        if (!story && !known && manager->phase > kPhaseFight)
            before = HashBattleState(GetBattleGlobals(), manager);
        const std::int32_t exit = manager->Update();
        // A versus match is over once it reaches its win quote: a replay leaves on that
        // tick without running its frame, so neither that frame nor an update that ran
        // none belongs to the match.
        if (!story && (GetBattleGlobals().BattleFrameCounter == framesBefore ||
                       manager->phase >= kBattlePhaseWinQuote)) {
            endHash = before ? before : known;
            break;
        }
        known.reset();
        last = frame;
        if (options.actions) actions.Add(*manager);
        if (options.afterFrame) options.afterFrame(frame);
        if (options.every) {
            known = HashBattleState(GetBattleGlobals(), manager);
            WriteHashLine(stdout, "", frame, *known);
        }
        if (frame == options.pngFrame && !screen->WritePicture(manager, options.pngPath)) return 1;
        if (exit != kBattleContinue) break;
        if (options.stopAfterFrame && options.stopAfterFrame(frame)) break;
    }
    if (options.actions) actions.Print();
    if (!endHash) endHash = known ? known : HashBattleState(GetBattleGlobals(), manager);
    WriteHashLine(stdout, "final ", last, *endHash);
    std::fflush(stdout);
    if (options.pngFrame > last) {
        std::fprintf(stderr, "velmora-sim: the battle ended at frame %lld, before frame %lld\n",
                     static_cast<long long>(last), static_cast<long long>(options.pngFrame));
        return 1;
    }
    if (!options.recordPath.empty() && !SaveRecording(options.recordPath)) return 1;
    return 0;
}
