// The ring column 807 of the forward C attacks: the column rises (3), stands (4), lingers
// (5) and vanishes (6), keeping the third skill cooling down all the while; the dasher it
// sends out (0) carries a ring of eight members (1) that fall away (2) once it is gone.
#include <algorithm>
#include <cmath>

#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {

using namespace heltor;
using namespace object_kit;

// Both numbers go out together as 180 and 180 + 30 = 210. They are written anew on each call, so
// the countdown makes headway only once the column has stopped calling.
constexpr std::int32_t kColumnCooldownLength = 180;
constexpr std::int32_t kCooldownMargin = 30;
constexpr float kDasherSpeed = 35.0f;
// How far a ring member turns a frame while its dasher waits, dashes and lingers.
constexpr float kTurnByFrame[3] = {1.0f, 8.0f, -1.0f};

// Every frame the column stands, the third skill's cooldown is kept full.
void HoldThirdCooldown(HeltorObject& o) {
    WriteThirdCooldown(o, kColumnCooldownLength, kColumnCooldownLength + kCooldownMargin);
}

// The cosine is even, so the sign of the angle passed in does not matter. A member at 180 degrees
// (cosine -1) is drawn in front, one at 0 degrees (cosine 1) behind.
std::int8_t LayerByCosine(float angle) {
    return CosDeg(angle) < 0.0f ? kLayerFront : kLayerBack;
}

// All the roles share this one entry function. The third parameter picks the start part: 1 for the
// ring members made below, 0 for the dasher made in UpdateColumn.
void EnterColumn(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case 3:
            EnterColumnAtOwnPoint(o);
            break;
        case 0:
            o.hitsLeft = 1;
            // The members start at 0, 45, up to 315 degrees with a radius of 100. They must be
            // children, because RunRingMember follows the dasher through the parent pointer and
            // takes its loss as the signal to fall.
            for (int i = 0; i < 8; ++i) {
                const float angle = 45.0f * static_cast<float>(i);
                const float params[3] = {angle, 100.0f, 1.0f};
                o.CreateChildObject(kObjectRingColumn, o.x, o.y, o.facing, LayerByCosine(-angle),
                                    params, 3);
            }
            break;
        case 1:
            o.rotationZ = 90.0f;
            SetAlpha(o, 0);
            break;
        default:
            break;
    }
}

// The owner was struck: the column vanishes at once.
bool ColumnStruck(HeltorObject& o) {
    if (!o.CheckOwnerHit(0, 0, 0)) return false;
    o.GotoPart(6);
    // Part 6 starts from full size and opacity, whatever the interrupted part had reached.
    SetScale(o, 1.0f);
    SetAlpha(o, 255);
    return true;
}

// False when the frame's program ends here.
bool RunColumn(HeltorObject& o) {
    switch (o.part) {
        case 3:
            if (ColumnStruck(o)) return false;
            ColumnAppear(o);
            HoldThirdCooldown(o);
            return true;
        case 4:
            SetScale(o, 1.0f);
            SetAlpha(o, 255);
            if (ColumnStruck(o)) return false;
            HoldThirdCooldown(o);
            return true;
        case 5:
            if (ColumnStruck(o)) return false;
            // Lingering lasts while the part's tick count is below 30; the tick that reads 30
            // moves on to vanishing.
            if (o.partTicks < 30) {
                HoldThirdCooldown(o);
                return true;
            }
            o.NextPart();
            return false;
        default:  // 6: vanishing
            ColumnVanish(o);
            HoldThirdCooldown(o);
            return !FadeOut(o, 15);
    }
}

bool RunDasher(HeltorObject& o) {
    // A struck owner ends the wait or the dash early. The frame test lets this happen once: in
    // frame 2 the branch no longer applies, so the lingering can run out.
    if (o.Owner().IsInHitStun() && o.frame <= 1) {
        o.SetFrame(2);
        o.hitsLeft = 0;
        return false;
    }
    const HeltorObject* parent = o.parent;
    if (!parent) {
        Die(o);
        return false;
    }
    switch (o.frame) {
        case 0:
            // The column's frame 2 of part 4 is the release signal. The dasher moves from the next
            // update on, because this one returns before Move.
            if (parent->part == 4 && parent->frame == 2) {
                o.hitsLeft = 1;
                o.NextFrame();
                o.vx = kDasherSpeed;
                return false;
            }
            break;
        case 1:
            // From 35 the speed falls to 33.5, 32 and so on down to 0.5 on the 23rd update; the
            // 24th would give -1, so it is set to 0 and the dash ends.
            o.vx -= 1.5f;
            if (o.vx < 0.0f) {
                o.vx = 0.0f;
                o.hitsLeft = 0;
                o.NextFrame();
                return false;
            }
            break;
        default:
            // Both limits count ticks of the part, not of this frame, so time spent waiting and
            // dashing uses them up too.
            if (o.partTicks >= 25) o.vx -= 0.1f;
            if (o.partTicks >= 60) {
                Die(o);
                return false;
            }
            break;
    }
    Move(o);
    return true;
}

bool RunRingMember(HeltorObject& o) {
    const HeltorObject* parent = o.parent;
    if (!parent) {
        o.GotoPart(2);
        // The second parameter was the radius and from here on is the spin per frame: a roll of 45
        // gives 4.5 - 3 = 1.5 degrees.
        o.params[1] = static_cast<float>(RandomInt(60)) * 0.1f - 3.0f;
        return false;
    }
    // The clamp keeps the index inside the three-entry table if the dasher's frame goes past 2.
    o.params[0] += kTurnByFrame[std::clamp<int>(parent->frame, 0, 2)];
    o.layer = LayerByCosine(-o.params[0]);
    SetAlpha(o, std::min(255, Alpha(o) + 30));
    // The factor 0.2 flattens the circle into an upright ellipse: a radius of 100 reaches 20 to
    // each side and 100 up and down.
    o.x = parent->x + o.facing * CosDeg(-o.params[0]) * o.params[1] * 0.2f;
    o.y = parent->y + SinDeg(-o.params[0]) * o.params[1];
    if (parent->frame == 2 && FadeOut(o, 15)) return false;
    return true;
}

bool RunFallingMember(HeltorObject& o) {
    o.rotationZ += o.params[1];
    o.vy -= 0.35f;
    if (FadeOut(o, 15)) return false;
    Move(o);
    return true;
}

void UpdateColumn(HeltorObject& o) {
    bool goOn = true;
    switch (o.part) {
        case 0:
            goOn = RunDasher(o);
            break;
        case 1:
            goOn = RunRingMember(o);
            break;
        case 2:
            goOn = RunFallingMember(o);
            break;
        default:
            goOn = RunColumn(o);
            break;
    }
    // Both tests are needed, since a role can end its frame without dying, as on a change of part.
    if (!goOn || !o.alive) return;
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // This makes the dasher, 100 above the column. As a child it can watch the column's part and
    // frame for its release.
    if (PartJustBegun(o, 4)) {
        const float params[3] = {0.0f, 0.0f, 0.0f};
        o.CreateChildObject(kObjectRingColumn, o.x, o.y + 100.0f, o.facing, kLayerFront, params, 3);
    }
    // The timer test gives one burst instead of one per tick. With the floor at 0, a column at
    // height 100 still throws sparks and one at 101 does not.
    if (o.part == 4 && o.frame == 2 && o.frameTimer == 0 && o.y <= FloorUnder(o) + 100.0f) {
        GroundSparks(o, FloorUnder(o));
    }
}

constexpr HeltorObject::Entry kColumnObjectEntries[] = {
    {kObjectRingColumn, kObjectRingColumn, EnterColumn, UpdateColumn},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> ColumnObjects() {
    return kColumnObjectEntries;
}

}  // namespace heltor
