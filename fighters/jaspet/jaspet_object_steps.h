#pragma once

#include <cstdint>

#include "fighters/jaspet/jaspet_object.h"

// The steps Jaspet's object programs share.
namespace jaspet {

inline constexpr std::int32_t kLostClash = 5;
inline constexpr std::int32_t kDestroyedInClash = 4;
// The sparks are object 801 in parts 7-13, one per shot colour 0-6.
inline constexpr std::int16_t kFirstSparkPart = 7;
inline constexpr int kShotColours = 7;

// Removed after a lost clash or while the owner reels (showing `effectsA` effects 200 and
// `effectsB` effects 201); true when removed.
bool ErasedOrOwnerHit(JaspetObject& o, std::int32_t effectsA, std::int32_t effectsB);
// Removed after a lost clash (erasable objects); true when removed.
bool Erased(JaspetObject& o);
// A spark of shot colour `colour` (0-6) made by `o`, flying along `direction` at `speed`:
// object `id` (801, 811 or 827) in its spark part.
void Spark(JaspetObject& o, std::int16_t id, int colour, float x, float y, float direction,
           float speed);
// The sparks' own program (parts 7-13 of 801, 811 and 827): a random angle, size and spin,
// flying along param[0] at param[1], shrinking and fading after their fifth frame.
void EnterSpark(JaspetObject& o);
void UpdateSpark(JaspetObject& o);
// Six sparks of the shot's colour (its part) scattered from it, and the shot removed.
void ProjectileBurst(JaspetObject& o);
// "Fades softly": alpha and the bytes of `channels` fall by `step` only while alpha is at
// least the step; the object is never removed by it.
void FadeSoftly(JaspetObject& o, std::int32_t step, std::uint32_t channels);
// The polar spread of the spell pieces: from the point at heading param[0] and radius
// param[1] on an ellipse turned by `rotation` and flattened to a quarter, red to start.
void EnterPolarSpread(JaspetObject& o, float rotation);
// Its flight: the speed shrinks by `factor` each frame while the hue cycles; once down to
// `threshold` the piece shrinks by `shrink` and fades by 10. `growth` is added to the scale
// before that. False when it faded away.
struct SpreadRow {
    float factor;
    float threshold;
    float shrink;
    float growth;
};
bool PolarSpread(JaspetObject& o, const SpreadRow& row);
// A shard (part 2 of object `id`) flung from `o` along `direction` at `speed` in `hue`.
void Shard(JaspetObject& o, std::int16_t id, float direction, float speed, float hue);
// The orb held at the owner's hand: it grows, turns, and sheds shards of `shardId` and
// sparks; once `bursts`, a burst of 10 shards and 7 sparks removes it. False when it burst.
bool HoldOrbAtHand(JaspetObject& o, bool bursts, std::int16_t shardId);
// A mote's fall: spinning down, slowing along its heading while it drops ever faster, and
// fading after 14 ticks; false when it faded away.
bool FallAsMote(JaspetObject& o);
// A shard's flight: fading by 10, shrinking and slowing; false when it faded away.
bool FlyShard(JaspetObject& o);
// The surge on the owner: part 0 a fountain of sparks of each colour in turn ahead of it,
// part 1 a glow cycling through the hues.
void RideOwnerAsSurge(JaspetObject& o);
// The same with the fountain or the glow chosen by the caller.
void RideOwnerAsSurge(JaspetObject& o, bool fountain);
// Removed with "fades by `step`", darkening red and blue, or red and green, with alpha.
bool FadeRedBlue(JaspetObject& o, std::int32_t step);
bool FadeRedGreen(JaspetObject& o, std::int32_t step);

}  // namespace jaspet
