// Sprite placement of a fighter.
#include "battle/character/character.h"
#include "effects/battle_camera.h"

namespace {

// The sprite shakes sideways while a hit holds the fighter in hit-stop.
constexpr float kHitShake = 2.0f;
// Afterimages are drawn subtractively.
constexpr std::int8_t kAfterimageBlend = 2;

}  // namespace

void Character::ApplyTransform() {
    if (!currentFrame) return;
    PlaceSpriteInWorld();
    if (hitStop > 0 && IsInHitStun()) {
        sprite.Translate(hitStop % 2 == 0 ? kHitShake : -kHitShake, 0.0f, 0.0f);
    }
    if (hitStop == 0 && !OpponentFreezes()) {
        afterimages.Push(sprite, kAfterimageBlend);
        if (afterimageTimer <= 0) {
            afterimages.PopOldest();
            afterimages.PopOldest();
        }
    }
    GetBattleCamera().ApplyToSprite(sprite);
}
