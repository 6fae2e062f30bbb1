// The hanging orb 854 of spell 604/654, which sprays bullets that the owner halts and sends
// off again, with its flashes; and the vortex 856 of spell 606 with its orbiting motes and
// chips.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"
#include "fighters/ostlin/ostlin_spell_kinds.h"

namespace {
namespace spell_objects_orb_vortex {

using namespace ostlin;
using namespace ostlin::spell_kinds;
using namespace object_kit;
using ostlin::bursts::FadeAtOrBelow;
using ostlin::kinds::CommonTail;
using ostlin::kinds::HeadingVelocity;
using Object = OstlinObject;

constexpr int kSoundSpray = 102;
// A hitResult of this value removes a bullet at once, without the burst that other contacts give.
constexpr std::int32_t kLostClash = 5;

// Orb and bullets both ask this, so a change of the owner's action ends the spray and the halting
// in the same way.
bool OwnerCasting(const Object& o) {
    return o.Owner().action == 604 || o.Owner().action == 654;
}
// Makes a free object with no parent. Rings and halos, which have to follow something, go through
// SpawnChild instead.
void Make(Object& o, float heading, float speed, float part) {
    Spawn(o, kObjectHangingOrb, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
}

// 854 ---------------------------------------------------------------------------------
constexpr std::int16_t kOrb = 0;
constexpr std::int16_t kRingChild = 1;
constexpr std::int16_t kBullet = 4;
constexpr std::int16_t kHalted = 5;
constexpr std::int16_t kRelaunched = 6;
constexpr std::int16_t kBulletBurst = 7;
constexpr std::int16_t kHalo = 15;

void EnterHangingOrb(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kOrb:
            // The exemption lasts only through the owner's part 0; RunOrb takes it away once the
            // spraying starts. From scale 0 the orb needs ten ticks in the hand to reach full
            // size.
            o.freezeExempt = 1;
            SetScale(o, 0.0f);
            break;
        case kRingChild:
            o.rotationZ = DrawF(360);
            break;
        case 2:
            EnterMote(o);
            break;
        case 3:
        case 8:
        case 9:
            EnterChip(o);
            break;
        case kBullet:
            o.rotationZ = o.params[0];
            o.hitsLeft = 1;
            // Unused in flight. The value waits for part 7, where it is the burst's first growth
            // step.
            o.values[0] = 0.2f;
            SetScale(o, DrawF(5) * 0.1f + 0.8f);
            // The halo copies the bullet's heading at birth and then follows it as a child, so it
            // needs no speed.
            SpawnChild(o, kObjectHangingOrb, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.0f,
                       kHalo);
            break;
        case 12:
            o.hitsLeft = 1;
            break;
        case 14:
            o.screenSpace = true;
            break;
        case kHalo:
            o.rotationZ = o.params[0];
            o.values[0] = 0.2f;
            SetScale(o, DrawF(5) * 0.1f + 1.0f);
            o.SetHueColor(static_cast<std::int32_t>(Draw(360)));
            break;
        default:
            break;
    }
}

bool RunOrb(Object& o) {
    const Ostlin& owner = o.Owner();
    // counters[0] is 0 while the orb hangs and 1 while it shrinks away, and it never goes back.
    // Any action other than 604 or 654 lets go of the orb.
    if (o.counters[0] == 0 && OwnerCasting(o)) {
        if (owner.part >= 1) {
            o.freezeExempt = 0;
            // One bullet leaves on every tick from the owner's part 1 on, at speed 25 in a random
            // direction. The rings, motes and chips below come at intervals of 10, 6 and 12 ticks,
            // so all of them fall together every 60.
            Make(o, DrawF(360), 25.0f, kBullet);
            if (o.partTicks % 10 == 0) {
                SpawnChild(o, kObjectHangingOrb, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                           kRingChild);
            }
            if (o.partTicks % 6 == 0) {
                o.PlayCharacterSound(kSoundSpray);
                // The heading is drawn before the call so that it always takes the first draw and
                // the speed the second.
                const float heading = DrawF(360);
                Make(o, heading, DrawF(4) + 4.0f, 2.0f);
            }
            if (o.partTicks % 12 == 0) {
                const float heading = DrawF(360);
                Make(o, heading, DrawF(10) + 8.0f, 3.0f);
            }
        }
        // The orb stays in the hand up to frame 8 of the owner's part 2, still spraying until it
        // is released.
        if (owner.part < 2 || owner.frame < 9) {
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            SetScale(o, std::min(1.0f, o.scaleX + 0.1f));
        } else {
            o.counters[0] = 1;
        }
    } else {
        o.counters[0] = 1;
    }
    // Not an else: an orb released above starts to shrink in the same tick.
    if (o.counters[0] == 1) {
        ScaleBy(o, 0.9f);
        return FadeAtOrBelow(o, 10);
    }
    return false;
}

bool OutOfBulletBounds(Object& o) {
    if (o.x > 1380.0f || o.x < -100.0f || o.y < -300.0f || o.y > 800.0f) {
        Die(o);
        return true;
    }
    return false;
}

// The burst of a bullet that grazed, lost a clash or (re-launched) touched anything.
void BurstBullet(Object& o) {
    // The tilt is drawn only here, so the flat burst picture faces a little differently for each
    // bullet.
    o.rotationX = DrawF(60) - 30.0f;
    o.rotationY = DrawF(60) - 30.0f;
    o.GotoPart(kBulletBurst);
}

// Flying; true when the frame is over.
bool RunBullet(Object& o) {
    // The velocity is taken before the speed decays, so the first step is made at full speed. From
    // 25 the speed drops by 2 percent a tick and settles at the floor of 3 after 105 ticks.
    HeadingVelocity(o);
    o.params[1] = std::max(3.0f, o.params[1] * 0.98f);
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    // Results 4 and 6 turn the bullet into its burst. Other values, apart from a lost clash, leave
    // it flying.
    if (o.hitResult == 4 || o.hitResult == 6) {
        BurstBullet(o);
        return true;
    }
    if (OutOfBulletBounds(o)) return true;
    if (!OwnerCasting(o)) {
        // Marks the bullet for good: once the owner has left the spell, a later cast cannot halt
        // it, and it flies on until it leaves the bounds or hits.
        o.counters[0] = 1;
        return false;
    }
    const Ostlin& owner = o.Owner();
    // The owner gives the signal to halt through its actionCounters[0] in part 2. Clearing
    // params[1] as well as the velocity lets the bullet start from rest when it is sent off again.
    if (o.counters[0] == 0 && owner.part == 2 && owner.actionCounters[0] == 1) {
        o.vx = o.vy = 0.0f;
        o.params[1] = 0.0f;
        o.GotoPart(kHalted);
        return true;
    }
    return false;
}

bool RunRelaunched(Object& o) {
    HeadingVelocity(o);
    // Speeds up from rest by 0.1 a tick, so it reaches 5 after 50 ticks. Unlike in first flight,
    // any contact but a lost clash bursts it.
    o.params[1] += 0.1f;
    if (o.hitResult == kLostClash) {
        Die(o);
        return true;
    }
    if (o.hitResult != 0) {
        BurstBullet(o);
        return true;
    }
    return OutOfBulletBounds(o);
}

// Removal when the frame's program removed it; `over` also ends the frame without the tail.
void UpdateHangingOrb(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kOrb:
            removed = RunOrb(o);
            break;
        case kRingChild:
            ScaleUp(o, 0.3f);
            removed = FadeAtOrBelow(o, 10);
            // The fade comes first so that a removed ring is not touched again. Without a parent
            // the ring finishes where it is.
            if (!removed && o.parentObject) {
                o.x = o.parentObject->x;
                o.y = o.parentObject->y;
            }
            break;
        case 2:
            removed = RunMote(o);
            break;
        case 3:
            removed = RunChip(o);
            break;
        case kBullet:
            // True means the bullet died or changed part, and both skip the bounds test and the
            // tail for this tick.
            if (RunBullet(o)) return;
            break;
        case kHalted:
            // Hangs for 90 ticks, then leaves on a new random heading. An old hitResult has to be
            // cleared because RunRelaunched would take any nonzero value for a fresh contact and
            // burst the bullet at once.
            if (o.partTicks > 89) {
                o.GotoPart(kRelaunched);
                o.params[0] = DrawF(360);
                o.hitResult = 0;
                o.hitsLeft = 1;
            }
            break;
        case kRelaunched:
            if (RunRelaunched(o)) return;
            break;
        case kBulletBurst:
            // Each growth step is 8 percent smaller than the last: 0.2, 0.184, 0.169 and so on,
            // adding up to less than 2.5 in all.
            ScaleUp(o, o.values[0]);
            o.values[0] *= 0.92f;
            o.vx = o.vy = 0.0f;
            // The && keeps the fade from starting before tick 15.
            removed = o.partTicks > 14 && FadeAtOrBelow(o, 10);
            break;
        case 8:
        case 9:
            removed = RunTumblingChip(o);
            break;
        case 12:
            ScaleBy(o, 0.99f);
            // Hits only through tick 4; after that it is a fading picture.
            if (o.partTicks > 4) {
                o.hitsLeft = 0;
                removed = FadeAtOrBelow(o, 8);
            }
            break;
        case 13:
            ScaleUp(o, 0.6f);
            for (int i = 0; i < 3; ++i) {
                const float a = DrawF(360);
                const float part = Draw(10) > 5 ? 9.0f : 8.0f;
                // Scatters the chips over a band inside the growing edge. At scale 3 the edge is
                // at 180 and they start between there and about 130.
                const float d = o.scaleX * 60.0f - DrawF(50);
                Spawn(o, kObjectHangingOrb, o.x + o.facing * CosDeg(-a) * d, o.y + SinDeg(-a) * d,
                      o.facing, kLayerFront, a, 0.0f, part);
            }
            removed = o.partTicks > 19 && FadeAtOrBelow(o, 10);
            break;
        case 14:
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.92f;
            removed = o.partTicks > 9 && FadeAtOrBelow(o, 4);
            break;
        case kHalo:
            // Checks the parent's part as well as its presence, because a halted or burst bullet
            // still exists but must not keep its halo.
            if (!o.parentObject || o.parentObject->part != kBullet) {
                Die(o);
                return;
            }
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            break;
        default:
            break;
    }
    if (removed) return;
    // Applies to every part that gets this far. The sides are wider than a bullet's own limits,
    // but the bottom at -100 is tighter than its -300 and so decides first.
    if (o.x > 1580.0f || o.x < -300.0f || o.y > 1000.0f || o.y < -100.0f) {
        Die(o);
        return;
    }
    CommonTail(o);
}

// 856 ---------------------------------------------------------------------------------
constexpr std::int16_t kVortex = 0;
constexpr std::int16_t kMote = 1;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kRing = 7;

// Where an orbiting child stands on its parent's ellipse.
void PlaceOnOrbit(Object& o) {
    // Needs a parent: both callers test parentObject first. params[0] is the angle and params[1]
    // the radius before scaling, so at vortex scale 10 by 3 a radius of 50 gives an ellipse 500
    // wide and 150 high, measured from the centre.
    const CharacterObjectExBase* vortex = o.parentObject;
    o.x = vortex->x + o.facing * vortex->scaleX * o.params[1] * CosDeg(-o.params[0]);
    o.y = vortex->y + vortex->scaleY * o.params[1] * SinDeg(-o.params[0]);
}

std::int8_t OrbitLayer(float heading) {
    return SinDeg(heading) >= 0.0f ? kLayerBack : kLayerFront;
}

void EnterVortex(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (o.part) {
        case kVortex:
            o.hitsLeft = 1;
            o.scaleX = 1.0f;
            o.scaleY = 0.25f;
            break;
        case kMote:
            if (o.parentObject) PlaceOnOrbit(o);
            // values[0] is the turn in degrees per tick for motes and chips alike. values[1] is a
            // mote's size, and values[2] further down is a chip's own spin.
            o.values[0] = DrawF(50) * 0.1f + 6.0f;
            o.values[1] = DrawF(10) * 0.1f + 0.5f;
            break;
        case kFlash:
            Ring(o, kObjectSpellBall);
            break;
        case kRing:
            o.rotationZ = DrawF(360);
            o.rotationY = DrawF(20) - 10.0f;
            // A tilt of 65 degrees or more lays the ring nearly flat, in keeping with the vortex's
            // low ellipse.
            o.rotationX = DrawF(20) + 65.0f;
            if (o.parentObject) SetScale(o, (DrawF(25) * 0.01f + 1.0f) * o.parentObject->scaleX);
            break;
        case 10:
        case 11:
            if (o.parentObject) PlaceOnOrbit(o);
            o.rotationZ = DrawF(360);
            o.values[0] = DrawF(30) * 0.1f + 5.0f;
            o.values[2] = 6.0f - DrawF(13);
            break;
        default:
            break;
    }
}

void VortexChildren(Object& o) {
    const std::int32_t tick = o.partTicks;
    if (tick % 2 == 0) {
        const float a = DrawF(360);
        // Radii are in units of the vortex's scale, which PlaceOnOrbit multiplies in. Children
        // born at the centre are therefore put on their orbit on entry, and orbits widen as the
        // vortex grows.
        const float radius = DrawF(75) + 25.0f;
        SpawnChild(o, kObjectSpellVortex, o.x, o.y, o.facing, OrbitLayer(a), a, radius, kMote);
    }
    if (tick % 18 == 0) {
        // Flashes do not orbit, so their offset is scaled here, once.
        const float dy = (DrawF(200) - 100.0f) * o.scaleY;
        const float dx = (DrawF(200) - 100.0f) * o.scaleX;
        SpawnChild(o, kObjectSpellVortex, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f,
                   kFlash);
    }
    if (tick % 12 == 0) {
        const float a = DrawF(360);
        const float radius = DrawF(75) + 25.0f;
        const float part = Draw(100) >= 50 ? 11.0f : 10.0f;
        SpawnChild(o, kObjectSpellVortex, o.x, o.y, o.facing, OrbitLayer(a), a, radius, part);
    }
    if (tick % 8 == 0) {
        const float heading = DrawF(360);
        const float radius = DrawF(50) + 50.0f;
        const std::int8_t facing = Draw(100) >= 50 ? -1 : 1;
        SpawnChild(o, kObjectSpellVortex, o.x, o.y, facing, kLayerFront, heading, radius, kRing);
    }
}

bool RunVortex(Object& o) {
    const Ostlin& owner = o.Owner();
    if (o.counters[0] == 0) {
        o.x = owner.x;
        o.y = owner.y + 115.0f;
        const bool spinning =
            owner.action == 606 && owner.part != 0 && !(owner.part == 4 && owner.partTicks >= 120);
        if (spinning) {
            // Grows from 1 to the cap of 10 in 90 ticks.
            o.scaleX = std::min(10.0f, o.scaleX + 0.1f);
            o.scaleY = 0.3f * o.scaleX;
            const auto w = static_cast<std::int32_t>(80.0f * o.scaleX);
            const auto h = static_cast<std::int32_t>(80.0f * o.scaleY);
            // The box has to be set again each tick to keep up with the scale. At scale 10 it
            // reaches 800 to each side and 240 up and down.
            o.SetExtraAttackBox(-w, h, w, -h, 0, 0, 0);
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            // The counter moves only while a hit result stands. On the eighth such tick the result
            // is cleared and one hit given back, so the vortex strikes again and again.
            if (o.hitResult != 0 && ++o.counters[1] > 7) {
                o.hitResult = 0;
                o.counters[1] = 0;
                o.hitsLeft = 1;
            }
            VortexChildren(o);
        } else {
            o.counters[0] = 1;
        }
    }
    // Runs in the same tick as the release. The vortex no longer follows the owner or makes
    // children, and swells slightly while it fades.
    if (o.counters[0] == 1) {
        o.scaleX *= 1.005f;
        o.scaleY *= 1.005f;
        return FadeAtOrBelow(o, 8);
    }
    return false;
}

bool RunOrbiter(Object& o, bool mote) {
    // Has to come before PlaceOnOrbit, which reads the parent without a test.
    if (!o.parentObject) {
        Die(o);
        return true;
    }
    if (!mote) o.rotationZ += o.values[2];
    o.params[0] += o.values[0];
    PlaceOnOrbit(o);
    // Chosen again after every turn, since the child passes from front to back as it circles.
    o.layer = OrbitLayer(o.params[0]);
    if (mote) {
        // Size changes round the orbit, with the width stretched at the top and bottom of the
        // ellipse. For a size v, heading 0 gives v by v, heading 90 gives 2.6v wide by 1.3v high,
        // and heading 270 gives 1.4v by 0.7v.
        const float s = SinDeg(-o.params[0]);
        o.scaleX = (1.0f - 0.3f * s) * o.values[1] * (std::fabs(s) + 1.0f);
        o.scaleY = (1.0f - 0.3f * s) * o.values[1];
        o.values[1] *= 0.95f;
    }
    return FadeOut(o, 9);
}

void UpdateVortex(Object& o) {
    bool removed = false;
    switch (o.part) {
        case kVortex:
            removed = RunVortex(o);
            break;
        case kMote:
            removed = RunOrbiter(o, true);
            break;
        case kFlash:
            ScaleBy(o, 0.8f);
            removed = FadeAtOrBelow(o, 20);
            break;
        case kRing:
            o.rotationZ += 12.0f;
            ScaleUp(o, 0.01f);
            removed = FadeAtOrBelow(o, 15);
            if (!removed && o.parentObject) {
                o.x = o.parentObject->x;
                o.y = o.parentObject->y;
            }
            break;
        case 10:
        case 11:
            removed = RunOrbiter(o, false);
            break;
        default:
            break;
    }
    // The order matters: a removed object must not be tested against the bounds, and one that
    // fails the test gets no tail.
    if (removed || OutOfSpellBounds(o)) return;
    CommonTail(o);
}

constexpr Object::Entry kOrbVortex[] = {
    {kObjectHangingOrb, kObjectHangingOrb, EnterHangingOrb, UpdateHangingOrb},
    {kObjectSpellVortex, kObjectSpellVortex, EnterVortex, UpdateVortex},
};

}  // namespace spell_objects_orb_vortex
}  // namespace

namespace ostlin {

std::span<const OstlinObject::Entry> SpellOrbVortexObjects() {
    return spell_objects_orb_vortex::kOrbVortex;
}

}  // namespace ostlin
