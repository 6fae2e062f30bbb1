// ZandowObject::SpawnFollowUps: the copies Zandow's objects leave while the follow-up window
// of the down C's release (and of the burst skills) runs.
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

// Tells its caller whether copies were left: in the glow objects' Drift, true kills the parent so
// the copies replace it, while false lets it drift on.
constexpr std::int16_t kObjectSoul = 830;
constexpr std::int16_t kAfterglowFollowerPart = 3;

}  // namespace

bool ZandowObject::SpawnFollowUps() {
    using namespace zandow;
    const Zandow& caster = Owner();
    // Tested before the window, so a glow turns follower during the hold even while the window is
    // 0.
    if (action == kObjectAfterglow && caster.action == kDownC && caster.part <= 1) {
        SpawnHere(*this, kObjectAfterglow, 0.0f, 1.0f, kAfterglowFollowerPart);
        return true;
    }
    if (caster.followUpWindow == 0) return false;
    if (action == kObjectSoul) {
        SpawnHere(*this, kObjectSoul, 0.0f, 1.0f, 6.0f);
        SpawnHere(*this, kObjectSoul, 0.0f, 0.2f, 7.0f);
    } else if (action == kObjectHoverOrb) {
        SpawnHere(*this, kObjectHoverOrb, 0.0f, 1.0f, 2.0f);
        SpawnHere(*this, kObjectAfterglow, 0.0f, 0.2f, 2.0f);
    } else {
        // For the flash (part 2) 0.2 is a growth rate that shrinks every frame; for the spark
        // (part 1) it is a speed.
        SpawnHere(*this, kObjectAfterglow, 0.0f, 0.2f, 2.0f);
        SpawnHere(*this, kObjectAfterglow, 0.0f, 0.2f, 1.0f);
    }
    return true;
}
