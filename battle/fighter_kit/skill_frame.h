#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"

// The frame every skill action (500-599) of a fighter module shares: the set-up, the steps
// of one update in their order (floor, card index, air fall and landing, the animation step,
// the fall of an air form whose falling part ran out) and the firing moment. The modules
// build each skill's program from these steps.
namespace fighter_kit {

// The buttons that start skills (index into `heldCounts`).
inline constexpr int kSkillButtonB = 1;
inline constexpr int kSkillButtonC = 2;

// How the set-up treats the fighter's motion.
enum class SkillMotion {
    kStop,     // StopMotion: velocity and gravity 0
    kQuarter,  // air forms: a quarter of the velocity kept, gravity as it was
    kTenth,    // air forms: a tenth of the velocity kept, gravity as it was
};

// The card index of a skill action: slot + `slotCount` * variant, with slots of 20 ids from
// 500 and variants of 5 ids (four slots: 0-11; five slots: 0-14).
std::int8_t SkillCardIndex(std::int16_t action, int slotCount = 4);
// The effective level 0-4 of card index `cardIndex`.
int SkillLevel(const CharacterEx& t, int cardIndex);
// The button of a skill action: B for the ground B id (and the air id two above it), C
// for the ids one above those.
int SkillButton(std::int16_t action);
// The point ahead by `ahead` (along the facing) at height y + `up`.
struct SkillPoint {
    float x, y;
};
SkillPoint Ahead(const CharacterEx& t, float ahead, float up);

// The set-up: `skillSlot` = `cardIndex`, `hitResult` 0, the motion. Each action clears the
// scratch fields it uses itself.
void EnterSkillFrame(CharacterEx& t, std::int8_t cardIndex, SkillMotion motion);

// The first steps of an update: floor following when `grounded` (its result is not
// tested: the rest of the update runs even when it started the fall), then `skillSlot`.
void BeginSkillUpdate(CharacterEx& t, bool grounded, std::int8_t cardIndex);

// The animation step; when the last part has run out, action `endAction`. True when the
// action ended (the update stops).
bool StepSkill(CharacterEx& t, std::int16_t endAction = 0);
// After the step, air forms: the animation itself entered `landingPart` (the falling part
// ran out before the landing), so the fighter takes the common fall. True then.
bool FallAfterAirSkill(CharacterEx& t, std::int16_t landingPart);

// The firing moment (the skill's cost): one orb of spirit (regeneration waits 120 frames),
// card gauge 50 and `hitResult` 1 (contact made: the skill may be cancelled from here on).
void FireSkill(CharacterEx& t);
// The two halves of the cost, for skills that spend and gain at different times.
void SpendSkillSpirit(CharacterEx& t);
void GainSkillCardGauge(CharacterEx& t);

}  // namespace fighter_kit
