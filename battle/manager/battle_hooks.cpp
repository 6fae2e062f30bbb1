#include "battle/manager/null_battle_host.h"
#include "battle/manager/null_battle_scenery.h"
#include "battle/manager/win_quote_player.h"

namespace {

IBattleHost* installedHost = nullptr;
IBattleScenery* installedScenery = nullptr;

}  // namespace

std::unique_ptr<IWinQuotePlayer> NullBattleHost::CreateWinQuotePlayer() {
    return nullptr;
}

void SetBattleHost(IBattleHost* host) {
    installedHost = host;
}

IBattleHost& GetBattleHost() {
    static NullBattleHost standIn;
    return installedHost ? *installedHost : standIn;
}

void SetBattleScenery(IBattleScenery* scenery) {
    installedScenery = scenery;
}

IBattleScenery& GetBattleScenery() {
    static NullBattleScenery standIn;
    return installedScenery ? *installedScenery : standIn;
}
