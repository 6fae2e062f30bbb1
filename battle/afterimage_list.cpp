/*
 * Records copies of a sprite and draws a thinned-out trail of them. Draw works on a temporary, so
 * the recorded entries stay as they were pushed. The count is kept beside the list, so whoever
 * changes one must change the other.
 */
#include "battle/afterimage_list.h"

#include "effects/battle_camera.h"
#include "engine/render/renderer.h"

namespace {

// Blend selectors 0, 1 and 2 pick the renderer's alpha, additive and subtractive modes.
constexpr std::int8_t kBlendSelectorCount = 3;

}  // namespace

void AfterimageList::Push(const CEffectSprite& copy, std::int8_t blendSelector) {
    entries.push_back({copy, blendSelector});
    ++count;
    // With a limit of 15, the 16th push drops the first copy.
    if (count > static_cast<std::uint32_t>(limit)) PopOldest();
}

void AfterimageList::PopOldest() {
    if (entries.empty()) return;
    entries.pop_front();
    --count;
}

void AfterimageList::Clear() {
    entries.clear();
    count = 0;
}

std::uint32_t AfterimageList::CopyColor(std::uint32_t recorded, std::uint32_t index) const {
    // With limit 15 and a recorded alpha of 255, index 4 gives 255 * 4 / 15 = 68 and index 14
    // gives 238; index 0 gives 0.
    const std::uint32_t alpha = (recorded >> 24) * index / static_cast<std::uint32_t>(limit);
    // The scaled alpha is OR-ed in, so it stands alone only when colorMask clears the top byte, as
    // 0x00FFFFFF does.
    return (recorded & colorMask) | alpha << 24;
}

void AfterimageList::Draw() const {
    // Also keeps zero out of the remainder below and the division in CopyColor.
    if (count == 0 || interval <= 0 || limit <= 0) return;
    std::uint32_t index = 0;
    for (const AfterimageEntry& entry : entries) {
        const std::uint32_t i = index++;
        // Interval 5 draws indices 4, 9 and 14.
        if (i % static_cast<std::uint32_t>(interval) != static_cast<std::uint32_t>(interval - 1))
            continue;
        // A copy of a sprite with no picture would draw a blank quad.
        if (entry.sprite.texture == 0) continue;
        CRenderer* renderer = GetRenderer();
        if (renderer && entry.blendSelector >= 0 && entry.blendSelector < kBlendSelectorCount)
            renderer->SetBlendMode(static_cast<std::uint32_t>(entry.blendSelector) + 1);
        CEffectSprite copy = entry.sprite;
        copy.SetColor(CopyColor(entry.sprite.vertices[0].color, i));
        GetBattleCamera().ApplyToSprite(copy);
        copy.Draw();
    }
}
