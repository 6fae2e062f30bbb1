// Placing and drawing animated objects through their sprite.
#include "effects/animation_object.h"
#include "effects/battle_camera.h"
#include "effects/mask_sprite.h"
#include "effects/shadow_style.h"
#include "engine/render/renderer.h"

void AnimationObject::ApplyFrameToSprite() {
    if (!currentFrame) return;
    const FrameData& f = *currentFrame;
    // The image's top-left corner is the local origin, x to the right and y down.
    sprite.Setup(CurrentTexture(), f.rectX, f.rectY, f.rectWidth, f.rectHeight, 0, 0);
    sprite.ResetCorners();
    if (f.renderMode == 0) {
        sprite.ScaleX(2.0f);
        sprite.ScaleY(2.0f);
    } else if (f.renderMode == 2 && f.blend) {
        float ox = f.offsetX;
        float oy = f.offsetY;
        sprite.ScaleAbout(f.blend->scaleX, f.blend->scaleY, 1.0f, ox, oy, 0.0f);
        sprite.Rotate(f.blend->rotationX, f.blend->rotationY, f.blend->rotationZ, ox, oy, 0.0f);
    }
    sprite.StoreCorners();
}

void AnimationObject::SetSpriteRect(float u, float v, float width, float height) {
    if (!currentFrame) return;
    // The texture pixel (u, v) lands where it lies in the whole frame picture.
    const float centreX = static_cast<float>(currentFrame->rectX) - u;
    const float centreY = static_cast<float>(currentFrame->rectY) - v;
    sprite.SetRect(u, v, width, height, centreX, centreY);
}

void AnimationObject::SetTextureOrigin(float u, float v) {
    sprite.SetUV(u, v);
}

namespace {

// Steps shared by the picture and its shadow: mirror, scale and rotate about the pivot, then
// bring the anchor to the origin.
void PlaceAboutAnchor(AnimationObject& object) {
    const float f = object.facing;
    const float ox = object.currentFrame->offsetX;
    const float oy = object.currentFrame->offsetY;
    const float px = f * (object.pivotX + ox);
    const float py = oy - object.pivotY;
    CEffectSprite& sprite = object.sprite;
    sprite.ResetCorners();
    sprite.ScaleX(f);
    sprite.ScaleXAbout(object.scaleX, px);
    sprite.ScaleYAbout(object.scaleY, py);
    sprite.Rotate(object.rotationX, object.rotationY, f * object.rotationZ, px, py, 0.0f);
    sprite.Translate(-f * ox, -oy, 0.0f);
}

}  // namespace

void AnimationObject::PlaceSpriteInWorld() {
    if (!currentFrame) return;
    PlaceAboutAnchor(*this);
    sprite.Translate(x, -y, 0.0f);
}

void AnimationObject::ApplyTransform() {
    if (!currentFrame) return;
    if (screenSpace) {
        PlaceAboutAnchor(*this);
        sprite.Translate(x, y, 0.0f);
    } else {
        PlaceSpriteInWorld();
        GetBattleCamera().ApplyToSprite(sprite);
    }
}

void AnimationObject::ApplyColorMode() {
    constexpr float kByte = 255.0f;
    const float a = static_cast<float>(tint >> 24 & 0xFF) / kByte;
    const float r = static_cast<float>(tint >> 16 & 0xFF) / kByte;
    const float g = static_cast<float>(tint >> 8 & 0xFF) / kByte;
    const float b = static_cast<float>(tint & 0xFF) / kByte;
    switch (colorMode) {
        case 0:
            sprite.Draw();
            break;
        case 1:
            sprite.DrawDP(0.299f, 0.587f, 0.114f);  // grey weights of red, green and blue
            break;
        case 2:
            sprite.DrawFlash(a, r, g, b);
            break;
        case 3:
            sprite.DrawMask(r, g, b);
            break;
        default:
            break;
    }
}

void AnimationObject::Draw() {
    // Nothing to draw before the first action.
    if (!currentFrame) return;
    if (mask) mask->BeginMaskedDraw();
    ApplyTransform();
    const FrameData& f = *currentFrame;
    if (f.renderMode == 0 || f.renderMode == 1) {
        GetRenderer()->SetBlendMode(kBlendAlpha);
        sprite.SetColor(color);
    } else if (f.renderMode == 2 && f.blend) {
        GetRenderer()->SetBlendMode(f.blend->blendMode);
        sprite.SetColor(f.blend->color);
        sprite.MultiplyColor(color);
    }
    ApplyColorMode();
    if (mask) mask->EndMaskedDraw();
}

void AnimationObject::DrawShadow() {
    if (!castsShadow || !currentFrame) return;
    PlaceAboutAnchor(*this);
    sprite.Translate(x, -(y + shadowOffset), 0.0f);
    SetupShadow(sprite);
    GetBattleCamera().ApplyToSprite(sprite);
    sprite.Draw();
}
