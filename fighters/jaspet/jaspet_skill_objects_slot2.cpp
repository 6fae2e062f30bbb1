// The objects of the slot 2 skills. 815: the burst's thrust wave (parts 0 and 5), flung
// from the hand and hitting from the owner's frame 7, and its glows at the hand (1-3). 816:
// the charged burst's flash (0), glows (1-2) and debris (3). The power-up's glow 817 is in
// jaspet_standing_glow_objects.cpp.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

// From this owner frame on, the burst counts as released: the wave is removed and the glows change
// their fade.
constexpr int kOwnerReleaseFrame = 11;

WorldPoint OwnerHand(const Object& o) {
    return FramePointPosition(o.Owner(), kEffectPoint);
}

// Growth by object value 1, which then falls by 0.1 a frame down to `least`.
void GrowEasing(Object& o, float least) {
    // The present step is applied before it is lowered. Starting at 0.5 with a least of 0.01, the
    // scale gains 0.5, 0.4, 0.3, 0.2 and 0.1, then 0.01 a tick.
    ScaleUp(o, o.values[0]);
    o.values[0] = std::max(least, o.values[0] - 0.1f);
}

// 815 -----------------------------------------------------------------------------------
constexpr std::int8_t kThrustIndex = 1;
constexpr std::int16_t kOwnerArmFrame = 7;

bool IsWave(const Object& o) {
    return o.part == 0 || o.part == 5;
}

// Value 0 has two meanings: for a wave it is the distance from the hand, for a glow the growth
// step used by GrowEasing.
void EnterThrustWave(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kThrustIndex;
    GotoStartPart(o);
    if (IsWave(o)) {
        o.rotationZ = -45.0f;
        // The first step of the wave's travel; UpdateWave shortens it by 1 a tick.
        o.values[1] = 35.0f;
    } else {
        o.rotationX = 45.0f;
        o.rotationY = -45.0f * o.facing;
        o.values[0] = o.part == 2 ? 1.0f : 0.5f;
    }
}

// The tick from which the wave fades: later with the burst card's level.
std::int32_t WaveEnd(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kThrustIndex];
    // Levels up to 2 give tick 6, level 3 gives 9 and higher levels give 12.
    return level > 3 ? 12 : level > 2 ? 9 : 6;
}

// False when the wave faded away.
bool UpdateWave(Object& o) {
    const Jaspet& owner = o.Owner();
    // Counter 1 makes this happen once. The wave is armed only if the owner has no hit result yet
    // at frame 7; otherwise it stays a mere picture.
    if (o.counters[1] == 0 && owner.frame >= kOwnerArmFrame) {
        o.counters[1] = 1;
        if (owner.hitResult == 0) o.hitsLeft = 1;
    }
    o.CheckGrazed(0);
    const WorldPoint hand = OwnerHand(o);
    // The position starts again from the hand every tick, so value 0 must hold the whole distance
    // travelled, not a speed. It grows by 35, 34, 33 and so on, equally forward and up, which
    // matches the tilt of -45.
    o.x = hand.x;
    o.y = hand.y;
    if (o.partTicks > 5) {
        o.scaleX += 0.2f;
        o.scaleY *= 0.85f;
        o.x += o.facing * o.values[0];
        o.y += o.values[0];
        o.values[0] += o.values[1];
        o.values[1] = std::max(0.0f, o.values[1] - 1.0f);
    }
    const std::int32_t end = WaveEnd(o);
    if (o.partTicks >= end && FadeOutDarkening(o, 25, 0x0000FFFFu)) return false;
    // The wave can still hit for six ticks after its fade begins: at level 3 it fades from tick 9
    // and is disarmed from tick 15.
    if (o.partTicks >= end + 6) o.hitsLeft = 0;
    // Read by UpdateThrustWave, which removes the wave at the start of its next update.
    if (owner.frame >= kOwnerReleaseFrame) o.counters[0] = 1;
    return true;
}

// False when the glow faded away.
bool UpdateHandGlow(Object& o) {
    const Jaspet& owner = o.Owner();
    if (o.counters[0] == 0 && owner.frame >= kOwnerReleaseFrame) o.counters[0] = 1;
    GrowEasing(o, o.part == 2 ? 0.02f : 0.01f);
    if (o.part == 3) o.rotationZ += 10.0f;
    // Returning here leaves a released glow where it is instead of following the hand. Parts 1 and
    // 3 now fade by 25 instead of 15, part 2 by 5 as before.
    if (o.counters[0] != 0) return !FadeOutDarkening(o, o.part == 2 ? 5 : 25, 0x0000FFFFu);
    // The first tick is spared, so the glow is shown once before it starts to fade.
    if (o.partTicks > 0 && FadeOutDarkening(o, o.part == 2 ? 5 : 15, 0x0000FFFFu)) return false;
    const WorldPoint hand = OwnerHand(o);
    o.x = hand.x;
    o.y = hand.y;
    return true;
}

void UpdateThrustWave(Object& o) {
    const Jaspet& owner = o.Owner();
    const bool inBurst = owner.action == 520 || owner.action == 521;
    // Only waves are cut off by counter 0; for the glows it merely selects the released fade.
    if (!inBurst || (IsWave(o) && o.counters[0] != 0)) {
        Die(o);
        return;
    }
    if (!(IsWave(o) ? UpdateWave(o) : UpdateHandGlow(o))) return;
    // During the owner's hit stop the picture holds its frame, while movement and fading above go
    // on.
    if (owner.hitStop != 0) return;
    StepOrDie(o);
}

// 816 -----------------------------------------------------------------------------------
constexpr std::int8_t kBlastGlowIndex = 5;
constexpr std::int16_t kBlastDebris = 3;

void EnterBlastGlow(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBlastGlowIndex;
    GotoStartPart(o);
    if (o.part == 1) {
        o.values[0] = 0.8f;
    } else if (o.part == 2) {
        o.values[0] = 1.0f;
    } else if (o.part == kBlastDebris) {
        // Spin per tick, in either direction.
        o.values[0] = DrawF(13) - 6.0f;
        o.rotationZ = DrawF(359);
        SetScale(o, 1.0f + DrawF(10) * 0.1f);
    }
}

// False when the object was removed.
bool UpdateBlastGlowPart(Object& o) {
    const Jaspet& owner = o.Owner();
    // Debris is handled before the owner is looked at, so it flies on and fades by itself after
    // the burst has ended.
    if (o.part == kBlastDebris) {
        o.rotationZ += o.values[0];
        if (FadeOutDarkening(o, 5, 0x0000FFFFu)) return false;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        // Damped after use, so the first move is made at the full given speed.
        o.params[1] *= 0.95f;
        Move(o);
        return true;
    }
    if ((owner.action != 525 && owner.action != 526) || (o.part == 0 && o.counters[0] != 0)) {
        Die(o);
        return false;
    }
    if (o.part == 0) {
        ScaleBy(o, 0.98f);
        FadeSoftly(o, 10, 0x0000FFFFu);
        return true;
    }
    GrowEasing(o, o.part == 2 ? 0.02f : 0.01f);
    if (owner.frame >= kOwnerReleaseFrame) o.counters[0] = 1;
    // Here release slows the fade: part 1 goes from 15 to 10 a tick and part 2 from 12 to 5.
    std::int32_t step = o.part == 1 ? 15 : 12;
    if (o.counters[0] != 0) step = o.part == 1 ? 10 : 5;
    // On tick 0 the test stops before the fade, so the glow appears undimmed once.
    return o.partTicks == 0 || !FadeOutDarkening(o, step, 0x0000FFFFu);
}

void UpdateBlastGlow(Object& o) {
    if (UpdateBlastGlowPart(o)) StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetSkillObjectsSlot2[] = {
    {kObjectThrustWave, kObjectThrustWave, EnterThrustWave, UpdateThrustWave},
    {kObjectBlastGlow, kObjectBlastGlow, EnterBlastGlow, UpdateBlastGlow},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> SkillObjectsSlot2() {
    // The span refers to a constant table that lives as long as the program.
    return kJaspetSkillObjectsSlot2;
}

}  // namespace jaspet
