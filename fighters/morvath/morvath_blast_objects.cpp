// The core 853 of spell 603: it rises slowly above the
// fighter drawing motes in (6) and throwing sparks (5); when the spell reaches its part 1 it
// becomes the blast (1), a square that swells towards 26 times its size, hits every few
// frames and throws streaks (2), sparks (7) and rings (3), with seven rays (4) turning about
// it. Once the fighter leaves that part the blast stops hitting and fades.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_blast_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Carries the whole spell on one object kind, whose part decides what a piece is. EnterBlastPiece
// prepares a piece from its parameters (angle, speed or distance, part), then UpdateBlastPiece
// passes it each frame to the routine of its part and steps the animation while that routine
// returns true. Core and blast are the same object: Release moves it from part 0 to 1, so motes
// and rays made as its children keep their parent. That parent's place steers them, and its
// counters[0], 1 once the blast fades, tells the rays to go too.
enum BlastPart : std::int16_t {
    kCore = 0,
    kBlast = 1,
    kStreak = 2,
    kRing = 3,
    kRay = 4,
    kSpark = 5,
    kMote = 6,
    kBlastSpark = 7,
};

constexpr std::int16_t kBlastSpell = 603;
constexpr std::int16_t kStorySpell = 613;
constexpr int kSoundBlast = 54;
constexpr std::uint32_t kGreenBlue = kGreenByte | kBlueByte;
constexpr std::uint32_t kAlphaGreenBlue = kAlphaByte | kGreenBlue;

void Piece(Object& o, float p0, float p1, BlastPart part) {
    Spawn(o, kObjectBlastCore, o.x, o.y, o.facing, kLayerFront, p0, p1, part);
}
// Unlike Piece, this makes a child: RunRay and RunMote need the parent link to stay about their
// maker.
void ChildPiece(Object& o, float x, float y, float p0, float p1, BlastPart part) {
    SpawnChild(o, kObjectBlastCore, x, y, o.facing, kLayerFront, p0, p1, part);
}

void EnterBlastPiece(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.params[0];
    o.freezeExempt = 1;
    GotoStartPart(o);
    switch (o.part) {
        case kCore:
            // The core itself does not use this. RunBlast takes it over after Release, and
            // starting from 1 makes the blast open at scale 1.
            o.values[0] = 1.0f;
            break;
        case kRay:
            o.scaleY = 0.0f;
            o.values[1] = 1.0f;
            // The second parameter picks the set of rays: 0 turns by 2 degrees a frame from a base
            // height of 0.5, anything else by 4 the other way from a base height of 0.2.
            if (o.params[1] == 0.0f) {
                o.values[2] = 2.0f;
                o.values[0] = 0.5f + 0.1f * DrawF(5);
            } else {
                o.values[2] = -4.0f;
                o.values[0] = 0.2f + 0.1f * DrawF(2);
            }
            break;
        case kMote:
            SetScale(o, 0.5f + 0.1f * DrawF(10));
            break;
        case kBlastSpark:
            SetScale(o, 0.75f + 0.01f * DrawF(125));
            break;
        default:
            break;
    }
}

// Turns the core into the blast in place. The contact result is cleared as the hits are granted,
// so the blast starts its hitting afresh.
void Release(Object& o) {
    o.Owner().PlayCharacterSound(kSoundBlast);
    o.NextPart();
    o.hitsLeft = 99;
    o.hitResult = 0;
    for (int k = 0; k < 3; ++k) ChildPiece(o, o.x, o.y, DrawF(40) + 120.0f * k, 0.0f, kRay);
    for (int k = 0; k < 4; ++k) {
        ChildPiece(o, o.x, o.y, DrawF(45) + 90.0f * k + 160.0f, 1.0f, kRay);
    }
}

// False when the core is gone.
bool RunCore(Object& o) {
    const Morvath& owner = o.Owner();
    o.x = owner.x + 20.0f * owner.facing;
    if (o.partTicks % 5 == 0) Piece(o, DrawF(360), 12.0f, kSpark);
    if (o.partTicks % 3 == 0) {
        const float angle = DrawF(360);
        const float distance = 60.0f + DrawF(200);
        ChildPiece(o, o.x + distance * CosDeg(-angle) * o.facing, o.y + distance * SinDeg(-angle),
                   angle, distance, kMote);
    }
    // The height is the core's own, 30 units in 60 frames whatever the fighter does, while x is
    // tied to the fighter.
    o.y += 0.5f;
    if (owner.action != kBlastSpell && owner.action != kStorySpell) {
        Die(o);
        return false;
    }
    // This frame's routine is already chosen, so RunBlast first runs on the next update.
    if (owner.part == 1) Release(o);
    return true;
}

// False when the blast faded away.
bool RunBlast(Object& o) {
    if (o.counters[0] == 0) {
        // values[0] loses 5% a frame, which gives scales 1, 2.25, 3.44 and so on towards 26, quick
        // at first and then slower.
        SetScale(o, 1.0f + 25.0f * (1.0f - o.values[0]));
        o.values[0] *= 0.95f;
        // The attack box has to grow with the picture, so it is rebuilt after each scaling: half
        // is 70 at scale 1 and 157 at 2.25, the fraction being cut off.
        const auto half = static_cast<std::int32_t>(70.0f * o.scaleX);
        o.SetExtraAttackBox(-half, half, half, -half, 0, 0, 0);
        o.CheckGrazed(0);
        if (o.partTicks % 2 == 0) {
            // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
            // open, and two draws in one call could come in either order.
            const float streak = DrawF(360);
            Piece(o, streak, 20.0f + DrawF(40), kStreak);
            const float spark = DrawF(360);
            Piece(o, spark, 10.0f + DrawF(15), kBlastSpark);
        }
        if (o.partTicks % 15 == 0) Piece(o, 0.0f, 0.0f, kRing);
        ReHitCycle(o, 3, o.counters[1]);
        // Held at 196 it flickers between 188 and 196.
        if (Alpha(o) < 196) {
            SetChannels(o, kAlphaGreenBlue, 196);
        } else {
            RaiseChannels(o, kAlphaGreenBlue, -8);
        }
        const Morvath& owner = o.Owner();
        if (owner.action == kBlastSpell && owner.part == 1) {
            o.x = owner.x + 20.0f * owner.facing;
        } else {
            // Nothing clears this flag, so a fading blast cannot resume. The test below sees it in
            // this same frame.
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) {
        o.hitsLeft = 0;
        return !FadeOutDarkening(o, 10, kGreenBlue);
    }
    return true;
}

bool RunRay(Object& o) {
    o.rotationZ += o.values[2];
    if (o.counters[0] == 0) {
        // The ray opens from zero height towards values[0] as values[1] decays from 1: a tenth of
        // the height on the second frame, 19% on the third.
        o.scaleY = (1.0f - o.values[1]) * o.values[0];
        o.values[1] *= 0.9f;
        if (o.parent) {
            o.x = o.parent->x;
            o.y = o.parent->y;
            if (o.parent->counters[0] == 1) o.counters[0] = 1;
        } else {
            // A ray without a parent fades where it stands instead of vanishing at once.
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 1) {
        o.values[2] *= 0.98f;
        o.scaleY *= 0.85f;
        return !FadeOutDarkening(o, 10, kGreenBlue);
    }
    return true;
}

bool RunMote(Object& o) {
    if (!o.parent) {
        Die(o);
        return false;
    }
    // RunCore placed the mote by the same formula, so it does not jump on its first frame. The
    // distance then shrinks by 5% a frame, for example 100, 95, 90.25, which draws it in.
    o.x = o.parent->x + o.params[1] * CosDeg(-o.params[0]) * o.facing;
    o.y = o.parent->y + o.params[1] * SinDeg(-o.params[0]);
    o.params[1] *= 0.95f;
    if (o.counters[0] == 0) {
        // From 236 on a step of 20 would pass 255, so the channels are set to the limit instead.
        if (Alpha(o) > 235) {
            SetChannels(o, kAlphaGreenBlue, 255);
        } else {
            RaiseChannels(o, kAlphaGreenBlue, 20);
        }
        if (o.partTicks >= 30) o.counters[0] = 1;
    }
    if (o.counters[0] == 1) return !FadeOutDarkening(o, 5, kGreenBlue);
    return true;
}

// A spark flying out, slowing by `brake` a frame, fading from its 15th frame.
bool RunFlying(Object& o, float brake) {
    Head(o, o.params[0], o.params[1]);
    // A brake of 1 leaves the core's sparks at their speed of 12, while 0.9 takes a blast spark
    // from 20 to 18 and then 16.2.
    o.params[1] *= brake;
    if (o.partTicks >= 15 && FadeOutDarkening(o, 10, kGreenBlue)) return false;
    Move(o);
    return true;
}

bool RunBlastPart(Object& o) {
    switch (o.part) {
        case kCore:
            return RunCore(o);
        case kBlast:
            return RunBlast(o);
        case kStreak:
            Head(o, o.params[0], o.params[1]);
            o.scaleX += 0.1f;
            o.scaleY *= 0.99f;
            if (o.partTicks >= 15 && FadeOutDarkening(o, 10, kGreenBlue)) return false;
            Move(o);
            return true;
        case kRing:
            ScaleUp(o, 1.0f);
            return !FadeOutDarkening(o, 10, kGreenBlue);
        case kRay:
            return RunRay(o);
        case kSpark:
            return RunFlying(o, 1.0f);
        case kMote:
            return RunMote(o);
        case kBlastSpark:
            return RunFlying(o, 0.9f);
        default:
            return true;
    }
}

void UpdateBlastPiece(Object& o) {
    if (!RunBlastPart(o)) return;
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathBlastObjects[] = {
    {kObjectBlastCore, kObjectBlastCore, EnterBlastPiece, UpdateBlastPiece},
};

}  // namespace morvath_blast_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> BlastObjects() {
    return morvath_blast_objects_local::kMorvathBlastObjects;
}

}  // namespace morvath
