// The beams' objects. 851 (spell 601): the charge at the hand with its glow and the sparks it
// gathers, then the beam that lengthens fast and then slowly, hitting every 5 frames until
// the fighter stops firing, with the rings and sparks the fighter sheds. 852 (spell 602): the
// beam held up and ahead from the hand, hitting every third frame, that flies off when the
// spell lets go of it, with the glow and flash at the hand and the streaks.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_beam_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// 851 -----------------------------------------------------------------------------------------

constexpr std::int16_t kRings = 6;
constexpr std::int16_t kCharge = 7;
constexpr std::int16_t kChargeGlow = 8;
constexpr std::int16_t kGathering = 9;
constexpr std::int16_t kBeam = 10;
constexpr std::int16_t kSparks = 11;
constexpr int kBeamRehit = 1;  // counters
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;

// Leaving action 601 ends the charge, its glow and the gathering sparks at once. The beam reads
// the owner's part as well, and fades instead of dying.
bool OwnerFiresBeam(const Vossel& owner) {
    return owner.action == 601;
}

// At the ring's angle p0 and distance p1 about the charge (the y mirrored as it is drawn).
void PlaceAboutCharge(Object& o) {
    // The caller must know that the parent is alive, since it is read here unchecked. With p0 90
    // and p1 100 the angle becomes -90, its sine -1, and the object lands at the parent's y + 100.
    // Facing mirrors x only.
    const float angle = -o.params[0];
    o.x = o.parent->x + CosDeg(angle) * o.params[1] * o.facing;
    o.y = o.parent->y - SinDeg(angle) * o.params[1];
}

// Runs once per object, whichever part it starts in. EnsureParams comes before the switch because
// PlaceAboutCharge and the update steps index params directly.
void EnterBeam(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kCharge:
            o.freezeExempt = 1;
            // The glow is a child of the charge, so RunChargeGlow can read the charge's part,
            // place and scale through o.parent.
            object_kit::SpawnChild(o, kObjectBeam, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                                   kChargeGlow);
            break;
        case kChargeGlow:
            o.freezeExempt = 1;
            break;
        case kGathering:
            o.freezeExempt = 1;
            // It is spawned at the centre of the charge, so it is put on its ring here rather than
            // waiting for its first update.
            if (!ParentGone(o)) PlaceAboutCharge(o);
            object_kit::SetScale(o, 1.0f + 0.1f * DrawF(20));
            break;
        case kSparks:
            object_kit::SetScale(o, 1.0f + 0.1f * DrawF(20));
            break;
        default:
            break;
    }
}

// Returns true when the caller must not step the object, either because it died or because it has
// just become the beam. No second object is made for the beam: this one changes part, and its
// children notice that through o.parent->part.
bool RunCharge(Object& o) {
    Vossel& owner = o.Owner();
    if (!OwnerFiresBeam(owner)) {
        object_kit::Die(o);
        return true;
    }
    o.facing = owner.facing;
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
    // One gathering spark per run while partTicks is below 31, at 100 or more from the hand.
    // RunGathering then draws it inward.
    if (o.partTicks < 31) {
        const float angle = DrawF(360);
        const float distance = DrawF(250) + 100.0f;
        object_kit::SpawnChild(o, kObjectBeam, o.x, o.y, o.facing, kLayerFront, angle, distance,
                               kGathering);
    }
    // p1 is the growth per run and falls to a floor of 0.025. Starting from 0.5 the scale gains
    // 0.5, 0.4, 0.3, 0.2, 0.1 and then 0.025 each run.
    object_kit::ScaleUp(o, o.params[1]);
    o.params[1] = std::max(0.025f, o.params[1] - 0.1f);
    if (owner.part == 2) {
        // One hit is loaded for the beam's first contact, and p1 changes meaning from the charge's
        // growth to the rate at which RunBeam lengthens.
        o.hitsLeft = 1;
        o.params[1] = 0.5f;
        o.GotoPart(kBeam);
        return true;  // the beam runs from the next frame
    }
    return false;
}

bool RunChargeGlow(Object& o) {
    if (!OwnerFiresBeam(o.Owner())) {
        object_kit::Die(o);
        return true;
    }
    // ParentGone must be tested first, as it guards the reads of the parent. While the charge
    // lasts the glow copies its place and size; once the charge is gone or has become the beam,
    // the glow stays where it is, swells and fades.
    if (!ParentGone(o) && o.parent->part != kBeam) {
        o.x = o.parent->x;
        o.y = o.parent->y;
        object_kit::SetScale(o, o.parent->scaleX);
        return false;
    }
    o.freezeExempt = 0;
    object_kit::ScaleUp(o, 0.2f);
    return Fade(o, 15);
}

bool RunGathering(Object& o) {
    // The parent turning into the beam also ends these sparks, because its part is then no longer
    // kCharge.
    if (ParentGone(o) || o.parent->part != kCharge || !OwnerFiresBeam(o.Owner())) {
        object_kit::Die(o);
        return true;
    }
    PlaceAboutCharge(o);
    // The distance shrinks by 2% after each placing, so a spark starting at 350 goes to 343 and
    // then about 336, closing in along a fixed angle.
    o.params[1] *= 0.98f;
    object_kit::ScaleBy(o, 0.9f);
    return Fade(o, 8);
}

bool RunBeam(Object& o) {
    Vossel& owner = o.Owner();
    o.freezeExempt = 0;
    // Once this holds the beam only fades: the hits are cleared on every run, and it no longer
    // lengthens or follows the hand.
    if (!OwnerFiresBeam(owner) || owner.part >= 3) {
        o.hitsLeft = 0;
        return TintFade(o, 8);
    }
    // The cast drops the fraction before multiplying, so the box grows in whole steps of scale. A
    // scaleX of 2.9 gives a = 120, not 174.
    const auto a = static_cast<std::int32_t>(o.scaleX) * 60;
    const auto b = static_cast<std::int32_t>(o.scaleY) * 48;
    o.SetExtraAttackBox(-a, b, a, -b, 0, 0, 0);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The hit is set to 1, not added, so unused hits don't pile up between refills.
    if (object_kit::ReArm(o, 3, o.counters[kBeamRehit])) o.hitsLeft = 1;
    // With p1 starting at 0.5 the first run adds 1.5 to both scales and the second 1.35. From the
    // tenth run on p1 rests at 0.05 and each run adds 0.15.
    o.scaleX += 3.0f * o.params[1];
    o.scaleY += 3.0f * o.params[1];
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.facing = owner.facing;
    // The centre moves ahead by 60 per unit of scaleX, the same factor as the box's half width, so
    // the rear end stays at the hand while the front runs out. At scaleX 2 the centre is 120
    // ahead.
    o.x = hand.x + 60.0f * o.scaleX * owner.facing;
    o.y = hand.y;
    o.params[1] = std::max(0.05f, o.params[1] - 0.05f);
    return false;
}

void UpdateBeam(Object& o) {
    bool ended = false;
    bool moves = false;
    switch (o.part) {
        case kCharge:
            // A true result means dead or freshly turned into the beam, and in neither case may
            // StepOrDie run on it this frame.
            if (RunCharge(o)) return;
            break;
        case kChargeGlow:
            ended = RunChargeGlow(o);
            break;
        case kGathering:
            ended = RunGathering(o);
            break;
        case kBeam:
            ended = RunBeam(o);
            break;
        case kRings:
            object_kit::ScaleUp(o, 0.2f);
            ended = object_kit::FadeOutDarkening(o, 20, kGreenRed);
            break;
        default:  // the sparks
            o.params[1] *= 0.9f;
            object_kit::ScaleBy(o, 0.95f);
            ended = Fade(o, 8);
            moves = true;
            break;
    }
    if (ended) return;
    // Only the sparks travel by velocity. The other parts are placed by their own steps or stay
    // where they were spawned.
    if (moves) {
        PolarVelocity(o);
        object_kit::Move(o);
    }
    object_kit::StepOrDie(o);
}

// 852 -----------------------------------------------------------------------------------------

constexpr std::int16_t kHeldBeam = 0;
constexpr std::int16_t kFlyingOff = 1;
constexpr std::int16_t kHandGlow = 2;
constexpr std::int16_t kHandGlowFading = 3;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kStreaks = 5;
// Shared by the beam's rotation and the velocity in RunFlyingOff, so the beam leaves along its own
// length. Changing one use alone would make it slide sideways.
constexpr float kHeading = -30.0f;

bool OwnerHoldsBeam(const Vossel& owner) {
    return owner.action == 602 && owner.part == 1;
}

void AtTheHand(Object& o) {
    const Vossel& owner = o.Owner();
    o.x = owner.x + 25.0f * owner.facing;
    o.y = owner.y + 150.0f;
}

void EnterHeldBeam(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    // These values suit the beam, which opens from zero thickness, and the flash keeps them too.
    // The hand glow and the streaks override them below, so this must come first.
    o.scaleX = 4.0f;
    o.scaleY = 0.0f;
    o.rotationZ = kHeading;
    if (o.part == kHandGlow) object_kit::SetScale(o, 3.0f);
    if (o.part == kStreaks) {
        object_kit::SetScale(o, 1.0f);
        o.rotationX = DrawF(20) - 50.0f;
        o.rotationY = DrawF(20) + 50.0f;
        o.rotationZ = DrawF(360);
    }
}

// Returns true after moving on to kFlyingOff. The thickness gains 0.251 per run while opening, so
// it passes 1.5 on the sixth run, and only after that are hits loaded.
bool RunHeldBeam(Object& o) {
    o.CheckGrazed(0);
    if (o.scaleY < 1.5f) {
        o.scaleY += 0.25f;
    } else if (o.partTicks % 3 == 0) {
        o.hitsLeft = 1;
        // The last result is cleared along with the refill, so each new hit starts without the
        // outcome of the one before.
        o.hitResult = 0;
    }
    AtTheHand(o);
    // Tick 91 is an upper limit even if the owner goes on holding. NextPart leads from part 0 to
    // part 1, the flight.
    if (!OwnerHoldsBeam(o.Owner()) || o.partTicks >= 91) {
        o.NextPart();
        return true;
    }
    o.scaleY += 0.001f;
    return false;
}

bool RunFlyingOff(Object& o) {
    // The beam can no longer hit in flight. It thins by a quarter per run, 1.5 to 1.125 to about
    // 0.84, while it lengthens, until tick 40 ends it.
    o.hitsLeft = 0;
    o.scaleY *= 0.75f;
    o.scaleX += 0.2f;
    if (o.partTicks >= 40) {
        object_kit::Die(o);
        return true;
    }
    o.SetVelocityPolar(kHeading, 10.0f);
    object_kit::Move(o);
    return false;
}

void UpdateHeldBeam(Object& o) {
    bool ended = false;
    switch (o.part) {
        case kHeldBeam:
            if (RunHeldBeam(o)) return;
            break;
        case kFlyingOff:
            ended = RunFlyingOff(o);
            break;
        case kHandGlow:
            AtTheHand(o);
            // The glow lets go at tick 71, before the beam's own limit of 91, and passes to its
            // fading part.
            if (!OwnerHoldsBeam(o.Owner()) || o.partTicks >= 71) {
                o.NextPart();
                return;
            }
            break;
        case kHandGlowFading:
            object_kit::ScaleUp(o, -0.01f);
            ended = Fade(o, 10);
            break;
        case kFlash:
            AtTheHand(o);
            object_kit::ScaleUp(o, 0.15f);
            ended = Fade(o, 20);
            break;
        default:  // the streaks
            o.SetVelocityPolar(kHeading, 60.0f);
            object_kit::Move(o);
            o.rotationZ += 30.0f;
            object_kit::ScaleUp(o, 0.4f);
            ended = Fade(o, 20);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselBeamObjects[] = {
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeam},
    {kObjectHeldBeam, kObjectHeldBeam, EnterHeldBeam, UpdateHeldBeam},
};

}  // namespace vossel_beam_objects_local
using namespace vossel_beam_objects_local;
}  // namespace

namespace vossel {

// The table has static storage, so the returned view stays valid for the whole run of the program.
std::span<const VosselObject::Entry> BeamObjects() {
    return kVosselBeamObjects;
}

}  // namespace vossel
