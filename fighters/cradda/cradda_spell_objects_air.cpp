// The objects of Cradda's air spells. The spiral orb 857 (657): it grows, hits once within 80
// frames and slows away, cycling its colour, with two companions and the glow at the hand. The
// homing orb 859 (609, 659): it flies to its point, hovers hitting, and chases the opponent
// again while its spell runs; otherwise it bursts. The stone 863 (613): it strikes the floor,
// whose quake raises shock pillars either way.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_spell_objects_air_local {

using namespace cradda;
using object_kit::DrawF;

// Drives three families of objects, each under one id whose start part picks the main body or one
// of its pieces. The Enter functions set up that part; the Update functions run its step and,
// unless the object ended, move and animate it. State that must outlast a change of part sits in
// counters and params, and some pieces made as children read their live parent's position or
// counters, so those slots are shared between parent and piece.
constexpr std::int16_t kObjectSpiralOrb = 857;
constexpr std::int16_t kObjectHomingOrb = 859;
constexpr std::int16_t kObjectStone = 863;
constexpr std::int32_t kEffectStoneImpact = 127;
constexpr std::uint32_t kGreenAndRed = 0x00FFFF00;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFF;

void HueByTick(CraddaObject& o) {
    o.SetHueColor(o.partTicks * 6);
}

// 857: the orb (0), its companions (1, 2) and the glow at the hand (3).
void EnterSpiralOrb(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    const float cycle = o.params[3];
    if (o.part == 0) {
        object_kit::SetScale(o, 0.2f);
        PolarVelocity(o);
        for (const float part : {1.0f, 2.0f}) {
            const float params[] = {DrawF(360), 0.0f, part, cycle};
            o.CreateObject(kObjectSpiralOrb, o.x, o.y, o.facing, kLayerFront, params, 4);
        }
        // HueByTick reads partTicks, so starting it at the offset shifts the colour cycle: an
        // offset of 10 begins at hue 60. The orb's age is therefore counted in counters[1], not in
        // partTicks.
        o.partTicks = static_cast<std::int32_t>(cycle);
    }
    if (o.part == 1 || o.part == 3) o.SetHueColor(static_cast<std::int32_t>(cycle));
}

// Growing (counter 0), armed (1) until a contact or 80 frames, spent (2). True when it ended.
bool RunSpiralOrb(CraddaObject& o) {
    HueByTick(o);
    ++o.counters[1];
    if (o.counters[0] == 0) {
        object_kit::ScaleUp(o, 0.2f);
        // Steps of 0.2 from 0.2 pass 1.5 on the seventh, at 1.6, so the size is clamped before the
        // orb is given its hit.
        if (o.scaleX >= 1.5f) {
            object_kit::SetScale(o, 1.5f);
            o.hitsLeft = 1;
            o.counters[0] = 1;
        }
    } else if (o.counters[0] == 1) {
        if (o.hitResult != 0 || o.counters[1] > 80) {
            o.counters[0] = 2;
            o.hitsLeft = 0;
        }
    } else {
        // Shrinking from 1.5 takes eleven steps to fall below 0.5, to about 0.47, and the fade
        // waits for that. The velocity is rebuilt from params[1] each time, or the slowing would
        // not show.
        o.params[1] *= 0.95f;
        object_kit::ScaleBy(o, 0.9f);
        PolarVelocity(o);
        if (o.scaleX < 0.5f) return object_kit::FadeOut(o, 15);
    }
    return false;
}

void UpdateSpiralOrb(CraddaObject& o) {
    switch (o.part) {
        case 0:
            if (RunSpiralOrb(o)) return;
            break;
        case 1:
        case 2:
            object_kit::ScaleBy(o, 0.95f);
            if (object_kit::FadeOut(o, 20)) return;
            break;
        default:
            if (OwnerAction(o) == 657 && o.Owner().part == 1) {
                o.x = OwnerHandX(o);
                o.y = OwnerHandY(o);
            }
            object_kit::ScaleUp(o, 0.05f);
            HueByTick(o);
            if (object_kit::FadeOut(o, 6)) return;
            break;
    }
    MoveAndStep(o);
}

// 859: the orb flying (0), pausing (1) and hovering (2); sparks (3), its halo (4), pulses
// (5), the glow at the hand (6) and the burst's flash (7).
constexpr std::int16_t kHovering = 2;
constexpr std::int16_t kHalo = 4;

// For the orb in flight params[0] and params[1] are the point to reach, while sparks read them as
// heading and speed. The third value is the start part, and params[3] is extra hovering time for
// the orb.
void EnterHomingOrb(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    o.rotationZ = o.params[0];
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            // The halo reads this counter from its parent: 1 keeps it at scale 0.75, 0 opens it to
            // 2.
            o.counters[1] = 1;
            object_kit::SpawnChild(o, kObjectHomingOrb, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                                   4.0f);
            break;
        case 3:
            RandomRotation(o);
            object_kit::SetScale(o, DrawF(125) * 0.01f + 0.75f);
            break;
        case 5:
            o.params[1] = 0.25f;
            break;
        case 6:
            o.freezeExempt = 1;
            object_kit::SetScale(o, 0.5f);
            break;
        default:
            break;
    }
}

bool OwnerInOrbs(const CraddaObject& o) {
    const std::int16_t action = OwnerAction(o);
    return action == 609 || action == 659;
}

// A latch: nothing here clears counters[2], so a spell that ended during the flight or the pause
// still makes the orb burst when its hover is over, even if the owner has since entered 609 or 659
// again.
void NoteSpellGone(CraddaObject& o) {
    if (!OwnerInOrbs(o)) o.counters[2] = 1;
}

// True when the orb ended.
bool FlyToPoint(CraddaObject& o) {
    if (o.Owner().IsInHitStun()) {
        object_kit::Die(o);
        return true;
    }
    const float x = o.x + DrawF(60) - 30.0f;
    const float y = o.y + DrawF(60) - 30.0f;
    const float heading = DrawF(360);
    SpawnFrom(o, kObjectHomingOrb, x, y, o.facing, heading, DrawF(8) + 2.0f, 3.0f, kLayerBack);
    o.rotationZ += 33.0f;
    // Covers 30 percent of the remaining distance a frame: from 100 away, 70 and then 49 remain.
    // The point is fixed for the whole flight, so an opponent who moves is not followed until
    // Hover picks a new point.
    o.x += (o.params[0] - o.x) * 0.3f;
    o.y += (o.params[1] - o.y) * 0.3f;
    NoteSpellGone(o);
    if (o.partTicks > 9) {
        o.rotationZ = 0.0f;
        o.hitsLeft = 3;
        o.counters[0] = 0;
        o.NextPart();
    }
    return false;
}

// Twelve sparks and a flash 100 above it, and it ends.
void Burst(CraddaObject& o) {
    // Declared outside the loop because the flash reuses the last spark's heading, which
    // EnterHomingOrb turns into its rotation.
    float heading = 0.0f;
    float speed = 0.0f;
    for (int i = 0; i < 12; ++i) {
        heading = DrawF(360);
        speed = DrawF(15) + 18.0f;
        SpawnFrom(o, kObjectHomingOrb, o.x, o.y + 100.0f, o.facing, heading, speed, 3.0f);
    }
    SpawnFrom(o, kObjectHomingOrb, o.x, o.y + 100.0f, o.facing, heading, speed, 7.0f);
    object_kit::Die(o);
}

// True when the orb ended.
bool Hover(CraddaObject& o) {
    NoteSpellGone(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The return value is ignored, so re-arming does not refill hitsLeft here as it does for the
    // geyser; the hover lives on the 3 hits given when it began.
    object_kit::ReArm(o, 2, o.counters[0]);
    // Hitting stops after tick 19, though the orb stays until tick 30 plus params[3]; setting the
    // counter shrinks the halo for that remainder.
    if (o.partTicks > 19) {
        o.hitsLeft = 0;
        o.counters[1] = 1;
    }
    if (static_cast<float>(o.partTicks) < o.params[3] + 30.0f) return false;
    if (o.Owner().part > 3 || o.counters[2] != 0) {
        Burst(o);
        return true;
    }
    // The spell still runs: after the opponent.
    o.PlayCharacterSound(109);
    // The extra wait counts once, so later hovers last 30 ticks. With no target the orb takes its
    // own position as the point and flies in place.
    o.params[3] = 0.0f;
    const Character* target = o.Owner().target;
    o.params[0] = target ? target->x : o.x;
    o.params[1] = target ? target->y + 100.0f : o.y;
    o.GotoPart(0);
    return false;
}

// True when the glow ended.
bool HandGlow(CraddaObject& o) {
    if (o.counters[0] == 0) {
        if (!OwnerInOrbs(o)) {
            object_kit::Die(o);
            return true;
        }
        object_kit::ScaleUp(o, o.params[1]);
        o.params[1] = std::max(o.params[1] - 0.05f, 0.025f);
        o.x = o.Owner().x;
        o.y = OwnerHandY(o);
        // From the next update the glow neither follows the hand nor checks the spell, so it
        // finishes its fade even after the spell ends.
        if (o.Owner().part == 2 && o.Owner().frame == 1) o.counters[0] = 1;
        return false;
    }
    object_kit::ScaleUp(o, 0.1f);
    return object_kit::FadeOut(o, 35);
}

// True when the halo ended.
bool Halo(CraddaObject& o) {
    const CharacterObjectExBase* orb = LiveParent(o);
    if (!orb) {
        object_kit::Die(o);
        return true;
    }
    if (o.partTicks % 4 == 0) RandomRotation(o);
    o.x = orb->x;
    o.y = orb->y;
    object_kit::SetScale(o, orb->counters[1] == 0 ? 2.0f : 0.75f);
    return false;
}

bool RunHomingOrb(CraddaObject& o) {
    switch (o.part) {
        case 0:
            return FlyToPoint(o);
        case 1:
            NoteSpellGone(o);
            return false;
        case kHovering:
            return Hover(o);
        case 3:
            o.params[1] *= 0.95f;
            object_kit::ScaleUp(o, -0.005f);
            PolarVelocity(o);
            return object_kit::FadeOutDarkening(o, 5, kGreenAndBlue);
        case kHalo:
            return Halo(o);
        case 5:
            object_kit::ScaleUp(o, o.params[1]);
            o.params[1] = std::max(o.params[1] - 0.05f, 0.01f);
            return object_kit::FadeOut(o, 5);
        case 6:
            return HandGlow(o);
        default:
            object_kit::ScaleBy(o, 0.9f);
            return object_kit::FadeOut(o, 35);
    }
}

void UpdateHomingOrb(CraddaObject& o) {
    if (o.part <= kHovering && EndedByClash(o)) return;
    if (RunHomingOrb(o)) return;
    // Read after the run step, which may itself have changed the part; the test below is meant for
    // the animation's own move from pause to hover.
    const std::int16_t part = o.part;
    if (MoveAndStep(o)) return;
    // The hover is reached through the animation, so its setup stands here and not in
    // EnterHomingOrb: three hits, a cleared result, a pulse, a fresh re-arm count and the halo's
    // counter at 0 to open it.
    if (part == 1 && object_kit::PartJustBegun(o, kHovering)) {
        o.hitsLeft = 3;
        o.hitResult = 0;
        SpawnFrom(o, kObjectHomingOrb, o.x, o.y, o.facing, 0.0f, 0.0f, 5.0f, kLayerBack);
        o.counters[0] = 0;
        o.counters[1] = 0;
    }
}

// 863: the stone (1), the quake (2), shock pillars (3), the impact ring (4), debris (5) and
// the stone's trail (6).
constexpr std::int16_t kQuake = 2;
constexpr std::int16_t kShockPillar = 3;

// A child piece can find the stone through LiveParent, as the trail does; debris are made without
// that link and use p3 as the tick after which they fade.
void SpawnStonePiece(CraddaObject& o, bool child, float p0, float p1, float part, float p3,
                     std::int8_t layer) {
    const float params[] = {p0, p1, part, p3};
    if (child) {
        o.CreateChildObject(kObjectStone, o.x, o.y, o.facing, layer, params, 4);
    } else {
        o.CreateObject(kObjectStone, o.x, o.y, o.facing, layer, params, 4);
    }
}

void EnterStone(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    switch (o.part) {
        case 1:
            o.vy = -25.0f;
            o.vx = 5.0f;
            break;
        case kShockPillar:
            o.hitResult = 0;
            o.values[0] = 1.0f;
            o.hitsLeft = 1;
            for (int i = 0; i < 3; ++i) {
                // Angles run from 0 down to -179 and speeds from 15 to 19.9; only a draw of
                // exactly 0 puts the piece on the back layer.
                const float angle = -static_cast<float>(RandomU32() % 180u);
                const float speed = static_cast<float>(RandomU32() % 50u) * 0.1f + 15.0f;
                const float fadeAfter = DrawF(15);
                SpawnStonePiece(o, false, angle, speed, 5.0f, fadeAfter,
                                angle == 0.0f ? kLayerBack : kLayerFront);
            }
            break;
        case 4:
            o.values[0] = 1.0f;
            break;
        case 5:
            object_kit::SetScale(o, static_cast<float>(RandomU32() % 100u) * 0.01f + 1.0f);
            o.rotationZ = static_cast<float>(RandomU32() % 360u);
            break;
        default:
            break;
    }
}

// True when the stone ended (off the stage).
bool FlyingStone(CraddaObject& o) {
    o.rotationZ += 8.0f;
    if (o.x < -100.0f || o.x > 1380.0f) {
        object_kit::Die(o);
        return true;
    }
    if (o.partTicks % 5 == 0) SpawnStonePiece(o, true, 0.0f, 0.0f, 6.0f, 0.0f, kLayerBack);
    if (o.y > object_kit::FloorUnder(o)) return false;
    o.GotoPart(kQuake);
    // MoveAndStep still follows in this update, so the speed is cleared here, or the quake would
    // drift off the point of impact.
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.y = 0.0f;
    for (const std::int8_t facing : {std::int8_t{1}, std::int8_t{-1}}) {
        o.CreateEffect(kEffectStoneImpact, o.x, 0.0f, facing,
                       static_cast<std::uint8_t>(kLayerBack));
    }
    SpawnStonePiece(o, true, 0.0f, 0.0f, 4.0f, 0.0f, kLayerFront);
    o.PlayCharacterSound(kSoundSlam);
    return false;
}

// True when the quake ended.
bool Quake(CraddaObject& o) {
    const std::int32_t tick = o.partTicks;
    if (tick % 3 == 0 && tick <= 15) {
        // Waves move outwards by 60 every third tick: at tick 6 the pillars stand 120 to each
        // side. A side beyond the stage bounds is skipped alone, and the other still gets its
        // pillar.
        const float reach = static_cast<float>(o.facing) * static_cast<float>(tick) * 20.0f;
        for (const float x : {o.x + reach, o.x - reach}) {
            if (x < -100.0f || x > 1380.0f) continue;
            const float params[] = {0.0f, 0.0f, 3.0f, 0.0f};
            o.CreateObject(kObjectStone, x, o.y, o.facing, kLayerFront, params, 4);
        }
    }
    if (tick <= 59) return false;
    object_kit::Die(o);
    return true;
}

// True when the pillar faded out.
bool ShockPillar(CraddaObject& o) {
    if (o.frame == 0 && o.hitResult == 6) {  // a graze gives the hit back
        o.hitResult = 0;
        ++o.hitsLeft;
    }
    object_kit::ReArm(o, 10, o.counters[1]);
    if (o.frame == 0) {
        object_kit::SetScale(o, o.partTicks % 2 == 0 ? 1.0f : 1.1f);
        return false;
    }
    // Once the animation leaves frame 0 the pillar swells by 5 percent a tick, but the fade is not
    // called before tick 11.
    object_kit::ScaleBy(o, 1.05f);
    return o.partTicks > 10 && object_kit::FadeOut(o, 30);
}

bool RunStone(CraddaObject& o) {
    switch (o.part) {
        case 1:
            return FlyingStone(o);
        case kQuake:
            return Quake(o);
        case kShockPillar:
            return ShockPillar(o);
        case 4:
            object_kit::ScaleUp(o, o.values[0]);
            o.values[0] = std::max(o.values[0] - 0.15f, 0.05f);
            return object_kit::FadeOutDarkening(o, 5, kGreenAndRed);
        case 5:
            // The velocity takes the speed before it is cut; from 15 it needs twelve cuts of 1.25
            // to reach the lower limit of 0.5. Each piece holds its own drawn fade delay, so they
            // need not vanish together.
            PolarVelocity(o);
            o.params[1] = std::max(o.params[1] - 1.25f, 0.5f);
            object_kit::ScaleUp(o, 0.01f);
            return static_cast<float>(o.partTicks) > o.params[3] &&
                   object_kit::FadeOutDarkening(o, 10, kGreenAndRed);
        case 6:
            if (const CharacterObjectExBase* stone = LiveParent(o)) {
                o.x = stone->x;
                o.y = stone->y;
            }
            object_kit::ScaleUp(o, 0.3f);
            return object_kit::FadeOutDarkening(o, 30, kGreenAndRed);
        default:
            object_kit::Die(o);
            return true;
    }
}

void UpdateStone(CraddaObject& o) {
    // The clash check covers every part, pieces included, where 859 limits it to its flying,
    // pausing and hovering parts.
    if (EndedByClash(o)) return;
    if (RunStone(o)) return;
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kAirSpellObjects[] = {
    {kObjectSpiralOrb, kObjectSpiralOrb, EnterSpiralOrb, UpdateSpiralOrb},
    {kObjectHomingOrb, kObjectHomingOrb, EnterHomingOrb, UpdateHomingOrb},
    {kObjectStone, kObjectStone, EnterStone, UpdateStone},
};

}  // namespace cradda_spell_objects_air_local
using namespace cradda_spell_objects_air_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> AirSpellObjects() {
    return kAirSpellObjects;
}

}  // namespace cradda
