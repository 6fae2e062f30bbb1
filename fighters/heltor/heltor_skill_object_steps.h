#pragma once

#include <cstdint>
#include <initializer_list>

#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_object.h"

// The steps the programs of Heltor's skill objects share: the owner's skill levels, the
// new-cast test, drift, re-arming, the columns' appearing and vanishing, the cooldown
// writes and the spawns.
namespace heltor {

// The owner's effective level (0-4) of the skill at index `index`.
int OwnerSkillLevel(const HeltorObject& o, int index);
// The owner has just started action `first` or `first + 1` again (part 0, frame 0).
bool NewCast(const HeltorObject& o, std::int16_t first);
// The owner's action lies in `first`..`last`.
bool OwnerIn(const HeltorObject& o, std::int16_t first, std::int16_t last);
// The owner's current frame carries cue value 1 / link value 1.
bool OwnerCued(const HeltorObject& o);
bool OwnerLinked(const HeltorObject& o);

// While a contact result stands, `counter` counts frames; on the `every`th the result and
// the counter clear, so that the object may hit again.
void ReArmEvery(HeltorObject& o, std::int32_t every, std::int16_t& counter);
// Alpha up by `step`, at most 255.
void FadeInBy(HeltorObject& o, std::int32_t step);

// The columns: the set-up drawn about the object's own hand point, or about (0, 100); the
// growth of every frame while it appears; the collapse while it vanishes (the program fades).
void EnterColumnAtOwnPoint(HeltorObject& o);
void EnterColumnRaised(HeltorObject& o);
void ColumnAppear(HeltorObject& o);
void ColumnVanish(HeltorObject& o);
// Scale 1 and 1, alpha 255: the column shown whole.
void ShowWhole(HeltorObject& o);

// The owner's third- or fourth-skill cooldown and its length.
void WriteThirdCooldown(HeltorObject& o, std::int32_t length, std::int32_t value);
void WriteFourthCooldown(HeltorObject& o, std::int32_t length, std::int32_t value);

// X's hand (effect point 2 of X's current frame), mirrored by `facing`; the object stands
// there with FollowPoint.
struct ObjectPoint {
    float x, y;
};
ObjectPoint HandPointOf(const AttackObject& x, std::int8_t facing);
void FollowPoint(HeltorObject& o, const AttackObject& x, std::int8_t facing);

// An object of the owner's (no parent) or a child of this one, with the object's facing
// unless given.
HeltorObject* SpawnFrom(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                        std::initializer_list<float> params, std::int8_t facing = 0);
HeltorObject* SpawnChildFrom(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                             std::initializer_list<float> params, std::int8_t facing = 0);
// The floor mask (object 995's first frame, ten times its size) that hides what lies below
// the floor line; placed at the floor under the object every frame it moves.
void AttachFloorMask(HeltorObject& o);
void PlaceFloorMask(HeltorObject& o);
// Ten sparks 848 bursting from the floor at the object.
void GroundSparks(HeltorObject& o, float floor);
// Layer 1 (in front) when the sine of `angle` is below 0, else -1.
std::int8_t LayerBySineOf(float angle);

}  // namespace heltor
