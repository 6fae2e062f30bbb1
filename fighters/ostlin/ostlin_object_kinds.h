#pragma once

#include <cstdint>

#include "fighters/ostlin/ostlin_object.h"

// The small programs many of Ostlin's objects share in their particle parts (shards that
// drift or fade, chips that bounce on the floor, sparkles that grow and fall), and the
// frame steps of its shots: removal off the stage, after a lost clash or while the owner
// reels. Each Run* returns true when the object was removed.
namespace ostlin::kinds {

// Drift shard: spins down, grows a little and sinks faster and faster on its heading.
void EnterDriftShard(OstlinObject& o);
// `sinkFactor` scales the heading's y velocity before the pull is added.
bool RunDriftShard(OstlinObject& o, float pullStep, float sinkFactor = 1.0f);
// Fade shard: spins down, shrinks and fades by 10 while it slows on its heading.
void EnterFadeShard(OstlinObject& o);
bool RunFadeShard(OstlinObject& o, float speedFactor);
// Bounce chip: thrown on its heading, falls and bounces off the floor, fades after a
// drawn delay. `scaleRange` is the spread of the drawn scale.
void EnterBounceChip(OstlinObject& o, std::uint32_t scaleRange = 40);
bool RunBounceChip(OstlinObject& o);
// The heavier chips of the orb and the block: gravity 0.2, fading by 15 from the start.
bool RunHeavyChip(OstlinObject& o);
// Sparkle: grows to a drawn size above `base` for 40 ticks, then falls and fades.
void EnterSparkle(OstlinObject& o, float base);
bool RunSparkle(OstlinObject& o);

// Removal after losing a clash to a stronger projectile.
bool Overpowered(OstlinObject& o);
// Removal, with `a` effects 200 and `b` effects 201, while the owner reels.
bool OwnerHitCancel(OstlinObject& o, std::int32_t a, std::int32_t b);
// Moves along the facing, then steps; true when the chain ended and the object died.
bool CommonTail(OstlinObject& o);
// At or below the stage floor under the object.
bool OnFloor(const OstlinObject& o);
// The heading velocity: param[0] degrees, param[1] per frame.
void HeadingVelocity(OstlinObject& o);

}  // namespace ostlin::kinds
