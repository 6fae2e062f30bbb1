#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/heltor/heltor_object.h"

// Steps the spell objects (850-863) share: children and free objects with their parameters,
// growing and shrinking, the stage bounds, the bullet burst of the orbs 851 and 856, the
// pillar's hit zone and the scrolling beam.
namespace heltor {

// A child of `o` (or a free object of its owner) at (x, y) with `o`'s facing, one parameter
// per value given.
CharacterObject* ChildAt(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                         std::initializer_list<float> params);
CharacterObject* FreeAt(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                        std::int8_t layer, std::initializer_list<float> params);
// The same at `o` itself.
inline CharacterObject* Child(HeltorObject& o, std::int16_t id, std::int8_t layer,
                              std::initializer_list<float> params) {
    return ChildAt(o, id, o.x, o.y, layer, params);
}
inline CharacterObject* Free(HeltorObject& o, std::int16_t id, std::int8_t layer,
                             std::initializer_list<float> params) {
    return FreeAt(o, id, o.x, o.y, o.facing, layer, params);
}

// Grow n: both scales become scale x + n; shrink f: scale x times f.
inline void Grow(HeltorObject& o, float n) {
    object_kit::SetScale(o, o.scaleX + n);
}
inline void Shrink(HeltorObject& o, float f) {
    object_kit::SetScale(o, o.scaleX * f);
}
// The wide stage bounds of the spell objects: true (removed) beyond x -200..1480 or
// y -400..1280.
bool OutsideBoundsA(HeltorObject& o);
// The layer of a ring member at `angle`: behind the fighters when its sine is 0 or more.
std::int8_t RingLayer(float angle);
// p1 falls by `step`, not below `floor`.
void SlowDown(HeltorObject& o, float step, float floor);
// Sparkles, sparks and debris that slow down and fade: shrink 0.995, p1 down by 0.5 to 1.0,
// heading p0; from tick `fadeFrom` shrink 0.98 and fade 10. True when it faded away.
bool RunSparkle(HeltorObject& o, std::int32_t fadeFrom);

// The bullet burst of the charging orb (851) and the cloud (856): the puff (3), the bullet
// (4), the flash (5), the trail (6) and the debris (7).
struct BulletRule {
    std::int32_t halfHeight;  // the hit box is 85 long and twice this high, times the scale
    bool capIsValue1;         // the bullet grows up to object value 1, else up to 1.0
    bool endsOnFloor;         // reaching the floor bursts it
    bool trails;              // a trail every 15th tick
};
inline constexpr std::int16_t kBurstFirst = 3;
inline constexpr std::int16_t kBurstLast = 7;
inline constexpr std::int16_t kBurstBullet = 4;
// Set-up of sequences 3-7 (the bullet at scale 0.2).
void EnterBurstPart(HeltorObject& o);
// One frame of sequences 3-7, tail included.
void RunBurstPart(HeltorObject& o, const BulletRule& rule);

// The pillar's hit zone: 80 wide and 260 tall, times the scales, standing on the object.
void SetPillarBox(HeltorObject& o);
// A beam of length object value 1 whose texture scrolls with object value 2: the attack box
// along heading p0, and (after the step) the sprite cut to the beam's length.
void SetBeamBox(HeltorObject& o);
void CutBeamSprite(HeltorObject& o, float height);

}  // namespace heltor
