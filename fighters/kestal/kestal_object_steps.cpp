/*
 * Building blocks that an object's program strings together: tests that end the object, fades,
 * motion, spawning and questions about the owner. They keep no state of their own and work on the
 * object's contact result, hits, alpha and parameters, with parameter 0 as heading and parameter 1
 * as speed. Where a step answers true for an ending, the object is already given up, so the caller
 * must stop there. RunAcceleratingBlade chains several of them into a whole flight.
 */
#include "fighters/kestal/kestal_object_steps.h"

#include <algorithm>

#include "battle/fighter_kit/skill_frame.h"
#include "effects/mask_sprite.h"
#include "fighters/kestal/kestal_ids.h"

namespace kestal {

using object_kit::Die;

namespace {

constexpr std::uint32_t kRedGreen = 0x00FFFF00;
constexpr std::uint32_t kGreenBlue = 0x0000FFFF;
constexpr std::int32_t kLostClash = 4;

}  // namespace

bool EndedByResult(KestalObject& o) {
    if (o.hitResult != 5) return false;
    Die(o);
    return true;
}

bool EndedByOwnerHit(KestalObject& o, std::int32_t a, std::int32_t b) {
    if (!o.CheckOwnerHit(0, a, b)) return false;
    Die(o);
    return true;
}

bool EndedOutsideStage(KestalObject& o) {
    // The limits themselves still count as inside: x 1380 stays, anything beyond it ends.
    if (o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1200.0f && o.y >= -120.0f) return false;
    Die(o);
    return true;
}

void HeadingMotion(KestalObject& o) {
    o.SetVelocityPolar(o.Param(0), o.Param(1));
}

void ReArmAfter(KestalObject& o, std::int32_t after, std::int16_t& counter) {
    // Without a contact the counter is left alone, so the wait runs only while a result stands.
    if (o.hitResult == 0) return;
    if (o.hitResult == kLostClash) o.hitsLeft = 0;
    object_kit::ReArm(o, after, counter);
}

bool FadeBy(KestalObject& o, std::int32_t step) {
    return object_kit::FadeOut(o, step);
}

bool FadeToBlue(KestalObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kRedGreen);
}

bool FadeToRed(KestalObject& o, std::int32_t step) {
    return object_kit::FadeOutDarkening(o, step, kGreenBlue);
}

bool StepEnds(KestalObject& o, std::initializer_list<std::int16_t> endParts) {
    if (object_kit::StepOrDie(o)) return true;
    for (std::int16_t part : endParts) {
        if (object_kit::PartJustBegun(o, part)) {
            Die(o);
            return true;
        }
    }
    return false;
}

void SpawnFacing(KestalObject& o, std::int16_t id, float x, float y, std::int8_t facing,
                 std::int8_t layer, std::initializer_list<float> params) {
    o.CreateObject(id, x, y, facing, layer, params.size() ? params.begin() : nullptr,
                   static_cast<std::int32_t>(params.size()));
}

void SpawnHere(KestalObject& o, std::int16_t id, float x, float y, std::int8_t layer,
               std::initializer_list<float> params) {
    SpawnFacing(o, id, x, y, o.facing, layer, params);
}

int OwnerLevel(const KestalObject& o, int index) {
    return fighter_kit::SkillLevel(o.Owner(), index);
}

bool OwnerIn(const KestalObject& o, std::initializer_list<std::int16_t> actions) {
    const std::int16_t action = o.Owner().action;
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

bool OwnerBeingHit(const KestalObject& o) {
    const std::int16_t action = o.Owner().action;
    return action >= 50 && action <= 149;
}

void StandAtOwnerAhead(KestalObject& o) {
    const Kestal& owner = o.Owner();
    // `vx` runs along the facing while `vy` does not: from x 400 with facing -1 and `vx` 10 the
    // object stands at 390.
    o.x = owner.x + o.facing * owner.vx;
    o.y = owner.y + owner.vy;
}

float Turn(std::uint32_t n) {
    return object_kit::DrawF(n);
}

void StartInPart(KestalObject& o) {
    object_kit::GotoStartPart(o);
}

}  // namespace kestal

namespace kestal {

bool FadeUnder(KestalObject& o, std::int32_t limit, std::int32_t step, bool tintToo) {
    // Tested before the drop: with limit and step 20, alpha 255 reaches 15 after twelve calls and
    // the thirteenth removes the object. A limit of at least `step` keeps alpha from passing below
    // zero.
    if (object_kit::Alpha(o) < limit) {
        Die(o);
        return true;
    }
    object_kit::SetAlpha(o, object_kit::Alpha(o) - step);
    if (tintToo) object_kit::LowerGreenBlue(o, step);
    return false;
}

void AttachCutMask(KestalObject& o) {
    constexpr float kMaskScale = 10.0f;
    o.CreateMaskSprite(kObjectMaskPicture);
    if (!o.mask) return;
    o.mask->scaleX = o.mask->scaleY = kMaskScale;
    o.mask->x = o.x;
    o.mask->y = o.y;
    o.mask->facing = o.facing;
}

bool OwnerLeft(const KestalObject& o, std::int16_t action) {
    // True once the owner is in any action other than `action`.
    return o.Owner().action != action;
}

bool RunAcceleratingBlade(KestalObject& o, std::int32_t lifetime) {
    if (o.frame != 0) {
        object_kit::ScaleUp(o, -0.01f);
        return FadeToBlue(o, 15);
    }
    if (EndedByOwnerHit(o, 0, 3)) return true;
    o.params[1] += 0.5f;
    // Contact or age only switches to the fading frame and empties the hits; the blade still moves
    // this tick and fades from the next call on. The owner being hit no longer ends it then.
    if (o.hitResult != 0 || (lifetime >= 0 && o.partTicks >= lifetime)) {
        o.NextFrame();
        o.hitsLeft = 0;
    }
    if (EndedOutsideStage(o)) return true;
    HeadingMotion(o);
    object_kit::Move(o);
    return false;
}

}  // namespace kestal
