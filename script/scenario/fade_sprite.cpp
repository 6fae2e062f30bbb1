/*
 * Runs lists of pictures that fade in and out over one another. The caller sets the steps, calls
 * StepFades once per frame and draws the list; entries come off it by fading out or through
 * TrimFades. Erasing an entry also releases its texture.
 */
#include "script/scenario/fade_sprite.h"

#include "engine/render/texture_manager.h"

FadeSprite::~FadeSprite() {
    if (texture != 0) GetTextureManager()->ReleaseTexture(texture);
}

void StepFades(FadeSpriteList* list) {
    for (auto it = list->begin(); it != list->end();) {
        FadeSprite& entry = *it;
        if (entry.step == 0) {
            ++it;
            continue;
        }
        if (entry.step > 0) {
            const int sum = entry.alpha + entry.step;
            if (sum > 254) {
                entry.alpha = 255;
                entry.step = 0;
            } else {
                entry.alpha = static_cast<std::uint8_t>(sum);
            }
        } else {
            // With a step of -5, an alpha of 5 still becomes 0 and stays for this frame; the next
            // call removes the entry. erase() returns the following entry, so the iterator stays
            // valid.
            if (entry.alpha < -entry.step) {
                it = list->erase(it);
                continue;
            }
            entry.alpha = static_cast<std::uint8_t>(entry.alpha + entry.step);
        }
        const std::uint32_t rgb = entry.texture != 0 ? 0xFFFFFFu : 0u;
        entry.sprite.SetColor(static_cast<std::uint32_t>(entry.alpha) << 24 | rgb);
        ++it;
    }
}

void SetFadeSteps(FadeSpriteList* list, std::int8_t step) {
    for (FadeSprite& entry : *list) entry.step = step;
}

void TrimFades(FadeSpriteList* list, std::size_t keep) {
    while (list->size() > keep) list->pop_front();
}

void DrawFades(FadeSpriteList* list, float x, float y) {
    for (FadeSprite& entry : *list) entry.sprite.Draw(x, y);
}
