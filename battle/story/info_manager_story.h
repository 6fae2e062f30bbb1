#pragma once

#include <cstdint>

#include "battle/hud/gauge_set.h"
#include "battle/hud/info_manager_base.h"
#include "battle/story/story_gauge_set.h"

// The HUD of story battles: the player's full gauges (side 0), and the story opponent's
// reduced set, its health with the red part and the timer of the spell card it performs. It
// shows no player names and no weather timer, and starts slid out; the story battle manager
// slides it in and out.
class CInfoManagerStory : public CInfoManagerBase {
  public:
    static constexpr const char* kUpperLayout = "data/battle/battleUpperStory.dat";
    static constexpr const char* kLowerLayout = "data/battle/battleUnderStory.dat";

    // Loads at once.
    CInfoManagerStory();
    ~CInfoManagerStory() override;

    void Load() override;
    // Both fighters of a story match; the HUD starts fully off screen.
    void BindCharacters(Character* fighter1, Character* fighter2) override;
    void Update() override;
    void Draw() override;
    // The player's orbs and cards; the opponent has none.
    void ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) override;
    // A new opponent of the story run (the battle manager's fighter of side 1), the player's
    // side untouched.
    void RebindOpponent();
    // The opponent moved on to its next spell card and its maximum health changed.
    void RefreshOpponentGauges();

    GaugeSet playerGauges;
    StoryGaugeSet opponentGauges;

  private:
    void BindOpponent(Character* opponent);
};
