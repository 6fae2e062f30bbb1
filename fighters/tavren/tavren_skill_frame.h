#pragma once

#include <cstdint>

#include "fighters/tavren/tavren.h"

// The frame every skill action of Tavren (500-599) shares: the set-up, the steps of one
// update in their order (floor, card index, air fall and landing, the animation step, the
// fall of an air form whose falling part ran out) and the firing moment. Each slot's file
// builds its programs from these steps.
namespace tavren {

// The buttons that start skills (index into `heldCounts`).
inline constexpr int kSkillButtonB = 1;
inline constexpr int kSkillButtonC = 2;

// How the set-up treats the fighter's motion.
enum class SkillMotion {
    kStop,     // StopMotion: velocity and gravity 0
    kQuarter,  // air forms: a quarter of the velocity kept, gravity as it was
    kTenth,    // air forms: a tenth of the velocity kept, gravity as it was
};

// The card index of a skill action: slot + 4 * variant (0-11).
std::int8_t SkillCardIndex(std::int16_t action);
// The effective level 0-4 of card index `cardIndex`.
int SkillLevel(const Tavren& t, int cardIndex);
// The button of a skill action: B for the ground B id (and the air id two above it), C
// for the ids one above those.
int SkillButton(std::int16_t action);
// The point ahead by `ahead` (along the facing) at height y + `up`.
struct SkillPoint {
    float x, y;
};
SkillPoint Ahead(const Tavren& t, float ahead, float up);

// The set-up: `attackSlot` = `cardIndex`, `HitResult` 0, the motion, `hitChainLatch`.
// Each action clears the scratch fields it uses itself.
void EnterSkill(Tavren& t, std::int8_t cardIndex, SkillMotion motion, std::int16_t chainLatch);

// The first steps of an update: floor following when `grounded` (its result is not
// tested: the rest of the update runs even when it started the fall), then `attackSlot`.
void BeginSkillUpdate(Tavren& t, bool grounded, std::int8_t cardIndex);

// The landing test of an air form: on landing the fighter stops on the floor and goes to
// part `landingPart`; true then, and the update does nothing else.
bool LandSkill(Tavren& t, std::int16_t landingPart);
// The air fall of an update: vy -= gravity, then the landing test.
bool FallSkill(Tavren& t, std::int16_t landingPart);

// The animation step; when the last part has run out, action `endAction`. True when the
// action ended (the update stops).
bool StepSkill(Tavren& t, std::int16_t endAction = 0);
// After the step, air forms: the animation itself entered `landingPart` (the falling part
// ran out before the landing), so the fighter takes the common fall. True then.
bool FallAfterAirSkill(Tavren& t, std::int16_t landingPart);

// The firing moment: one orb of spirit (regeneration waits 120 frames), card gauge 50 and
// `HitResult` 1 (contact made: the skill may be cancelled from here on).
void FireSkill(Tavren& t);
// The two halves of the firing moment, for skills that spend and gain at different times.
void SpendSkillSpirit(Tavren& t);
void GainSkillCardGauge(Tavren& t);

}  // namespace tavren
