#pragma once

#include <cstdint>

#include "fighters/morvath/morvath_object.h"

// The steps Morvath's object programs share.
namespace morvath {

// The contact outcome that ends most objects at once.
inline constexpr std::int32_t kRemovedByContact = 5;
// A lost clash.
inline constexpr std::int32_t kLostClash = 4;

// Removed when its contact outcome says so; true then.
bool RemovedByContact(MorvathObject& o);
// Removed when outside x0..x1 or y0..y1; true then.
bool RemovedOutside(MorvathObject& o, float x0, float x1, float y0, float y1);
// While a contact stands `counter` counts frames; at `frames` the object may hit again.
void ReHitCycle(MorvathObject& o, std::int16_t frames, std::int16_t& counter);
// Move, then one animation step; true when the object ended (its sequence ran out, or the
// animation itself entered part `endPart`, -1 for none).
bool MoveAndStep(MorvathObject& o, std::int16_t endPart = -1);
// The owner's effective level (0-4) of the skill at level index `index`.
int OwnerSkillLevel(const MorvathObject& o, int index);
// The velocity along `angle` (degrees, positive down) at `speed`.
void Head(MorvathObject& o, float angle, float speed);

// The rising sparks of the story objects: set off along the heading `params`[0] at
// `params`[1], turned and spun (`values`[0]) at random, at a random scale; each frame they
// rise a little faster (`values`[1], up to 2), slow down to 1 and spin down.
void SetUpRisingSpark(MorvathObject& o);
void RiseAndSpinDown(MorvathObject& o);

// The colour bytes, for the fades that darken some channels with alpha.
inline constexpr std::uint32_t kRedByte = 0x00FF0000u;
inline constexpr std::uint32_t kGreenByte = 0x0000FF00u;
inline constexpr std::uint32_t kBlueByte = 0x000000FFu;
inline constexpr std::uint32_t kAlphaByte = 0xFF000000u;
// Each byte of `channels` set to `value` (0-255).
void SetChannels(MorvathObject& o, std::uint32_t channels, std::int32_t value);
// Each byte of `channels` raised by `step` (wrapping).
void RaiseChannels(MorvathObject& o, std::uint32_t channels, std::int32_t step);
// A child at (x, y) with the object's facing and four parameters.
void SpawnChild4(MorvathObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, float p0, float p1, float p2, float p3);
// A new object of the owner's with four parameters.
void Spawn4(MorvathObject& o, std::int16_t id, float x, float y, std::int8_t facing,
            std::int8_t layer, float p0, float p1, float p2, float p3);

}  // namespace morvath
