#pragma once

#include <cstdint>

#include "fighters/dovrak/dovrak.h"
#include "fighters/dovrak/dovrak_object.h"

// The small steps Dovrak's object programs share.
namespace dovrak {

// A contact result of 5 ends the object at the start of its frame (true then).
bool EndedByResult(DovrakObject& o);
// Outside x -100..1380 or y -100..1060: removed (true then).
bool OutOfStandardBounds(DovrakObject& o);
// The velocity from the heading p0 and the speed p1.
void HeadingMotion(DovrakObject& o);
// Fades by `step`, removed once alpha is at most `step` (true then).
bool FadeInclusive(DovrakObject& o, std::int32_t step);
// The same, with green and blue falling by `step` too (a white object turns red).
bool FadeDarkeningInclusive(DovrakObject& o, std::int32_t step);
// Fades by `step` with green and blue falling too; removed once alpha is below `step`.
bool FadeDarkening(DovrakObject& o, std::int32_t step);
// While a contact result stands `counter` (c0 unless given) counts; at `frames` the result
// and the counter are cleared. True in the frame it cleared them.
bool RehitWait(DovrakObject& o, std::int16_t frames, int counter = 0);
// The speed grows by 0.5 to at most 12; from 6 the heading turns at most `turn` degrees a
// frame toward 100 above the target; rotation follows the heading.
void HomingAcceleration(DovrakObject& o, float turn);
// A new object of the owner's at this object's place and facing on the front layer.
void SpawnHere(DovrakObject& o, std::int16_t id, float p0, float p1, float p2);
// The point `reach` ahead along the object's own heading p0.
float AheadX(const DovrakObject& o, float reach);
float AheadY(const DovrakObject& o, float reach);
// The owner's current frame point as seen with the object's facing.
float OwnerPointX(const DovrakObject& o);
float OwnerPointY(const DovrakObject& o);

// The pieces a landing throws (the stomp's 826 and the story drop's 901): their set-ups and
// frames. A flash tilted flat; debris spinning out along its heading, slowing and growing as
// it fades; a spark turning and growing as it fades; dust spreading flat. False when it faded.
void SetUpFlash(DovrakObject& o);
void SetUpDebris(DovrakObject& o);
void SetUpSpark(DovrakObject& o);
void SetUpDust(DovrakObject& o);
bool RunDebris(DovrakObject& o);
bool RunSpark(DovrakObject& o);
bool RunDust(DovrakObject& o);
// Rides on the owner and its velocity while `holds`; false when it was removed.
bool RideOwner(DovrakObject& o, bool holds);

// A chain's heading toward 100 above the target: the aimed heading when it lies within
// `limit` degrees of p0, else p0 turned by `limit` toward it.
float ChainHeading(const DovrakObject& o, float limit);
// A chain link's numbers: its two link parts alternate, then its flash and end flash parts.
struct ChainLinkRules {
    float turnLimit;
    std::int32_t lifetime;
    std::int16_t endFlashPart;
};
inline constexpr float kChainStep = 28.0f;  // the distance from one link to the next
inline constexpr std::int16_t kChainFlashPart = 3;
// One frame of a link (parts 1 and 2) whose owner still holds the chain while `holds`: on
// part tick 1 the next link and a flash 28 ahead along the turned heading, then its own next
// frame; at the end of its lifetime its end flash, the owner's sound 17 and gone. True when
// it was removed.
bool RunChainLink(DovrakObject& o, bool holds, const ChainLinkRules& rules);
// The end flash of a link or tip 28 ahead (parameters 0, 0, `part`, 0).
void ChainEndFlash(DovrakObject& o, std::int16_t part);

}  // namespace dovrak
