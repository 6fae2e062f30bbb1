#include "devtools/battle/sim_run.h"

#include <cfenv>
#include <cinttypes>
#include <cstdio>
#include <memory>

#include "battle/battle_deck.h"
#include "battle/battle_globals.h"
#include "battle/battle_state_hash.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/match_settings.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/sim_script.h"
#include "engine/input/input_manager_ex.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"

namespace {

constexpr const char* kArchives[] = {"zk482a.dat", "zk482b.dat", "zk482c.dat"};

// The front end's answers as the stand-in gives them, with the CPU level of the run.
class SimFrontEnd : public IFrontEndServices {
  public:
    SimFrontEnd(IFrontEndServices& standIn, std::uint32_t cpuLevel)
        : standIn_(standIn), cpuLevel_(cpuLevel) {}
    std::string GetCharacterFolderName(std::uint32_t id) override {
        return standIn_.GetCharacterFolderName(id);
    }
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override { return standIn_.CreateBattleDeck(); }
    void GetCardPictureSize(int* width, int* height) override {
        standIn_.GetCardPictureSize(width, height);
    }
    std::uint32_t GetCpuDifficulty() override { return cpuLevel_; }
    PracticeDummyOptions GetPracticeOptions() override { return standIn_.GetPracticeOptions(); }
    void UnlockCharacter(std::uint32_t) override {}
    void CountCardFaced(std::uint32_t, std::uint32_t, std::uint16_t) override {}
    void CountCardCleared(std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t) override {}

  private:
    IFrontEndServices& standIn_;
    std::uint32_t cpuLevel_;
};

bool MountArchives(const std::string& folder) {
    SetPackedDataEnabled(true);
    for (const char* archive : kArchives) {
        const std::string path = folder + "/" + archive;
        if (!MountArchive(path)) {
            std::fprintf(stderr, "velmora-sim: cannot mount %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

std::uint32_t CharacterIdOf(const SimFighter& fighter) {
    return fighter.test ? kTestFighterId : fighter.id;
}

void PrintHash(const char* prefix, std::int64_t frame, std::uint64_t hash) {
    std::printf("%sframe %lld hash %016" PRIx64 "\n", prefix, static_cast<long long>(frame), hash);
}

// Everything the run set up, undone in reverse whatever way it ends.
struct SimSession {
    ~SimSession() {
        BattleSystemShutdown();
        SetFrontEndServices(nullptr);
        RegisterCharacterFactory(kTestFighterId, nullptr);
        ResetPackageManager();
        std::fesetround(FE_TONEAREST);
    }
};

}  // namespace

int RunSimulation(const SimOptions& options, const SimScript& script) {
    // The game thread's rounding: part of what makes two runs agree.
    std::fesetround(FE_UPWARD);
    SimSession session;
    if (!MountArchives(options.dataDir)) return 1;

    RegisterCharacterFactory(kTestFighterId, &DummyFighter::Create);
    for (const SimFighter& fighter : options.fighters) {
        if (!HasCharacterFactory(CharacterIdOf(fighter))) {
            std::fprintf(stderr, "velmora-sim: character %u has no fighter module\n", fighter.id);
            return 1;
        }
    }
    IFrontEndServices& standIn = GetFrontEndServices();
    SimFrontEnd frontEnd(standIn,
                         options.cpuLevel < 0 ? 0u : static_cast<std::uint32_t>(options.cpuLevel));
    SetFrontEndServices(&frontEnd);

    BattleSystemInit();
    CreateVersusBattleObjects();
    CBattleManagerBase* manager = GetBattleManager();

    CInputManagerEx inputs[2];
    InputBinding bindings[2];
    MatchSettings settings;
    settings.seed = options.seed;
    settings.stage = static_cast<std::int8_t>(options.stage);
    settings.difficulty = options.cpuLevel < 0 ? 0u : static_cast<std::uint32_t>(options.cpuLevel);
    for (int side = 0; side < 2; ++side) {
        PlayerSettings& player = settings.players[side];
        player.character = CharacterIdOf(options.fighters[side]);
        player.side = static_cast<std::uint8_t>(side);
        if (options.cpuLevel >= 0) {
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

    std::int64_t frame = 0;
    std::uint64_t hash = HashBattleState(GetBattleGlobals(), manager);
    for (; frame < options.frames; ++frame) {
        for (int side = 0; side < 2; ++side)
            inputs[side].SetExternalWord(script.WordAt(frame, side));
        const std::int32_t exit = manager->Update();
        hash = HashBattleState(GetBattleGlobals(), manager);
        if (options.every) PrintHash("", frame, hash);
        if (exit != kBattleContinue) break;
    }
    PrintHash("final ", frame < options.frames ? frame : options.frames - 1, hash);
    std::fflush(stdout);
    return 0;
}
