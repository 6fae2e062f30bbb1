#pragma once

#include <cstdint>

#include "fighters/pirrel/pirrel_object.h"

// The steps Pirrel's objects share: the stage bounds, heading motion, the re-hit timer and
// the part behaviours several objects name (burst flash, spinning debris, smoke puff).
namespace pirrel {

// Outside x -100..1380 and y `bottom`..`top`.
bool OffStage(const PirrelObject& o, float bottom = -100.0f, float top = 1060.0f);
// velocity from the heading params[0] and the speed params[1].
void HeadAlongParams(PirrelObject& o);
// A new object of the owner at this object's position and facing, in front, with three
// parameters (the creator credited as this object's).
void SpawnHere(PirrelObject& o, std::int16_t action, float p0, float p1, float p2);
// While a contact result stands, counter 0 counts; past `limit` the result clears (the
// object may hit again) and true.
bool ReHit(PirrelObject& o, std::int32_t limit);
// The burst flash: grows to full size armed with `hits`, pulses, re-arms every `limit` + 1
// frames, and once its hits are spent shrinks away in frame 1. True when it ended.
bool BurstFlash(PirrelObject& o, std::int8_t hits, std::int32_t limit);
// The spinning debris set-up: a random turn and tilt, a spin and a growth (from `growthBase`
// by hundredths up to `growthSteps`), and a random size.
void EnterSpinningDebris(PirrelObject& o, float growthBase, std::uint32_t growthSteps);
// Spins (the other way with `reverse`), grows, both slowing, and fades by 5. True when it
// ended.
bool SpinningDebris(PirrelObject& o, float spinDecay, float growthDecay, bool reverse);

}  // namespace pirrel
