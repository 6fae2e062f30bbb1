#pragma once

#include <cstdint>

#include "fighters/pirrel/pirrel_object.h"

// The steps Pirrel's objects share: the stage bounds, heading motion, the re-hit timer and
// the part behaviours several objects name (burst flash, spinning debris, smoke puff).
namespace pirrel {

// Outside x -100..1380 and y `bottom`..`top`.
bool OffStage(const PirrelObject& o, float bottom = -100.0f, float top = 1060.0f);
// Ends the object when it stands off the stage (OffStage); true then.
bool EndsOffStage(PirrelObject& o, float bottom = -100.0f, float top = 1060.0f);
// Ends the object on the contact result that makes it vanish (5); true then.
bool EndsOnVanish(PirrelObject& o);
// The owner's action lies in `first`..`last`.
bool OwnerIn(const PirrelObject& o, std::int16_t first, std::int16_t last);
// velocity from the heading params[0] and the speed params[1].
void HeadAlongParams(PirrelObject& o);
// A new object of the owner at this object's position and facing, in front, with three
// parameters (the creator credited as this object's).
void SpawnHere(PirrelObject& o, std::int16_t action, float p0, float p1, float p2);
// While a contact result stands, counter 0 counts; past `limit` the result clears (the
// object may hit again) and true.
bool ReHit(PirrelObject& o, std::int32_t limit);
// What a clash does to a burst flash: a lost one disarms it, or any clash (lost or survived)
// lets it strike again on the next frame.
enum class FlashClash { kLostDisarms, kRearmsNextFrame };
// The burst flash: grows to full size armed with `hits`, pulses, re-arms every `limit` + 1
// frames, and once its hits are spent shrinks away in frame 1. True when it ended.
bool BurstFlash(PirrelObject& o, std::int8_t hits, std::int32_t limit,
                FlashClash clash = FlashClash::kLostDisarms);
// The spinning debris set-up: a random turn and tilt, a spin and a growth (from `growthBase`
// by hundredths up to `growthSteps`), and a random size.
void EnterSpinningDebris(PirrelObject& o, float growthBase, std::uint32_t growthSteps);
// Spins (the other way with `reverse`), grows, both slowing, and fades by 5. True when it
// ended.
bool SpinningDebris(PirrelObject& o, float spinDecay, float growthDecay, bool reverse);
// Fades by `step` (green and blue too), ending below `below`; true when it ended.
bool FadeDarkeningBelow(PirrelObject& o, std::int32_t step, std::int32_t below);
// Smoke puff: slows by `slowing` a frame to `floor` along its heading, grows by 0.05 and
// fades by `fade` (green and blue too; ended below `endBelow`). True when it ended.
bool SmokePuff(PirrelObject& o, float floor, std::int32_t fade, std::int32_t endBelow,
               float slowing = 0.5f);
// Ring: turns by 10, grows by 0.25 and fades by 10 (green and blue too), ending below 11.
bool Ring(PirrelObject& o);
// Blink: halves its size every frame and ends once the part has run more than `lastTick`.
bool Blink(PirrelObject& o, std::int32_t lastTick);
// Glow growth: grows by `step` and fades by `fade`. True when it ended.
bool GlowGrowth(PirrelObject& o, float step, std::int32_t fade);
// The set-ups of the pieces of a homing shot's burst, by part: 1 the flash (small), 2 a
// spark (a random size), 3 a puff, 4 a ring piece, 5 a blink (a random turn), 6 and 7
// spinning debris; other parts keep the entry's defaults.
void EnterBurstPiece(PirrelObject& o);
// The set-ups of a ring piece (a random size, tilted by the heading) and of a puff.
void EnterRingPiece(PirrelObject& o);
void EnterPuff(PirrelObject& o);
// A spark slowing to `floor` along its heading, shrinking and fading from `fadeFrom` ticks;
// false when it faded away.
bool FlySpark(PirrelObject& o, float floor, std::int32_t fadeFrom);
// A trail puff 35 behind along `heading`, flying back out at 10 in part `puffPart`.
void DropTrailPuff(PirrelObject& o, float heading, float puffPart);

// The parts of the bullet 800 that other shots share (pirrel_shot_objects.cpp): `count`
// sparks (part 2 of `id`) sprayed about; the muzzle flash's set-up (the shot sound, a random
// turn and size, five sparks 800); a spark's frame (false when it ended); the glow's frame, a
// frame ahead of its parent shot (false when the shot is gone).
void SprayBulletSparks(PirrelObject& o, std::int16_t id, int count);
void EnterMuzzleFlash(PirrelObject& o);
bool FlyBulletSpark(PirrelObject& o);
bool FollowBullet(PirrelObject& o);
// The bullet's pieces as parts 1-3 of the shots 800 and 910: the muzzle flash, a spark and
// the glow. Their set-up, and their frame (false when the piece ended; true and nothing done
// for another part).
void EnterBulletPiece(PirrelObject& o);
bool RunBulletPiece(PirrelObject& o);

}  // namespace pirrel
