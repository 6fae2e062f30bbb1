#pragma once

#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"

// The small steps Orvane's object programs share.
namespace orvane {

// The red and green bytes, which the darkening fades lower.
inline constexpr std::uint32_t kRedGreen = 0x00FFFF00u;
// The HitResult of an object that survived a clash with a projectile.
inline constexpr std::int32_t kClashSurvived = 8;

using object_kit::PutMask;
// Velocity from the heading p0 and the speed p1.
void HeadingMotion(OrvaneObject& o);
// A new object of the owner's at (x, y) with the object's facing, layer 1 unless given.
void SpawnAt(OrvaneObject& o, std::int16_t id, float x, float y, float p0, float p1, float p2,
             std::int8_t layer = kLayerFront);
// The same as a child of this object.
void SpawnChildAt(OrvaneObject& o, std::int16_t id, float x, float y, float p0, float p1, float p2,
                  std::int8_t layer = kLayerFront);
// Outside x `left`..`right` or y `bottom`..`top`.
bool Outside(const OrvaneObject& o, float left, float right, float bottom, float top);
// The owner is in one of the actions `first` to `last`.
bool OwnerIn(const OrvaneObject& o, std::int16_t first, std::int16_t last);
// Closing by x and y: thinner, taller; true when it closed away.
bool CloseUp(OrvaneObject& o);
// A warning line of a line gap (812, 857): reddens and thins, and at its part time p1 the
// line shot `id` follows (with character sound 23 when `sound`); it dies once thin.
void RunLineWarning(OrvaneObject& o, std::int16_t id, bool sound);
// The parts of an eye (822, 858): 0 and 1 the gap, then the eye, its pupil, the fired eye,
// its shot, two kinds of particles (6, 7) and the debris of a shot that hit.
inline constexpr std::int16_t kEyePart = 2;
inline constexpr std::int16_t kEyePupilPart = 3;
inline constexpr std::int16_t kEyeFiredPart = 4;
inline constexpr std::int16_t kEyeShotPart = 5;
inline constexpr std::int16_t kEyeDebrisPart = 8;
// The steps by which the two eyes differ.
struct EyeSteps {
    bool (*gap)(OrvaneObject&);
    bool (*eye)(OrvaneObject&);
    bool (*pupil)(OrvaneObject&);
    bool (*shot)(OrvaneObject&);
};
// An eye's frame: gone outside the view's margin, else its part's step, then the animation.
void UpdateEye(OrvaneObject& o, const EyeSteps& steps);
// An eye's shot in flight: once it hit, eight pieces `pieceId` and the debris part; else a
// trail piece every `trailEvery` frames, and gone far outside the view.
bool FlyEyeShot(OrvaneObject& o, std::int16_t pieceId, std::int32_t trailEvery);
// The travel gap (826) and the story's drop gap (910): the set-up of its parts (children of
// the object's own id).
void EnterTravelGap(OrvaneObject& o);
// The drop rides w0 above the fighter; once it comes past the fighter it hands the fighter
// its position, its fall and `ownerGravity` in part 2 of the fighter's action, and goes.
// True once gone.
bool DropStep(OrvaneObject& o, float ownerGravity);
// A gap's particle (826, 899, 910 part 4): spins down, widens by p1 and fades. False once
// faded away.
bool RunGapParticle(OrvaneObject& o);
// A gap sinking 20 a frame at the fighter's x until 230 below it (826, 910 part 5). False
// once gone.
bool SinkBelowTheFighter(OrvaneObject& o);
// The eye after firing (822, 858): after 11 frames it ends its gap, then shrinks away.
bool RunFiredEye(OrvaneObject& o);
// An eye's particles (its parts 6 and 7) and its end (part 8). False once faded away.
bool RunEyeParticle(OrvaneObject& o);
bool ShrinkAway(OrvaneObject& o);

}  // namespace orvane
