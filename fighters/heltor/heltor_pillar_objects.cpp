// The rising pillar 808 of the back C attacks: it climbs out of the ground (hidden below the
// floor line by its mask), slows, stands 30 frames and collapses, holding the fourth skill's
// cooldown full meanwhile; its hitting part (3, 4) rides on its point, and rocks (5, 6)
// bounce away.
#include <algorithm>

#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {

using namespace heltor;
using namespace object_kit;

constexpr std::int32_t kPillarCooldownLength = 180;
constexpr std::int32_t kPillarCooldownMargin = 30;

// The value written, 210, lies 30 above the length 180. RunPillar repeats the write on each frame
// of parts 0 and 1, so the countdown can't start before the pillar begins to collapse.
void HoldFourthCooldown(HeltorObject& o) {
    WriteFourthCooldown(o, kPillarCooldownLength, kPillarCooldownLength + kPillarCooldownMargin);
}

// Angles start at -30 and go further negative by the roll, through -90, which points straight up.
// The third param is the start part, so a rock enters EnterPillar as part 5 or 6 and throws no
// rocks of its own.
void PillarRocks(HeltorObject& o, float floor) {
    for (int i = 0; i < 5; ++i) {
        const float angle = -30.0f - static_cast<float>(RandomInt(120));
        const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 15.0f;
        const float part = RandomInt(100) >= 50 ? 6.0f : 5.0f;
        const float params[3] = {angle, speed, part};
        o.CreateObject(kObjectRisingPillar, o.x, floor, o.facing, kLayerFront, params, 3);
    }
}

void EnterPillar(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 0: {
            AttachFloorMask(o);
            const float floor = FloorUnder(o);
            GroundSparks(o, floor);
            PillarRocks(o, floor);
            o.pivotX = 0.0f;
            o.pivotY = 95.0f;
            // The wear shows in hp, which RunPillar tests.
            o.hittable = 1;  // an opposing attack wears it down
            break;
        }
        case 3:
            o.rotationX = 75.0f;
            o.rotationY = -20.0f * o.facing;
            o.hitsLeft = 5;
            break;
        case 5:
        case 6:
            // A rock's velocity is set once, here, so RunRock can bend it with gravity; RunPillar
            // instead derives the pillar's velocity anew from its params.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.rotationZ = static_cast<float>(RandomInt(360));
            SetScale(o, static_cast<float>(RandomInt(50)) * 0.01f + 0.5f);
            break;
        default:
            break;
    }
}

// Sequences 0 and 1; false when the frame's program ends here.
bool RunPillar(HeltorObject& o) {
    PlaceFloorMask(o);
    if (o.part == 1 && o.partTicks % 8 == 0) o.Owner().PlayCharacterSound(kVoiceRumble);
    // The test is for hp below 0, so a pillar with exactly 0 still stands. It comes before the
    // cooldown write, so a broken pillar stops holding the cooldown in the same frame.
    if (o.Owner().IsInHitStun() || o.hp < 0) {
        o.GotoPart(2);
        o.vx = o.vy = 0.0f;
        return false;
    }
    HoldFourthCooldown(o);
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // std::max returns exactly 1.0f at the limit, which is what lets the next line compare for
    // equality. From speed 3 the values are 2.5, 2, 1.5 and 1, so the fourth frame is the first
    // one counted toward the 30.
    o.params[1] = std::max(1.0f, o.params[1] - 0.5f);
    if (o.params[1] == 1.0f && ++o.counters[0] >= 30) {
        o.GotoPart(2);
        return false;
    }
    return true;
}

// Sequences 3 and 4, riding on the pillar's point; false when it ended.
bool RunPillarHit(HeltorObject& o) {
    if (o.part == 4) o.rotationZ += 22.5f;
    o.CheckGrazed(0);
    if (o.hitsLeft >= 1) ReArm(o, 8, o.counters[1]);
    const HeltorObject* parent = o.parent;
    // The parent is read further down, so this test must come first. A parent beyond part 2 is no
    // longer the pillar's body.
    if (!parent || parent->part > 2) {
        Die(o);
        return false;
    }
    // Once the pillar collapses, the hitting part loses its remaining hits and the mark in
    // counters[0] lets the fade at the end of this function start.
    if (parent->part == 2) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    o.facing = parent->facing;
    const CharacterFrameData* frame = parent->characterFrame;
    const float px = frame ? static_cast<float>(frame->framePoints[kEffectPoint].x) : 0.0f;
    const float py = frame ? static_cast<float>(frame->framePoints[kEffectPoint].y) : 0.0f;
    o.x = parent->x + parent->facing * px;
    // Frame points count y downward while the world counts it upward, hence the minus.
    o.y = parent->y - py;
    return o.counters[0] != 1 || !FadeOut(o, 15);
}

bool RunRock(HeltorObject& o) {
    o.vy -= 0.5f;
    // Only a falling rock is turned, so one still below the floor on its way up isn't flipped
    // back. A vy of -8 becomes -8.5 by gravity and leaves as 8.5.
    if (o.vy < 0.0f && FloorUnder(o) >= o.y) o.vy = -o.vy;
    return !FadeOut(o, 7);
}

void UpdatePillar(HeltorObject& o) {
    bool goOn = true;
    switch (o.part) {
        case 0:
        case 1:
            goOn = RunPillar(o);
            break;
        case 2:
            o.scaleX *= 0.92f;
            o.scaleY += 0.1f;
            goOn = !FadeOut(o, 10);
            break;
        case 3:
        case 4:
            goOn = RunPillarHit(o);
            break;
        default:
            goOn = RunRock(o);
            break;
    }
    // A false result skips movement and animation, so a part entered by GotoPart first runs on the
    // next update.
    if (!goOn || !o.alive) return;
    Move(o);
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // Asked after StepAnimation, since that step can carry part 0 into part 1. The hitting part
    // needs no angle or speed, because RunPillarHit places it from its parent.
    if (PartJustBegun(o, 1)) {
        const CharacterFrameData* frame = o.characterFrame;
        const float px = frame ? static_cast<float>(frame->framePoints[kEffectPoint].x) : 0.0f;
        const float py = frame ? static_cast<float>(frame->framePoints[kEffectPoint].y) : 0.0f;
        const float params[3] = {0.0f, 0.0f, 3.0f};
        o.CreateChildObject(kObjectRisingPillar, o.x + o.facing * px, o.y - py, o.facing,
                            kLayerBack, params, 3);
    }
}

constexpr HeltorObject::Entry kPillarObjectEntries[] = {
    {kObjectRisingPillar, kObjectRisingPillar, EnterPillar, UpdatePillar},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> PillarObjects() {
    return kPillarObjectEntries;
}

}  // namespace heltor
