#pragma once

#include <cstdint>

#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_object.h"

// The small steps Wirrac's object programs share (the named idioms of its objects).
namespace wirrac {

// The owner in a hit reaction 50-149: `a` effects 200 and `b` effects 201 where the object
// was, and the object ends (true then).
bool VanishesWhenOwnerHit(WirracObject& o, std::int32_t a, std::int32_t b);
// Outside x `left`..`right` or y `bottom`..`top`: the object ends (true then).
bool LeavesStage(WirracObject& o, float left, float right, float top, float bottom);
// The velocity from the heading p0 and the speed p1.
void PolarVelocity(WirracObject& o);
// Alpha falls by `step` (and the colour bytes of `darken`, 0x00FF0000 red, 0x0000FF00 green,
// 0x000000FF blue, with it); alpha below `limit` ends the object (true then).
bool Fades(WirracObject& o, std::int32_t step, std::int32_t limit, std::uint32_t darken = 0);
inline constexpr std::uint32_t kRedAndGreen = 0x00FFFF00u;
inline constexpr std::uint32_t kGreenAndBlue = 0x0000FFFFu;
// +1 or -1 from one draw.
float RandomSign();
// The dust puff: thrown along the heading p0, slowing by 0.5 a frame to 0.5, rising by
// `rise` of its velocity, spinning by the second work value, growing and fading by 5.
// False when it faded away.
bool RunDust(WirracObject& o, float rise);
// The debris set-up: a size of its own, thrown once along its heading, a spin of -10..9.
void EnterDebris(WirracObject& o);
// Debris that falls 0.25 a tick, spinning, bounces off the floor (three quarters of its
// speed back up) and fades by `fade`. False when it faded away.
bool RunBouncingDebris(WirracObject& o, std::int32_t fade);
// The invisible impact that hits for three ticks. False when it ended.
bool RunImpact(WirracObject& o);
// The pair of flashes `id` parts 2 and 3 at the object, and their programs (the flash
// shrinks and, from its frame 1, fades by 20; the ring flash swells ever slower and fades by
// 10; both redden as they fade). False when it faded away.
void FlashPair(WirracObject& o, std::int16_t id);
bool RunFlash(WirracObject& o);
bool RunRingFlash(WirracObject& o);
// `count` pieces of debris `id` (parts 7 and 8) thrown up around the object at 5 + up to
// `speeds` - 1; each piece drawn heading, speed, part, then y, then x.
void DebrisBurst(WirracObject& o, std::int16_t id, int count, std::uint32_t speeds);
// The floor mask 990, `scale` times its size, at the object's x and facing on the floor
// under it: what the object draws below the floor is cut away.
void PutFloorMask(WirracObject& o, float scale = 10.0f);
// An object of the owner's at this object's place and facing on the front layer.
void SpawnHere(WirracObject& o, std::int16_t id, float p0, float p1, float p2);

// The beams held on a turret (the spell's turret 857 and the boss core's turret). A held
// beam's tick: every second tick a spark, part `spark` of `id`, along the heading p0 within
// `spread` degrees at 30 + up to 39; the beam may be grazed and clashes with bullets.
void HoldBeam(WirracObject& o, std::int16_t id, std::int16_t spark, std::uint32_t spread);
// A beam let go hits no more, thins by 0.97 and fades. False when it faded away.
bool BeamFades(WirracObject& o);
// The beam's spark: a size of its own, a turn, and a spin of one degree either way.
void EnterBeamSpark(WirracObject& o);
// The spark spins ever slower along its heading, its speed braking by 0.98, and fades from
// its 15th tick. False when it faded away or left the stage.
bool RunBeamSpark(WirracObject& o);
// The muzzle's flash swells by 0.4 and fades. False when it faded away.
bool RunMuzzleFlash(WirracObject& o);

// A shot that bursts (the lobbed shots 930 and the boss core's ring bullets): its flash and
// ring flash and `sparks` sparks, the parts of its own object `id`, then it ends.
struct BurstParts {
    std::int16_t flash;
    std::int16_t ringFlash;
    std::int16_t spark;
};
void BurstIntoSparks(WirracObject& o, std::int16_t id, BurstParts parts, int sparks);
// The burst's flash swells by 0.05, its ring flash shrinks by 0.9, and both fade; its sparks
// brake by 0.95 and fade after 20 ticks. False when they faded away.
bool RunBurstFlash(WirracObject& o);
bool RunBurstRingFlash(WirracObject& o);
bool RunBurstSpark(WirracObject& o);

}  // namespace wirrac
