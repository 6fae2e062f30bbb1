#pragma once

#include "battle/object/character_object.h"

// The set-ups and per-frame programs of the shared objects, one pair per object; the table
// of CharacterObjectExBase::EnterCommonAction and UpdateCommonAction binds them to their ids.
// A set-up runs after the common clearing; `params` holds at least three values.
namespace common_objects {

void EnterTimeStopBackdrop(CharacterObjectExBase& object);
void UpdateTimeStopBackdrop(CharacterObjectExBase& object);
void EnterFollower(CharacterObjectExBase& object);
void UpdateFollower(CharacterObjectExBase& object);
void EnterHomingShot(CharacterObjectExBase& object);
void UpdateHomingShot(CharacterObjectExBase& object);
void EnterGrowingMark(CharacterObjectExBase& object);
void UpdateGrowingMark(CharacterObjectExBase& object);
void EnterVortex(CharacterObjectExBase& object);
void UpdateVortex(CharacterObjectExBase& object);
void EnterDroppedSlab(CharacterObjectExBase& object);
void UpdateDroppedSlab(CharacterObjectExBase& object);
void EnterHealGlow(CharacterObjectExBase& object);
void UpdateHealGlow(CharacterObjectExBase& object);
void EnterGauge(CharacterObjectExBase& object);
void UpdateGauge(CharacterObjectExBase& object);
void EnterMarker(CharacterObjectExBase& object);
void UpdateMarker(CharacterObjectExBase& object);
void EnterCounter(CharacterObjectExBase& object);
void UpdateCounter(CharacterObjectExBase& object);
void EnterScreenPicture(CharacterObjectExBase& object);
void UpdateScreenPicture(CharacterObjectExBase& object);
void EnterLockSparkle(CharacterObjectExBase& object);
void UpdateLockSparkle(CharacterObjectExBase& object);

}  // namespace common_objects
