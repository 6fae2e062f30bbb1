/*
 * Init ties the banner to a deck and a side, Show starts it for one card, and then Update and Draw
 * run once per frame. Update moves through slide-in, hold and fade-out by frameCounter and shown,
 * while Draw turns the current position, scale and alphas into two sprites. Clearing shown does
 * not remove the banner at once: it only starts the fade, and drawing goes on until barAlpha
 * reaches 0.
 */
#include "frontend/playerdata/card_banner.h"

#include <algorithm>

#include "battle/battle_deck.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/common_cards.h"

namespace {

// The rise takes 21 / 0.75 = 28 updates, frames 40 to 67, and covers 304.5 pixels, so the banner
// comes to rest at y = 55.5. Changing the start, speed or slowdown moves that resting place.
constexpr float kStartY = 360.0f;
constexpr float kStartRiseSpeed = 21.0f;
constexpr float kRiseSlowdown = 0.75f;
constexpr std::int32_t kRiseStartFrame = 40;
constexpr float kStartScale = 7.0f;
constexpr float kScaleStep = 0.2f;
constexpr std::uint8_t kBarStartAlpha = 15;
constexpr std::uint8_t kNameStartAlpha = 5;
constexpr int kBarFadeInStep = 12;
constexpr int kNameFadeInStep = 25;
constexpr int kFadeOutStep = 5;
constexpr float kFadeOutSlide = 10.0f;
// Every byte of a name is drawn 8 pixels wide, at most this many in all.
constexpr int kNamePixelsPerByte = 8;
constexpr int kMaxNameWidth = 272;
// Where a right-hand name is anchored: its right end, as the fixed-pitch font lays it out.
constexpr int kGlyphWidth = 7;
constexpr int kNameCentreX = 10;
constexpr int kNameCentreY = 9;
constexpr int kNameOffset = 20;
constexpr float kRightBarX = 440.0f;
constexpr float kRightNameX = 620.0f;

// Clamped in int before narrowing: 250 + 12 would otherwise wrap to 6 and make the banner flicker.
std::uint8_t Raise(std::uint8_t alpha, int step) {
    return static_cast<std::uint8_t>(std::min(255, alpha + step));
}

std::uint8_t Lower(std::uint8_t alpha, int step) {
    return static_cast<std::uint8_t>(std::max(0, alpha - step));
}

std::uint32_t White(std::uint8_t alpha) {
    return static_cast<std::uint32_t>(alpha) << 24 | 0xFFFFFFu;
}

}  // namespace

void CardBanner::Init(const IBattleDeck* deck, std::uint8_t bannerSide) {
    owner = deck;
    side = bannerSide;
    barSprite = CSprite();
    // The bar texture is fetched only here, so the common cards must be loaded before Init for the
    // bar to appear.
    const TextureHandle bar = GetCardBarTexture();
    if (bar != 0) {
        int width = 0;
        int height = 0;
        GetTextureManager()->GetTextureSize(bar, &width, &height);
        barSprite.SetupTopLeft(bar, 0, 0, width, height);
    }
    shown = 0;
    barAlpha = 0;
    nameAlpha = 0;
    frameCounter = 0;
}

void CardBanner::Show(std::uint16_t card, std::int32_t frames) {
    const CardData* data = owner && frames != 0 ? owner->FindCard(card) : nullptr;
    if (!data) {
        shown = 0;
        return;
    }
    x = 0.0f;
    y = kStartY;
    frameCounter = 0;
    riseSpeed = kStartRiseSpeed;
    barAlpha = kBarStartAlpha;
    nameAlpha = kNameStartAlpha;
    scale = kStartScale;
    // The cap keeps the products below small. A name of 10 bytes is 80 pixels wide and, on the
    // right, centred at 7 * 10 - 10 = 60; one of 40 bytes is cut from 320 to 272 pixels.
    const int length = static_cast<int>(std::min<std::size_t>(data->name.size(), 1024));
    const int width = std::min(kNamePixelsPerByte * length, kMaxNameWidth);
    const int centre_x = side == 0 ? kNameCentreX : kGlyphWidth * length - kNameCentreX;
    // Starts from a fresh sprite so that a card without a name texture does not show the previous
    // card's name.
    nameSprite = CSprite();
    if (data->nameTexture != 0) {
        nameSprite.Setup(data->nameTexture, 0, data->nameRow, width, kCardNameRowHeight, centre_x,
                         kNameCentreY);
    }
    shown = 1;
    duration = frames;
}

void CardBanner::Update() {
    if (!shown) {
        if (barAlpha > 0) {
            barAlpha = Lower(barAlpha, kFadeOutStep);
            // From full alpha the fade takes 255 / 5 = 51 updates and moves x by 510. Draw
            // subtracts x on the right-hand side, so the same step slides that banner the other
            // way.
            x -= kFadeOutSlide;
        }
        nameAlpha = Lower(nameAlpha, kFadeOutStep);
        return;
    }
    if (frameCounter < kSlideInFrames) {
        if (frameCounter >= kRiseStartFrame && riseSpeed > 0.0f) {
            y -= riseSpeed;
            riseSpeed -= kRiseSlowdown;
        }
        barAlpha = Raise(barAlpha, kBarFadeInStep);
        nameAlpha = Raise(nameAlpha, kNameFadeInStep);
        if (scale > 1.0f) scale = std::max(1.0f, scale - kScaleStep);
    }
    ++frameCounter;
    // With 60 frames the banner is hidden by the update that brings frameCounter to 141. A
    // negative duration never ends by itself and holds until Show is called again.
    if (duration > 0 && duration + kSlideInFrames < frameCounter) shown = 0;
}

void CardBanner::Draw() {
    if (!shown && barAlpha == 0) return;
    GetRenderer()->SetBlendMode(kBlendAlpha);
    barSprite.SetColor(White(barAlpha));
    nameSprite.SetColor(White(nameAlpha));
    nameSprite.scale_x = nameSprite.scale_y = scale;
    const float bar_x = side == 0 ? x : kRightBarX - x;
    const float name_x = side == 0 ? x + kNameOffset : kRightNameX - x;
    if (barSprite.texture != 0) barSprite.Draw(bar_x, y);
    if (nameSprite.texture != 0) nameSprite.Draw(name_x, y + kNameOffset);
}
