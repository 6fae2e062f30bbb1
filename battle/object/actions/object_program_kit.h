#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/object/character_object.h"

class CharacterEx;

// The small steps the shared object programs are written in. Every draw from the shared
// generator goes through Draw, in the order the programs state it (replays and network play
// depend on it).
namespace object_kit {

std::uint32_t Draw(std::uint32_t n);
// Draw(n) as a float, for the formulas that scale or subtract it.
inline float DrawF(std::uint32_t n) {
    return static_cast<float>(Draw(n));
}

inline std::int32_t Alpha(const AnimationObjectBase& object) {
    return static_cast<std::int32_t>(object.color >> 24);
}
// Stores the low byte of `alpha`.
void SetAlpha(AnimationObjectBase& object, std::int32_t alpha);
// Lowers the green and blue bytes of `color` by `step` each (the bytes wrap).
void LowerGreenBlue(AnimationObjectBase& object, std::int32_t step);
// The red, green and blue bytes of `tint` (alpha kept).
void SetTint(AnimationObjectBase& object, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// Colour mode 0 becomes 3 (the mask pass with `tint`); other modes stay.
void UseTintMask(AnimationObjectBase& object);

inline void SetScale(AnimationObjectBase& object, float scale) {
    object.scaleX = scale;
    object.scaleY = scale;
}
// Both scales become `scaleX` times `factor`, or `scaleX` plus `amount`.
inline void ScaleBy(AnimationObjectBase& object, float factor) {
    SetScale(object, object.scaleX * factor);
}
inline void ScaleUp(AnimationObjectBase& object, float amount) {
    SetScale(object, object.scaleX + amount);
}

// `alive` falls by one; an object already dead stays at 0 so that its pool releases it.
void Die(CharacterObjectExBase& object);
// Up to full alpha, where `counters`[0] becomes 1.
void FadeIn(CharacterObjectExBase& object, std::int32_t step);
// Down by `step`; true when the object died instead (alpha below the step).
bool FadeOut(CharacterObjectExBase& object, std::int32_t step);
// FadeOut that also darkens the colour bytes of `channelMask` (0x00FF0000 red, 0x0000FF00
// green, 0x000000FF blue) by `step` each, the bytes wrapping; true when the object died.
bool FadeOutDarkening(CharacterObjectExBase& object, std::int32_t step, std::uint32_t channelMask);
// x along the facing, y as it is.
inline void Move(AnimationObjectBase& object) {
    object.x += object.facing * object.vx;
    object.y += object.vy;
}
// One animation step; true when it ended the sequence and the object died.
bool StepOrDie(CharacterObjectExBase& object);
// One animation step: released when the action ran out or when the animation itself moved
// into part `until` (-1: none). True when released.
bool StepAndRelease(CharacterObjectExBase& object, std::int16_t until = -1);
// Re-arm after `after`: while a contact result stands, `counter` counts frames; once it
// passes `after` the result and the counter are cleared (true then) and the object may hit
// again.
bool ReArm(CharacterObjectExBase& object, std::int32_t after, std::int16_t& counter);
// At least `count` parameters (missing ones 0), so that the programs may write them.
void EnsureParams(CharacterObjectExBase& object, std::size_t count);
// After a step: part `n` has just begun.
bool PartJustBegun(const AnimationObject& object, std::int16_t n);
// `GotoPart` with the third parameter (the part the shared actions start in).
void GotoStartPart(CharacterObjectExBase& object);
// The owner of a shared object; never null for objects made by a fighter's manager.
CharacterEx& Owner(const CharacterObjectExBase& object);

// A new object of the owner's (credited like this one) or a child of this one, with three
// parameters.
CharacterObject* Spawn(CharacterObjectExBase& object, std::int16_t action, float x, float y,
                       std::int8_t facing, std::int8_t layer, float p0, float p1, float p2);
CharacterObject* SpawnChild(CharacterObjectExBase& object, std::int16_t action, float x, float y,
                            std::int8_t facing, std::int8_t layer, float p0, float p1, float p2);

// The swirl of spiral particles and debris: fade in by 10 (then out by `fadeOutStep`),
// grow, spin down, slow down along the heading `params`[0]. False when it faded away.
bool Swirl(CharacterObjectExBase& object, std::int32_t fadeOutStep);

// A mask cut from the first frame of `picture` on `on` (an object or a fighter), placed at
// (x, y), scaled and facing; nothing when the pattern lacks the picture.
void PutMask(AttackObject& on, std::int16_t picture, float x, float y, float scaleX, float scaleY,
             std::int8_t facing);

// A module's frame of the drift particle 980: the framework's program; then only the
// particles animate, because the emitter (part 0) ages itself.
void RunDriftParticle(CharacterObjectExBase& object);

// Floor height under the object's x.
float FloorUnder(const AnimationObjectBase& object);
// The stage area a fighter's objects fly in: x -100 to 1380 and y `bottom` to 1000, the
// edges included.
bool InsideStageArea(const AnimationObjectBase& object, float bottom = -100.0f);
// Dies once outside the stage area (bottom -100); true when it died.
bool DiesOffStage(CharacterObjectExBase& object);
// For an object that loops in the part it was created in and has no end of its own there: it
// dies once far past the stage's edges (x below -400 or above 1680) or once it has spent
// `kLoopingPartLifetime` frames in that part, so that no object lives for ever by omission.
// True when it died.
inline constexpr std::int32_t kLoopingPartLifetime = 600;
bool DiesFarOffStageOrOld(CharacterObjectExBase& object);
// Layer -1 (behind the fighters) for particles that start on the upper half of a circle
// (SinDeg(-angle) > 0), 1 otherwise.
std::int8_t LayerForAngle(float angle);

}  // namespace object_kit
