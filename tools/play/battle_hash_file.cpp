/*
 * Passes each match update on to the wrapped session and logs the state hash when a battle frame
 * ran. Without an open file, updates are only passed on.
 */
#include "tools/play/battle_hash_file.h"

#include <cstring>

#include "battle/battle_globals.h"
#include "battle/manager/battle_manager_base.h"
#include "battle/manager/battle_state_hash.h"
#include "devtools/battle/hash_line.h"
#include "devtools/io/output_stream.h"

BattleHashFile::~BattleHashFile() {
    if (file_) std::fclose(file_);
}

bool BattleHashFile::Open(const std::string& path, std::string* error) {
    file_ = OpenOutputStream(path, error);
    if (!file_) return false;
    // Whole lines reach the file as they are written, however the run ends.
    std::setvbuf(file_, nullptr, _IOLBF, 0);
    path_ = path;
    return true;
}

bool BattleHashFile::Close(std::string* error) {
    if (!file_) return true;
    // Cleared before closing, so the destructor cannot close the file again.
    std::FILE* file = file_;
    file_ = nullptr;
    return CloseOutputFile(file, path_, error);
}

void BattleHashFile::Install() {
    // A second install would wrap this object in itself, and every forwarded call would recurse.
    if (inner_ || !GetBattleSession()) return;
    inner_ = GetBattleSession();
    SetBattleSession(this);
}

int32_t BattleHashFile::UpdateMatch() {
    const CBattleManagerBase* manager = GetBattleManager();
    const BattleGlobals& globals = GetBattleGlobals();
    // Counter and phase are read first because the update may change both: going from 41 to 42
    // logs frame 41 with the state after it.
    const uint32_t frame = globals.BattleFrameCounter;
    const bool beforeWinQuote = inner_->GetPhase() < kBattlePhaseWinQuote;
    const int32_t result = inner_->UpdateMatch();
    // An update that ran no frame (a menu open, a paused replay) writes nothing.
    if (file_ && manager && beforeWinQuote && globals.BattleFrameCounter != frame) {
        WriteHashLine(file_, "", frame, HashBattleState(globals, manager));
    }
    return result;
}
