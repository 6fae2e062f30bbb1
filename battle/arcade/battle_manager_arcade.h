#pragma once

#include <cstdint>

#include "battle/arcade/arcade_route.h"
#include "battle/manager/battle_manager.h"

// Arcade mode (GameMode 1): a route of nine computer opponents, one best-of-three match after
// another, each on the opponent's home stage with its music. The versus match runs each
// match; between two matches the next opponent is loaded into character-manager slot 2
// during the win quote and swapped in behind a fade to black. Every won match adds random
// cards to the run's reward, granted at its end.
class CBattleManagerArcade : public CBattleManager {
  public:
    ~CBattleManagerArcade() override;

    // The route is drawn after the generator is seeded from the match, so a replay of the
    // run meets the same opponents.
    void Start(MatchSettings* settings) override;
    std::int32_t UpdateWinQuote() override;
    // A double knock-out always leads to a final round.
    void CheckRoundEnd() override;
    void SetPhase(std::int32_t newPhase) override;

    // The route's next opponent into the match settings and loaded into slot 2.
    void PrepareNextOpponent();
    // The prepared opponent becomes fighter 2 and the next match starts from its intro.
    void StartNextMatch();

    ArcadeRoute route;
    // Set while the screen fades to black between two matches.
    std::uint8_t transition = 0;
    // Random cards granted at the end: 2 for each match won 2 to 0, 1 for each other win.
    std::int32_t rewardCount = 0;

  private:
    // Opponent, palette, deck, stage (with the card-6 rule) and music of the route's front.
    void SetUpOpponent(MatchSettings& settings);
};
