// The motes 970 of story actions 710 (part 0) and 720 (part 1): each is drawn in along its
// angle toward the hand the fighter held out when it came, shrinking and spinning, shows
// at full strength and then fades; a hit on the fighter fades it at once.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_story.h"

namespace {
namespace morvath_story_mote_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

enum Phase : std::int16_t { kShowing = 0, kShown = 1, kFading = 2 };

void EnterMote(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part > 1) return;
    o.rotationZ = DrawF(360);
    o.values[0] = static_cast<float>(fighter_kit::RollSigned(12) - 6);
    SetScale(o, 0.5f + 0.1f * DrawF(15));
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.values[1] = hand.x;
    o.values[2] = hand.y;
}

void Place(Object& o) {
    o.x = o.values[1] + o.params[1] * CosDeg(-o.params[0]) * o.facing;
    o.y = o.values[2] + o.params[1] * SinDeg(-o.params[0]);
}

// False when it faded away.
bool RunMote(Object& o) {
    std::int16_t& phase = o.counters[0];
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.98f);
    o.rotationZ += o.values[0];
    if (o.Owner().IsInHitStun()) phase = kFading;
    if (phase == kShowing) {
        if (Alpha(o) > 240) {
            SetAlpha(o, 255);
            phase = kShown;
        } else {
            SetAlpha(o, Alpha(o) + 15);
        }
        Place(o);
    }
    if (phase == kShown) {
        ++o.counters[1];
        Place(o);
        phase = kFading;
        return true;
    }
    if (phase == kFading) {
        Place(o);
        SetAlpha(o, Alpha(o) - 5);
        if (Alpha(o) <= 5) {
            Die(o);
            return false;
        }
    }
    return true;
}

void UpdateMote(Object& o) {
    if (o.part <= 1 && !RunMote(o)) return;
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathStoryMoteObjects[] = {
    {kObjectStoryMote, kObjectStoryMote, EnterMote, UpdateMote},
};

}  // namespace morvath_story_mote_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> StoryMoteObjects() {
    return morvath_story_mote_objects_local::kMorvathStoryMoteObjects;
}

}  // namespace morvath
