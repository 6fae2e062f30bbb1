// The barrier 856 of spell 606: it sits on the fighter's body, keeping it immune to strikes
// and projectiles and its card gauge still, grows, then breathes and quivers with every
// blow it absorbs. It shatters into a ring of twelve shards (2) when the fighter's 360
// frames run out, when it has absorbed more than 3000 damage (with a flash, 1), or when the
// fighter declares another spell card.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_barrier_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

enum BarrierPart : std::int16_t { kBarrier = 0, kShatterFlash = 1, kShard = 2 };

constexpr std::int16_t kBarrierSpell = 606;
constexpr std::int16_t kShieldFrames = 3;
constexpr int kAbsorbs = -3000;
constexpr int kSoundShatter = 13;

void EnterBarrierPiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kBarrier) {
        SetScale(o, 0.1f);
        o.hittable = 1;  // it takes the blows meant for the fighter
    }
    if (o.part == kShard) {
        o.rotationZ = DrawF(360);
        SetScale(o, 1.0f + 0.01f * DrawF(75));
        Head(o, o.params[0], o.params[1]);
    }
}

void ShardRing(Object& o) {
    for (int k = 0; k < 12; ++k) {
        const float angle = DrawF(20) + 30.0f * k;
        Spawn(o, kObjectBarrier, o.x + 60.0f * CosDeg(-angle) * o.facing,
              o.y + 60.0f * SinDeg(-angle), o.facing, kLayerFront, angle, 3.0f + DrawF(5), kShard);
    }
}

// Another spell card declared (or 606 started again) breaks the barrier.
bool OtherSpellStarted(const Object& o) {
    const Morvath& owner = o.Owner();
    const bool opponentBelow690 = !owner.target || owner.target->action <= 689;
    return owner.action >= 600 && opponentBelow690 &&
           !(owner.action == kBarrierSpell && owner.part >= 1);
}

void Breathe(Object& o) {
    if (o.frame == 0) {
        SetScale(o, std::min(o.scaleX + 0.1f, 1.0f));
    } else if (o.frame == 1) {
        const float ticks = static_cast<float>(o.partTicks);
        o.scaleX = 1.0f + o.values[0] * SinDeg(12.0f * ticks) + 0.1f * SinDeg(3.0f * ticks);
        o.scaleY = 1.0f + o.values[0] * SinDeg(12.0f * ticks + 90.0f) +
                   0.1f * SinDeg(3.0f * ticks + 90.0f);
        if (o.values[0] > 0.0f) o.values[0] = std::max(o.values[0] - 0.025f, 0.0f);
    }
}

// False when the frame ends here.
bool RunBarrier(Object& o) {
    Morvath& owner = o.Owner();
    owner.strikeInvulTimer = kShieldFrames;
    owner.projectileInvulTimer = kShieldFrames;
    owner.cardGainFactor = 0.0f;
    o.x = owner.x;
    o.y = owner.y + 100.0f;
    if (owner.noCardGainTimer2 <= 0) {
        ShardRing(o);
        o.GotoPart(kShard);
        return false;
    }
    if (OtherSpellStarted(o)) {
        ShardRing(o);
        owner.noCardGainTimer2 = 0;
        o.GotoPart(kShard);
        return false;
    }
    Breathe(o);
    if (o.hp != o.counters[1]) {
        o.counters[1] = o.hp;
        o.values[0] = 0.3f;
    }
    if (o.hp < kAbsorbs) {
        owner.PlayCharacterSound(kSoundShatter);
        owner.noCardGainTimer2 = 0;
        o.NextPart();
        ShardRing(o);
        return false;
    }
    return true;
}

bool RunBarrierPart(Object& o) {
    switch (o.part) {
        case kBarrier:
            return RunBarrier(o);
        case kShatterFlash:
            ScaleUp(o, 0.2f);
            return !FadeOut(o, 20);
        case kShard:
            if (o.partTicks >= 20 && FadeOut(o, 10)) return false;
            o.vy -= 0.25f;
            o.vx *= 0.98f;
            return true;
        default:
            return true;
    }
}

void UpdateBarrierPiece(Object& o) {
    if (!RunBarrierPart(o)) return;
    MoveAndStep(o, kShard);
}

constexpr MorvathObject::Entry kMorvathBarrierObjects[] = {
    {kObjectBarrier, kObjectBarrier, EnterBarrierPiece, UpdateBarrierPiece},
};

}  // namespace morvath_barrier_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> BarrierObjects() {
    return morvath_barrier_objects_local::kMorvathBarrierObjects;
}

}  // namespace morvath
