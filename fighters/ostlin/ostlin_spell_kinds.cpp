/*
 * Drives small effect objects that spin, drift, change size and fade, and spawns them in groups.
 * The enter functions draw a random spin into values[0] and a random scale, and the run functions
 * spend these frame by frame, so entering has to come first. The spawning helpers pass heading,
 * speed and a number that picks the part, and so the kind, of the new object.
 */
#include "fighters/ostlin/ostlin_spell_kinds.h"

#include "battle/object/actions/object_program_kit.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"

namespace ostlin::spell_kinds {

using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::HeadingVelocity;
using ostlin::kinds::OnFloor;

void EnterMote(OstlinObject& o) {
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(6) - 3.0f;
    SetScale(o, DrawF(60) * 0.01f + 0.7f);
}

bool RunMote(OstlinObject& o) {
    o.rotationZ += o.values[0];
    o.values[0] *= 0.95f;
    ScaleBy(o, 1.005f);
    HeadingVelocity(o);
    // The speed loses 5% a frame, leaving about a tenth after 45 frames. Meanwhile values[1] sinks
    // towards -5 and pulls the mote down ever harder.
    o.params[1] *= 0.95f;
    o.vy += o.values[1];
    if (o.values[1] > -5.0f) o.values[1] -= 0.1f;
    return FadeOut(o, 5);
}

void EnterChip(OstlinObject& o, std::uint32_t scaleRange, float scaleBase) {
    HeadingVelocity(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, DrawF(scaleRange) * 0.01f + scaleBase);
}

bool RunChip(OstlinObject& o) {
    o.rotationZ += o.values[0];
    o.vy -= 0.1f;
    ScaleBy(o, 0.98f);
    return FadeOut(o, 15);
}

bool RunFlash(OstlinObject& o) {
    ScaleBy(o, 0.85f);
    return FadeAtOrBelow(o, 15);
}

bool RunTumblingChip(OstlinObject& o, float gravity) {
    o.vy -= gravity;
    o.rotationZ += o.values[0];
    if (FadeAtOrBelow(o, 10)) return true;
    // Only a falling chip bounces; without the vy test, one still touching the floor on its way up
    // would be turned down again. A fall of -8 becomes a rise of 6.
    if (o.vy < 0.0f && OnFloor(o)) {
        o.vy *= -0.75f;
        o.vx *= 0.5f;
    }
    return false;
}

bool RunFallingChip(OstlinObject& o) {
    o.vy -= 0.2f;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.98f;
    return FadeAtOrBelow(o, 5);
}

void Spray(OstlinObject& o, std::int16_t id) {
    for (int i = 0; i < 3; ++i) {
        const float heading = DrawF(360);
        Spawn(o, id, o.x, o.y, o.facing, kLayerFront, heading, DrawF(10) + 5.0f, 3.0f);
    }
    const float heading = DrawF(360);
    Spawn(o, id, o.x, o.y, o.facing, kLayerFront, heading, DrawF(5) + 4.0f, 2.0f);
}

void Ring(OstlinObject& o, std::int16_t id) {
    for (int d = 0; d < 360; d += 60) {
        // One heading is drawn per 60-degree sector, which keeps the ring irregular but without
        // large gaps.
        const float heading = DrawF(40) + static_cast<float>(d);
        Spawn(o, id, o.x, o.y, o.facing, kLayerFront, heading, DrawF(10) + 5.0f, 3.0f);
    }
}

void ShatterInto(OstlinObject& o, int count) {
    for (int i = 0; i < count; ++i) {
        const float heading = -DrawF(180);
        const float speed = DrawF(5) + 5.0f;
        const float part = Draw(10) > 5 ? 9.0f : 8.0f;
        // The pieces reuse the object's own id and start in part 8 or 9, so that program must
        // handle both parts. Negative headings send them upward.
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
    Die(o);
}

bool OutOfSpellBounds(OstlinObject& o) {
    if (o.x > 1580.0f || o.x < -300.0f || o.y > 1000.0f || o.y < -100.0f) {
        Die(o);
        return true;
    }
    return false;
}

}  // namespace ostlin::spell_kinds
