// One fight frame of a Tavren mirror match, update only, with both fighters firing B
// volleys all the time (five shots each, with their trails and bursts), on the built data
// set beside the program.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/battle_deck.h"
#include "battle/battle_globals.h"
#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/battle_manager.h"
#include "battle/manager/character_manager.h"
#include "battle/match_settings.h"
#include "battle/null_frontend_services.h"
#include "battle/pattern/common_pattern_set.h"
#include "devtools/effects/effect_soak.h"
#include "engine/core/random.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "fighters/fighter_modules.h"
#include "frontend/playerdata/character_folder_name.h"

namespace {

constexpr std::int16_t kVolley = 400;

// The stand-in front end with the real fighter folders.
class BenchFrontEnd : public NullFrontEndServices {
  public:
    explicit BenchFrontEnd(IFrontEndServices& standIn) : standIn_(standIn) {}
    std::string GetCharacterFolderName(std::uint32_t id) override {
        return ::GetCharacterFolderName(static_cast<int>(id));
    }
    std::unique_ptr<IBattleDeck> CreateBattleDeck() override { return standIn_.CreateBattleDeck(); }
    void GetCardPictureSize(int* width, int* height) override {
        standIn_.GetCardPictureSize(width, height);
    }
    std::uint32_t GetCpuDifficulty() override { return 0; }
    PracticeDummyOptions GetPracticeOptions() override { return standIn_.GetPracticeOptions(); }
    void UnlockCharacter(std::uint32_t) override {}
    void CountCardFaced(std::uint32_t, std::uint32_t, std::uint16_t) override {}
    void CountCardCleared(std::uint32_t, std::uint32_t, std::uint16_t, std::int32_t) override {}

  private:
    IFrontEndServices& standIn_;
};

// The archives the build puts beside the programs (one folder above the benchmarks).
bool MountBuiltArchives() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    SetPackedDataEnabled(true);
    for (const std::filesystem::path& folder :
         {self.parent_path(), self.parent_path().parent_path()}) {
        if (!std::filesystem::exists(folder / kGameArchives[0])) continue;
        bool mounted = true;
        for (const char* archive : kGameArchives) {
            mounted = mounted && MountArchive((folder / archive).string());
        }
        return mounted;
    }
    return false;
}

// Keeps both fighters able to fire: full spirit and health, a new volley once one ends.
void KeepFiring(Character* fighter) {
    fighter->spirit = fighter->spiritMax;
    fighter->hp = fighter->maxHp;
    if (fighter->action != kVolley && fighter->action < 50) fighter->SetAction(kVolley);
}

void BM_TavrenMirrorFrameBothFiringVolleys(benchmark::State& state) {
    ResetPackageManager();
    if (!MountBuiltArchives()) {
        state.SkipWithError("the archives zk482a/b/c.dat are not beside the benchmark");
        return;
    }
    ScopedBattleGlobals globals;
    SetBattleEffects(MakeSoakEffects());
    LoadCommonPatternSet();
    BenchFrontEnd frontEnd(GetFrontEndServices());
    SetFrontEndServices(&frontEnd);
    RegisterFighterModules();
    {
        CCharacterManager characters;
        CBattleManager manager;
        MatchSettings settings;
        settings.seed = 1;
        settings.players[0].character = 0;
        settings.players[1].character = 0;
        settings.players[1].side = 1;
        manager.Start(&settings);
        manager.SetPhase(kPhaseFight);
        SeedRandom(1);
        std::size_t shots = 0;
        // Refilling spirit and restarting a volley stand in for the input step: cheap enough
        // to stay inside the timed loop.
        for (auto _ : state) {
            KeepFiring(manager.fighter1);
            KeepFiring(manager.fighter2);
            manager.FightFrame();
            shots +=
                manager.fighter1->objects->LiveCount() + manager.fighter2->objects->LiveCount();
        }
        state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
        state.counters["objects/frame"] =
            static_cast<double>(shots) /
            static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    }
    SetFrontEndServices(nullptr);
    FreeCommonPatternSet();
    SetBattleEffects(nullptr);
    ResetPackageManager();
}
BENCHMARK(BM_TavrenMirrorFrameBothFiringVolleys)->Unit(benchmark::kMicrosecond);

}  // namespace
