#include "battle/manager/battle_host.h"
#include "battle/manager/battle_scenery.h"

namespace {

IBattleHost* installedHost = nullptr;
IBattleScenery* installedScenery = nullptr;

}  // namespace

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
