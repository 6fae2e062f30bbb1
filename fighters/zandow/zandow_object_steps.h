#pragma once

#include <cstdint>

#include "fighters/zandow/zandow_object.h"

// The small steps Zandow's object programs share.
namespace zandow {

// Speed rules of a burst: 5 to 5.49 or 15 to 16.49.
enum class BurstSpeed : std::uint8_t { kSlow, kFast };

// Eight new objects `id` at the object in part `part`, headings 45 apart from a random 0-39.
void BurstOfEight(ZandowObject& o, std::int16_t id, BurstSpeed speed, std::int16_t part);
// A new object `id` of the owner's at the object's place and facing, layer 1.
void SpawnHere(ZandowObject& o, std::int16_t id, float p0, float p1, float p2);
// A spark drifting up and fading from part tick `counters`[0]; false when it faded away.
bool SparkDrift(ZandowObject& o);
// The snaking flight of a shot around its straight path (part 0 of the snaking shots).
void Wobble(ZandowObject& o);
// The snaking shots start their base point where they are made.
void StartWobble(ZandowObject& o);
// Outside the wide field most of the objects may use (x -400..1680, y -400..1360).
bool OutsideWideField(const ZandowObject& o);
// The step and the part-begin ends of parts 1 and 2: true when the object was released.
bool StepEndingAtParts1And2(ZandowObject& o);
// A contact result of 5 ends every object at the start of its frame.
bool EndedByResult(const ZandowObject& o);

}  // namespace zandow
