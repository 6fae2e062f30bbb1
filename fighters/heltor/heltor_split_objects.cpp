// The split orb 806 of the down C attacks: held at the fighter's hand (0, 6) until the
// attack splits it into a fan of shots (4) that sink into the floor; with a blue glow (1, 5),
// a flash (2) and afterimages (3).
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"

namespace {

using namespace heltor;
using namespace object_kit;

void BlueTint(HeltorObject& o) {
    o.color &= 0xFF0000FFu;  // red and green to 0
}
// The third parameter is the part the new orb starts in. The first two depend on that part: a shot
// reads them as angle and speed, while glows and afterimages take the second as their rotation.
void SplitChild(HeltorObject& o, float p0, float p1, float part) {
    const float params[3] = {p0, p1, part};
    o.CreateChildObject(kObjectSplitOrb, o.x, o.y, o.facing, kLayerFront, params, 3);
}
void SplitFree(HeltorObject& o, float p0, float p1, float part) {
    const float params[3] = {p0, p1, part};
    o.CreateObject(kObjectSplitOrb, o.x, o.y, o.facing, kLayerFront, params, 3);
}

void EnterSplitOrb(HeltorObject& o) {
    // Four parameters are ensured because part 3 reads params[3], while SplitChild and SplitFree
    // pass only three.
    EnsureParams(o, 4);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 6:
            SplitChild(o, 0.0f, 0.0f, 1.0f);
            SplitChild(o, 0.0f, 0.0f, 2.0f);
            break;
        case 1:
        case 5:
            o.rotationZ = o.params[1];
            BlueTint(o);
            break;
        case 2:
            BlueTint(o);
            break;
        case 3:
            o.rotationZ = o.params[1];
            BlueTint(o);
            SetScale(o, o.params[3]);
            break;
        case 4:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SplitChild(o, 0.0f, o.rotationZ, 5.0f);
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

// The fan: seven shots from 30 to 150 degrees, or five from 50 to 130.
void Split(HeltorObject& o, bool wide) {
    const int count = wide ? 7 : 5;
    const float first = wide ? 30.0f : 50.0f;
    // Shots stand 20 degrees apart, so the wide fan ends at 30 + 20 * 6 = 150. Each leaves the
    // orb's position at speed 10, as part 4.
    for (int i = 0; i < count; ++i) SplitFree(o, first + 20.0f * i, 10.0f, 4.0f);
    // The flash is made before Die because it takes its place and rotation from this orb.
    SplitFree(o, o.rotationZ, 10.0f, 2.0f);
    Die(o);
}

// 0 and 6: the held orb; false when the frame's program ends here.
bool RunHeldOrb(HeltorObject& o) {
    // counters[0] is 0 while the orb is held and 1 once it is let go. Nothing here sets it back,
    // so a fade runs to its end.
    if (o.counters[0] == 0) {
        Heltor& owner = o.Owner();
        if (owner.action == 412 || owner.action == 416) {
            if (owner.action == 416 && owner.part == 3) {
                // Returning here skips this frame's move and animation step, and the fade starts
                // on the next frame. Leaving both actions, below, falls through and fades at once.
                o.counters[0] = 1;
                return false;
            }
            const CharacterFrameData* frame = owner.characterFrame;
            const float px = frame ? static_cast<float>(frame->framePoints[kEffectPoint].x) : 0.0f;
            const float py = frame ? static_cast<float>(frame->framePoints[kEffectPoint].y) : 0.0f;
            // The frame point is mirrored by the facing and its y counts downward, hence the
            // minus. With no frame the orb sits at the owner's position.
            o.x = owner.x + owner.facing * px;
            o.y = owner.y - py;
            if (owner.attackFlag2 != 0) {
                Split(o, o.part == 6 || owner.actionCounter() != 0);
                return false;
            }
        } else {
            o.counters[0] = 1;
        }
    }
    if (o.counters[0] == 0) {
        if (o.CheckOwnerHit(0, 3, 5)) {
            Die(o);
            return false;
        }
        // Every sixth tick leaves an afterimage, part 3, that copies the orb's present rotation
        // and scale.
        if (o.partTicks % 6 == 0) {
            const float params[4] = {o.params[0], o.rotationZ, 3.0f, o.scaleX};
            o.CreateObject(kObjectSplitOrb, o.x, o.y, o.facing, kLayerFront, params, 4);
        }
    } else if (FadeOut(o, 10)) {
        return false;
    }
    Move(o);
    return true;
}

// 4: a shot of the fan; its hitting ends when it sinks below the floor.
bool RunSplitShot(HeltorObject& o) {
    // Set again each frame because the sinking branch lowers params[1]: speed 10 becomes 7.5, then
    // 5.625, each used one frame later.
    o.SetVelocityPolar(o.params[0], o.params[1]);
    ScaleUp(o, 0.02f);
    if (o.counters[0] == 0) {
        const float s = o.scaleX;
        // The box grows with the drawing: 70 by 70 at scale 1, 140 by 140 at scale 2.
        o.SetExtraAttackBox(
            static_cast<std::int32_t>(-35.0f * s), static_cast<std::int32_t>(35.0f * s),
            static_cast<std::int32_t>(35.0f * s), static_cast<std::int32_t>(-35.0f * s), 0, 0, 0);
        if (o.CheckOwnerHit(0, 1, 2)) {
            Die(o);
            return false;
        }
        o.rotationZ += 8.0f;
        if (FloorUnder(o) > o.y) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
        }
        o.CheckGrazed(5);
        // Running out of hits has the same result as reaching the floor: slowing and fading from
        // the next frame.
        if (o.hitsLeft <= 0) o.counters[0] = 1;
    } else {
        o.params[1] *= 0.75f;
        if (FadeInclusive(o, 10)) return false;
    }
    Move(o);
    return true;
}

void UpdateSplitOrb(HeltorObject& o) {
    const bool hitting = o.part == 0 || o.part == 4 || o.part == 6;
    if (hitting && o.hitResult == 5) {
        Die(o);
        return;
    }
    bool goOn = true;
    switch (o.part) {
        case 0:
        case 6:
            goOn = RunHeldOrb(o);
            break;
        case 1:
        case 5:
            goOn = FollowParentGlow(o);
            break;
        case 2:
            o.scaleX += 0.2f;
            o.scaleY += 0.2f;
            goOn = !FadeInclusive(o, 20);
            break;
        case 3:
            goOn = !FadeInclusive(o, 6);
            break;
        default:
            goOn = RunSplitShot(o);
            break;
    }
    // False means the object died or ended its frame early, so the stage check and animation step
    // must not run.
    if (!goOn) return;
    if (DiesOffStage(o)) return;
    StepOrDie(o);
}

constexpr HeltorObject::Entry kSplitObjectEntries[] = {
    {kObjectSplitOrb, kObjectSplitOrb, EnterSplitOrb, UpdateSplitOrb},
};

}  // namespace

namespace heltor {

std::span<const HeltorObject::Entry> SplitObjects() {
    return kSplitObjectEntries;
}

}  // namespace heltor
