// The objects of Nebbit's slot 0 and 1 skills: the aura 810 of the rush 500/501 (and its
// twin 851 of the lunge spell 601), the followers 811 of the stance strike 520/521, the floor mark
// 820 of the slide 510/511 and the pieces 821 of the grab 530/531.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_skill_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kRushIndex = 0;
constexpr std::int8_t kSlideIndex = 8;
constexpr std::int8_t kGrabIndex = 9;

bool OwnerIn(const Object& o, std::int16_t first, std::int16_t last) {
    const std::int16_t action = o.Owner().action;
    return action >= first && action <= last;
}

void EnterRushAura(Object& o) {
    o.skillSlot = kRushIndex;
    o.scaleX = 2.0f;
    o.scaleY = 0.75f;
}

void EnterLungeAura(Object& o) {
    o.scaleX = 2.0f;
    o.scaleY = 0.75f;
}

// Rides ahead of the fighter while it is in `first`-`last`, freezing with it in hit-stop,
// and flashes out as the move reaches frame `flashFrame`.
void RunAura(Object& o, std::int16_t first, std::int16_t last, std::int16_t flashFrame) {
    if (EndedByClash(o)) return;
    const Nebbit& owner = o.Owner();
    if (!OwnerIn(o, first, last)) {
        Die(o);
        return;
    }
    o.FollowOwner(130, 125);
    if (o.part == 1 && owner.frame >= flashFrame) {
        o.GotoPart(2);
        return;
    }
    if (o.part <= 1 && owner.hitStop > 0) return;
    StepOrDie(o);
}

void UpdateRushAura(Object& o) {
    RunAura(o, 500, 501, 13);
}

void UpdateLungeAura(Object& o) {
    RunAura(o, 601, 601, 12);
}

// 811: parts 1-3, one for each level's part of the stance strike, each playing once.
void EnterFollower(Object& o) {
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
}

void UpdateFollower(Object& o) {
    if (EndedByClash(o)) return;
    if (!OwnerIn(o, 520, 521)) {
        Die(o);
        return;
    }
    o.FollowOwner(0, 0);
    if (o.Owner().hitStop != 0) return;
    if (StepOrDie(o)) return;
    if (EnteredPart(o, 2) || EnteredPart(o, 3) || EnteredPart(o, 4)) Die(o);
}

void EnterFloorMark(Object& o) {
    o.skillSlot = kSlideIndex;
}

// Grows under the sliding fighter, keeping to the floor.
void UpdateFloorMark(Object& o) {
    ScaleUp(o, 0.05f);
    if (OwnerIn(o, 510, 511)) {
        o.x = o.Owner().x;
        o.y = FloorUnder(o);
    }
    if (StepOrDie(o)) return;
    if (EnteredPart(o, 1)) Die(o);
}

// 821: 0 the burst of the hold's hits, 1 its flash, 2 a piece of the burst, 3 the glow at the
// held opponent, 4 the long reach's glow, 5 the long reach's sparkle, 6 the level 4 ring.
constexpr std::int16_t kGrabBurst = 0;
constexpr std::int16_t kGrabFlash = 1;
constexpr std::int16_t kGrabPiece = 2;
constexpr std::int16_t kGrabHoldGlow = 3;
constexpr std::int16_t kGrabReachGlow = 4;
constexpr std::int16_t kGrabSparkle = 5;
constexpr std::int16_t kGrabRing = 6;

// Twelve pieces on an ellipse a quarter as high as wide, turned by one draw.
void BurstPieces(Object& o) {
    SpawnHere(o, kObjectGrabPiece, 0.0f, 0.0f, static_cast<float>(kGrabFlash));
    const float turn = DrawF(360);
    for (int k = 0; k < 12; ++k) {
        const float angle = 30.0f * static_cast<float>(k) + DrawF(20);
        const float speed = DrawF(10) + 17.5f;
        const float params[] = {angle, speed, static_cast<float>(kGrabPiece), turn};
        o.CreateObject(kObjectGrabPiece, o.x, o.y, o.facing, kLayerFront, params, 4);
    }
    if (o.Owner().effectiveSkillLevels[kGrabIndex] >= 4) {
        SpawnHere(o, kObjectGrabPiece, 0.0f, 0.0f, static_cast<float>(kGrabRing));
    }
}

void EnterGrabPiece(Object& o) {
    o.skillSlot = kGrabIndex;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kGrabBurst:
            BurstPieces(o);
            break;
        case kGrabFlash:
            o.rotationZ = DrawF(360);
            break;
        case kGrabPiece:
            // Spread on the ellipse turned by the burst's draw (the fourth parameter).
            EnsureParams(o, 4);
            o.SetPolarFromEllipse(o.params[0], o.params[1], o.params[3], 1.0f, 0.25f);
            o.params[0] = o.polarAngle;
            o.params[1] = o.polarLength;
            break;
        case kGrabReachGlow:
            SetScale(o, 2.0f);
            break;
        case kGrabSparkle:
            SetScale(o, 0.5f + DrawF(15) * 0.1f);
            break;
        default:
            break;
    }
}

void UpdateGrabPiece(Object& o) {
    if (EndedByClash(o)) return;
    const Nebbit& owner = o.Owner();
    switch (o.part) {
        case kGrabFlash:
            ScaleUp(o, 0.1f);
            if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
            if (FadeWithGreenAndRed(o, 20, 20)) return;
            break;
        case kGrabPiece:
            EnsureParams(o, 4);
            o.params[1] *= 0.92f;
            PolarVelocity(o);
            if (o.partTicks >= 10) {
                if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
                if (FadeWithGreenAndRed(o, 20, 20)) return;
            }
            break;
        case kGrabHoldGlow: {
            if (!OwnerIn(o, 530, 531) || owner.part != 2) {
                Die(o);
                return;
            }
            const WorldPoint at = FramePointPosition(owner, kEffectPoint);
            o.x = at.x;
            o.y = at.y - 75.0f;
            break;
        }
        case kGrabReachGlow:
            if (!OwnerIn(o, 530, 534)) {
                Die(o);
                return;
            }
            o.x = owner.x;
            o.y = owner.y + 100.0f;
            if (FadeWithGreenAndRed(o, 20, 20)) return;
            break;
        case kGrabSparkle:
            ScaleBy(o, 0.85f);
            if (o.partTicks >= 6) {
                Die(o);
                return;
            }
            break;
        case kGrabRing:
            ScaleUp(o, 0.3f);
            if (FadeWithGreenAndRed(o, 20, 20)) return;
            break;
        default:
            break;
    }
    if (MoveAndStep(o)) return;
    if (EnteredPart(o, kGrabFlash)) Die(o);
}

constexpr Object::Entry kNebbitSkillObjects[] = {
    {kObjectRushAura, kObjectRushAura, EnterRushAura, UpdateRushAura},
    {kObjectStanceFollower, kObjectStanceFollower, EnterFollower, UpdateFollower},
    {kObjectLungeAura, kObjectLungeAura, EnterLungeAura, UpdateLungeAura},
    {kObjectFloorMark, kObjectFloorMark, EnterFloorMark, UpdateFloorMark},
    {kObjectGrabPiece, kObjectGrabPiece, EnterGrabPiece, UpdateGrabPiece},
};

}  // namespace nebbit_skill_objects_local
using namespace nebbit_skill_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SkillObjects() {
    return kNebbitSkillObjects;
}

}  // namespace nebbit
