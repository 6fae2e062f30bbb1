// The steerable beam 822 of skills 550/551: a beam from the fighter's hand and its twin
// pointing the other way (sharing their contacts), turned 15 degrees for every 20 frames the
// stick is held up or down, a hand glow throwing sparks, all let go as the skill's hold ends.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"

namespace {
namespace nebbit_beam_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kBeamIndex = 10;
constexpr std::int16_t kBeam = 1;
constexpr std::int16_t kHandGlow = 2;
constexpr std::int16_t kSpark = 3;
constexpr float kBeamLength = 1680.0f;
constexpr float kScroll = 20.0f;
constexpr std::int16_t kTurnFrames = 20;
constexpr float kTurnStep = 15.0f;

void Enter(Object& o) {
    o.rotationZ = o.Param(0);
    o.skillSlot = kBeamIndex;
    GotoStartPart(o);
    if (o.part == kBeam) {
        o.SetSpriteRect(0.0f, 0.0f, 0.0f, 64.0f);
        o.scaleX = 1.0f;
        o.scaleY = 0.0f;
        o.hitsLeft = 99;
        if (o.parentObject) {
            o.JoinObjectList(o.parentObject);
        } else {
            const float twin[] = {o.Param(0) + 180.0f, o.Param(1), 1.0f, 180.0f};
            o.CreateChildObject(kObjectBeam, o.x, o.y, o.facing, kLayerFront, twin, 4);
        }
    } else if (o.part == kSpark) {
        o.scaleX = 1.0f + DrawF(10) * 0.1f;
        o.scaleY = 1.0f + DrawF(10) * 0.1f;
    }
}

// The skill still holds its beam (one of 550-554 in its part 1); else let go (true).
bool LetGo(Object& o) {
    const Nebbit& owner = o.Owner();
    if (owner.action >= 550 && owner.action <= 554 && owner.part == 1) return false;
    o.counters[0] = 1;
    return true;
}

void AtHand(Object& o) {
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
}

// The stick held up or down counts on (a change of direction starts over); every 20 frames
// the beam turns 15 degrees that way.
void Steer(Object& o) {
    const std::int32_t stick = o.Owner().stickY;
    std::int16_t& held = o.counters[1];
    if (stick < 0) {
        if (held > 0) held = 0;
        --held;
    } else if (stick > 0) {
        if (held < 0) held = 0;
        ++held;
    }
    EnsureParams(o, 4);
    if (held >= kTurnFrames) {
        held = 0;
        o.params[0] += kTurnStep;
    } else if (held <= -kTurnFrames) {
        held = 0;
        o.params[0] -= kTurnStep;
    }
}

// True when the object ended or its frame's program stops there.
bool RunBeam(Object& o) {
    o.values[0] -= kScroll;
    o.rotationZ = o.Param(0);
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        o.scaleY *= 0.85f;
        if (o.scaleY > 0.01f) return false;
        Die(o);
        return true;
    }
    EnsureParams(o, 4);
    o.scaleX = o.scaleY + o.params[1];
    o.scaleY = o.scaleX;
    o.params[1] *= 0.9f;
    if (LetGo(o)) return true;
    if (const auto* twin = static_cast<const Object*>(o.parentObject)) {
        o.params[0] = twin->Param(0) + o.params[3];
        o.x = twin->x;
        o.y = twin->y;
    } else {
        AtHand(o);
        Steer(o);
    }
    const auto half = static_cast<std::int32_t>(15.0f * o.scaleY);
    o.SetExtraAttackBox(0, half, static_cast<std::int32_t>(kBeamLength), -half,
                        static_cast<std::int16_t>(o.params[0]), 0, 0);
    o.CheckGrazed(0);
    if (o.hitResult == 0) {
        o.counters[2] = 0;
    } else if (++o.counters[2] >= 15) {
        o.hitResult = 0;
    }
    return false;
}

// True when the object ended or its frame's program stops there.
bool RunHandGlow(Object& o) {
    if (o.partTicks % 4 == 0) o.rotationZ = DrawF(360);
    if (o.counters[0] == 0) {
        if (EndedByOwnerHit(o, 0, 4, 5) || LetGo(o)) return true;
        AtHand(o);
        if (o.partTicks % 3 == 0) {
            const float angle = DrawF(360);
            const float speed = DrawF(15) + 10.0f;
            SpawnHere(o, kObjectBeam, angle, speed, static_cast<float>(kSpark));
        }
        return false;
    }
    ScaleBy(o, 0.85f);
    if (o.scaleX > 0.01f) return false;
    Die(o);
    return true;
}

bool RunPart(Object& o) {
    switch (o.part) {
        case kBeam:
            return RunBeam(o);
        case kHandGlow:
            return RunHandGlow(o);
        default:
            PolarVelocity(o);
            EnsureParams(o, 3);
            o.params[1] *= 0.9f;
            o.scaleX *= 1.02f;
            o.scaleY *= 0.925f;
            if (FadeWithGreenAndRed(o, 7, 7)) return true;
            Move(o);
            return false;
    }
}

void Update(Object& o) {
    if (EndedByClash(o) || RunPart(o)) return;
    if (StepOrDie(o)) return;
    // The beam's texture scrolls along it.
    if (o.part == kBeam) o.SetSpriteRect(o.values[0], 0.0f, kBeamLength, 128.0f);
}

constexpr Object::Entry kNebbitBeamObjects[] = {
    {kObjectBeam, kObjectBeam, Enter, Update},
};

}  // namespace nebbit_beam_objects_local
using namespace nebbit_beam_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> BeamObjects() {
    return kNebbitBeamObjects;
}

}  // namespace nebbit
