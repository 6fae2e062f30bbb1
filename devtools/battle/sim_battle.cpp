#include "devtools/battle/sim_battle.h"

#include <cfenv>
#include <cstdio>
#include <memory>

#include "battle/manager/battle_system.h"
#include "battle/manager/character_factory.h"
#include "battle/replay/replay_recorder.h"
#include "devtools/battle/dummy_fighter.h"
#include "devtools/battle/sim_deck.h"
#include "effects/pattern_resources.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/game_archives.h"
#include "engine/io/package_manager.h"
#include "engine/io/packed_data.h"
#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/character_folder_name.h"

SimFrontEnd::SimFrontEnd(IFrontEndServices& standIn, std::uint32_t cpuLevel,
                         const std::vector<std::uint16_t>& hand, bool gameDecks)
    : standIn_(standIn), cpuLevel_(cpuLevel), hand_(hand), gameDecks_(gameDecks) {}

std::string SimFrontEnd::GetCharacterFolderName(std::uint32_t id) {
    if (id == kTestFighterId) return kDummyFighterFolder;
    // The leading :: reaches the free function; without it the name would find this method and
    // call itself forever.
    if (id < kCharacterIdCount) return ::GetCharacterFolderName(static_cast<int>(id));
    return standIn_.GetCharacterFolderName(id);
}

std::unique_ptr<IBattleDeck> SimFrontEnd::CreateBattleDeck() {
    // A given hand wins even over gameDecks_, and each call builds a new deck with its own draw
    // position.
    if (!hand_.empty()) return std::make_unique<SimDeck>(hand_);
    // A story opponent's pattern cards come from its story card table and a replay's decks
    // from the card tables, as in the game.
    if (gameDecks_) return std::make_unique<BattleDeck>();
    return standIn_.CreateBattleDeck();
}

bool SimHost::IsPlaybackFinished() {
    return GetReplayRecorder()->IsPlaybackFinished();
}

bool MountSimArchives(const std::string& folder, const char* tool) {
    SetPackedDataEnabled(true);
    for (const char* archive : kGameArchives) {
        const std::string path = folder + "/" + archive;
        if (!MountArchive(path)) {
            std::fprintf(stderr, "%s: cannot mount %s\n", tool, OneLine(path).c_str());
            return false;
        }
    }
    return true;
}

SimSession::~SimSession() {
    BattleSystemShutdown();
    SetBattleObjectFactories({});
    SetBattleHost(nullptr);
    SetFrontEndServices(nullptr);
    RegisterCharacterFactory(kTestFighterId, nullptr);
    ResetPatternResources();
    ResetPackageManager();
    // The rounding mode belongs to the thread and would outlast the run, which sets FE_UPWARD.
    std::fesetround(FE_TONEAREST);
}
