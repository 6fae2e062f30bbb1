#pragma once

#include <cstdint>
#include <string>

// The dialogue player that plays a win quote after a versus match: the winner's script with
// portrait slots for the winner and the loser. The script layer implements it; the front
// end makes one for the battle manager (IBattleHost::CreateWinQuotePlayer).
class IWinQuotePlayer {
  public:
    virtual ~IWinQuotePlayer() = default;
    // Binds the menu input.
    virtual void Init() = 0;
    // Removes its characters and effects.
    virtual void Clear() = 0;
    virtual bool LoadScript(const std::string& path) = 0;
    // A portrait slot: slot name ("win" or "lose"), character folder, side, place and text
    // colour.
    virtual void AddCharacter(const std::string& slot, const std::string& folder, std::uint8_t side,
                              float x, float y, std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    // False when the label does not exist; otherwise the script continues there.
    virtual bool GotoLabel(const std::string& label) = 0;
    // One frame of the script; 0 or less once the scene has ended.
    virtual std::int8_t ScenarioStep() = 0;
    virtual void Draw() = 0;
};
