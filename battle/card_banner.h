#pragma once

#include <cstdint>

class IBattleDeck;

// The strip that shows a card's name when a fighter declares or uses it. The battle HUD
// owns one per side, steps it and draws it every frame; the front end implements it over
// its card lists (IFrontEndServices::CreateCardBanner).
class ICardBanner {
  public:
    virtual ~ICardBanner() = default;
    // Binds the banner to a fighter's deck (whose cards it names) and a side (1 mirrors);
    // hidden and transparent afterwards.
    virtual void Init(const IBattleDeck* owner, std::uint8_t side) = 0;
    // Shows the card's name for `frames` after the slide-in; 0 fades the banner out.
    virtual void Show(std::uint16_t card, std::int32_t frames) = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;
};
