// The two bodies 857 of spell 607, half a turn apart (0 and 1): they spiral outward on a
// flattened ring whose centre rises 2 a frame, each dropping a volley of six shots (4, 5)
// straight down in every 60-frame period, for 360 frames or until either fighter is down.
// Everything a body makes keeps its side v (part + v): trailing rings 2, shot bursts 6,
// end flashes 8, sparks 10, muzzle flashes 12. A shot bursts at height 0, wherever the
// stage's floor lies.
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_spiral_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// The values are even because the low bit of a part is the side: part 5 is a shot of side 1. A new
// kind needs an even number of its own, with the odd one above it left free.
enum SpiralKind : std::int16_t {
    kBody = 0,
    kTrailingRing = 2,
    kShot = 4,
    kShotBurst = 6,
    kEndFlash = 8,
    kSpark = 10,
    kMuzzleFlash = 12,
};

constexpr std::int32_t kLife = 360;
constexpr std::int32_t kShotLife = 600;
constexpr std::int16_t kBodyTrails[2] = {992, 993};

SpiralKind KindOf(const Object& o) {
    return static_cast<SpiralKind>(o.part / 2 * 2);
}
int SideOf(const Object& o) {
    return o.part % 2;
}

// Starts a piece at the maker's position with its facing. The third parameter carries kind plus
// side, so a side 1 body's shot gets 4 + 1 = 5 and its bursts and sparks stay on side 1.
void Piece(Object& o, float p0, float p1, SpiralKind kind) {
    Spawn(o, kObjectSpiral, o.x, o.y, o.facing, kLayerFront, p0, p1,
          static_cast<float>(kind + SideOf(o)));
}
void Sparks(Object& o, int count, float base, std::uint32_t spread) {
    for (int i = 0; i < count; ++i) {
        // Drawn in its own statement because C++ leaves the order of argument evaluation open; the
        // heading is thus always drawn before the speed.
        const float heading = DrawF(360);
        Piece(o, heading, base + 0.1f * DrawF(spread), kSpark);
    }
}

// The start part must be set first, since the switch reads kind and side from it. For a body, the
// values hold the ring's centre x and y and the decaying share of its outward speed.
void EnterSpiralPiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    switch (KindOf(o)) {
        case kBody:
            o.values[0] = o.x;
            o.values[1] = o.y;
            o.values[2] = 8.0f;
            o.AttachRibbonTrail(kBodyTrails[SideOf(o)], 20.0f, 20, 1, 2);
            break;
        case kTrailingRing:
        case kEndFlash:
            o.values[0] = 1.0f;
            break;
        case kShot:
            o.hitsLeft = 1;
            break;
        case kShotBurst:
            SetScale(o, 1.0f + 0.1f * DrawF(5));
            break;
        case kSpark:
            SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        default:
            break;
    }
}

// The owner may have no target; then only its own health counts.
bool EitherDown(const Object& o) {
    const Morvath& owner = o.Owner();
    return owner.hp <= 0 || (owner.target && owner.target->hp <= 0);
}

void RunBody(Object& o) {
    const float ticks = static_cast<float>(o.partTicks);
    // The angle and radius are used before they advance, so the first frame shows the spawn
    // parameters unchanged. The angle turns 3 degrees a frame, a full turn in 120 frames.
    o.x = o.values[0] + o.params[1] * CosDeg(-o.params[0]) * o.facing;
    o.y = o.values[1] + 0.15f * o.params[1] * SinDeg(-o.params[0]);
    // Pulses between 1 and 3 over 60 frames, largest at tick 30, just as a volley begins.
    SetScale(o, 2.0f - CosDeg(6.0f * ticks));
    o.params[0] -= 3.0f;
    // Growth starts at 8 + 1.7 = 9.7 a frame and settles towards 1.7 as the first share decays.
    o.params[1] += o.values[2] + 1.7f;
    o.values[1] += 2.0f;
    o.values[2] *= 0.95f;
    // Six shots 3 frames apart from the period's frame 30, each slower than the last.
    const std::int32_t m = o.partTicks % 60;
    // Passes at 30, 33, 36, 39, 42 and 45, giving speeds 7.0, 6.4, 5.8, 5.2, 4.6 and 4.0.
    if (m >= 30 && m <= 45 && m % 3 == 0) {
        const float speed = 7.0f - 0.2f * static_cast<float>(m - 30);
        Piece(o, 90.0f, speed, kShot);
        Piece(o, 90.0f, speed, kMuzzleFlash);
        o.Owner().PlayCharacterSound(0);
    }
    if (m == 0 || m == 30) {
        SpawnChild(o, kObjectSpiral, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                   static_cast<float>(kTrailingRing + SideOf(o)));
    }
    if (EitherDown(o) || o.partTicks >= kLife) {
        Piece(o, 0.0f, 0.0f, kEndFlash);
        Sparks(o, 12, 5.0f, 50);
        Die(o);
        return;
    }
    StepOrDie(o);
}

// The shot keeps its heading and speed for life; heading 90 gives rotation 0. It ends at height 0,
// with its one hit spent or after 600 frames, and each of these leads to the same burst.
void RunShot(Object& o) {
    Head(o, o.params[0], o.params[1]);
    o.rotationZ = o.params[0] - 90.0f;
    o.CheckGrazed(3);
    if (o.y > 0.0f && o.hitsLeft > 0 && o.partTicks < kShotLife) {
        MoveAndStep(o);
        return;
    }
    Piece(o, 0.0f, 0.0f, kShotBurst);
    Sparks(o, 4, 3.0f, 40);
    Die(o);
}

void UpdateSpiralPiece(Object& o) {
    switch (KindOf(o)) {
        case kBody:
            RunBody(o);
            return;
        case kTrailingRing:
            // Follows the body while there is one; without a parent the ring stays where it last
            // was.
            if (o.parent) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            // The value decays from 1, so the ring grows from scale 1 towards 2.
            SetScale(o, 2.0f - o.values[0]);
            o.values[0] *= 0.98f;
            if (FadeOut(o, 5)) return;
            break;
        case kShot:
            RunShot(o);
            return;
        case kShotBurst:
            ScaleBy(o, 0.7f);
            // The fade waits for the shrinking: from scale 1.0 it goes 0.7, 0.49, so fading begins
            // on the second frame.
            if (o.scaleX <= 0.5f && FadeOut(o, 15)) return;
            break;
        case kEndFlash:
            SetScale(o, 2.5f - 1.5f * o.values[0]);
            o.values[0] *= 0.94f;
            if (FadeOut(o, 10)) return;
            break;
        case kSpark:
            Head(o, o.params[0], o.params[1]);
            // Slowed after the heading is set, so the first frame still moves at the full drawn
            // speed.
            o.params[1] *= 0.9f;
            if (FadeOut(o, 10)) return;
            Move(o);
            break;
        case kMuzzleFlash:
            ScaleBy(o, 0.98f);
            if (FadeOut(o, 5)) return;
            break;
        default:
            break;
    }
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathSpiralObjects[] = {
    {kObjectSpiral, kObjectSpiral, EnterSpiralPiece, UpdateSpiralPiece},
};

}  // namespace morvath_spiral_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> SpiralObjects() {
    return morvath_spiral_objects_local::kMorvathSpiralObjects;
}

}  // namespace morvath
