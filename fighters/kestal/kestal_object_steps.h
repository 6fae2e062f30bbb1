#pragma once

#include <cstdint>
#include <initializer_list>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_object.h"

// The small steps Kestal's object programs share. Each step that may remove the object
// answers true when it did: the program then returns.
namespace kestal {

// A contact result of 5 ends every object at the start of its frame.
bool EndedByResult(KestalObject& o);
// The owner being hit (actions 50-149) ends the object with `a` effects 200 and `b`
// effects 201 at it.
bool EndedByOwnerHit(KestalObject& o, std::int32_t a, std::int32_t b);
// Outside x -100..1380 and y -120..1200.
bool EndedOutsideStage(KestalObject& o);
// The velocity of heading `params`[0] at speed `params`[1].
void HeadingMotion(KestalObject& o);
// Re-armed `after` frames after each contact (`counter` counts them); a lost clash (4)
// empties its hits.
void ReArmAfter(KestalObject& o, std::int32_t after, std::int16_t& counter);
// Fades by `step` (true when it faded away); the blue fade also darkens red and green, the
// red fade green and blue.
bool FadeBy(KestalObject& o, std::int32_t step);
bool FadeToBlue(KestalObject& o, std::int32_t step);
bool FadeToRed(KestalObject& o, std::int32_t step);
// The animation step: removed when it ran out, or on the first tick of one of `endParts`.
bool StepEnds(KestalObject& o, std::initializer_list<std::int16_t> endParts = {});
// A new object of the owner's at (x, y) with the object's facing unless given.
void SpawnHere(KestalObject& o, std::int16_t id, float x, float y, std::int8_t layer,
               std::initializer_list<float> params);
void SpawnFacing(KestalObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params);
// The owner's effective level of skill card index `index`.
int OwnerLevel(const KestalObject& o, int index);
// The owner is in one of `actions`.
bool OwnerIn(const KestalObject& o, std::initializer_list<std::int16_t> actions);
// The owner is being hit (actions 50-149).
bool OwnerBeingHit(const KestalObject& o);
// Stands where the owner will be after its own move this frame.
void StandAtOwnerAhead(KestalObject& o);
// A random turn 0..n as a float.
float Turn(std::uint32_t n);
// The part the object's third parameter names.
void StartInPart(KestalObject& o);

}  // namespace kestal

namespace kestal {

// Below `limit` alpha the object is removed; else alpha (and, with `tintToo`, green and
// blue) drop by `step`.
bool FadeUnder(KestalObject& o, std::int32_t limit, std::int32_t step, bool tintToo);
// The cut-out mask of the cuts (856 and 902): the first frame of action 991, ten times its
// size, at the object; the object shows only outside it.
void AttachCutMask(KestalObject& o);
// A flying blade that speeds up by 0.5 a frame on its frame 0 until it touches something
// or has flown `lifetime` ticks (negative: no limit), then shrinks and fades on its later
// frames. True when it ended.
bool RunAcceleratingBlade(KestalObject& o, std::int32_t lifetime);
// The owner is in `action` at all.
bool OwnerLeft(const KestalObject& o, std::int16_t action);

}  // namespace kestal
