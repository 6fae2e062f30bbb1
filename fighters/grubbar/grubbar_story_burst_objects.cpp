// The bursts 910 of Grubbar's burrow, all made at the floor: a breach (thirteen specks of
// grit thrown up over 300 wide), a burst of grit that hurts, the grit itself, a flung clod
// that hurts until it lands or the boss is hit and then bursts into grit, and the marker that
// follows the boss under an eruption and fades once the eruption is over. Each kind plays its
// own part and ends when the sequence runs on out of it.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/grubbar/grubbar_object_steps.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_burst_local {

using namespace grubbar;
using namespace object_kit;
using Object = GrubbarObject;

constexpr int kBreachSpecks = 13;
constexpr int kGritSpecks = 11;
// A clod's grit when it bursts (the count is ours: enough to read as a burst).
constexpr int kClodSpecks = 6;
constexpr std::uint32_t kRedAndGreen = 0x00FFFF00;
constexpr std::int16_t kEruptionPart = 5;
constexpr std::int16_t kEruptingPart = 6;

// One speck of grit at (x, y): heading and speed drawn after the place.
void Speck(Object& o, float x, float y, float heading, float speed) {
    Spawn(o, kObjectBurst, x, y, o.facing, kLayerFront, heading, speed,
          static_cast<float>(kBurstSpeck));
}

void ThrowBreach(Object& o) {
    for (int i = 0; i < kBreachSpecks; ++i) {
        const float x = o.x - 150.0f + DrawF(300);
        const float heading = -DrawF(120) - 30.0f;
        Speck(o, x, o.y, heading, DrawF(50) * 0.1f + 3.0f);
    }
}

void ThrowGrit(Object& o) {
    for (int i = 0; i < kGritSpecks; ++i) {
        const float x = o.x - 30.0f + DrawF(60);
        const float heading = -DrawF(60) - 60.0f;
        Speck(o, x, o.y, heading, DrawF(50) * 0.1f + 10.0f);
    }
}

void EnterGroundBurst(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (Kind(o)) {
        case kBurstBreach:
            ThrowBreach(o);
            return;
        case kBurstGrit:
            o.hitsLeft = 1;
            SetScale(o, DrawF(30) * 0.01f + 0.8f);
            ThrowGrit(o);
            return;
        case kBurstSpeck:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(125) * 0.01f + 0.75f);
            PolarVelocity(o);
            return;
        case kBurstClod:
            o.hitsLeft = 1;
            SetScale(o, DrawF(30) * 0.01f + 0.9f);
            PolarVelocity(o);
            return;
        case kBurstMarker:
            SetScale(o, 0.5f);
            return;
        default:
            return;
    }
}

// True when the speck faded away.
bool FlySpeck(Object& o) {
    o.vy -= 0.2f;
    ScaleUp(o, 0.01f);
    return FadeOut(o, 6);
}

void BurstClod(Object& o) {
    for (int i = 0; i < kClodSpecks; ++i) {
        const float heading = DrawF(360);
        Speck(o, o.x, o.y, heading, DrawF(60) * 0.1f + 2.0f);
    }
    Die(o);
}

// True when the clod burst: on the floor, once the boss is hit or once it has hit.
bool FlyClod(Object& o) {
    if (o.Owner().IsInHitStun() || o.hitsLeft <= 0 || (o.vy < 0.0f && o.y <= FloorUnder(o))) {
        BurstClod(o);
        return true;
    }
    o.vx *= 0.995f;
    o.vy -= 0.2f;
    return false;
}

bool UnderTheEruption(const Grubbar& boss) {
    return boss.action == kStoryBurrow &&
           (boss.part == kEruptionPart || boss.part == kEruptingPart);
}

// Grows to full size under the erupting boss, then flattens and fades; true when it faded.
bool FollowTheEruption(Object& o) {
    const Grubbar& boss = o.Owner();
    if (o.counters[0] == 0) {
        SetScale(o, std::min(1.0f, o.scaleX + 0.05f));
        if (!UnderTheEruption(boss)) {
            o.counters[0] = 1;
            return false;
        }
        o.facing = boss.facing;
        o.x = boss.x;
        o.y = FloorUnder(o);
        return false;
    }
    o.scaleX *= 0.99f;
    o.scaleY *= 0.98f;
    return FadeOutDarkening(o, 15, kRedAndGreen);
}

constexpr KindStep kBurstSteps[] = {
    {kBurstSpeck, FlySpeck},
    {kBurstClod, FlyClod},
    {kBurstMarker, FollowTheEruption},
};

void UpdateGroundBurst(Object& o) {
    StepByKind(o, kBurstSteps);
}

constexpr Object::Entry kStoryBurstEntries[] = {
    {kObjectBurst, kObjectBurst, EnterGroundBurst, UpdateGroundBurst},
};

}  // namespace grubbar_story_burst_local
using namespace grubbar_story_burst_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> StoryBurstObjects() {
    return kStoryBurstEntries;
}

}  // namespace grubbar
