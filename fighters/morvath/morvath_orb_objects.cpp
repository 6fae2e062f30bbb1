// The floating orbs 816 of skills 525-528: an orb (part 0, or at level 4 part 3) drifts to a
// stop and wobbles, then bursts into a ring of sparks when its time runs out, when it is shot
// down (slow sparks) or when its owner is knocked down. At level 2 or more the plain orb's
// burst adds six shots (5), the level 4 orb's eight faster ones (6). Parts 1 and 4 are the
// pop flashes, part 2 a spark.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_orb_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kOrbSkillIndex = 6;
constexpr int kSoundBurst = 13;
constexpr std::int32_t kOrbLifetime = 180;
constexpr float kBurstRadius = 60.0f;

enum OrbPart : std::int16_t {
    kOrb = 0,
    kOrbFlash = 1,
    kSpark = 2,
    kGreatOrb = 3,
    kGreatOrbFlash = 4,
    kShot = 5,
    kFastShot = 6,
};

// A ring of children around the orb: each at angle i x step plus a draw of `jitter`, the
// speed drawn after it.
struct Burst {
    int count;
    int step;
    std::uint32_t jitter;
    float speedBase;
    std::uint32_t speedJitter;
    float childPart;
    bool mirrored;  // the ring follows the facing
};
constexpr Burst kFastSparks{12, 30, 20, 10.0f, 5, kSpark, false};
constexpr Burst kSlowSparks{12, 30, 20, 3.0f, 5, kSpark, true};
constexpr Burst kShots{6, 60, 40, 10.0f, 15, kShot, true};
constexpr Burst kFastShots{8, 45, 40, 10.0f, 15, kFastShot, true};

void Scatter(Object& o, const Burst& burst) {
    const float side = burst.mirrored ? static_cast<float>(o.facing) : 1.0f;
    for (int i = 0; i < burst.count; ++i) {
        const float angle = static_cast<float>(i * burst.step) + DrawF(burst.jitter);
        const float speed = burst.speedBase + DrawF(burst.speedJitter);
        Spawn(o, kObjectOrb, o.x + side * kBurstRadius * CosDeg(-angle),
              o.y + kBurstRadius * SinDeg(-angle), o.facing, kLayerFront, angle, speed,
              burst.childPart);
    }
}

// The orb's end in fast sparks, with the shots its kind and level add when it timed out.
void BurstAndEnd(Object& o, bool timedOut) {
    o.Owner().PlayCharacterSound(kSoundBurst);
    Scatter(o, kFastSparks);
    if (timedOut && o.part == kGreatOrb) Scatter(o, kFastShots);
    if (timedOut && o.part == kOrb && OwnerSkillLevel(o, kOrbSkillIndex) >= 2) Scatter(o, kShots);
    Die(o);
}

void EnterOrb(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kOrbSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kOrb:
        case kGreatOrb:
            SetScale(o, 0.1f);
            o.hitsLeft = 1;
            o.hittable = 1;  // an opposing attack shoots it down
            Head(o, o.params[0], o.params[1]);
            o.values[0] = o.vx;
            o.values[1] = o.vy;
            o.vx = o.vy = 0.0f;
            break;
        case kSpark:
            o.rotationZ = DrawF(360);
            SetScale(o, 1.0f + 0.01f * DrawF(75));
            Head(o, o.params[0], o.params[1]);
            break;
        case kShot:
        case kFastShot:
            SetScale(o, 0.9f + 0.01f * DrawF(30));
            Head(o, o.params[0], o.params[1]);
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// False when the orb burst (and ended) or its frame ends early.
bool Float(Object& o) {
    if (o.Owner().IsKnockedDown()) {
        BurstAndEnd(o, false);
        return false;
    }
    o.vx = o.values[0];
    o.vy = 2.0f * SinDeg(2.0f * static_cast<float>(o.partTicks)) + o.values[1];
    o.values[0] *= 0.98f;
    o.values[1] *= 0.98f;
    if (o.part == kOrb) {
        // Grows in over its first frame and wobbles.
        o.values[2] += 4.0f;
        if (o.frame == 0) o.values[3] = std::min(o.values[3] + 0.1f, 1.0f);
        o.scaleX = (1.0f + 0.05f * SinDeg(o.values[2])) * o.values[3];
        o.scaleY = (1.0f + 0.05f * SinDeg(o.values[2] + 120.0f)) * o.values[3];
    } else if (o.frame == 0) {
        SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    }
    if (o.frame == 1 && ++o.counters[4] >= kOrbLifetime) {
        BurstAndEnd(o, true);
        return false;
    }
    if (o.hp < 0) {
        o.Owner().PlayCharacterSound(kSoundBurst);
        o.NextPart();
        Scatter(o, kSlowSparks);
        o.vx = o.vy = 0.0f;
        return false;
    }
    return true;
}

// False when the shot ended or its frame ends early.
bool Fly(Object& o) {
    if (o.frame == 0) {
        if (o.CheckOwnerHit(0, 0, 4)) {
            Die(o);
            return false;
        }
        if (o.Owner().hp <= 0 || o.hitResult != 0) {
            o.NextFrame();
            return false;
        }
    } else {
        ScaleUp(o, 0.2f);
        if (FadeOut(o, 20)) return false;
    }
    Head(o, o.params[0], o.params[1]);
    o.params[1] = std::max(0.9f * o.params[1], o.part == kShot ? 3.0f : 6.0f);
    return !RemovedOutside(o, -100.0f, 1380.0f, -200.0f, 1000.0f);
}

// False when the object ended or its frame ends early.
bool RunOrbPart(Object& o) {
    switch (o.part) {
        case kOrb:
        case kGreatOrb:
            return Float(o);
        case kOrbFlash:
        case kGreatOrbFlash:
            ScaleUp(o, 0.2f);
            return !FadeOut(o, 20);
        case kSpark:
            o.vy -= 0.25f;
            o.vx *= 0.98f;
            return o.partTicks < 20 || !FadeOut(o, 10);
        case kShot:
        case kFastShot:
            return Fly(o);
        default:
            return true;
    }
}

void UpdateOrb(Object& o) {
    if (RemovedByContact(o) || !RunOrbPart(o)) return;
    if (MoveAndStep(o)) return;
    // An orb that ran out of frames bursts; a flash that ran out ends.
    if (PartJustBegun(o, kOrbFlash) || PartJustBegun(o, kGreatOrbFlash)) {
        o.Owner().PlayCharacterSound(kSoundBurst);
        Scatter(o, kFastSparks);
        Die(o);
    } else if (PartJustBegun(o, kSpark)) {
        Die(o);
    }
}

constexpr MorvathObject::Entry kMorvathOrbObjects[] = {
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
};

}  // namespace morvath_orb_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> OrbObjects() {
    return morvath_orb_objects_local::kMorvathOrbObjects;
}

}  // namespace morvath
