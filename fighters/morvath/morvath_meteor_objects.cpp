// The falling body 850 of spell 600: it gathers over the fighter's back (0) until the
// fighter's frame 8, then falls (1) at 40 a frame towards the floor point a 20-degree line
// through the opponent meets, steeper than 10 and flatter than 60 degrees, trailing debris
// (6); on the floor an impact wave (2), a flash (3), sparks (4) and fragments (5) replace it.
// The companion 890 stands beside the fighter in the spell's first frames.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_meteor_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

// Gather leaves part 0 through NextPart, so kFalling has to stay the part right after kGathering.
enum MeteorPart : std::int16_t {
    kGathering = 0,
    kFalling = 1,
    kImpactWave = 2,
    kImpactFlash = 3,
    kSpark = 4,
    kFragment = 5,
    kTrailDebris = 6,
};

constexpr std::int16_t kSpell = 600;
constexpr std::int16_t kFallFrame = 8;
constexpr float kFallSpeed = 40.0f;
constexpr float kFlattest = 10.0f;
constexpr float kSteepest = 60.0f;
constexpr int kSoundImpact = 51;
constexpr std::uint32_t kGreenBlue = kGreenByte | kBlueByte;

// Each piece is another object 850 told apart only by its start part, so EnterMeteor and
// UpdateMeteor run for it too. p0 and p1 become its params 0 and 1, a heading and a speed for
// sparks and fragments but a plain rotation for the wave.
void Piece(Object& o, float x, float y, float p0, float p1, MeteorPart part) {
    Spawn(o, kObjectFallingBody, x, y, o.facing, kLayerFront, p0, p1, part);
}

void EnterMeteor(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case kGathering:
            o.freezeExempt = 1;
            SetScale(o, 0.0f);
            break;
        case kImpactWave:
            o.rotationZ = o.params[0];
            break;
        case kImpactFlash:
            o.values[0] = 0.5f;
            break;
        case kSpark:
            SetScale(o, 0.25f + 0.1f * DrawF(10));
            // A spark's counter 0 is the random number of frames it flies before it starts to
            // fade, so the sixteen do not vanish together.
            o.counters[0] = static_cast<std::int16_t>(Draw(40));
            break;
        case kFragment:
            Head(o, o.params[0], o.params[1]);
            // Taking 5 off a draw of 10 centres the spin on zero, so fragments turn either way.
            o.values[0] = DrawF(10) - 5.0f;
            break;
        case kTrailDebris:
            SetScale(o, 0.75f + 0.1f * DrawF(10));
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

// The angle below the horizontal to the floor point a 20-degree line through the opponent
// meets, held to 10..60.
float AimBelowHorizontal(const Object& o) {
    // The target is dereferenced unchecked, so the caller tests it first, as Gather does.
    const Character& opponent = *o.Owner().target;
    const float slope = -TanDegInt(-20);
    // The 20 degrees are measured from the vertical, with the floor taken as height 0: for an
    // opponent 100 up, the aim point lies about 36 nearer the fighter's side than the opponent
    // does.
    const float aimX = opponent.x - slope * opponent.y * o.facing;
    const float ahead = (aimX - o.x) * o.facing;
    // From 300 up with the point 300 ahead the angle is 45. With it only 100 ahead the angle would
    // be about 72 and is held to 60, and a point behind the body gives more than 90 and is held to
    // 60 as well.
    return std::clamp(-Atan2Deg(-o.y, ahead), kFlattest, kSteepest);
}

// False when the body is gone.
bool Gather(Object& o) {
    SetScale(o, std::min(o.scaleX + 0.1f, 2.0f));
    const Morvath& owner = o.Owner();
    // Only the gathering body depends on the spell; once it falls, nothing here looks at the
    // fighter's action again.
    if (owner.action != kSpell) {
        Die(o);
        return false;
    }
    o.FollowOwner(-55, 230);
    // The fall waits for exactly frame 8 and needs a target to aim at; without one the body goes
    // on gathering until the action changes. The aim is taken after FollowOwner, so it starts from
    // this frame's position.
    if (owner.frame == kFallFrame && owner.target) {
        o.NextPart();
        o.params[0] = AimBelowHorizontal(o);
    }
    return true;
}

// Die comes last because every piece is spawned from the body's own position and facing.
void Impact(Object& o) {
    o.Owner().PlayCharacterSound(kSoundImpact);
    ShakeCamera(10.0f);
    Piece(o, o.x, o.y, 15.0f, 0.0f, kImpactWave);
    Piece(o, o.x, o.y, 0.0f, 0.0f, kImpactFlash);
    for (int i = 0; i < 16; ++i) {
        const float heading = DrawF(360);
        Piece(o, o.x, o.y, heading, 5.0f + DrawF(25), kSpark);
    }
    for (int k = 0; k < 8; ++k) {
        // Each fragment gets its own 45-degree sector with up to 40 of jitter, so the second lies
        // between 45 and 85 and neighbours cannot swap places.
        Piece(o, o.x, o.y, 45.0f * k + DrawF(40), 22.0f, kFragment);
    }
    Die(o);
}

// False when the body hit the floor and is gone.
bool Fall(Object& o) {
    Head(o, o.params[0], kFallSpeed);
    const float debrisX = o.x + 40.0f - DrawF(80);
    const float debrisY = o.y + 40.0f - DrawF(80);
    Piece(o, debrisX, debrisY, 0.0f, 0.0f, kTrailDebris);
    // The floor is tested before the move, so a step that crosses it is answered on the next
    // frame, from where the body then stands.
    if (FloorUnder(o) >= o.y) {
        Impact(o);
        return false;
    }
    Move(o);
    return true;
}

// False when the object ended.
bool RunMeteorPart(Object& o) {
    switch (o.part) {
        case kGathering:
            return Gather(o);
        case kFalling:
            return Fall(o);
        case kImpactWave:
            o.CheckGrazed(0);
            o.CheckBulletClash(5);
            return true;
        case kImpactFlash:
            ScaleUp(o, o.values[0]);
            // The growth shrinks by a tenth each frame, 0.5, 0.45, 0.405 and so on, so the flash
            // swells quickly and gains less than 5 in all.
            o.values[0] *= 0.9f;
            return !FadeOutDarkening(o, 8, kGreenBlue);
        case kSpark:
            // The fade is not even called until the spark's own delay has passed.
            if (o.partTicks >= o.counters[0] && FadeOutDarkening(o, 8, kGreenBlue)) return false;
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.95f;
            Move(o);
            return true;
        case kFragment:
            if (FadeOutDarkening(o, 8, kGreenBlue)) return false;
            Head(o, o.params[0], o.params[1]);
            o.params[1] *= 0.9f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.97f;
            o.x += o.facing * o.vx;
            // Only a fifth of the vertical speed is used, which flattens the ring of fragments: at
            // speed 22 one heading sideways moves 22 and one heading straight up or down 4.4.
            o.y += 0.2f * o.vy;
            return true;
        case kTrailDebris:
            if (FadeOutDarkening(o, 8, kGreenBlue)) return false;
            ScaleUp(o, 0.02f);
            o.vy -= 0.3f;
            o.y += o.vy;
            return true;
        default:
            return true;
    }
}

void UpdateMeteor(Object& o) {
    // A part that returned false has ended its object, so it must not be stepped afterwards.
    if (!RunMeteorPart(o)) return;
    StepAndRelease(o, kImpactFlash);
}

// 890 ---------------------------------------------------------------------------------------
constexpr std::int16_t kCompanionLastFrame = 13;

void EnterCompanion(Object& o) {
    o.freezeExempt = 1;
}

void UpdateCompanion(Object& o) {
    const Morvath& owner = o.Owner();
    if (owner.action != kSpell) {
        Die(o);
        return;
    }
    o.FollowOwner(66, 67);
    // The test is at or past the frame, not equal to it, so a skipped frame 13 still ends the
    // companion.
    if (owner.frame >= kCompanionLastFrame) {
        Die(o);
        return;
    }
    StepOrDie(o);
}

constexpr MorvathObject::Entry kMorvathMeteorObjects[] = {
    {kObjectFallingBody, kObjectFallingBody, EnterMeteor, UpdateMeteor},
    {kObjectCompanion, kObjectCompanion, EnterCompanion, UpdateCompanion},
};

}  // namespace morvath_meteor_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> MeteorObjects() {
    return morvath_meteor_objects_local::kMorvathMeteorObjects;
}

}  // namespace morvath
