/*
 * Forwards the front end's calls to the battle system's free functions and global managers. It
 * keeps no state and looks the managers up again on each call, because the objects can be deleted
 * and rebuilt between matches. Without a manager most calls do nothing, and the two that return a
 * value have a fixed answer.
 */
#include "battle/session/battle_system_session.h"

#include "battle/battle_globals.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_scenery.h"
#include "battle/manager/battle_system.h"
#include "battle/manager/character_manager.h"

// The front end reads the battle's phases by these numbers.
static_assert(kBattlePhaseFight == kPhaseFight && kBattlePhaseRoundOver == kPhaseRoundOver &&
              kBattlePhaseWinQuote == kPhaseWinQuote);

void BattleSystemSession::InitBattleSystem() {
    BattleSystemInit();
}

void BattleSystemSession::ShutdownBattleSystem() {
    BattleSystemShutdown();
}

// The leading :: reaches the free function; without it the method would call itself without end.
void BattleSystemSession::DeleteBattleObjects() {
    ::DeleteBattleObjects();
}

void BattleSystemSession::CreateBattleObjects(BattleObjectSet set) {
    ::CreateBattleObjects(set);
}

void BattleSystemSession::StartMatch(MatchSettings* settings) {
    if (CBattleManagerBase* manager = GetBattleManager()) manager->Start(settings);
}

void BattleSystemSession::LoadNextOpponent(PlayerSettings* settings) {
    CCharacterManager* characters = GetCharacterManager();
    if (!characters || !settings) return;
    PlayerSettings opponent = *settings;
    // The fighter is built in spare slot 2 but will play as player 2, so its side is 1. Only the
    // copy changes, not the caller's settings.
    opponent.side = 1;
    characters->CreateCharacter(kNextOpponentSlot, opponent);
}

void BattleSystemSession::PrepareStage(std::int32_t stage) {
    GetBattleScenery().PrepareStage(stage);
}

void BattleSystemSession::LeaveMatch() {
    if (CBattleManagerBase* manager = GetBattleManager()) manager->Unload();
}

void BattleSystemSession::ReleaseMatch() {
    GetBattleScenery().Clear();
    // A route left during its win quote leaves its next stage's scenery unasked for.
    GetBattleScenery().DropPreparedStage();
    if (CCharacterManager* characters = GetCharacterManager()) characters->ReleaseAllCharacters();
    // Nothing may keep pointing at the released fighters until the next match binds others.
    GetBattleGlobals().fighters = {};
    if (CBattleManagerBase* manager = GetBattleManager()) {
        manager->fighter1 = nullptr;
        manager->fighter2 = nullptr;
    }
}

int32_t BattleSystemSession::UpdateMatch() {
    CBattleManagerBase* manager = GetBattleManager();
    // With no manager the scene is told to leave, as kBattleContinue would keep it waiting on a
    // match that cannot advance.
    return manager ? manager->Update() : kBattleToSelection;
}

void BattleSystemSession::DrawMatch() {
    if (CBattleManagerBase* manager = GetBattleManager()) manager->Draw();
}

int32_t BattleSystemSession::GetPhase() const {
    CBattleManagerBase* manager = GetBattleManager();
    return manager ? manager->phase : 0;
}

void BattleSystemSession::SetExitRequest(int32_t request) {
    if (CBattleManagerBase* manager = GetBattleManager()) manager->exitRequest = request;
}
