#pragma once

#include <cstdint>

#include "battle/object/character_object.h"

// The idioms of the shot objects that several fighters' skills and spells share: the tails
// that move, animate and remove an object, the particles, glows and bursts a bullet leaves,
// the heading motion most of them fly by, and the rising shot that splits at the edge of the
// view into bullets aimed at the opponent. Parameters: p0 the heading (degrees, negative
// rises), p1 the live speed, p2 the part the object plays.
namespace shot_steps {

// The owner's effective level of skill card index `cardIndex`.
int OwnerCardLevel(const CharacterObjectExBase& o, int cardIndex);
// The owner has no hit points left.
bool OwnerIsDown(const CharacterObjectExBase& o);
// Velocity from the heading p0 and the speed p1.
void HeadingMotion(CharacterObjectExBase& o);
// `GotoPart` with p2, the part the object starts in.
void StartInPart(CharacterObjectExBase& o);
// Out of the box (beyond -100 or 1380 in x, or -600 and 1880 for the wide one; below -100 or
// above 1060) the object is removed; otherwise it moves and steps. True when removed.
bool StandardTail(CharacterObjectExBase& o);
bool WideTail(CharacterObjectExBase& o);
// Moves and steps, without a box; true when the animation ended and removed it.
bool MovingTail(CharacterObjectExBase& o);
// Beyond -100 or 1380 in x, below -100 or above 1060.
bool OutsideStageBox(const CharacterObjectExBase& o);
// The moving tail's bounds test alone: true when the object left the stage box and was
// removed.
bool LeftStageBox(CharacterObjectExBase& o);

// The scatter particle: its entry (heading motion once, a spin, the scale; the spin drawn
// `spinDraws` times, the last counting) and its frame.
void EnterScatter(CharacterObjectExBase& o, int spinDraws = 1);
void StepScatter(CharacterObjectExBase& o);
// `count` particles of the object's own action, in part `part`, from its point.
void BurstShards(CharacterObjectExBase& o, int count, std::int16_t part, float speedDraw = 50.0f);
// A glow that rides on its parent where the parent will stand after its move, pulsing;
// false when it was removed for want of a parent.
bool ParentGlow(CharacterObjectExBase& o);
// A child of the object's own action on layer `layer` in part `part` (a glow or tether).
void SpawnPartChild(CharacterObjectExBase& o, std::int8_t layer, std::int16_t part);
// Scale grows by 0.02 a frame below 1 and by 0.01 from 1 (a bullet swelling as it flies).
void SwellBullet(CharacterObjectExBase& o);

// The rising shots: an edge of the camera's view reached; the aim from the object to 100
// above the target's feet (along its facing); every third frame a spark of the object's
// action in part `sparkPart` at a random offset behind it; the spark's frame.
bool ReachedViewEdge(const CharacterObjectExBase& o);
float AimFromObject(const CharacterObjectExBase& o);
void ShedSpark(CharacterObjectExBase& o, std::int16_t sparkPart);
bool FallingSpark(CharacterObjectExBase& o);
// The rising shot's flight: sparks behind it, on its heading; true once it has reached an
// edge of the view (it then flies no further).
bool RisingShotAtEdge(CharacterObjectExBase& o, std::int16_t sparkPart);
// At the edge: three bullets of the object's action in part `part`, 15 degrees apart about
// the aim at the target, with sound `sound`; the shot is removed.
void SplitIntoAimedTrio(CharacterObjectExBase& o, int sound, float part);
// A bullet that bursts into three particles on contact, at part time `life` or when
// `ends`; otherwise its speed changes by `step` a frame (down to `slowest`) on its heading.
// False when it burst.
bool FlyOrBurst(CharacterObjectExBase& o, std::int32_t life, float step, float slowest,
                bool ends = false);

// The chained shots: a bullet (parts 0-3) flies on its heading, shedding a scatter particle
// of its part + 4 every fifth frame, until it reaches the floor or leaves the stage box; then
// it stops, tells its parent (its anchor) once, bursts into eight particles and shrinks
// away. False when it faded out.
bool ChainBullet(CharacterObjectExBase& o);
// The chain from where its bullet started (values 0 and 1) to the bullet, striking along it
// with an extra box; a hit stops its bullet, and once the bullet has stopped the chain
// fades. False when it ended.
bool ChainLink(CharacterObjectExBase& o);
// The anchor fades once every bullet it fanned (counter 4) has stopped (counter 1), or the
// owner is hit. False when it faded out.
bool ChainAnchor(CharacterObjectExBase& o);

// An explosion strikes until part time `strikeUntil` (a graze gives the hit back), then
// shrinks by 0.8 a frame and from `fadeFrom` fades by 6. False when it faded out.
bool Explosion(CharacterObjectExBase& o, std::int32_t strikeUntil, std::int32_t fadeFrom);
// A spark that slows on its heading, shrinks and from part time 15 fades by 10. False when it
// faded out.
bool SlowingSpark(CharacterObjectExBase& o);

// The slowing orb and what it bursts into, by part: 0 the orb, 1 a small burst, 2 scatter
// particles, 3 sparks, 4 and 5 the larger explosions. Its entry: skill card `cardIndex`
// raises its damage, the bursts (1, 4, 5) strike once, a particle or spark gets its spin and
// scale.
void EnterSlowingOrbPart(CharacterObjectExBase& o, int cardIndex);
// The orb bursts: an explosion of its own action in part `explosionPart`, two scatter
// particles and two sparks; the orb is removed.
void BurstSlowingOrb(CharacterObjectExBase& o, float explosionPart);
// What the burst left, by `part`: 2 a scatter particle, 4 and 5 explosions striking until
// part time `strikeUntil4` and `strikeUntil5` (fading from 30), anything else a slowing
// spark. False when it ended.
bool StepSlowingOrbDebris(CharacterObjectExBase& o, int part, std::int32_t strikeUntil4,
                          std::int32_t strikeUntil5);

}  // namespace shot_steps
