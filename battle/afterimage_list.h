#pragma once

#include <cstdint>
#include <list>

#include "engine/sprite/effect_sprite.h"

// One recorded copy of a fighter's sprite and the blend it is drawn with (0, 1, 2 for
// alpha, additive, subtractive).
struct AfterimageEntry {
    CEffectSprite sprite;
    std::int8_t blendSelector = 0;
};

// The fading copies of a fighter's sprite from its last frames, oldest first.
class AfterimageList {
  public:
    void SetInterval(std::int8_t value) { interval = value; }
    void SetColorMask(std::uint32_t mask) { colorMask = mask; }
    // Appends a copy as the newest entry; past `limit` the oldest goes.
    void Push(const CEffectSprite& copy, std::int8_t blendSelector);
    void PopOldest();
    void Clear();
    // Draws every `interval`-th copy from the oldest, fainter the older it is, through
    // the battle camera. The blend mode of the last copy drawn stays set.
    void Draw() const;
    // The colour a copy recorded with `recorded` is drawn with at `index` from the oldest.
    std::uint32_t CopyColor(std::uint32_t recorded, std::uint32_t index) const;

    std::list<AfterimageEntry> entries;
    std::uint32_t count = 0;
    std::int8_t interval = 5;  // one copy in every `interval` is drawn
    std::int16_t limit = 15;
    std::uint32_t colorMask = 0xFFFFFFFF;
};
