#pragma once

#include <cstdint>

#include "battle/manager/battle_manager_base.h"

// A battle manager whose phases do nothing: a test runs the frames it needs itself (the
// fight frame) or only reads and writes the manager's fields (a menu's exit request).
class IdleBattleManager : public CBattleManagerBase {
  public:
    void Start(MatchSettings*) override {}
    std::int32_t UpdateIntro() override { return 0; }
    std::int32_t UpdateRoundCall() override { return 0; }
    std::int32_t UpdateFight() override { return 0; }
    std::int32_t UpdateRoundOver() override { return 0; }
    std::int32_t UpdateMatchOver() override { return 0; }
    std::int32_t UpdateWinQuote() override { return 0; }
    void OnKnockOut(Character*) override {}
    void CheckRoundEnd() override {}
    void UpdateInput() override {}
};
