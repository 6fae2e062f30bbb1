// The blossom tree and petals 859 (609, 619) and the pillars 869 of the ring spell 619: the
// pillars stand on the owner's turning ring, strike once it settles and grow with the
// round's count of the spell; the ring's waves are bullets of the same action.
#include <algorithm>
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

constexpr std::int16_t kTreeSpell = 609;
constexpr std::int16_t kRingSpell = 619;
constexpr std::int16_t kPetalPart = 1;
constexpr std::int16_t kTreePart = 2;
// Pillar ring height against its width. With Param(1) at 200 a pillar swings 200 to each side but
// only 30 up and down, which makes the ring look seen at a slant.
constexpr float kPillarFlatten = 0.15f;

// 859.
void EnterBlossomTree(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 0) SetScale(o, DrawF(40) * 0.01f + 0.8f);
    if (o.part == kPetalPart) {
        o.values[0] = DrawF(7) * 0.1f + 0.3f;
        HeadingMotion(o);
        // Replaces the heading set above, so a petal's picture is turned at random and does not
        // point along its flight.
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(25) * 0.1f + 0.5f);
        // Petal brings the alpha up by 20 a frame, which from 0 reaches 255 on the 13th step,
        // inside its 15 frames of fading in.
        SetAlpha(o, 0);
        HeadingMotion(o);
    }
    if (o.part == kTreePart) SetAlpha(o, 0);
}

void StandAtOwner(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y;
}

// Drops one petal at a random x within `spread` to each side: with spread 200 a draw of 50 lands
// it 150 left of the object. The heading starts at -60 and the draw is taken off, so a draw of 10
// gives -70. The last argument, 1, is kPetalPart.
void DropPetal(Object& o, float spread, std::uint32_t speedDraw, float speedBase) {
    const float heading = -60.0f - DrawF(20);
    const float speed = DrawF(speedDraw) + speedBase;
    const float x = o.x - spread + DrawF(static_cast<std::uint32_t>(2.0f * spread));
    Spawn(o, o.action, x, o.y, o.facing, kLayerFront, heading, speed, 1.0f);
}

// The tree grows behind the fighter while 609 lasts, dropping petals; in its rush part it
// grows fast and sheds petals every other frame.
bool Tree(Object& o) {
    const CharacterEx& owner = o.Owner();
    const bool inSpell = owner.action == kTreeSpell;
    // counters[0] is the tree's state: 0 grows, 1 rushes, 2 fades. It only moves forward, and 0
    // may skip straight to 2 when the owner leaves 609 before the rush.
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 10));
        ScaleUp(o, 0.02f);
        StandAtOwner(o);
        if (!inSpell) {
            o.counters[0] = 2;
            return true;
        }
        if (owner.part == 2) o.counters[0] = 1;
        if (o.partTicks % 20 == 0) DropPetal(o, 200.0f, 3, 2.0f);
        return true;
    }
    if (o.counters[0] == 1) {
        if (o.partTicks % 2 == 0) DropPetal(o, 300.0f, 7, 15.0f);
        // Growth in the rush is 0.1 a frame up to 6, so a tree of scale 1.5 needs 45 frames to
        // reach the cap.
        SetScale(o, std::min(6.0f, o.scaleX + 0.1f));
        StandAtOwner(o);
        // The rush ends when the owner leaves the spell or passes frame 6. The tree then stops
        // following the owner and fades where it stands.
        if (!inSpell || owner.frame > 6) o.counters[0] = 2;
        return true;
    }
    ScaleBy(o, 0.99f);
    return !FadeOut(o, 10);
}

bool Petal(Object& o) {
    o.vy += 0.1f;
    // The sideways push shrinks by 2 percent a frame, so the speed it adds has a limit: a start
    // value of 0.5 can add up to 0.5 / 0.02 = 25 in all.
    o.vx += o.values[0];
    o.values[0] *= 0.98f;
    if (o.partTicks < 15) {
        SetAlpha(o, std::min(255, Alpha(o) + 20));
        return true;
    }
    return !FadeOut(o, 4);
}

void UpdateBlossomTree(Object& o) {
    bool goesOn = true;
    if (o.part == 0) {
        // Part 0 follows the owner until 609 is first seen to be over. The counter then latches,
        // so a later 609 cannot pull an old object back to the fighter.
        if (o.counters[0] == 0) {
            if (o.Owner().action == kTreeSpell) {
                StandAtOwner(o);
            } else {
                o.counters[0] = 1;
            }
        }
    } else if (o.part == kPetalPart) {
        goesOn = Petal(o);
    } else {
        goesOn = Tree(o);
    }
    if (!goesOn) return;
    Move(o);
    // The position has already been stepped here; during the owner's hit stop only the step below
    // is held back, and only for part 0.
    if (o.part == 0 && o.Owner().hitStop > 0) return;
    StepAndRelease(o, kPetalPart);
}

// 869: the ring's state as the owner's spell keeps it.
float RingAngle(const Object& o) {
    // The slot belongs to the owner's current action, so it is a ring angle only while the ring
    // spell runs. Pillar checks the action before it places itself by this value.
    return o.Owner().actionValues[0];
}
bool RingSettled(const Object& o) {
    return o.Owner().actionCounters[3] != 0;
}

// The pillar's place on the flat ring, its tilt and the layer of the ring's half.
void PlaceOnPillarRing(Object& o) {
    const CharacterEx& owner = o.Owner();
    // With Param(0) at 0 and the ring turned by 90 the angle is -90: the pillar stands at the
    // owner's x and, for a radius of 200, 30 below the owner's y.
    const float angle = -o.Param(0) - RingAngle(o);
    o.x = owner.x + o.facing * CosDeg(angle) * o.Param(1);
    o.y = owner.y + SinDeg(angle) * o.Param(1) * kPillarFlatten;
    // Param(3) is how far the pillar leans: at 10 the rotation swings between -100 and -80 as it
    // goes round, and is -90 where the cosine is 0.
    o.rotationZ = CosDeg(angle) * o.Param(3) - 90.0f;
}
void TakeRingLayer(Object& o) {
    // Uses the same angle as PlaceOnPillarRing: the lower half of the ring is drawn in front and
    // the upper half behind. A sine of exactly 0 counts as front.
    o.layer = SinDeg(-o.Param(0) - RingAngle(o)) <= 0.0f ? kLayerFront : kLayerBack;
}

void EnterPillar(Object& o) {
    EnsureParams(o, 4);
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 1 || o.part == 3) SetScale(o, 0.1f);
    if (o.part == 2 || o.part == 4) {
        // A pillar starts as a flat strip and gets its height only in the striking state. Place
        // and layer come before the child, because the glow is spawned with the pillar's layer.
        o.scaleX = 5.0f;
        o.scaleY = 0.1f;
        PlaceOnPillarRing(o);
        TakeRingLayer(o);
        SpawnPartChild(o, o.layer, static_cast<std::int16_t>(o.part - 1));
    }
    if (o.part == 6 || o.part == 9) {
        SetScale(o, 0.75f);
        o.hitsLeft = 1;
        // The bullet's glow is always the next part: 6 spawns 7 and 9 spawns 10, the pairs
        // UpdatePillar sends to RingBullet and RingBulletGlow.
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerBack, o.Param(0), 0.0f,
                   static_cast<float>(o.part + 1));
    }
}

bool PillarGlow(Object& o) {
    if (o.counters[0] != 0) {
        ScaleBy(o, 0.98f);
        return !FadeOut(o, 10);
    }
    ScaleUp(o, o.scaleX < 1.0f ? 0.1f : 0.0f);
    // The parent is read only while counters[0] is 0. A glow that has begun to fade no longer
    // needs its pillar and finishes alone.
    const Object* parent = o.parent;
    if (!parent) {
        Die(o);
        return false;
    }
    o.x = parent->x;
    o.y = parent->y;
    o.layer = parent->layer;
    if (parent->counters[0] == 2) o.counters[0] = 1;
    return true;
}

// While the spell holds the ring the pillar rides on it; once the ring settles it strikes,
// re-armed sooner and grown taller the more often the spell was declared this round.
bool Pillar(Object& o) {
    const Halmet& owner = o.Owner();
    const int n = owner.spell219UseCount;
    // counters[0] is 0 riding, 1 striking, 2 fading. State 2 fails this test for good, so a pillar
    // that has lost its spell never strikes again.
    if (o.counters[0] < 2 && owner.action == kRingSpell && owner.part < 3) {
        PlaceOnPillarRing(o);
    } else {
        o.hitsLeft = 0;
        o.counters[0] = 2;
    }
    if (o.counters[0] == 0 && RingSettled(o)) {
        o.counters[0] = 1;
        o.hitsLeft = 1;
    }
    if (o.counters[0] == 1) {
        // Height grows 0.05 a frame to a cap set by the count: 2.25 for n = 1, 2.5 for n = 2. From
        // 0.1 the first cap takes 43 frames.
        o.scaleY = std::min(static_cast<float>(n) * 0.25f + 2.0f, o.scaleY + 0.05f);
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        // Frames are counted only after a contact. The wait is 26 frames for n = 1 and 22 for n =
        // 2; clearing hitResult along with the new hit lets the next contact start a fresh count.
        if (o.hitResult != 0 && ++o.counters[1] >= 30 - 4 * n) {
            o.counters[1] = 0;
            o.hitsLeft = 1;
            o.hitResult = 0;
        }
    } else if (o.counters[0] == 2) {
        o.scaleY *= 0.94f;
        if (FadeOut(o, 8)) return false;
    }
    TakeRingLayer(o);
    return true;
}

bool RingBullet(Object& o) {
    if (o.hitResult != 0 || o.partTicks >= 120) {
        for (int i = 0; i < 4; ++i) {
            const float heading = DrawF(360);
            const float speed = DrawF(50) * 0.1f + 5.0f;
            // The butterfly's part follows the bullet's: 6 gives 4 and 9 gives 7.
            Spawn(o, kObjectButterfly, o.x, o.y, o.facing, kLayerFront, heading, speed,
                  static_cast<float>(o.part - 2));
        }
        Die(o);
        return false;
    }
    SwellBullet(o);
    // Raised before HeadingMotion, so the new speed counts in this frame. After 40 frames the
    // bullet is 10 faster than at its start.
    o.params[1] += 0.25f;
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    return true;
}

bool RingBulletGlow(Object& o) {
    o.vx = 0.0f;
    o.vy = 0.0f;
    // The alpha pulses once every 60 frames between 192 (part time 0) and 32 (part time 30).
    SetAlpha(o, 112 + static_cast<std::int32_t>(
                          std::lround(80.0f * CosDeg(6.0f * static_cast<float>(o.partTicks)))));
    return ParentGlow(o);
}

void UpdatePillar(Object& o) {
    bool goesOn = true;
    switch (o.part) {
        case 1:
        case 3:
            goesOn = PillarGlow(o);
            break;
        case 2:
        case 4:
            goesOn = Pillar(o);
            break;
        case 6:
        case 9:
            goesOn = RingBullet(o);
            break;
        case 7:
        case 10:
            goesOn = RingBulletGlow(o);
            break;
        default:
            ScaleBy(o, 0.92f);
            goesOn = !FadeOut(o, 30);
            break;
    }
    if (goesOn) MovingTail(o);
}

constexpr HalmetObject::Entry kHalmetTreeObjects[] = {
    {kObjectBlossomTree, kObjectBlossomTree, EnterBlossomTree, UpdateBlossomTree},
    {kObjectPillar, kObjectPillar, EnterPillar, UpdatePillar},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> TreeSpellObjects() {
    return kHalmetTreeObjects;
}

}  // namespace halmet
