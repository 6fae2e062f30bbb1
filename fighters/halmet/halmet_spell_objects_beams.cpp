// The spirit beams 857 (607, 657: beams that sweep out their bullets, their flashes and the
// glow at the hand that keeps running while the opponent is frozen) and the closing spiral
// 858 (608: spirits that spiral in on the opponent's point).
#include <algorithm>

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

// Drives two object kinds in which the part decides what an object is: bullet, scatter, glow, beam
// body or flash. The third spawn parameter names that part, so one kind can spawn its own helpers.
// Entering sets up the part, and each update hands over to a helper that returns whether the
// object goes on; only then does the closing movement step run. Counters and values change meaning
// from part to part.
constexpr std::int16_t kBeamPart = 12;
constexpr std::int16_t kHandGlowPart = 14;

// 857.
void EnterSpiritBeam(Object& o) {
    // Comes first because the parameters are read right below.
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part <= 3) {
        SetScale(o, DrawF(4) * 0.1f + 0.8f);
        // Parts 0 to 3 each get a glow child eight parts higher, so bullet part 2 brings glow part
        // 10, which ParentGlow runs.
        SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(o.part + 8));
    } else if (o.part <= 7) {
        EnterScatter(o, 2);
    } else if (o.part == kBeamPart) {
        HeadingMotion(o);
        // The beam spawns only bullets and flashes, never another beam, so the chain ends. Heading
        // and speed are drawn in separate statements because C++ leaves the order of evaluation of
        // call arguments open.
        for (int i = 0; i < 6; ++i) {
            const float heading = o.Param(0) + DrawF(20) - 10.0f;
            const float speed = DrawF(20) + 10.0f;
            Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, heading, speed, 0.0f);
        }
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, 13.0f);
        Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, 15.0f);
    } else if (o.part == kHandGlowPart) {
        SetScale(o, 0.1f);
        o.freezeExempt = 1;
        o.values[0] = 1.0f;
        o.pivotY = 200.0f;
    }
}

bool BeamBullet(Object& o) {
    if (OwnerIsDown(o)) {
        Die(o);
        return false;
    }
    return FlyOrBurst(o, 180, -0.02f, 2.0f);
}

bool SpiritBeamBody(Object& o) {
    // The first counter is 0 while the beam lives and 1 once its owner is down. Taking away
    // hitsLeft ends its hits at once, while the fade starts on the next update.
    if (o.counters[0] == 0) {
        if (OwnerIsDown(o)) {
            o.hitsLeft = 0;
            o.counters[0] = 1;
        }
        o.scaleX = std::min(10.0f, o.scaleX + 0.5f);
        o.scaleY = o.scaleX;
        o.CheckGrazed(0);
        o.CheckBulletClash(3);
        // Set anew each update because the beam is still growing. At scale 2 the values are 10,
        // 200 and -10, at the full scale of 10 they are 50, 1000 and -50, turned by the beam's
        // rotation.
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(5.0f * o.scaleY),
                            static_cast<std::int32_t>(100.0f * o.scaleX),
                            static_cast<std::int32_t>(-5.0f * o.scaleY),
                            static_cast<std::int16_t>(o.rotationZ), 0, 0);
        return true;
    }
    o.scaleX *= 0.98f;
    // The height shrinks much faster than the length, so the beam thins to a line as it fades.
    o.scaleY *= 0.85f;
    return !FadeOut(o, 10);
}

bool OwnerBeaming(const Object& o) {
    const CharacterEx& owner = o.Owner();
    return (owner.action == 607 || owner.action == 657) && owner.part < 2;
}

// The glow opens up, then narrows at the hand while the beams last.
bool HandGlow(Object& o) {
    if (!OwnerBeaming(o)) {
        o.counters[0] = 2;
        o.scaleX *= 0.9f;
        return !FadeOut(o, 10);
    }
    // Opens in height by 0.1 an update up to 1, then waits until part time 20 before the next
    // phase may start.
    if (o.counters[0] == 0) {
        o.scaleY += 0.1f;
        if (o.scaleY > 1.0f) {
            o.scaleY = 1.0f;
            if (o.partTicks >= 20) o.counters[0] = 1;
        }
    } else {
        // With values[0] falling by a tenth each update from 1, scaleX runs 0.1, 0.19, 0.271 and
        // on towards 1.
        o.scaleX = (1.0f - o.values[0]) * 0.9f + 0.1f;
        o.values[0] *= 0.9f;
    }
    o.FollowOwner(-20, 0);
    return true;
}

bool BeamFlash(Object& o) {
    if (o.part == 13) {
        // The fade is not touched until the scale has shrunk to 0.55, since || skips FadeOut
        // before that.
        ScaleBy(o, 0.98f);
        return o.scaleX > 0.55f || !FadeOut(o, 10);
    }
    ScaleUp(o, o.Param(1));
    // The growth per update loses 15 percent each time but never drops under 0.05; the front flash
    // starts at 0.5, then grows by 0.425.
    o.params[1] = std::max(0.05f, o.params[1] * 0.85f);
    return o.partTicks < 10 || !FadeOut(o, 10);
}

void UpdateSpiritBeam(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    bool goesOn = true;
    if (o.part <= 3) {
        goesOn = BeamBullet(o);
    } else if (o.part <= 7) {
        // StepScatter's result is not used here, so whether the object goes on is read from alive.
        StepScatter(o);
        goesOn = o.alive > 0;
    } else if (o.part <= 11) {
        goesOn = ParentGlow(o);
    } else if (o.part == kBeamPart) {
        goesOn = SpiritBeamBody(o);
    } else if (o.part == kHandGlowPart) {
        goesOn = HandGlow(o);
    } else {
        goesOn = BeamFlash(o);
    }
    if (goesOn) WideTail(o);
}

// 858.
void EnterClosingSpiral(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 1) {
        // The spawn point is kept as the centre before x and y are overwritten with the first
        // place on the circle; ClosingSpirit computes every later place from it.
        o.values[0] = o.x;
        o.values[1] = o.y;
        o.values[2] = 1.0f;
        o.hitsLeft = 1;
        o.x = o.values[0] + o.facing * CosDeg(o.Param(0)) * o.Param(1);
        o.y = o.values[1] + SinDeg(o.Param(0)) * o.Param(1);
    } else if (o.part == 3) {
        o.vy = 5.0f;
        o.rotationZ = DrawF(360);
        SetScale(o, DrawF(4) * 0.1f + 0.8f);
    }
}

bool ClosingSpirit(Object& o) {
    if (o.counters[0] == 0) {
        FadeIn(o, 5);
        if (o.counters[0] == 1) o.hitsLeft = 1;
    } else {
        o.CheckGrazed(0);
        if (o.partTicks % 3 == 0) {
            const float dy = DrawF(50) - 25.0f;
            const float dx = DrawF(50) - 25.0f;
            Spawn(o, o.action, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, 3.0f);
        }
        // After a hit the spirit waits ten updates and is then armed again, so one spirit can
        // strike several times.
        if (o.hitResult != 0 && ++o.counters[1] >= 10) {
            o.counters[1] = 0;
            o.hitResult = 0;
            o.hitsLeft = 1;
        }
    }
    // The radius loses 2 an update while the angle gains 6 degrees, so a full turn takes 60
    // updates and draws the spirit 120 closer.
    o.params[1] -= 2.0f;
    if (OwnerIsDown(o) || !o.target || o.target->hp <= 0) o.NextPart();
    ++o.counters[4];
    const float angle = static_cast<float>(o.counters[4]) * 6.0f + o.Param(0);
    o.x = o.values[0] + o.facing * CosDeg(angle) * o.Param(1);
    o.y = o.values[1] + SinDeg(angle) * o.Param(1);
    // Asks for part 1 again because the check above may already have moved on; without it one
    // update could skip a part.
    if (o.part == 1 && o.Param(1) <= 100.0f) o.NextPart();
    return true;
}

bool ClosingFade(Object& o) {
    if (FadeOut(o, 13)) return false;
    ScaleBy(o, 0.94f);
    if (o.part == 3) o.vy += 0.1f;
    return true;
}

void UpdateClosingSpiral(Object& o) {
    const bool goesOn = o.part == 1 ? ClosingSpirit(o) : ClosingFade(o);
    if (goesOn) MovingTail(o);
}

constexpr HalmetObject::Entry kHalmetBeamObjects[] = {
    {kObjectSpiritBeam, kObjectSpiritBeam, EnterSpiritBeam, UpdateSpiritBeam},
    {kObjectClosingSpiral, kObjectClosingSpiral, EnterClosingSpiral, UpdateClosingSpiral},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> BeamSpellObjects() {
    return kHalmetBeamObjects;
}

}  // namespace halmet
