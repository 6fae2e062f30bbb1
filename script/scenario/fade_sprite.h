#pragma once

#include <cstdint>
#include <list>

#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"

// One picture of a fading list (backgrounds, CGs, text pages): its texture (owned), its
// sprite, its alpha and how much the alpha changes per frame (0 still).
struct FadeSprite {
    FadeSprite() = default;
    ~FadeSprite();
    FadeSprite(const FadeSprite&) = delete;
    FadeSprite& operator=(const FadeSprite&) = delete;

    TextureHandle texture = 0;
    CSprite sprite;
    std::uint8_t alpha = 0;
    std::int8_t step = 5;
};

// Oldest first. std::list keeps the entries in place, so a sprite never moves.
using FadeSpriteList = std::list<FadeSprite>;

// One fade step of every entry: fading in stops at 255; fading out removes the entry once
// its alpha would fall below 0; then the sprite takes the alpha over white (black for an
// entry without a texture).
void StepFades(FadeSpriteList* list);
// Gives every entry the step.
void SetFadeSteps(FadeSpriteList* list, std::int8_t step);
// Removes the oldest entries until at most `keep` remain.
void TrimFades(FadeSpriteList* list, std::size_t keep);
void DrawFades(FadeSpriteList* list, float x, float y);
