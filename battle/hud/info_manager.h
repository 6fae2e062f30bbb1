#pragma once

#include <array>
#include <cstdint>

#include "battle/hud/gauge_set.h"
#include "battle/hud/info_manager_base.h"

// The HUD of versus, arcade, practice and network battles: both sides' gauge sets, faces,
// player names, combo counters and card banners, the weather timer, and the information
// effects, drawn in that layered order over the battle.
class CInfoManager : public CInfoManagerBase {
  public:
    static constexpr const char* kUpperLayout = "data/battle/battleUpper.dat";
    static constexpr const char* kLowerLayout = "data/battle/battleUnder.dat";
    // The upper layout is drawn in two parts: up to this id, then the rest later.
    static constexpr std::int32_t kUpperSplitId = 26;
    static constexpr std::int32_t kWeatherIdleNumber = 100;
    static constexpr std::int32_t kWeatherActiveNumber = 101;
    static constexpr int kNameCharWidth = 7;
    static constexpr int kMaxNameWidth = 112;

    // Loads at once.
    CInfoManager();
    ~CInfoManager() override;

    void Load() override;
    void BindCharacters(Character* fighter1, Character* fighter2) override;
    void Update() override;
    void Draw() override;
    void ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) override;

    std::array<GaugeSet, 2> gaugeSets;

  private:
    void DrawPlayerNames(float f);
};
