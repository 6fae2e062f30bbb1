// The objects of Pirrel's spell cards 608-610: the ground field 858 (a falling drop, the
// field throwing sparks and the veil that drains a low opponent), the aura 859 (the spell's
// cast burst and burst shell, and the rising aura and columns of the aura level) and the
// mirror orb 860 that starts the mirror period at its first hit.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

constexpr int kSoundFieldOpens = 52;
constexpr int kSoundFieldHums = 53;
constexpr std::uint32_t kBlueAndRed = 0x00FF00FF;

// 858 ---------------------------------------------------------------------------------
void EnterGroundField(Object& o) {
    EnsureParams(o, 3);
    // The third spawn number picks the part: 0 the drop, 1 the field, 2 a spark, 3 the veil. Every
    // test of o.part has to come after this call.
    GotoStartPart(o);
    // The drop is aimed once and Drop leaves its course alone, while a spark is aimed again on
    // each tick.
    if (o.part == 0) HeadAlongParams(o);
    if (o.part == 2) {
        o.rotationZ = DrawF(360);
        SetScale(o, 1.0f + DrawF(50) * 0.01f);
        // A spark's spin for each tick: a draw of 5 gives -0.5 degrees, a draw of 15 gives +0.5.
        o.values[0] = DrawF(20) * 0.1f - 1.0f;
    }
    if (o.part == 3) {
        SetScale(o, 3.0f);
        // The veil starts unseen; Veil raises its alpha by 5 a tick, so it is full after 51 ticks.
        SetAlpha(o, 0);
    }
}

// The drop opens the field and the veil over the stage where it meets the floor.
bool Drop(Object& o) {
    // The next height is tested before moving, so the drop is not carried through the floor. With
    // the floor at 0, y 30 and vy -40, the next height would be -10, so the field opens at y 30,
    // where the drop still is.
    if (FloorUnder(o) < o.y + o.vy) {
        Move(o);
        return true;
    }
    // The field opens at the drop's own place, but the veil gets a fixed stage position, wherever
    // the drop landed. Both are spawned before Die, while the drop's position and facing are still
    // needed.
    SpawnHere(o, kObjectGroundField, 0.0f, 0.0f, 1.0f);
    Spawn(o, kObjectGroundField, 640.0f, -200.0f, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
    o.Owner().PlayCharacterSound(kSoundFieldOpens);
    Die(o);
    return false;
}

// A missing target counts as down, so the field and the veil close instead of waiting for an
// opponent.
bool TargetDown(const Object& o) {
    return !o.target || o.target->hp < 1;
}

bool Field(Object& o) {
    // Tick 0 counts too, so the first spark comes at once. A draw of 20 sends a spark along -90
    // degrees.
    if (o.partTicks % 3 == 0) {
        const float heading = -70.0f - DrawF(40);
        const float speed = 10.0f + DrawF(5);
        SpawnHere(o, kObjectGroundField, heading, speed, 2.0f);
    }
    if (o.partTicks % 30 == 0) o.Owner().PlayCharacterSound(kSoundFieldHums);
    // The end is tested after the sparks and the hum, so tick 600 still gives one of each before
    // the field dies.
    if (!TargetDown(o) && o.partTicks <= 599) return true;
    Die(o);
    return false;
}

// The veil drains 2 a tick from an opponent near the floor, never taking it below 2.
bool Veil(Object& o) {
    // counters[0] is a one-way switch: 0 while the veil drains, 1 once it fades. A target that
    // recovers does not bring the drain back.
    if (o.counters[0] == 0) {
        SetAlpha(o, std::min(255, Alpha(o) + 5));
        Character* target = o.target;
        // The hp test matters as much as the max below: without it an opponent at 1 or 0 would be
        // lifted to 2. With it, 3 becomes 2 and 1 stays 1.
        if (target && target->y <= 200.0f && target->hp > 2) {
            target->hp = static_cast<std::int16_t>(std::max(2, target->hp - 2));
        }
        if (TargetDown(o) || o.partTicks > 599) o.counters[0] = 1;
    } else if (FadeOut(o, 10)) {
        return false;
    }
    // The height swings between 2.9 and 3.1, one full swing every 180 ticks. A veil that has faded
    // out has already returned above.
    o.scaleY = 3.0f + 0.1f * SinDeg(2.0f * static_cast<float>(o.partTicks));
    return true;
}

void UpdateGroundField(Object& o) {
    // Tested before the part's own work, so a piece that ends here no longer spawns, drains or
    // moves.
    if (EndsOnVanish(o)) return;
    // A part's step returns false once its object has ended; StepOrDie must then be skipped, or an
    // ended object would be stepped.
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = Drop(o);
            break;
        case 1:
            goesOn = Field(o);
            break;
        case 2:
            HeadAlongParams(o);
            ScaleUp(o, 0.1f);
            o.rotationZ += o.values[0];
            goesOn = !FadeOut(o, 10);
            // Moved only if the fade did not end the spark on this tick.
            if (goesOn) Move(o);
            break;
        case 3:
            goesOn = Veil(o);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

// 859 ---------------------------------------------------------------------------------
void EnterTiltedPiece(Object& o) {
    o.rotationZ = DrawF(360);
    SetScale(o, 1.0f + DrawF(50) * 0.01f);
    // Each tilt is centred on 0: a draw of 45 gives +15 degrees, a draw of 10 gives -20.
    o.rotationY = DrawF(60) - 30.0f;
    o.rotationX = DrawF(60) - 30.0f;
    // About half of the pieces are turned round, so that their tilts do not all face the same way.
    if (Draw(100) >= 50) o.rotationY += 180.0f;
}

// The burst shell: three flashes and four fans of eight debris.
void EnterAuraShell(Object& o) {
    // The shell can strike only briefly: RunAura sets hitsLeft to 0 from tick 2 of this part.
    o.hitsLeft = 1;
    for (int i = 0; i < 3; ++i) SpawnHere(o, kObjectAura, 0.0f, 0.0f, 7.0f);
    for (int i = 0; i < 4; ++i) {
        // The middle of each fan lies 60 degrees on from the last, before its own draw. With draws
        // of 20 the four middles are 0, -60, -120 and -180.
        const float w = DrawF(40) - 60.0f * static_cast<float>(i) - 20.0f;
        for (int j = 0; j < 8; ++j) {
            const float heading = w + DrawF(30) - 15.0f;
            // Debris of one fan is spread by speed: with a draw of 0 the first flies at 12 and the
            // eighth at 61, so they string out instead of moving as a clump.
            const float speed = DrawF(6) + 7.0f * static_cast<float>(j) + 12.0f;
            SpawnHere(o, kObjectAura, heading, speed, 10.0f);
        }
    }
}

void EnterAura(Object& o) {
    EnsureParams(o, 3);
    // As with the ground field, the third spawn number selects the part, and the switch below sets
    // up that part alone.
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.rotationZ = DrawF(360);
            break;
        case 1:
        case 7:
            EnterTiltedPiece(o);
            break;
        case 3: {
            SetScale(o, 1.0f + DrawF(100) * 0.01f);
            o.rotationZ = DrawF(360);
            break;
        }
        case 4:
            // The alpha shows the aura level at the moment of entry: 60 at level 1, 180 at level
            // 3. Later changes of the level do not alter a piece already out.
            SetAlpha(o, std::min(255, 60 * o.Owner().auraLevel));
            break;
        case 5:
            // A column starts as a thin line; RunAura then stretches it upward while narrowing it
            // further.
            o.scaleX = 0.05f;
            break;
        case 6:
            EnterAuraShell(o);
            break;
        case 10: {
            SetScale(o, 1.0f + DrawF(10) * 0.1f);
            o.rotationZ = DrawF(360);
            // Spin for each tick, which RunAura lowers by 1% a tick.
            o.values[0] = 20.0f - DrawF(10);
            break;
        }
        default:
            break;
    }
}

// The cast burst: rings, then motes about the owner; false once it ended.
bool CastBurst(Object& o) {
    if (o.partTicks == 0) SpawnHere(o, kObjectAura, 0.0f, 0.0f, 2.0f);
    // Three rings in all, ten ticks apart.
    if (o.partTicks == 0 || o.partTicks == 10 || o.partTicks == 20) {
        SpawnHere(o, kObjectAura, 0.0f, 0.0f, 1.0f);
    }
    // Motes come at ticks 15, 20 and so on to 50, eight in all. The last is spawned on the very
    // tick the burst dies, because the end is tested below.
    if (o.partTicks >= 15 && o.partTicks % 5 == 0) {
        const Pirrel& owner = o.Owner();
        // Placed around the owner's present position, not the burst's, so motes keep to a fighter
        // who has moved.
        const float x = owner.x - 100.0f + DrawF(200);
        const float y = owner.y + 50.0f + DrawF(200);
        Spawn(o, kObjectAura, x, y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
    }
    // The burst's own picture is soon gone: from alpha 255 it reaches 0 in 9 ticks. The object
    // lives on unseen to spawn the later rings and motes.
    ScaleBy(o, 0.9f);
    SetAlpha(o, std::max(0, Alpha(o) - 30));
    if (o.partTicks <= 49) return true;
    Die(o);
    return false;
}

// One part's tick of the aura; false when it ended.
bool RunAura(Object& o) {
    switch (o.part) {
        case 0:
            return CastBurst(o);
        case 1:
            o.rotationZ += 5.0f;
            ScaleUp(o, 0.05f);
            return !FadeOut(o, 10);
        case 2:
            ScaleUp(o, 0.2f);
            return !FadeOut(o, 15);
        case 3:
            ScaleBy(o, 0.9f);
            return !FadeOut(o, 30);
        case 4:
            // values[0] is the height above the owner. It grows by 8 a tick, so the aura climbs 80
            // in ten ticks while still following the fighter sideways.
            o.FollowOwner(0, static_cast<std::int32_t>(o.values[0]));
            o.values[0] += 8.0f;
            return !FadeOut(o, 6);
        case 5:
            o.scaleY += 0.05f;
            o.scaleX *= 0.995f;
            return !FadeOut(o, 6);
        case 6:
            // Ends the striking time opened in EnterAuraShell; the shell itself goes on fading as
            // a picture.
            if (o.partTicks >= 2) o.hitsLeft = 0;
            ScaleBy(o, 0.98f);
            return !FadeOutDarkening(o, 6, kBlueAndRed);
        case 7:
        case 8:
            ScaleUp(o, 0.2f);
            return !FadeOutDarkening(o, 6, kBlueAndRed);
        case 10:
            // The speed is cut before HeadAlongParams turns it into velocity, so the slowing acts
            // on this tick's move: 40 becomes 38.
            o.params[1] *= 0.95f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.99f;
            ScaleUp(o, 0.01f);
            HeadAlongParams(o);
            if (FadeOutDarkening(o, 6, kBlueAndRed)) return false;
            Move(o);
            return true;
        // Parts without a case have no motion here and last until StepOrDie ends them.
        default:
            return true;
    }
}

void UpdateAura(Object& o) {
    if (EndsOnVanish(o)) return;
    if (RunAura(o)) StepOrDie(o);
}

// 860 ---------------------------------------------------------------------------------
constexpr std::int16_t kMirrorFrames = 360;

void EnterMirrorOrb(Object& o) {
    EnsureParams(o, 3);
    o.rotationZ = DrawF(360);
    GotoStartPart(o);
    if (o.part == 0) {
        o.hitsLeft = 7;
        // Part 2 reads its second number as growth, not as speed: 0.4 is what it adds to its scale
        // on its first tick.
        SpawnHere(o, kObjectMirrorOrb, 0.0f, 0.4f, 2.0f);
    }
    if (o.part == 1) {
        o.AttachRibbonTrailAt(kObjectTrail, 1, 5.0f, 120, 1, 2);
        // The streamer's trail alpha, which is also its lifetime: Streamer counts it down by 7 a
        // tick.
        o.counters[0] = 255;
    }
    if (o.part == 3) {
        o.scaleX = 0.5f + DrawF(100) * 0.01f;
        o.scaleY = 0.5f + DrawF(50) * 0.01f;
    }
}

// The orb at the fighter's hand: its first hit starts the mirror period; false when the
// spell let it go.
bool HoldMirrorOrb(Object& o) {
    if (o.partTicks % 2 == 0) o.rotationZ = DrawF(360);
    Pirrel& owner = o.Owner();
    const bool struck = o.hitResult == kHitStaggered || o.hitResult == kHitNoStagger;
    // counters[1] lets just the first hit start the period; later hits of the same orb do not
    // renew it. The hit is read before the release test below, so one landing on the orb's last
    // tick still counts.
    if (struck && o.counters[1] == 0) {
        o.counters[1] = 1;
        owner.mirrorTimer = kMirrorFrames;
    }
    // The orb is bound to its spell: it dies when the fighter leaves action 610 for whatever
    // reason, or when the spell reaches part 2.
    if (owner.action != 610 || owner.part >= 2) {
        Die(o);
        return false;
    }
    o.FollowOwner(0, 120);
    // Even ticks from 0 to 20, so eleven streamers leave the hand.
    if (o.partTicks % 2 == 0 && o.partTicks < 21) {
        SpawnHere(o, kObjectMirrorOrb, DrawF(360), 50.0f, 1.0f);
    }
    if (o.partTicks % 8 == 0) {
        const float heading = DrawF(360);
        const std::int8_t facing = Draw(100) <= 50 ? 1 : -1;
        // Spawned as a child, since part 3 copies its parent's position on every tick to stay on
        // the orb.
        SpawnChild(o, kObjectMirrorOrb, o.x, o.y, facing, kLayerFront, heading, 0.0f, 3.0f);
    }
    ReHit(o, 3);
    return true;
}

// A streamer darts about, its trail fading with it; false when it faded away.
bool Streamer(Object& o) {
    if (o.partTicks % 2 == 0) o.rotationZ = DrawF(360);
    SetScale(o, 0.75f + DrawF(50) * 0.01f);
    // The turn is added to the old heading, so the path wanders, while the speed is drawn anew
    // each tick.
    o.params[0] += static_cast<float>(fighter_kit::RollSigned(80) - 40);
    o.params[1] = 40.0f + DrawF(200);
    HeadAlongParams(o);
    // Taken before the subtraction. From 255 the count reaches 3 after 36 ticks, and the 37th
    // finds it spent.
    const bool spent = o.counters[0] < 7;
    // Held at 0 because it is cast to an unsigned byte below: 3 - 7 = -4 would become 252 and
    // flash the trail bright.
    o.counters[0] = static_cast<std::int16_t>(std::max(0, o.counters[0] - 7));
    o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.counters[0]));
    if (spent) {
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool RunMirrorOrb(Object& o) {
    switch (o.part) {
        case 0:
            return HoldMirrorOrb(o);
        case 1:
            return Streamer(o);
        case 2:
            o.scaleX += o.params[1];
            // Growth slows from 0.4 by 0.05 a tick but stays at least 0.02, so the ring widens
            // fast at first and then creeps until it has faded.
            o.params[1] = std::max(0.02f, o.params[1] - 0.05f);
            o.scaleY = o.scaleX;
            return !FadeOut(o, 6);
        case 3:
            // Once the parent is gone the piece stays at its last place and finishes its fade
            // there.
            if (o.parent) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            o.rotationZ += 4.0f;
            o.scaleX += 0.1f;
            o.scaleY *= 0.95f;
            return !FadeOutDarkening(o, 10, 0x0000FFFF);
        default:
            return true;
    }
}

void UpdateMirrorOrb(Object& o) {
    if (EndsOnVanish(o)) return;
    if (RunMirrorOrb(o)) StepOrDie(o);
}

constexpr Object::Entry kSpellFieldObjectsEntries[] = {
    {kObjectGroundField, kObjectGroundField, EnterGroundField, UpdateGroundField},
    {kObjectAura, kObjectAura, EnterAura, UpdateAura},
    {kObjectMirrorOrb, kObjectMirrorOrb, EnterMirrorOrb, UpdateMirrorOrb},
};

}  // namespace

namespace pirrel {

// The span points at a constant table with static storage, so it stays valid after the return.
std::span<const PirrelObject::Entry> SpellFieldObjects() {
    return kSpellFieldObjectsEntries;
}

}  // namespace pirrel
