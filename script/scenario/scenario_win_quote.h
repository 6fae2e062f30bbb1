#pragma once

#include <memory>
#include <string>

#include "battle/manager/win_quote_player.h"
#include "script/scenario/scenario_data.h"
#include "script/scenario/scenario_services.h"

// The versus battle manager's win-quote player: a scenario player bound to the menu input.
class ScenarioWinQuotePlayer : public IWinQuotePlayer {
  public:
    void Init() override { scenario_.Init(GetScenarioServices().GetMenuInput()); }
    void Clear() override { scenario_.Clear(); }
    bool LoadScript(const std::string& path) override { return scenario_.LoadScript(path); }
    void AddCharacter(const std::string& slot, const std::string& folder, std::uint8_t side,
                      float x, float y, std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        scenario_.AddCharacter(slot, folder, static_cast<std::int8_t>(side),
                               static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), r, g, b);
    }
    bool GotoLabel(const std::string& label) override { return scenario_.GotoLabel(label); }
    // The manager reads 255 (End ran) as a signed byte: the quote is over once End runs.
    std::int8_t ScenarioStep() override {
        return static_cast<std::int8_t>(scenario_.ScenarioStep());
    }
    void Draw() override { scenario_.Draw(); }

    CScenarioData& Scenario() { return scenario_; }

  private:
    CScenarioData scenario_;
};
