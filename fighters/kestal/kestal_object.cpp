/*
 * Puts an object in the pose its owner held some frames back, and gathers the objects' action
 * lists into one table.
 */
#include "fighters/kestal/kestal_object.h"

#include "fighters/kestal/kestal.h"

void KestalObject::ReplayOwnerMotion(int framesAgo) {
    const std::deque<MotionSnapshot>& history = Owner().motionHistory;
    // With 10 snapshots, 0 to 9 work; 10 returns early and the object keeps its present pose.
    if (framesAgo < 0 || static_cast<std::size_t>(framesAgo) >= history.size()) return;
    const MotionSnapshot& then = history[static_cast<std::size_t>(framesAgo)];
    if (then.frame && then.frame != characterFrame) {
        characterFrame = then.frame;
        currentFrame = characterFrame;
        ApplyFrameToSprite();
    }
    // A zero count leaves the object's own hits and result alone; any other overwrites both on
    // each call.
    if (then.hitsLeft != 0) {
        hitsLeft = static_cast<std::int8_t>(then.hitsLeft);
        hitResult = 0;
    }
    x = then.x;
    y = then.y;
    pivotX = then.pivotX;
    pivotY = then.pivotY;
    scaleX = then.scaleX;
    scaleY = then.scaleY;
    rotationX = then.rotationX;
    rotationY = then.rotationY;
    rotationZ = then.rotationZ;
    facing = then.facing;
}

const KestalObject::ActionTable& KestalObject::Actions() {
    using namespace kestal;
    // Built on the first call, then shared by all objects.
    static const ActionTable table{WaveObjects(),      CompanionObjects(), CompanionAttackObjects(),
                                   BladeObjects(),     SparkObjects(),     SpellObjects(),
                                   ExecutionObjects(), StoryObjects()};
    return table;
}
