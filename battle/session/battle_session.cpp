/*
 * Keeps the unowned session pointer in an atomic, so threads may read it while another installs
 * it.
 */
#include "battle/session/battle_session.h"

#include <atomic>

namespace {

std::atomic<IBattleSession*> battleSession{nullptr};

}  // namespace

void SetBattleSession(IBattleSession* session) {
    battleSession = session;
}

IBattleSession* GetBattleSession() {
    return battleSession;
}
