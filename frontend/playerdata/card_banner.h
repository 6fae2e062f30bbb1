#pragma once

#include <cstdint>

#include "battle/card_banner.h"
#include "engine/sprite/sprite.h"

// The strip that names a card on screen when a fighter declares or uses it: the card bar
// slides in from below with the name shrinking into place, holds, then fades out to the
// side. Side 1 is the right-hand one.
class CardBanner : public ICardBanner {
  public:
    // Frames of the slide-in before the hold begins.
    static constexpr std::int32_t kSlideInFrames = 80;

    void Init(const IBattleDeck* owner, std::uint8_t side) override;
    // An unknown card (or 0 frames) hides the banner.
    void Show(std::uint16_t card, std::int32_t frames) override;
    void Update() override;
    void Draw() override;

    const IBattleDeck* owner = nullptr;
    CSprite barSprite;
    CSprite nameSprite;
    std::int32_t frameCounter = 0;
    std::uint8_t barAlpha = 0;
    std::uint8_t nameAlpha = 0;
    std::uint8_t side = 0;
    float x = 0.0f;
    float y = 0.0f;
    float riseSpeed = 0.0f;
    float scale = 1.0f;
    std::uint8_t shown = 0;
    std::int32_t duration = 0;
};
