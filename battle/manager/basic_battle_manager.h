#pragma once

#include <cstdint>

#include "battle/manager/battle_manager_base.h"

// The versus manager the battle system builds until the modes' own managers are installed:
// one round on the match's stage: intro, fight until a knock-out, match over, win quote,
// end. Both fighters come from character-manager slots 0 and 1, built from the settings.
class CBasicBattleManager : public CBattleManagerBase {
  public:
    static constexpr std::uint32_t kIntroFrames = 60;
    static constexpr std::uint32_t kMatchOverFrames = 120;
    static constexpr std::uint32_t kWinQuoteFrames = 90;

    // Reseeds the shared generator, builds both fighters, changes the stage and resets the
    // match. A fighter that cannot be built leaves the match without it (Update then ends
    // the battle at once).
    void Start(MatchSettings* settings) override;
    std::int32_t Update() override;
    std::int32_t UpdateIntro() override;
    std::int32_t UpdateRoundCall() override;
    std::int32_t UpdateFight() override;
    std::int32_t UpdateRoundOver() override;
    std::int32_t UpdateMatchOver() override;
    std::int32_t UpdateWinQuote() override;
    void OnKnockOut(Character* fighter) override;
    void CheckRoundEnd() override;
    void UpdateInput() override;

    // 0 or 1 for the side that won, -1 while nobody has.
    int Winner() const { return winner_; }

  private:
    // Fighters, collision-free: the steps of the phases outside the fight.
    void IdleFrame();

    int winner_ = -1;
};
