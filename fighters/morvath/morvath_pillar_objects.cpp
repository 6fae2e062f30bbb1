// The pillar 815 of skills 520 and 521: the eruption point (4) marks the floor with rings
// until its delay runs out, then the pillar (0) bursts out of the floor, cut off at the
// floor line by its mask, with six lobbed shots (5); the pillar sinks (1) after 30 frames or
// when the skill is used again. Parts 2 and 3 are its floor rings.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_pillar_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kPillarSkillIndex = 1;
constexpr int kSoundEruption = 5;
constexpr std::uint32_t kRed = 0x00FF0000u;
constexpr std::uint32_t kGreen = 0x0000FF00u;

enum PillarPart : std::int16_t {
    kPillar = 0,
    // Must directly follow kPillar, because SinkNow gets here with NextPart.
    kSinking = 1,
    kFloorRing = 2,
    kFlatRing = 3,
    kEruption = 4,
    kLob = 5,
};

// The pillar's size and starting speed by the level of skill 520.
struct PillarSize {
    float size;
    float speed;
};
// Indexed directly by the skill level, so it needs one entry for each level from 0 to 4.
constexpr PillarSize kPillarSizes[] = {
    {1.25f, 60.0f}, {1.5f, 60.0f}, {1.75f, 70.0f}, {2.0f, 70.0f}, {3.0f, 80.0f}};

// Puts a piece on the floor below the object, whatever the object's own height. What p0 and p1
// mean depends on the part: scale and speed for the pillar, heading and speed for a lob.
void Piece(Object& o, std::int8_t layer, float p0, float p1, float part) {
    Spawn(o, kObjectPillar, o.x, FloorUnder(o), o.facing, layer, p0, p1, part);
}

void EnterPillarPiece(Object& o) {
    EnsureParams(o, 3);
    o.values[0] = 0.5f;
    o.skillSlot = kPillarSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kPillar:
            o.hitsLeft = 3;
            SetScale(o, o.params[0]);
            o.CreateMaskSprite(kObjectFloorMask);
            if (o.mask) {
                // The mask is placed once, at the floor line, and is not moved with the pillar, so
                // more of the pillar shows as it rises.
                o.mask->x = o.x;
                o.mask->y = FloorUnder(o);
                o.mask->facing = o.facing;
            }
            o.hitResult = 0;
            o.vy = o.params[1];
            break;
        case kFloorRing:
            SetScale(o, o.params[1]);
            break;
        case kFlatRing:
            // Starts invisible, since its update fades it in first, and is tilted to lie almost
            // flat.
            SetAlpha(o, 0);
            o.rotationZ = o.params[0];
            o.rotationX = 85.0f;
            break;
        case kLob:
            o.rotationZ = DrawF(360);
            SetScale(o, 1.0f + 0.01f * DrawF(50));
            Head(o, o.params[0], o.params[1]);
            break;
        default:
            break;
    }
}

// False when it erupted (and ended) or ended.
bool Erupt(Object& o) {
    if (o.CheckOwnerHit(0, 0, 0)) {
        Die(o);
        return false;
    }
    o.vx = o.vy = 0.0f;
    if (o.partTicks % 10 == 0) Piece(o, kLayerBack, 0.0f, 0.0f, kFlatRing);
    // For the eruption point `params`[1] is the delay in ticks: with 30 it erupts at tick 31.
    if (static_cast<float>(o.partTicks) <= o.params[1]) return true;
    o.Owner().PlayCharacterSound(kSoundEruption);
    const PillarSize& size = kPillarSizes[OwnerSkillLevel(o, kPillarSkillIndex)];
    Piece(o, kLayerBack, size.size, size.speed, kPillar);
    for (int i = 0; i < 6; ++i) {
        // Headings run from -60 to -120 degrees, a fan around straight up. The angle is drawn in
        // its own statement because C++ leaves the order of call arguments open, and the two draws
        // could otherwise swap.
        const float angle = -60.0f - DrawF(60);
        Piece(o, kLayerBack, angle, 10.0f + DrawF(5), kLob);
    }
    Die(o);
    return false;
}

bool SinkNow(Object& o) {
    o.NextPart();
    // Leaves the sinking pillar no hits. The false returned makes the update skip this frame's
    // move and animation step.
    o.hitsLeft = 0;
    return false;
}

// False when the frame ends without a move or step.
bool Rise(Object& o) {
    const float floor = FloorUnder(o);
    const auto half = static_cast<std::int32_t>(35.0f * o.scaleX);
    // The box spans the risen height plus this frame's speed, so it grows with the pillar: 100
    // above the floor at speed 60 gives 160. At scale 2 it reaches 70 to either side.
    o.SetExtraAttackBox(-half, 0, half, static_cast<std::int32_t>(o.y - floor + o.vy), 0, 0, 0);
    if (o.vy > 0.0f) {
        o.vy = std::max(o.vy - 2.0f, 0.0f);
        // Brakes hard near full height. At scale 1.5 the mark is 600, so from y 500 on the speed
        // is halved each frame on top of the steady loss of 2.
        if (400.0f * o.scaleY - o.y <= 100.0f) o.vy *= 0.5f;
    }
    if (o.CheckOwnerHit(0, 0, 0)) return SinkNow(o);
    if (o.partTicks % 15 == 0) {
        Piece(o, kLayerFront, 0.0f, o.scaleX, kFloorRing);
        Piece(o, kLayerBack, 0.0f, o.scaleX, kFlatRing);
    }
    o.CheckGrazed(0);
    // While a contact stands and hits remain, the counter runs; on the eleventh frame the contact
    // is cleared so the pillar can hit again.
    if (o.hitResult != 0 && o.hitsLeft > 0 && ++o.counters[1] > 10) {
        o.counters[1] = 0;
        o.hitResult = 0;
    }
    const Morvath& owner = o.Owner();
    // Only the very first frame of the skill counts. Testing the action alone could let the use
    // that raised this pillar sink it while still running.
    const bool usedAgain =
        (owner.action == 520 || owner.action == 521) && owner.part == 0 && owner.frame == 0;
    if (o.partTicks >= 30 || usedAgain) return SinkNow(o);
    return true;
}

// False when the object ended.
bool RunPillarPart(Object& o) {
    switch (o.part) {
        case kEruption:
            return Erupt(o);
        case kPillar:
            return Rise(o);
        case kSinking:
            o.scaleX *= 0.95f;
            o.vy = -2.0f;
            return !FadeOut(o, 15);
        case kFloorRing:
            o.scaleX += 0.05f;
            if (o.values[0] > 0.0f) {
                o.values[0] -= 0.1f;
                if (o.values[0] <= 0.0f) {
                    o.values[0] = 0.0f;
                    if (FadeOutDarkening(o, 5, kGreen | kRed)) return false;
                }
            }
            // The height gains a shrinking amount and loses 2% each frame: 2.0 with a gain of 0.4
            // becomes 2.352. Once the gain is clamped to 0 the ring only flattens while it keeps
            // widening.
            o.scaleY = (o.scaleY + o.values[0]) * 0.98f;
            return true;
        case kFlatRing:
            // Counter 0 is 0 while fading in and 1 while fading out. Alpha climbs 25, 50 and so on
            // to 250 on the tenth frame, which passes 235, so it snaps to 255 and the fade out
            // starts on the next frame.
            if (o.counters[0] == 0) {
                SetAlpha(o, Alpha(o) + 25);
                if (Alpha(o) > 235) {
                    SetAlpha(o, 255);
                    o.counters[0] = 1;
                }
            } else if (FadeOutDarkening(o, 10, kGreen | kRed)) {
                return false;
            }
            ScaleUp(o, 0.025f);
            return true;
        case kLob:
            // The heading was applied once on entry, so drag and gravity build up from frame to
            // frame and bend the path into an arc.
            o.vx *= 0.95f;
            o.vy -= 0.35f;
            return !FadeOutDarkening(o, 5, kRed | kGreen);
        default:
            return true;
    }
}

void UpdatePillarPiece(Object& o) {
    if (!RunPillarPart(o)) return;
    // With kFloorRing as the end part, a pillar whose animation runs on past sinking ends instead
    // of turning into a ring. This stays last, as the object may be gone afterwards.
    MoveAndStep(o, kFloorRing);
}

constexpr MorvathObject::Entry kMorvathPillarObjects[] = {
    {kObjectPillar, kObjectPillar, EnterPillarPiece, UpdatePillarPiece},
};

}  // namespace morvath_pillar_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> PillarObjects() {
    // The table has static storage, so the span stays valid for the whole program.
    return morvath_pillar_objects_local::kMorvathPillarObjects;
}

}  // namespace morvath
