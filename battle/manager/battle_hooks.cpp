#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/win_quote_player.h"

namespace {

IBattleHost* installedHost = nullptr;
IBattleScenery* installedScenery = nullptr;

}  // namespace

std::unique_ptr<IWinQuotePlayer> IBattleHost::CreateWinQuotePlayer() {
    return nullptr;
}

void SetBattleHost(IBattleHost* host) {
    installedHost = host;
}

IBattleHost& GetBattleHost() {
    static IBattleHost standIn;
    return installedHost ? *installedHost : standIn;
}

void SetBattleScenery(IBattleScenery* scenery) {
    installedScenery = scenery;
}

IBattleScenery& GetBattleScenery() {
    static IBattleScenery standIn;
    return installedScenery ? *installedScenery : standIn;
}
