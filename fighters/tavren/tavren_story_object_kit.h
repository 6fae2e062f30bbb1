#pragma once

#include <cstdint>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_story.h"

// The steps Tavren's story objects share.
namespace tavren {

// The owner is in a hit reaction (50-149).
bool OwnerBeingHit(const TavrenObject& o);
// Fade k that lowers red and green by k as well; true when the object died instead.
bool FadeRedGreen(TavrenObject& o, std::int32_t k);
// A new random rotation every fourth tick of the part.
void Flicker(TavrenObject& o);
// Velocity from the heading `params`[0] and the speed `params`[1].
void FlyByParams(TavrenObject& o);
// Outside x `left`..`right` and y `bottom`..`top` (bounds excluded).
bool Outside(const TavrenObject& o, float left, float right, float bottom, float top);
// A position at a heading and distance from a centre: x along the facing, y up by the sine
// of the negated heading.
Point Polar(const TavrenObject& o, float centreX, float centreY, float heading, float distance);

}  // namespace tavren
