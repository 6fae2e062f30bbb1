#pragma once

#include <cstdint>

#include "fighters/halmet/halmet_object.h"

// The idioms Halmet's object programs are written in: the tails that move, animate and
// remove an object, the particles, glows and bursts its bullets leave, and the heading
// motion most of them fly by.
namespace halmet {

// A result of 5 asks every object to vanish.
inline constexpr std::int32_t kResultVanish = 5;

// The owner's effective level of skill card index `cardIndex`.
int OwnerCardLevel(const HalmetObject& o, int cardIndex);
// The owner has no hit points left.
bool OwnerKnockedOut(const HalmetObject& o);
// Velocity from the heading p0 and the speed p1.
void HeadingMotion(HalmetObject& o);
// `GotoPart` with p2, the part the object starts in.
void StartInPart(HalmetObject& o);
// Out of the box (beyond `reach` to either side of the stage, below -100 or above 1060)
// the object is removed; otherwise it moves and steps. True when removed.
bool StandardTail(HalmetObject& o);
bool WideTail(HalmetObject& o);
// Moves and steps, without a box; true when the animation ended and removed it.
bool MovingTail(HalmetObject& o);
// Beyond -100 or 1380 in x, below -100 or above 1060.
bool OutsideStageBox(const HalmetObject& o);
// The moving tail's bounds test alone: true when the object left the stage box and was
// removed.
bool LeftStageBox(HalmetObject& o);

// The scatter particle: its entry (heading motion once, a spin, the scale; the spin drawn
// `spinDraws` times, the last counting) and its frame.
void EnterScatter(HalmetObject& o, int spinDraws = 1);
void StepScatter(HalmetObject& o);
// `count` particles of the object's own action, in part `part`, from its point.
void Burst(HalmetObject& o, int count, std::int16_t part, float speedDraw = 50.0f);
// A glow that rides on its parent where the parent will stand after its move, pulsing;
// false when it was removed for want of a parent.
bool ParentGlow(HalmetObject& o);
// A child of the object's own action on layer `layer` in part `part` (a glow or tether).
void SpawnPartChild(HalmetObject& o, std::int8_t layer, std::int16_t part);
// Scale grows by 0.02 a frame below 1 and by 0.01 from 1 (a bullet swelling as it flies).
void SwellBullet(HalmetObject& o);

// The rising shots: an edge of the camera's view reached; the aim from the object to 100
// above the target's feet (along its facing); every third frame a spark of the object's
// action in part `sparkPart` at a random offset behind it; the spark's frame.
bool AtViewEdge(const HalmetObject& o);
float AimFromObject(const HalmetObject& o);
void ShedSpark(HalmetObject& o, std::int16_t sparkPart);
bool FallingSpark(HalmetObject& o);
// The rising shot's flight: sparks behind it, on its heading; true once it has reached an
// edge of the view (it then flies no further).
bool RisingShotAtEdge(HalmetObject& o, std::int16_t sparkPart);
// At the edge: three bullets of the object's action in part `part`, 15 degrees apart about
// the aim at the target, with sound `sound`; the shot is removed.
void SplitIntoAimedTrio(HalmetObject& o, int sound, float part);
// A bullet that bursts into three particles on contact, at part time `life` or when
// `ends`; otherwise its speed changes by `step` a frame (down to `slowest`) on its heading.
// False when it burst.
bool FlyOrBurst(HalmetObject& o, std::int32_t life, float step, float slowest, bool ends = false);

}  // namespace halmet
