/*
 * Gives Heltor's spawned objects their shared steps: fading, drifting with the owner and mirroring
 * a parent. It also joins the groups of object programs into one table. FadeInclusive and
 * FollowParentGlow can end the object and report it with opposite results, true from the first and
 * false from the second.
 */
#include "fighters/heltor/heltor_object.h"

#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/heltor/heltor.h"

namespace heltor {

bool FadeInclusive(HeltorObject& o, std::int32_t step) {
    // Testing before subtracting keeps alpha above zero: with step 20, alpha 20 ends the object
    // and 21 becomes 1.
    if (object_kit::Alpha(o) <= step) {
        object_kit::Die(o);
        return true;
    }
    object_kit::SetAlpha(o, object_kit::Alpha(o) - step);
    return false;
}

void Drift(HeltorObject& o) {
    DriftWithOwner(o, 1.0f, false);
}

void DriftWithOwner(HeltorObject& o, float share, bool floorKept) {
    const Heltor& owner = o.Owner();
    if (owner.driftSpeed == 0.0f) return;
    o.y += SinDeg(owner.driftAngle) * owner.driftSpeed * share;
    // driftDirection mirrors the horizontal part alone: angle 0, speed 4, share 0.5 and direction
    // -1 move x by -2.
    o.x += CosDeg(owner.driftAngle) * owner.driftSpeed * owner.driftDirection * share;
    if (floorKept) o.y = std::max(o.y, object_kit::FloorUnder(o));
}

bool FollowParentGlow(HeltorObject& o) {
    const HeltorObject* parent = o.parent;
    if (!parent) {
        object_kit::Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    o.facing = parent->facing;
    o.rotationZ = parent->rotationZ;
    object_kit::SetAlpha(o, object_kit::Alpha(*parent));
    object_kit::SetScale(o, parent->scaleX);
    return true;
}

}  // namespace heltor

const HeltorObject::ActionTable& HeltorObject::Actions() {
    using namespace heltor;
    // The static local is built on the first call and reused afterwards.
    static const ActionTable table{StateObjects(),       NormalAttackObjects(), SparkObjects(),
                                   ColumnObjects(),      PillarObjects(),       ChargeObjects(),
                                   SplitObjects(),       SpellObjects(),        SkillSlot1Objects(),
                                   LotteryBombObjects(), SkillSlot2Objects(),   SkillSlot3Objects(),
                                   SkillSlot4Objects(),  ScenarioObjects()};
    return table;
}
