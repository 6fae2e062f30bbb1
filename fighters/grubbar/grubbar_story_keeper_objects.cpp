// The final pattern's countdown keeper 949 (a second off the countdown every 60 frames while
// the boss stands, the large digit and its chime for the last ten), the charge sparks 970
// that gather on the boss's spawn point, and the drift particles 980 of the boss's aura.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/common_object_ids.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/common/story_countdown.h"
#include "fighters/grubbar/grubbar_object_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_keeper_local {

using namespace grubbar;
using namespace object_kit;
using Object = GrubbarObject;

void UpdateCountdownKeeper(Object& o) {
    Grubbar& boss = o.Owner();
    if (boss.hp <= 0) return;
    story_countdown::CountFrame(o, boss);
}

// 970: the centre in `values`[1] and [2], the spin in `values`[0]; `counters`[0] its phase
// (0 fading in, 1 at full, 2 fading out).
void EnterChargeSpark(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.rotationZ = DrawF(360);
    o.values[0] = DrawF(12) - 6.0f;
    SetScale(o, DrawF(15) * 0.1f + 0.5f);
    const WorldPoint centre = FramePointPosition(o.Owner(), kEffectPoint);
    o.values[1] = centre.x;
    o.values[2] = centre.y;
    SetAlpha(o, 0);
}

void UpdateChargeSpark(Object& o) {
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    o.x = o.values[1] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[2] + SinDeg(-o.params[0]) * o.params[1];
    if (o.Owner().IsInHitStun()) o.counters[0] = 2;
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 15));
        if (Alpha(o) >= 255) o.counters[0] = 1;
    } else if (o.counters[0] == 1) {
        ++o.counters[1];
        o.counters[0] = 2;
    } else {
        if (Alpha(o) <= 5) {
            Die(o);
            return;
        }
        SetAlpha(o, Alpha(o) - 5);
    }
    StepOrDie(o);
}

void EnterDriftParticle(Object& o) {
    o.InitDriftParticle();
}
void UpdateDriftParticle(Object& o) {
    RunDriftParticle(o);
}

constexpr Object::Entry kStoryKeeperEntries[] = {
    {kObjectCountdownKeeper, kObjectCountdownKeeper, nullptr, UpdateCountdownKeeper},
    {kObjectStoryChargeParticle, kObjectStoryChargeParticle, EnterChargeSpark, UpdateChargeSpark},
    {kObjectDriftParticle, kObjectDriftParticle, EnterDriftParticle, UpdateDriftParticle},
};

}  // namespace grubbar_story_keeper_local
using namespace grubbar_story_keeper_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StoryKeeperObjects() {
    return kStoryKeeperEntries;
}

}  // namespace grubbar
