/*
 * Gives the skill objects common ways to read their owner's action and frame, write its cooldowns,
 * and shape, place and spawn themselves. It keeps no state of its own: all of it lies in the
 * object, its mask or its owner. A column is set up slender and unseen by one of the Enter
 * functions, widens through ColumnAppear on each frame, and goes through ColumnVanish, which keeps
 * its growth in values[0]. A floor mask has to be attached before PlaceFloorMask has any effect.
 */
#include "fighters/heltor/heltor_skill_object_steps.h"

#include <algorithm>

#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor_ids.h"

namespace heltor {

using namespace object_kit;

int OwnerSkillLevel(const HeltorObject& o, int index) {
    return fighter_kit::SkillLevel(o.Owner(), index);
}

// True for as long as the owner stays on that first frame, not just for one tick.
bool NewCast(const HeltorObject& o, std::int16_t first) {
    const Heltor& owner = o.Owner();
    return (owner.action == first || owner.action == first + 1) && owner.part == 0 &&
           owner.frame == 0;
}

bool OwnerIn(const HeltorObject& o, std::int16_t first, std::int16_t last) {
    const std::int16_t action = o.Owner().action;
    return action >= first && action <= last;
}

bool OwnerCued(const HeltorObject& o) {
    const CharacterFrameData* frame = o.Owner().characterFrame;
    return frame && frame->frameParams[0] == 1;
}

bool OwnerLinked(const HeltorObject& o) {
    const CharacterFrameData* frame = o.Owner().characterFrame;
    return frame && frame->frameParams[2] == 1;
}

// The counter has to persist between calls, as an entry of o.counters does. With `every` at 4, the
// calls 1 to 3 after a hit change nothing else and the fourth clears the result.
void ReArmEvery(HeltorObject& o, std::int32_t every, std::int16_t& counter) {
    if (o.hitResult == 0) return;
    if (++counter < every) return;
    counter = 0;
    o.hitResult = 0;
}

void FadeInBy(HeltorObject& o, std::int32_t step) {
    SetAlpha(o, std::min(255, Alpha(o) + step));
}

namespace {

void DrawAboutOwnPoint(HeltorObject& o) {
    const CharacterFrameData* frame = o.characterFrame;
    // Without a frame the pivot keeps its last value.
    if (!frame) return;
    o.pivotX = static_cast<float>(frame->framePoints[kEffectPoint].x);
    o.pivotY = -static_cast<float>(frame->framePoints[kEffectPoint].y);
}

void StartSlender(HeltorObject& o) {
    SetAlpha(o, 0);
    o.scaleX = 0.05f;
    o.scaleY = 3.0f;
}

}  // namespace

void EnterColumnAtOwnPoint(HeltorObject& o) {
    DrawAboutOwnPoint(o);
    StartSlender(o);
}

void EnterColumnRaised(HeltorObject& o) {
    o.pivotX = 0.0f;
    o.pivotY = 100.0f;
    StartSlender(o);
}

// Height goes from 3 to 1 and width from 0.05 to 1 in ten frames, while alpha needs 13 to reach
// 255.
void ColumnAppear(HeltorObject& o) {
    o.scaleY = std::max(1.0f, o.scaleY - 0.2f);
    o.scaleX = std::min(1.0f, o.scaleX + 0.1f);
    FadeInBy(o, 20);
}

void ColumnVanish(HeltorObject& o) {
    // Repeated on each call, because the point belongs to the current frame and can change with
    // it.
    DrawAboutOwnPoint(o);
    o.scaleX *= 0.9f;
    o.scaleY += o.values[0];
    // The stretch itself grows: from 0 the height gains 0, 0.05, 0.1 and so on.
    o.values[0] += 0.05f;
}

void ShowWhole(HeltorObject& o) {
    SetScale(o, 1.0f);
    SetAlpha(o, 255);
}

void WriteThirdCooldown(HeltorObject& o, std::int32_t length, std::int32_t value) {
    o.Owner().thirdSkillCooldownLength = length;
    o.Owner().thirdSkillCooldown = value;
}

// The value may exceed the length; the pillar writes 210 against 180.
void WriteFourthCooldown(HeltorObject& o, std::int32_t length, std::int32_t value) {
    o.Owner().fourthSkillCooldownLength = length;
    o.Owner().fourthSkillCooldown = value;
}

ObjectPoint HandPointOf(const AttackObject& x, std::int8_t facing) {
    const CharacterFrameData* frame = x.characterFrame;
    // With no current frame a default point is used, so the null frame isn't read.
    const FramePoint point = frame ? frame->framePoints[kEffectPoint] : FramePoint{};
    return {x.x + static_cast<float>(facing) * static_cast<float>(point.x),
            x.y - static_cast<float>(point.y)};
}

void FollowPoint(HeltorObject& o, const AttackObject& x, std::int8_t facing) {
    const ObjectPoint point = HandPointOf(x, facing);
    o.x = point.x;
    o.y = point.y;
}

// Facing 0 means the object's own, so it can't be passed as a direction.
HeltorObject* SpawnFrom(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                        std::initializer_list<float> params, std::int8_t facing) {
    return static_cast<HeltorObject*>(o.CreateObject(id, x, y, facing == 0 ? o.facing : facing,
                                                     layer, params.begin(),
                                                     static_cast<std::int32_t>(params.size())));
}

HeltorObject* SpawnChildFrom(HeltorObject& o, std::int16_t id, float x, float y, std::int8_t layer,
                             std::initializer_list<float> params, std::int8_t facing) {
    return static_cast<HeltorObject*>(
        o.CreateChildObject(id, x, y, facing == 0 ? o.facing : facing, layer, params.begin(),
                            static_cast<std::int32_t>(params.size())));
}

void PlaceFloorMask(HeltorObject& o) {
    if (!o.mask) return;
    o.mask->x = o.x;
    o.mask->y = FloorUnder(o);
    o.mask->facing = o.facing;
}

void AttachFloorMask(HeltorObject& o) {
    constexpr float kMaskScale = 10.0f;
    o.CreateMaskSprite(kObjectFloorMask);
    if (o.mask) o.mask->scaleX = o.mask->scaleY = kMaskScale;
    // Placed at once, so the mask is right before the first update.
    PlaceFloorMask(o);
}

void GroundSparks(HeltorObject& o, float floor) {
    for (int i = 0; i < 10; ++i) {
        // One spark per 36-degree slot, shifted by a roll. The fourth starts from 108, and the
        // sine of -108 is negative, so it goes in front.
        const float angle = static_cast<float>(36 * i + static_cast<int>(RandomInt(15)));
        const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 20.0f;
        SpawnFrom(o, kObjectSpark, o.x, floor, LayerBySineOf(-angle), {angle, speed, 2.0f});
    }
}

std::int8_t LayerBySineOf(float angle) {
    return SinDeg(angle) < 0.0f ? kLayerFront : kLayerBack;
}

}  // namespace heltor
