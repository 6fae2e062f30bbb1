// The small sun 853 of spells 603 and 653: a core set high over the fighter with a ring of
// twelve balls spreading about it, waiting through the freeze; launched at the opponent as the
// fighter reaches frame 2 of part 3, it slows, stops and then comes back toward the opponent
// faster and faster. Any contact of a ball holds the whole ring off for 15 frames.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_small_sun_objects_local {

using namespace vossel;
using Object = VosselObject;

constexpr std::int16_t kCore = 0;
constexpr std::int16_t kBallGlow = 1;
constexpr std::int16_t kBall = 2;
// Core: counters.
constexpr int kLaunched = 0;
constexpr int kTurned = 1;
constexpr int kHoldOff = 2;  // frames the ring is held off after a contact
// Core: values.
constexpr int kRingAngle = 0;
// Balls: counters and values.
constexpr int kArmed = 0;
constexpr int kSpread = 1;  // values: the ring's growth, slowing
constexpr int kPulse = 2;   // values
constexpr std::int8_t kBallHits = 99;
constexpr std::int16_t kHoldOffFrames = 15;
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;

bool CastsSmallSun(const Vossel& owner) {
    return owner.action == 603 || owner.action == 653;
}

bool InAnotherSpell(const Vossel& owner) {
    return owner.action >= 600 && owner.action < 690 && !CastsSmallSun(owner);
}

void SetGreenBlue(Object& o, float wave) {
    const auto level = static_cast<std::uint8_t>(static_cast<std::int32_t>(127.0f + 127.0f * wave));
    object_kit::SetTint(o, static_cast<std::uint8_t>(o.color >> 16 & 0xFF), level, level);
}

const Object* CoreOf(const Object& ball) {
    return ParentGone(ball) ? nullptr : static_cast<const Object*>(ball.parent);
}

void PlaceOnRing(Object& o, const Object& core) {
    const float angle = core.values[kRingAngle] + o.params[0];
    o.values[kPulse] = 1.0f + 0.15f * SinDegInt(6 * o.partTicks);
    const float reach = o.params[1] * o.values[kPulse] * o.facing;
    o.x = core.x + CosDeg(-angle) * reach;
    o.y = core.y + SinDeg(-angle) * reach;
    const float ticks = static_cast<float>(o.partTicks);
    SetGreenBlue(o, SinDeg(angle + 2.0f * ticks));
    object_kit::SetScale(o, 1.0f + 0.1f * SinDeg(2.0f * angle));
}

void EnterSmallSun(Object& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == kCore) {
        o.freezeExempt = 1;
        for (int i = 0; i < 12; ++i) {
            object_kit::SpawnChild(o, kObjectSmallSun, o.x, o.y, o.facing, kLayerFront,
                                   30.0f * static_cast<float>(i), 0.0f, kBall);
        }
    } else if (o.part == kBall) {
        o.values[kSpread] = 10.0f;
        object_kit::SpawnChild(o, kObjectSmallSun, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                               kBallGlow);
        if (const Object* core = CoreOf(o)) PlaceOnRing(o, *core);
    }
}

void Launch(Object& o) {
    const Vossel& owner = o.Owner();
    const float dx = (owner.target ? owner.target->x : o.x) - o.x;
    const float dy = (owner.target ? owner.target->y + 100.0f : o.y) - o.y;
    o.params[0] = std::clamp(-Atan2Deg(dy, dx * o.facing), -20.0f, 20.0f);
    o.params[1] = 30.0f;
    o.freezeExempt = 0;
    o.counters[kLaunched] = 1;
}

// The core: true when it ended.
bool RunCore(Object& o) {
    const Vossel& owner = o.Owner();
    PolarVelocity(o);
    object_kit::Move(o);
    o.values[kRingAngle] += 6.0f;
    if (o.counters[kLaunched] == 0) {
        if (!CastsSmallSun(owner)) {
            object_kit::Die(o);
            return true;
        }
        if (owner.part == 3 && owner.frame == 2) Launch(o);
    } else {
        // Past the stage by far it is gone (its speed has no bound once it turned back).
        if (InAnotherSpell(owner) || o.x > 1880.0f || o.x < -600.0f || o.y < -600.0f ||
            o.y > 1600.0f) {
            object_kit::Die(o);
            return true;
        }
        o.params[1] -= 0.5f;
        if (o.params[1] <= 0.0f && o.counters[kTurned] == 0) {
            o.counters[kTurned] = 1;
            o.TurnTowardTarget(180.0f, 60.0f, 100.0f);
        }
    }
    if (o.hitResult != 0 && o.counters[kHoldOff] < 1) o.counters[kHoldOff] = kHoldOffFrames;
    if (o.counters[kHoldOff] > -1) --o.counters[kHoldOff];
    return false;
}

// A ball: true when it ended.
bool RunBall(Object& o) {
    if (ParentGone(o)) {
        o.freezeExempt = 0;
        o.hitsLeft = 0;
        object_kit::ScaleBy(o, 0.98f);
        return TintFade(o, 10);
    }
    auto& core = static_cast<Object&>(*o.parent);
    o.CheckGrazed(0);
    o.freezeExempt = core.freezeExempt;
    if (o.hitResult == 0) {
        if (core.counters[kHoldOff] > 0) o.hitResult = 1;
    } else if (core.counters[kHoldOff] == 0) {
        o.hitResult = 0;
    } else {
        core.hitResult = o.hitResult;
    }
    o.params[1] += o.values[kSpread];
    o.values[kSpread] = std::max(0.0f, o.values[kSpread] - 0.3f);
    PlaceOnRing(o, core);
    if (core.counters[kLaunched] != 0 && o.counters[kArmed] == 0) {
        o.counters[kArmed] = 1;
        o.hitsLeft = kBallHits;
    }
    return false;
}

// A ball's glow: true when it ended.
bool RunBallGlow(Object& o) {
    const Object* ball = ParentGone(o) ? nullptr : static_cast<const Object*>(o.parent);
    const Object* core = ball ? CoreOf(*ball) : nullptr;
    if (!ball || !core) return object_kit::FadeOutDarkening(o, 20, kGreenRed);
    o.x = ball->x;
    o.y = ball->y;
    const float ring = core->values[kRingAngle];
    const float ticks = static_cast<float>(o.partTicks);
    o.rotationX = 0.6f * ticks + 2.0f * ring;
    o.rotationY = ring + 0.6f * ticks;
    SetGreenBlue(o, SinDeg(3.0f * ring + 2.0f * ticks));
    return false;
}

void UpdateSmallSun(Object& o) {
    bool ended = false;
    if (o.part == kCore) {
        ended = RunCore(o);
    } else if (o.part == kBall) {
        ended = RunBall(o);
    } else {
        ended = RunBallGlow(o);
    }
    if (!ended) object_kit::StepOrDie(o);
}

constexpr Object::Entry kVosselSmallSunObjects[] = {
    {kObjectSmallSun, kObjectSmallSun, EnterSmallSun, UpdateSmallSun},
};

}  // namespace vossel_small_sun_objects_local
using namespace vossel_small_sun_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> SmallSunObjects() {
    return kVosselSmallSunObjects;
}

}  // namespace vossel
