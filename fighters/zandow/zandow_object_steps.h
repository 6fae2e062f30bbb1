#pragma once

#include <cstdint>

#include "fighters/zandow/zandow.h"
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
// A random heading or turn, 0-359 degrees.
float RandomTurn();
// A flash: it swells by `values`[0], which shrinks to 85% each frame, and fades by 5 (gone
// below 6); false when it faded away.
bool FlashOut(ZandowObject& o);
// A sparkle `id` in part `part` near the object: x within 50 either side, and y within 25
// either side when `spreadY` (else the object's y).
void Sparkle(ZandowObject& o, std::int16_t id, std::int16_t part, bool spreadY);
// The snaking flight of a shot around its straight path (part 0 of the snaking shots).
void Wobble(ZandowObject& o);
// The snaking shots start their base point where they are made.
void StartWobble(ZandowObject& o);
// The rules of a snaking shot's flight (part 0 of 801, 825 and 852).
struct SnakeRules {
    std::int32_t ownerHitA, ownerHitB;     // the owner-hit check's effects (both 0: none)
    bool burstOnOwnerHit;                  // the owner's hit bursts it before it ends
    std::int32_t grazes;                   // graze limit (0: grazes only re-arm it)
    std::int32_t clashes;                  // clash limit (0: no clash test)
    bool (*recalls)(std::int16_t action);  // the owner starting one of these calls it back
    std::int16_t burstPart;                // the part of its burst sparks
    float afterglowPart;                   // the part of the afterglow it leaves
};
// One frame of the flight; false when the shot ended (burst into eight sparks of its own id
// and an afterglow on contact or recall).
bool SnakeFlight(ZandowObject& o, const SnakeRules& rules);
// Drifting toward the target, 100 above its feet, at most 6 a frame each way.
void HoverSteer(ZandowObject& o);
// A soul flying home to heal its owner.
struct SoulRules {
    float slowdown, slowest;  // its speed's decay away from the down C's hold
    float sinkMost;           // the most its fall grows to
    std::int32_t heal;
    std::int32_t lifetime;
};
// One frame of the soul; false when it ended.
bool HomingSoul(ZandowObject& o, const SoulRules& rules);
// Strikes (grazes re-arm it) for its first `armedTicks` part ticks, then harmless, it
// shrinks and fades; false when it faded away.
bool Linger(ZandowObject& o, std::int32_t armedTicks);
// The opening of a pool (the zone 821, the whirlpool 861): it widens to `base` as
// `values`[0] falls from 1, then leaves its two water layers (parts 2 and 3) and fades.
// False when it faded away.
bool OpenPool(ZandowObject& o, float base);
// A water layer's texture scrolls by `values`[0], faster the more it has shrunk from
// `base` (part 2 the lower layer, part 3 the upper).
void ScrollWater(ZandowObject& o, float base);
// Outside the wide field most of the objects may use (x -400..1680, y -400..1360).
bool OutsideWideField(const ZandowObject& o);
// The step and the part-begin ends of parts 1 and 2: true when the object was released.
bool StepEndingAtParts1And2(ZandowObject& o);
// Fades by `step`, gone once its alpha is below `last`; true when it was released.
bool FadeAway(ZandowObject& o, std::int32_t step, std::int32_t last);
// The entry of the swap's markers (820, and 930 of the story swap): part 0 the mark, 1 and 2
// flashes (part 1 throws twelve sparks of the marker's own id in part 3), 3 sparks.
void EnterMarkerOrb(ZandowObject& o);
// The flashes and sparks of a marker (parts 1-3); false when it ended.
bool RunMarkerFlashOrSparks(ZandowObject& o);
// A contact result of 5 ends every object at the start of its frame.
bool EndedByResult(const ZandowObject& o);

}  // namespace zandow
