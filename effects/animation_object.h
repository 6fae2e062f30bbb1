#pragma once

#include <cstdint>
#include <vector>

#include "effects/frame_data.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/effect_sprite.h"

class EffectObject;
struct MaskSprite;

// The drawing state of an animated object.
class AnimationObjectBase {
  public:
    // Pivot 0, opaque white, colour mode 0, natural size, no rotation; `tint` is kept.
    void ResetDrawParams();
    // Degrees; for world objects (y up) 0 points along +x and 90 points down.
    void SetVelocityPolar(float angle, float speed);
    // A value from min to max - 1 drawn from the shared generator; always one draw, and min
    // when max is not above min.
    static std::int32_t RandomBetween(std::int32_t min, std::int32_t max);

    CEffectSprite sprite;
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float motionAux = 0.0f;
    float gravity = 0.0f;
    std::int8_t facing = 1;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    std::uint32_t color = 0xFFFFFFFF;
    std::uint32_t colorMode = 0;  // 0 normal, 1 grey, 2 flash with tint, 3 mask with tint
    std::uint32_t tint = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
};

// Has no data and no operations; fighter code reaches shared services through it.
class Environment {};

// An animated, drawable object stepping through the sequences of a pattern. Subclasses say
// how parts and frames are found (GotoPart to PrevFrame) and what happens each frame.
class AnimationObject : public AnimationObjectBase, public Environment {
  public:
    AnimationObject();
    virtual ~AnimationObject();
    AnimationObject(const AnimationObject&) = delete;
    AnimationObject& operator=(const AnimationObject&) = delete;

    virtual void SetActionAtPart(std::int16_t newAction, std::int16_t newPart);
    virtual void SetAction(std::int16_t newAction);
    virtual void GotoPart(std::int16_t newPart) = 0;
    virtual void RestartAction() = 0;
    virtual bool NextPart() = 0;
    virtual void PrevPart() = 0;
    virtual void SetFrame(std::int16_t newFrame) = 0;
    virtual bool NextFrame() = 0;
    virtual void PrevFrame() = 0;
    virtual void UpdateAction() = 0;
    virtual void Draw();
    virtual void DrawShadow();
    virtual void ApplyTransform();
    virtual void ApplyColorMode();

    // Advances one tick; true exactly when the sequence's last non-looping part has ended
    // (the object then shows frame 0 of the first part again).
    bool StepAnimation();
    // Rebuilds the sprite's base shape from `currentFrame`.
    void ApplyFrameToSprite();
    // Places the sprite for the current frame at the object's world position (y up), before
    // the camera; nothing without a frame.
    void PlaceSpriteInWorld();
    // An effect of the global battle effects with this object as its parent.
    EffectObject* CreateEffect(std::int32_t effectAction, float atX, float atY,
                               std::int8_t atFacing, std::uint8_t atLayer);

    // Draws only the texture rectangle (u, v, width, height) of the current frame, where it
    // lies in the frame's picture; the next frame change restores the whole picture.
    void SetSpriteRect(float u, float v, float width, float height);
    // Moves the sprite's texture window to (u, v) pixels, keeping its size.
    void SetTextureOrigin(float u, float v);

    // The texture of the current frame; 0 when the frame's index is outside the list.
    TextureHandle CurrentTexture() const;

    const std::vector<TextureHandle>* textureList = nullptr;
    bool screenSpace = false;
    bool castsShadow = false;
    float shadowOffset = 0.0f;
    std::int16_t action = 0;
    std::int16_t part = 0;
    std::int16_t frame = 0;
    std::int16_t frameTimer = 0;
    std::int32_t partTicks = 0;
    std::int16_t frameCount = 0;
    std::int16_t frameDuration = 0;
    const FrameData* currentFrame = nullptr;
    MaskSprite* mask = nullptr;

  private:
    friend class EffectParentLinks;
    // Set once an effect names this object as its parent: its end must then clear them.
    bool hasEffectChildren_ = false;
};
