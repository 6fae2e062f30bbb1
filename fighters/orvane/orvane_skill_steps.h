#pragma once

#include <cstdint>

#include "battle/fighter_kit/skill_frame.h"
#include "fighters/orvane/orvane.h"

// The small steps Orvane's skill files share.
namespace orvane {

// Frames before spirit regenerates after most skills' release.
inline constexpr std::int16_t kSkillSpiritDelay = 120;
// The spin of the spinning skills, degrees per frame.
inline constexpr float kSpinPerFrame = -40.0f;

// The skill index of the running skill (its card's slot and variant), every frame.
void KeepSkillIndex(Orvane& t);
// The effective level of skill card `card` (100-111).
int CardLevel(const Orvane& t, int card);
// The set-up every skill shares: the skill index, the motion, `HitResult` `result`.
void EnterSkill(Orvane& t, fighter_kit::SkillMotion motion, std::int32_t result);
// An air skill's fall in the parts before `landingPart`: on landing it stands on the floor,
// stopped, in that part; the landing part follows the floor. False when the frame stops.
bool AirSkillGoesOn(Orvane& t, int landingPart);
// Part `part` began by the animation itself: an air skill falls, a ground skill stands.
// True then.
bool PlayedOutOfPart(Orvane& t, int part);
// The release of a skill: 200 spirit (regeneration after `delay`), `cardGauge`, counted as
// contact.
void ReleaseSkill(Orvane& t, std::int16_t delay, std::int32_t cardGauge);
// The multi-hit re-arm: while a contact stands the action counter counts; past `limit` the
// attack may hit again.
void ReArmAfter(Orvane& t, std::int16_t limit);
// Leaving frame `frame` early once its timer passes `limit` (no limit: -1).
void CutFrame(Orvane& t, int frame, int limit);
// The charge of the held skills: at `frame` of part 0, still held, the charged part 1 and
// the charge effect at (ahead, up). True when it charged.
bool Charges(Orvane& t, int frame, float ahead, float up);
// The charge effect at the effect point of the frame shown.
void ChargeEffectAtHand(Orvane& t);

}  // namespace orvane
