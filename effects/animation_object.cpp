/*
 * Holds the shared behaviour of animated objects: neutral draw settings, motion by angle, random
 * ranges, stepping through frames and parts, and lookup of the current texture. Changing the
 * action goes through GotoPart or RestartAction, and StepAnimation then moves on from there.
 */
#include "effects/animation_object.h"

#include "effects/battle_effects.h"
#include "effects/effect_parent_links.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"

void AnimationObjectBase::ResetDrawParams() {
    pivotX = 0.0f;
    pivotY = 0.0f;
    color = 0xFFFFFFFF;
    colorMode = 0;
    scaleX = 1.0f;
    scaleY = 1.0f;
    rotationX = 0.0f;
    rotationY = 0.0f;
    rotationZ = 0.0f;
}

void AnimationObjectBase::SetVelocityPolar(float angle, float speed) {
    vx = speed * CosDeg(angle);
    // The sign is flipped so that positive angles point towards smaller y: angle 90 at speed 5
    // gives a vy of about -5.
    vy = -speed * SinDeg(angle);
}

std::int32_t AnimationObjectBase::RandomBetween(std::int32_t min, std::int32_t max) {
    // The draw happens whatever the bounds, so replays keep their place in the stream.
    if (max <= min) {
        RandomU32();
        return min;
    }
    // Unsigned arithmetic keeps wide ranges from overflowing: -2000000000 to 2000000000 spans
    // 4000000000, too much for a signed 32-bit value.
    std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + RandomInt(span));
}

AnimationObject::AnimationObject() {
    ResetDrawParams();
}

AnimationObject::~AnimationObject() {
    // The links are told while this object is still whole; the mask it owns is deleted after that.
    if (hasEffectChildren_) EffectParentLinks::ParentEnded(this);
    delete mask;
}

void AnimationObject::SetActionAtPart(std::int16_t newAction, std::int16_t newPart) {
    action = newAction;
    GotoPart(newPart);
}

void AnimationObject::SetAction(std::int16_t newAction) {
    action = newAction;
    RestartAction();
}

// partTicks counts every call, held frames included. NextPart is tried only once NextFrame returns
// true, and the result is true only when both do.
bool AnimationObject::StepAnimation() {
    ++partTicks;
    frameTimer = static_cast<std::int16_t>(frameTimer + 1);
    if (frameTimer < frameDuration) return false;
    if (!NextFrame()) return false;
    return NextPart();
}

EffectObject* AnimationObject::CreateEffect(std::int32_t effectAction, float atX, float atY,
                                            std::int8_t atFacing, std::uint8_t atLayer) {
    CEffectManager<EffectObject>* effects = GetBattleEffects();
    // Callers must expect null when there is no effect manager.
    if (!effects) return nullptr;
    return effects->Create(effectAction, atX, atY, atFacing, static_cast<std::int8_t>(atLayer),
                           this);
}

TextureHandle AnimationObject::CurrentTexture() const {
    if (!currentFrame || !textureList) return 0;
    std::int16_t index = currentFrame->textureIndex;
    // With four textures, indices 0 to 3 are valid; -1 or 4 gives handle 0, as a missing frame or
    // list does.
    if (index < 0 || static_cast<std::size_t>(index) >= textureList->size()) return 0;
    return (*textureList)[static_cast<std::size_t>(index)];
}
