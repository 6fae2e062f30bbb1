// The circle 854 of spell 604, laid flat on the floor around the fighter: the main circle
// (0) opens and, while the spell holds its parts 1 and 2, raises a pillar (4) every 10
// frames, alternately circling 150 and 250 out each way, and a marker (3) every 20; a
// pulsing (1) and a counter-rotating (2) circle copy its size. Each pillar carries a base
// (5) and a top (6) throwing particles (7); it grows, hits again 6 frames after each contact
// for 60 frames, and passes behind the fighter for half its turn. The expanding ring (8)
// leaves rising echoes (9). Every fade of 854 darkens green and red with alpha.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_circle_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// The kinds of piece behind one object id. Child and the Spawn calls pass the value as the third
// parameter, and o.part then picks the case in EnterCirclePiece and RunCirclePart.
enum CirclePart : std::int16_t {
    kMainCircle = 0,
    kPulsingCircle = 1,
    kCounterCircle = 2,
    kMarker = 3,
    kPillar = 4,
    kPillarBase = 5,
    kPillarTop = 6,
    kParticle = 7,
    kRing = 8,
    kRingEcho = 9,
};

// Held in counters[0] of the main circle and of a marker. The main circle goes straight from kOpen
// to kClosing, while a marker passes through kHeld; a pillar uses its counters[0] as a frame count
// instead.
enum CirclePhase : std::int16_t { kOpen = 0, kHeld = 1, kClosing = 2 };

constexpr std::int16_t kCircleSpell = 604;
constexpr int kSoundPillar = 56;
constexpr float kFlat = 75.0f;
constexpr std::uint32_t kGreenRed = kGreenByte | kRedByte;
constexpr std::uint32_t kAlphaGreenRed = kAlphaByte | kGreenRed;

// True means the piece has gone. The run functions use false for that, so they return the negated
// result.
bool Fade(Object& o, std::int32_t step) {
    return FadeOutDarkening(o, step, kGreenRed);
}

void Child(Object& o, std::int8_t facing, std::int8_t layer, float p0, float p1, CirclePart part) {
    SpawnChild(o, kObjectCircle, o.x, o.y, facing, layer, p0, p1, part);
}

// The point at `angle` on the flattened ellipse of `radius` about (cx, cy).
void OnEllipse(Object& o, float cx, float cy, float angle, float radius) {
    // Facing mirrors x alone, so with the same rising angle a pillar facing 1 and one facing -1
    // circle in opposite directions. At angle 90 and radius 150 the point is (cx, cy - 30), the
    // near side of the ellipse.
    o.x = cx + radius * CosDeg(-angle) * o.facing;
    o.y = cy + 0.2f * radius * SinDeg(-angle);
}

void EnterCirclePiece(Object& o) {
    EnsureParams(o, 3);
    // Must come before the switch, which reads the part chosen here.
    GotoStartPart(o);
    switch (o.part) {
        case kMainCircle:
            o.values[0] = 1.0f;
            SetScale(o, 0.0f);
            o.freezeExempt = 1;
            Child(o, o.facing, kLayerBack, 0.0f, 0.0f, kPulsingCircle);
            Child(o, o.facing, kLayerBack, 0.0f, 0.0f, kCounterCircle);
            o.rotationX = kFlat;
            break;
        case kPulsingCircle:
            o.values[0] = 1.0f;
            SetAlpha(o, 0);
            o.freezeExempt = 1;
            SetScale(o, 0.0f);
            o.rotationX = kFlat;
            break;
        case kCounterCircle:
            o.freezeExempt = 1;
            o.values[0] = 1.0f;
            SetScale(o, 0.0f);
            o.rotationX = kFlat;
            break;
        case kMarker: {
            SetChannels(o, kAlphaGreenRed, 0);
            SetScale(o, 1.0f + 0.1f * DrawF(20));
            const float spin = 2.0f + DrawF(4);
            o.values[0] = Draw(100) <= 50 ? -spin : spin;
            o.rotationX = kFlat;
            break;
        }
        case kPillar:
            // The pillar takes its place on the ellipse before its base and top are made, because
            // Child starts them at o.x and o.y.
            if (o.parent) OnEllipse(o, o.parent->x, o.parent->y, o.params[0], o.params[1]);
            SetScale(o, 0.01f);
            o.hitsLeft = 99;
            Child(o, o.facing, o.layer, 0.0f, 0.0f, kPillarBase);
            Child(o, o.facing, o.layer, 0.0f, 0.0f, kPillarTop);
            break;
        case kPillarBase:
        case kPillarTop:
            SetScale(o, 0.1f);
            break;
        case kParticle:
            SetScale(o, 0.75f + 0.01f * DrawF(125));
            break;
        case kRing:
            o.rotationX = kFlat;
            o.hitsLeft = 1;
            break;
        case kRingEcho:
            // An echo starts with its four channels at the alpha the ring had when it left it, so
            // echoes of a fading ring begin dimmer.
            SetChannels(o, kAlphaByte | kGreenRed | kBlueByte,
                        static_cast<std::int32_t>(o.params[1]));
            SetScale(o, o.Param(3));
            o.rotationX = kFlat;
            break;
        default:
            break;
    }
}

// While the spell holds, a pillar every 10 frames and a marker every 20.
void RaisePillars(Object& o) {
    // Timed by the main circle's own partTicks. Pillar 0 gets facing 1 and radius 150, pillar 1
    // facing -1 and radius 250, and so on by the parity of counters[1]; these facings do not
    // depend on the fighter's.
    if (o.partTicks % 10 == 0) {
        const bool even = o.counters[1] % 2 == 0;
        Child(o, even ? 1 : -1, kLayerFront, 0.0f, even ? 150.0f : 250.0f, kPillar);
        ++o.counters[1];
        o.Owner().PlayCharacterSound(kSoundPillar);
    }
    if (o.partTicks % 20 == 0) {
        const bool even = o.counters[2] % 2 == 0;
        const float angle = DrawF(360);
        Child(o, static_cast<std::int8_t>(even ? o.facing : -o.facing), kLayerFront, angle, 0.0f,
              kMarker);
        ++o.counters[2];
    }
}

// False when the frame ends here.
bool RunMainCircle(Object& o) {
    o.rotationZ -= 1.0f;
    if (o.counters[0] == kOpen) {
        const Morvath& owner = o.Owner();
        // Leaving the spell or reaching its part 3 starts the closing. Returning false skips this
        // frame's step, so the fade begins on the next update.
        if (owner.action != kCircleSpell || owner.part >= 3) {
            o.counters[0] = kClosing;
            return false;
        }
        // values[0] is the share of growth still to come: sizes run 0, 0.06, 0.118 and so on
        // towards 2. After about 152 frames the remainder drops to 0.01 and is zeroed, which
        // settles the size at exactly 2.
        SetScale(o, 2.0f * (1.0f - o.values[0]));
        o.values[0] *= 0.97f;
        if (o.values[0] <= 0.01f) o.values[0] = 0.0f;
        o.FollowOwner(0, 0);
        if (owner.part == 1 || owner.part == 2) RaisePillars(o);
    }
    if (o.counters[0] == kClosing) return !Fade(o, 10);
    return true;
}

// The pulsing (1) and counter-rotating (2) circles copy the main circle.
bool RunCopyCircle(Object& o) {
    if (!o.parent) {
        Die(o);
        return false;
    }
    const Object& main = *o.parent;
    o.rotationZ = o.part == kPulsingCircle ? main.rotationZ : -main.rotationZ;
    if (main.counters[0] == kOpen) {
        SetScale(o, main.scaleX);
        o.FollowOwner(0, 0);
        if (o.part == kPulsingCircle) {
            // Alpha swings between 0 and 254 with a period of 90 frames, peaking at tick 45.
            SetAlpha(o, static_cast<std::int32_t>(127.0f - 127.0f * CosDeg(4.0f * o.partTicks)));
        }
    }
    // Reads the main circle's phase rather than its own counters, so both copies start fading when
    // it closes.
    if (main.counters[0] == kClosing) return !Fade(o, 10);
    return true;
}

bool RunMarker(Object& o) {
    o.rotationZ += o.values[0];
    // Without its circle the marker skips its remaining phases and fades at once.
    if (!o.parent) return !Fade(o, 10);
    SetScale(o, o.parent->scaleX);
    if (o.counters[0] == kOpen) {
        // Steps of 20 from 0 reach 240 after 12 raises; the snap to 255 avoids a further step past
        // the byte's range. Clearing partTicks starts the 40 frames of the held phase.
        if (Alpha(o) > 235) {
            SetChannels(o, kAlphaGreenRed, 255);
            o.partTicks = 0;
            o.counters[0] = kHeld;
            return false;
        }
        RaiseChannels(o, kAlphaGreenRed, 20);
    }
    if (o.counters[0] == kHeld && o.partTicks >= 40) o.counters[0] = kClosing;
    if (o.counters[0] == kClosing) return !Fade(o, 10);
    return true;
}

// A pillar, base or top whose main circle is gone shrinks away.
bool ShrinkOrphan(Object& o) {
    // No more hits while shrinking. A pillar loses width but keeps its height, and a full one,
    // 0.75 wide, falls under 0.01 after 20 frames.
    o.hitsLeft = 0;
    if (o.part == kPillar) {
        o.scaleX *= 0.8f;
    } else {
        ScaleBy(o, 0.8f);
    }
    if (o.scaleX >= 0.01f) return true;
    Die(o);
    return false;
}

bool RunPillar(Object& o) {
    if (!o.parent) return ShrinkOrphan(o);
    // From 0.01 the height reaches its limit in 20 frames and the width in 15.
    o.scaleY = std::min(o.scaleY + 2.0f, 40.0f);
    o.scaleX = std::min(o.scaleX + 0.05f, 0.75f);
    // The box grows with the sprite: at full size it spans -22 to 22 across and 1280 in height.
    // RunPillarEnd uses the same 32 per unit of scale to place the top, so the two must change
    // together.
    o.SetExtraAttackBox(static_cast<std::int32_t>(-30.0f * o.scaleX),
                        static_cast<std::int32_t>(-32.0f * o.scaleY),
                        static_cast<std::int32_t>(30.0f * o.scaleX), 0, 0, 0, 0);
    o.params[0] += 3.0f;
    OnEllipse(o, o.parent->x, o.parent->y, o.params[0], o.params[1]);
    // A pillar starts at angle 0 and turns 3 a frame, so it stays in front for about its first 60
    // frames, the time it can hit, and goes behind as it fades.
    o.layer = static_cast<std::int32_t>(o.params[0]) % 360 <= 180 ? kLayerFront : kLayerBack;
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The count advances only while a contact is recorded; clearing hitResult on the sixth frame
    // stops it until the next one.
    if (o.hitResult != 0 && ++o.counters[0] == 6) {
        o.counters[0] = 0;
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
    if (o.partTicks >= 60) {
        // Set after the re-arming above, so a count that completes during the fade cannot give the
        // pillar another hit.
        o.hitsLeft = 0;
        // The growth at the top still adds 0.05 each frame, so the width goes 0.75, 0.675, 0.6525
        // and tends to 0.45, not to 0.
        o.scaleX *= 0.9f;
        return !Fade(o, 6);
    }
    return true;
}

bool RunPillarEnd(Object& o) {
    // The parent here is the pillar, not the main circle, so the ends start shrinking when the
    // pillar itself has gone.
    if (!o.parent) return ShrinkOrphan(o);
    const Object& pillar = *o.parent;
    // The top climbs to 1280 above the pillar's foot; past 960 it stops throwing particles.
    if (o.part == kPillarTop && o.partTicks % 2 == 0 && o.y <= 960.0f) {
        const float heading = DrawF(360);
        Spawn(o, kObjectCircle, o.x, o.y, o.facing, o.layer, heading, 2.0f + 0.1f * DrawF(60),
              kParticle);
    }
    o.x = pillar.x;
    o.y = o.part == kPillarTop ? pillar.y + 32.0f * pillar.scaleY : pillar.y;
    SetScale(o, pillar.scaleX);
    o.layer = pillar.layer;
    return true;
}

bool RunRing(Object& o) {
    o.FollowOwner(0, 0);
    ScaleUp(o, o.params[1]);
    // The growth per frame decays but is held at 0.05 or more, so the ring keeps expanding through
    // its fade.
    o.params[1] *= 0.96f;
    if (o.params[1] <= 0.05f) o.params[1] = 0.05f;
    o.rotationZ += 2.0f;
    if (o.partTicks % 8 == 0) {
        Spawn4(o, kObjectCircle, o.x, o.y, o.facing, kLayerFront, o.rotationZ,
               static_cast<float>(Alpha(o)), kRingEcho, o.scaleX);
    }
    // The short circuit keeps Fade from running before tick 20.
    return o.partTicks < 20 || !Fade(o, 10);
}

bool RunCirclePart(Object& o) {
    switch (o.part) {
        case kMainCircle:
            return RunMainCircle(o);
        case kPulsingCircle:
        case kCounterCircle:
            return RunCopyCircle(o);
        case kMarker:
            return RunMarker(o);
        case kPillar:
            return RunPillar(o);
        case kPillarBase:
        case kPillarTop:
            return RunPillarEnd(o);
        case kParticle:
            // params[1] is the speed, cut by a tenth each frame and applied anew by Head. Move is
            // called here because UpdateCirclePiece only steps the animation.
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.9f;
            Move(o);
            return o.partTicks < 20 || !Fade(o, 10);
        case kRing:
            return RunRing(o);
        case kRingEcho:
            o.rotationZ -= 2.0f;
            if (Fade(o, 7)) return false;
            o.y += 12.0f;
            return true;
        default:
            return true;
    }
}

void UpdateCirclePiece(Object& o) {
    // False covers both a piece that has ended and one that has just changed phase; neither is
    // stepped this frame.
    if (!RunCirclePart(o)) return;
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathCircleObjects[] = {
    {kObjectCircle, kObjectCircle, EnterCirclePiece, UpdateCirclePiece},
};

}  // namespace morvath_circle_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> CircleObjects() {
    return morvath_circle_objects_local::kMorvathCircleObjects;
}

}  // namespace morvath
