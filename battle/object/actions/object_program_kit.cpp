/*
 * Carries out the shared steps that object programs are built from: fading, dying, stepping the
 * animation, spawning and checks against the stage. Fades work on the top byte of `color`, and
 * `counters`[0] tells whether a fade-in has finished. Objects end here through Die, which only
 * lowers `alive`, so a caller that learns of a death has to stop its update or the count may fall
 * again. Spawn passes the starting part as the third parameter, the one GotoStartPart reads.
 */
#include "battle/object/actions/object_program_kit.h"

#include "battle/character/character_ex.h"
#include "battle/character/clamp_wide.h"
#include "battle/floor_table.h"
#include "effects/effect_draws.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"

namespace object_kit {

std::uint32_t Draw(std::uint32_t n) {
    return effect_draws::R(n);
}

void SetAlpha(AnimationObjectBase& object, std::int32_t alpha) {
    // Values outside 0 to 255 wrap, 300 to 44 for example, so the fades test the range before they
    // call this.
    object.color = (object.color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) & 0xFFu) << 24;
}

void LowerGreenBlue(AnimationObjectBase& object, std::int32_t step) {
    // Each byte is cut to 8 bits after the subtraction, so a borrow cannot reach its neighbour:
    // green 5 lowered by 10 becomes 251 and red is untouched.
    const std::uint32_t green = ((object.color >> 8) - static_cast<std::uint32_t>(step)) & 0xFFu;
    const std::uint32_t blue = (object.color - static_cast<std::uint32_t>(step)) & 0xFFu;
    object.color = (object.color & 0xFFFF0000u) | green << 8 | blue;
}

void SetTint(AnimationObjectBase& object, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    object.tint = (object.tint & 0xFF000000u) | static_cast<std::uint32_t>(red) << 16 |
                  static_cast<std::uint32_t>(green) << 8 | blue;
}

void UseTintMask(AnimationObjectBase& object) {
    if (object.colorMode == 0) object.colorMode = 3;
}

void Die(CharacterObjectExBase& object) {
    if (object.alive > 0) --object.alive;
}

void FadeIn(CharacterObjectExBase& object, std::int32_t step) {
    // With a step of 10, alpha 245 rises to 255 but leaves `counters`[0] alone; the next call sets
    // it.
    if (Alpha(object) > 255 - step) {
        SetAlpha(object, 255);
        object.counters[0] = 1;
    } else {
        SetAlpha(object, Alpha(object) + step);
    }
}

bool FadeOut(CharacterObjectExBase& object, std::int32_t step) {
    // Alpha equal to the step goes to 0 and the object lives until the next call. A step of 0
    // never ends it.
    if (Alpha(object) < step) {
        Die(object);
        return true;
    }
    SetAlpha(object, Alpha(object) - step);
    return false;
}

bool FadeOutDarkening(CharacterObjectExBase& object, std::int32_t step, std::uint32_t channelMask) {
    if (FadeOut(object, step)) return true;
    // Read after FadeOut so that the lowered alpha is kept when the colour is written back.
    std::uint32_t color = object.color;
    for (int shift = 0; shift < 24; shift += 8) {
        if (((channelMask >> shift) & 0xFFu) == 0) continue;
        const std::uint32_t byte = ((color >> shift) - static_cast<std::uint32_t>(step)) & 0xFFu;
        color = (color & ~(0xFFu << shift)) | byte << shift;
    }
    object.color = color;
    return false;
}

bool StepOrDie(CharacterObjectExBase& object) {
    if (!object.StepAnimation()) return false;
    Die(object);
    return true;
}

bool StepAndRelease(CharacterObjectExBase& object, std::int16_t until) {
    if (StepOrDie(object)) return true;
    if (until >= 0 && PartJustBegun(object, until)) {
        Die(object);
        return true;
    }
    return false;
}

bool ReArm(CharacterObjectExBase& object, std::int32_t after, std::int16_t& counter) {
    if (object.hitResult == 0) return false;
    // Counting comes before the comparison, so from 0 with `after` 3 the first three calls return
    // false and the fourth re-arms.
    if (++counter <= after) return false;
    counter = 0;
    object.hitResult = 0;
    return true;
}

void EnsureParams(CharacterObjectExBase& object, std::size_t count) {
    if (object.params.size() < count) object.params.resize(count, 0.0f);
}

bool PartJustBegun(const AnimationObject& object, std::int16_t n) {
    // The part number alone would hold for the whole part; the three zero clocks narrow it to the
    // first moment.
    return object.part == n && object.partTicks == 0 && object.frame == 0 && object.frameTimer == 0;
}

void GotoStartPart(CharacterObjectExBase& object) {
    object.GotoPart(ClampWide<std::int16_t>(TruncWide(object.Param(2))));
}

CharacterEx& Owner(const CharacterObjectExBase& object) {
    return *object.ownerFighter;
}

CharacterObject* Spawn(CharacterObjectExBase& object, std::int16_t action, float x, float y,
                       std::int8_t facing, std::int8_t layer, float p0, float p1, float p2) {
    const float params[3] = {p0, p1, p2};
    return object.CreateObject(action, x, y, facing, layer, params, 3);
}

CharacterObject* SpawnChild(CharacterObjectExBase& object, std::int16_t action, float x, float y,
                            std::int8_t facing, std::int8_t layer, float p0, float p1, float p2) {
    const float params[3] = {p0, p1, p2};
    return object.CreateChildObject(action, x, y, facing, layer, params, 3);
}

void PutMask(AttackObject& on, std::int16_t picture, float x, float y, float scaleX, float scaleY,
             std::int8_t facing) {
    on.CreateMaskSprite(picture);
    if (!on.mask) return;
    on.mask->x = x;
    on.mask->y = y;
    on.mask->scaleX = scaleX;
    on.mask->scaleY = scaleY;
    on.mask->facing = facing;
}

void RunDriftParticle(CharacterObjectExBase& object) {
    object.UpdateDriftParticle();
    // The framework's program may have ended the particle already; stepping it then could lower
    // `alive` twice.
    if (object.alive > 0 && object.part != 0) StepOrDie(object);
}

bool Swirl(CharacterObjectExBase& object, std::int32_t fadeOutStep) {
    if (object.counters[0] == 0) {
        FadeIn(object, 10);
    } else if (FadeOut(object, fadeOutStep)) {
        return false;
    }
    ScaleUp(object, 0.005f);
    object.rotationZ += object.values[0];
    object.values[0] *= 0.98f;
    // Accessed by index, so the object must have at least two parameters. The speed drops before
    // it is used: 20 moves the object at 19.4 in its first frame.
    object.params[1] *= 0.97f;
    object.SetVelocityPolar(object.params[0], object.params[1]);
    return true;
}

float FloorUnder(const AnimationObjectBase& object) {
    return FloorHeightAt(object.x);
}

bool InsideStageArea(const AnimationObjectBase& object, float bottom) {
    constexpr float kLeft = -100.0f;
    constexpr float kRight = 1380.0f;
    constexpr float kTop = 1000.0f;
    return object.x >= kLeft && object.x <= kRight && object.y >= bottom && object.y <= kTop;
}

bool DiesOffStage(CharacterObjectExBase& object) {
    if (InsideStageArea(object)) return false;
    Die(object);
    return true;
}

bool DiesFarOffStageOrOld(CharacterObjectExBase& object) {
    constexpr float kFarLeft = -400.0f;
    constexpr float kFarRight = 1680.0f;
    if (object.partTicks < kLoopingPartLifetime && object.x >= kFarLeft && object.x <= kFarRight)
        return false;
    Die(object);
    return true;
}

std::int8_t LayerForAngle(float angle) {
    // The strict test puts angle 0 on layer 1.
    return SinDeg(-angle) > 0.0f ? -1 : 1;
}

}  // namespace object_kit
