// The objects 930 of the story final spell 740: a ring of satellites spiralling out from a
// point (the leader, part 0, and its 3 to 9 followers by CPU difficulty, part 2), armed once
// full grown (the leader in part 1), bursting into a flash (3) and sparks (4) at the edge of
// their reach, when spent or when the owner is hit; the leader's marker (5), the followers'
// fading remnants (6) and a growing shot (7).
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_final_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Counters.
constexpr int kState = 0;  // 0 spiralling out, 1 armed, 2 bursting or fading
// Stays set after the first burst frame, because BurstAndFade runs on every frame of the fade but
// may make its flash and sparks only once.
constexpr int kBurstMade = 1;
// Values.
constexpr int kSpin = 0;
// Shares slot 0 with kSpin. Only parts 0 to 2 keep a start point and only sparks keep a spin, so
// no object needs both.
constexpr int kStartX = 0;
constexpr int kStartY = 1;

constexpr std::int16_t kLeader = 0;
constexpr std::int16_t kArmedLeader = 1;
constexpr std::int16_t kFollower = 2;
constexpr std::int16_t kFlash = 3;
constexpr std::int16_t kSpark = 4;
constexpr std::int16_t kMarker = 5;
constexpr std::int16_t kRemnant = 6;
constexpr std::int16_t kShot = 7;
constexpr std::int32_t kBursting = 2;
// Tested on the armed leader's radius alone; the followers have no reach test and burst when they
// see the leader bursting.
constexpr float kReach = 960.0f;
constexpr std::array<int, fighter_kit::kStoryDifficultyCount> kFollowers = {3, 5, 7, 9};

// The params are angle p0, radius p1, start part p2 and turn a frame p3. Flashes, sparks, markers
// and remnants are spawned with three, so the list is brought up to four before p3 is read.
void EnterFinalSatellite(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    switch (o.part) {
        case kLeader: {
            const int n = fighter_kit::ByDifficulty(kFollowers);
            for (int k = 0; k < n; ++k) {
                // The leader takes one place in the ring, hence n + 1. With 3 followers they stand
                // 90, 180 and 270 degrees on from the leader's own angle.
                const float angle =
                    o.params[0] + 360.0f * static_cast<float>(k + 1) / static_cast<float>(n + 1);
                // The followers start at the leader's radius 0 with its turn rate, so the ring
                // keeps its spacing as it spirals out.
                const float params[4] = {angle, 0.0f, 2.0f, o.params[3]};
                o.CreateChildObject(kObjectFinalSatellite, o.x, o.y, o.facing, kLayerFront, params,
                                    4);
            }
            object_kit::SpawnChild(o, kObjectFinalSatellite, o.x, o.y, o.facing, kLayerFront, 0.0f,
                                   0.0f, 5.0f);
            // Spiral overwrites x and y every frame, so the centre has to be kept apart from them.
            o.values[kStartX] = o.x;
            o.values[kStartY] = o.y;
            o.color = (o.color & 0xFFFF0000u) | 0x8080u;
            object_kit::SetScale(o, 0.1f);
            break;
        }
        case kFollower:
            o.values[kStartX] = o.x;
            o.values[kStartY] = o.y;
            object_kit::SetScale(o, 0.1f);
            break;
        case kSpark:
            object_kit::SetScale(o, 0.75f + DrawF(125) * 0.01f);
            o.rotationZ = DrawF(360);
            // RunBurstSpark takes its turn a frame from this first value.
            o.values[kSpin] = 5.0f - DrawF(11);
            break;
        case kRemnant:
            object_kit::SetScale(o, 0.75f + DrawF(75) * 0.01f);
            o.rotationZ = DrawF(360);
            break;
        case kShot:
            o.hitsLeft = 1;
            o.rotationZ = o.params[0];
            object_kit::SetScale(o, 0.1f);
            PolarVelocity(o);
            break;
        default:
            break;
    }
}

// Radius p1 and angle p0 about the start point.
void Spiral(Object& o, float outward) {
    // Radius and angle advance before the object is placed. From p0 = 0 and p1 = 0 with p3 = 1.5
    // and `outward` 10, the first frame puts it 10 units out at 1.5 degrees.
    o.params[1] += outward;
    o.params[0] += o.params[3];
    o.x = o.values[kStartX] + o.facing * CosDeg(-o.params[0]) * o.params[1];
    o.y = o.values[kStartY] + SinDeg(-o.params[0]) * o.params[1];
}

// Grown to full size: armed, true then.
bool GrowsArmed(Object& o) {
    // From scale 0.1 at 0.05 a frame this takes some 18 frames, by which time the radius is about
    // 180. A satellite gets its one hit only here.
    object_kit::ScaleUp(o, 0.05f);
    if (o.scaleX <= 1.0f) return false;
    object_kit::SetScale(o, 1.0f);
    o.hitsLeft = 1;
    return true;
}

// Once: a flash and twelve sparks; then it shrinks and fades. True when it ended.
bool BurstAndFade(Object& o) {
    // Set here as well as by the callers: a follower that is merely spent arrives with state 1 and
    // must stay on this path next frame. On the leader, it is also what followers and marker read
    // through `parent`.
    o.counters[kState] = kBursting;
    if (!o.counters[kBurstMade]) {
        o.counters[kBurstMade] = 1;
        object_kit::Spawn(o, kObjectFinalSatellite, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.2f,
                          3.0f);
        for (int k = 0; k < 12; ++k) {
            const float angle = DrawF(360);
            const float speed = DrawF(15) + 7.5f;
            object_kit::Spawn(o, kObjectFinalSatellite, o.x, o.y, o.facing, kLayerFront, angle,
                              speed, 4.0f);
        }
    }
    object_kit::ScaleBy(o, 0.98f);
    o.vx = 0.0f;
    o.vy = 0.0f;
    // Zeroed every frame, so the shrinking satellite has no hit left while it fades.
    o.hitsLeft = 0;
    return TintFade(o, 10);
}

bool OwnerHit(const Object& o) {
    return o.Owner().IsInHitStun();
}

bool RunLeader(Object& o) {
    if (OwnerHit(o)) o.counters[kState] = kBursting;
    // Cut short while still growing, the leader fades without a flash or sparks of its own, but
    // the state still makes its followers burst.
    if (o.counters[kState] == kBursting) {
        object_kit::ScaleBy(o, 0.98f);
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.hitsLeft = 0;
        return TintFade(o, 10);
    }
    Spiral(o, 10.0f);
    // The leader is armed by moving to part 1, its kState staying 0; a follower stays in part 2
    // and sets kState to 1 instead.
    if (GrowsArmed(o)) o.NextPart();
    return false;
}

bool RunArmedLeader(Object& o) {
    if (o.counters[kState] != kBursting) {
        Spiral(o, 1.0f);
        o.CheckGrazed(5);
        if (OwnerHit(o) || o.hitsLeft == 0 || o.hp < 0 || o.params[1] >= kReach) {
            o.counters[kState] = kBursting;
        }
    }
    // Tested again after the block above, so the burst begins on the same frame that its cause is
    // found.
    return o.counters[kState] == kBursting && BurstAndFade(o);
}

bool ParentBursting(const Object& o) {
    // ParentGone has to come first, since the second test reads through `parent`.
    return ParentGone(o) || o.parent->counters[kState] == kBursting;
}

bool RunFollower(Object& o) {
    if (OwnerHit(o) || ParentBursting(o)) o.counters[kState] = kBursting;
    if (o.counters[kState] == kBursting) return BurstAndFade(o);
    if (o.counters[kState] == 0) {
        Spiral(o, 10.0f);
        if (GrowsArmed(o)) o.counters[kState] = 1;
        return false;
    }
    o.CheckGrazed(10);
    if (o.hitsLeft == 0) return BurstAndFade(o);
    Spiral(o, 1.0f);
    // Only an armed follower sheds remnants, each placed up to about 100 units away on either
    // axis.
    if (object_kit::Draw(10) == 0) {
        const float dy = 100.0f - DrawF(200);
        const float dx = 100.0f - DrawF(200);
        object_kit::Spawn(o, kObjectFinalSatellite, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f,
                          0.0f, 6.0f);
    }
    return false;
}

bool RunMarker(Object& o) {
    // The parent must be known to be there before its position is copied below.
    if (ParentBursting(o)) {
        object_kit::Die(o);
        return true;
    }
    o.rotationZ += 2.0f;
    o.x = o.parent->x;
    o.y = o.parent->y;
    return false;
}

// Part 7: grows to twice its size and fades once spent or with the owner hit; nothing in
// the story makes it yet.
bool RunShot(Object& o) {
    object_kit::SetScale(o, std::min(2.0f, o.scaleX + (o.scaleX < 1.0f ? 0.125f : 0.025f)));
    if (o.hitsLeft == 0 || OwnerHit(o)) {
        o.hitsLeft = 0;
        object_kit::ScaleBy(o, 0.9f);
        o.params[1] *= 0.98f;
        PolarVelocity(o);
        if (Fade(o, 10)) return true;
    }
    return EndedOutside(o, -200.0f, 1480.0f, -300.0f, 1280.0f);
}

void UpdateFinalSatellite(Object& o) {
    object_kit::EnsureParams(o, 4);
    bool ended = false;
    switch (o.part) {
        case kLeader:
            ended = RunLeader(o);
            break;
        case kArmedLeader:
            ended = RunArmedLeader(o);
            break;
        case kFollower:
            ended = RunFollower(o);
            break;
        case kFlash:
            ended = RunBurstFlash(o);
            break;
        case kSpark:
            // The vertical speed is kept whole, and the scale shrinks by 2% a frame with nothing
            // added.
            ended = RunBurstSpark(o, {1.0f, 0.98f, 0.0f});
            break;
        case kMarker:
            ended = RunMarker(o);
            break;
        case kRemnant:
            object_kit::ScaleBy(o, 0.95f);
            ended = TintFade(o, 15);
            break;
        default:
            ended = RunShot(o);
            break;
    }
    // An ended object must not be moved or stepped any further.
    if (ended) return;
    // Parts 0 to 2 are placed outright by Spiral about their start point, so velocity is applied
    // only to the later parts.
    if (o.part > kFollower) object_kit::Move(o);
    object_kit::StepAndRelease(o, kSpark);
}

// All eight parts share the one id 930; the start part given at the spawn tells them apart.
constexpr Object::Entry kVosselStoryFinalObjects[] = {
    {kObjectFinalSatellite, kObjectFinalSatellite, EnterFinalSatellite, UpdateFinalSatellite},
};

}  // namespace vossel_story_final_objects_local
using namespace vossel_story_final_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> StoryFinalObjects() {
    return kVosselStoryFinalObjects;
}

}  // namespace vossel
