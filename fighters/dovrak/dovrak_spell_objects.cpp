// The objects of the spells: the pillar 850, the beam 851, the spinning bursts 852, the
// rain of pillars 853, the piercing shot 854, the bursts 855 and 856, the drain aura 858 and
// the shard fan 859 (the chain 857 is with the other chains). The ones that stand on the
// fighter keep running through its own declaration's freeze.
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/mask_sprite.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

// The set-ups of 850-856 go to part p2 only when it is not 0.
void StartPartUnlessZero(Object& o) {
    // Params are floats, so the part number travels as one: 6.0f becomes part 6.
    const auto part = static_cast<std::int16_t>(o.Param(2));
    if (part != 0) o.GotoPart(part);
}

bool OwnerIn(const Object& o, std::int16_t action) {
    return o.Owner().action == action;
}

// Hits again `frames` after each contact, one hit at a time; c0 counts.
void RehitOnce(Object& o, std::int16_t frames) {
    if (o.hitResult == 0) return;
    // With 6 frames, the first five calls after a contact only count; the sixth clears the result,
    // gives one hit back and restarts the count.
    if (++o.counters[0] < frames) return;
    o.hitResult = 0;
    o.hitsLeft = 1;
    o.counters[0] = 0;
}

// 850 ---------------------------------------------------------------------------------------
void EnterPillarObject(Object& o) {
    o.freezeExempt = 1;
    o.hitsLeft = 1;
    StartPartUnlessZero(o);
}

// While the owner is in parts 0 to 3 of spell 600 the pillar tracks its x. When the owner falls,
// is knocked out of the spell or finishes it, the pillar goes to its closing part 2.
void UpdatePillarObject(Object& o) {
    o.CheckGrazed(0);
    RehitOnce(o, 6);
    if (o.part <= 1) {
        const Dovrak& owner = o.Owner();
        if (OwnerIn(o, 600) && owner.part < 4) {
            o.x = owner.x;
        } else {
            o.GotoPart(2);
            o.hitsLeft = 0;
            return;
        }
    }
    // Set after x has followed the owner, so the floor is taken at the pillar's new position.
    o.y = o.GetFloorHeight();
    StepOrDie(o);
}

// 851 and 854: a shot from the hand with its trail ------------------------------------------
constexpr float kShotRightEdge = 1680.0f;
constexpr float kShotLeftEdge = -400.0f;

// One object number plays several roles, chosen by p2: 0 and 1 are the glow on the hand, 2 the
// beam's head, 3 a trail piece and 4 the flash. Only the glow is exempt from the freeze here.
void EnterBeam(Object& o) {
    StartPartUnlessZero(o);
    if (o.part <= 1) o.freezeExempt = 1;
    if (o.part == 2 || o.part == 3) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
    }
    if (o.part == 4) o.values[0] = 0.25f;
}

// The glow on the hand while the owner casts `action`; false when removed.
bool HandGlow(Object& o, std::int16_t action) {
    if (!OwnerIn(o, action)) {
        Die(o);
        return false;
    }
    o.FollowOwner(0, 0);
    return true;
}

// A trail piece fading as it slows.
bool TrailPiece(Object& o) {
    if (FadeDarkening(o, 5)) return false;
    o.scaleY *= 0.95f;
    o.scaleX += 0.01f;
    o.rotationZ = o.Param(0);
    // p1 is the piece's speed and is scaled in place, so it must exist before the write. It also
    // has to come before HeadingMotion, which then moves the piece at the reduced speed: 5 becomes
    // 4.75, then about 4.51.
    EnsureParams(o, 2);
    o.params[1] *= 0.95f;
    HeadingMotion(o);
    return true;
}

bool SpreadFlash(Object& o) {
    if (FadeDarkening(o, 5)) return false;
    ScaleUp(o, o.values[0]);
    // The growth step shrinks by a tenth each tick: 0.25, 0.225, 0.2025. The steps add up to no
    // more than 2.5, so the flash spreads fast and then settles.
    o.values[0] *= 0.9f;
    return true;
}

// The head of a beam; false when it left the field.
bool BeamHead(Object& o) {
    o.CheckGrazed(0);
    HeadingMotion(o);
    o.rotationZ = o.Param(0);
    // The edges are tested after the move is set and before the trail, so a head past them leaves
    // no further piece behind.
    if (o.x > kShotRightEdge || o.x < kShotLeftEdge) {
        Die(o);
        return false;
    }
    SpawnHere(o, o.action, o.Param(0), 5.0f, 3.0f);
    return true;
}

// Each role does its own work and then shares the move and the animation step. A helper that
// returns false has ended the object's update, so neither may run after it.
void UpdateBeamObject(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
            if (!HandGlow(o, 601)) return;
            break;
        case 2:
            if (!BeamHead(o)) return;
            break;
        case 3:
            if (!TrailPiece(o)) return;
            break;
        default:
            if (!SpreadFlash(o)) return;
            break;
    }
    Move(o);
    StepAndRelease(o, 2);
}

// Here p2 chooses among eight roles: 0 and 1 glow, 2 the shot, 3 trail, 4 and 5 flashes, 6 a
// companion that rides on the shot, and 7, the default case, the splash on the floor.
void EnterPiercingShot(Object& o) {
    StartPartUnlessZero(o);
    switch (o.part) {
        case 0:
        case 1:
            o.freezeExempt = 1;
            break;
        case 2:
            o.rotationZ = o.Param(0);
            o.hitsLeft = 5;
            // The companion is a child and not a plain spawn because part 6 copies its position
            // from parentObject on every update.
            SpawnChild(o, kObjectPiercingShot, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
                       6.0f);
            break;
        case 3:
        case 6:
            o.rotationZ = o.Param(0);
            break;
        case 4:
            o.values[0] = 0.25f;
            break;
        case 5:
            o.rotationY = 70.0f;
            o.values[0] = 0.4f;
            o.values[1] = 12.0f;
            break;
        default:
            o.values[0] = 0.4f;
            break;
    }
}

constexpr float kSplashHeight = 300.0f;

void UpdatePiercingShotObject(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
            if (!HandGlow(o, 604)) return;
            break;
        case 2: {
            o.CheckGrazed(0);
            HeadingMotion(o);
            // It can hit on consecutive frames until its hits are spent.
            if (o.hitResult != 0 && o.hitsLeft > 0) RehitWait(o, 1);
            o.rotationZ = o.Param(0);
            if (o.x > kShotRightEdge || o.x < kShotLeftEdge) {
                Die(o);
                return;
            }
            SpawnHere(o, kObjectPiercingShot, o.Param(0), 5.0f, 3.0f);
            const float height = o.y - o.GetFloorHeight();
            // Splashes appear on every second tick, on the floor below the shot, and only while it
            // flies 0 to 300 above that floor. At a height of 160 it leaves them; at 301 it does
            // not.
            if (o.partTicks % 2 == 0 && height >= 0.0f && height <= kSplashHeight) {
                Spawn(o, kObjectPiercingShot, o.x, o.GetFloorHeight(), o.facing, kLayerFront, 0.0f,
                      0.0f, 7.0f);
            }
            break;
        }
        case 3:
            if (!TrailPiece(o)) return;
            break;
        case 4:
            if (!SpreadFlash(o)) return;
            break;
        case 5:
            if (!SpreadFlash(o)) return;
            // The spin slows like the growth: 12 degrees, then 10.8, then 9.72, for less than 120
            // in all.
            o.rotationZ -= o.values[1];
            o.values[1] *= 0.9f;
            break;
        case 6:
            // With the shot gone there is nothing left to ride on, so the companion goes too. This
            // check also guards the two reads below it.
            if (!o.parentObject) {
                Die(o);
                return;
            }
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            break;
        default:
            if (FadeDarkening(o, 5)) return;
            // The splash flattens as it fades: its width grows by 0.4, 0.36 and so on, while its
            // height loses 5 percent a tick.
            o.scaleX += o.values[0];
            o.scaleY *= 0.95f;
            o.values[0] *= 0.9f;
            break;
    }
    Move(o);
    StepAndRelease(o, 2);
}

// 852, 855 and 856: bursts that spin out and fade ----------------------------------------
void EnterSpinBurst(Object& o, float tiltX) {
    // Part 2 is set up by EnterSpellBurst instead and must not get a drawn angle.
    if (o.part > 1) return;
    o.rotationZ = DrawF(360);
    // The tilt doubles as the choice of variant. -45 is the burst of spell 602, with less turn and
    // half the growth; the other two callers pass 50 or -50. The exact comparison holds because
    // the callers pass literals.
    o.rotationY = tiltX == -45.0f ? 45.0f : 60.0f;
    o.rotationX = tiltX * o.facing;
    o.values[0] = tiltX == -45.0f ? 0.3f : 0.6f;
    o.values[1] = 12.0f;
}

bool SpinOut(Object& o) {
    if (FadeDarkening(o, 10)) return false;
    ScaleUp(o, o.values[0]);
    o.rotationZ -= o.values[1];
    // The spin is applied before it decays, so the first tick turns the full 12 degrees. Both
    // values shrink by a tenth a tick.
    o.values[1] *= 0.9f;
    o.values[0] *= 0.9f;
    return true;
}

void EnterSpellBurst(Object& o) {
    StartPartUnlessZero(o);
    if (o.action == kObjectSpinBurst) {
        o.freezeExempt = 1;
        EnterSpinBurst(o, -45.0f);
        return;
    }
    // Rush and leap bursts share this set-up and differ in the sign of their tilt and, in part 2,
    // in their angle.
    const bool charge = o.action == kObjectRushBurst;
    EnterSpinBurst(o, charge ? -50.0f : 50.0f);
    if (o.part == 2) {
        o.rotationZ = charge ? -120.0f : -60.0f;
        o.values[0] = 1.0f;
    }
}

void UpdateSpellBurst(Object& o) {
    if (o.part <= 1) {
        if (!SpinOut(o)) return;
    } else if (o.part == 2 && o.action != kObjectSpinBurst) {
        // Part 2 grows towards full size: with the value starting at 1 the scale runs 0, 0.1,
        // 0.19, 0.271 and so on, approaching 1.
        SetScale(o, 1.0f - o.values[0]);
        o.values[0] *= 0.9f;
        const Dovrak& owner = o.Owner();
        const bool charge = o.action == kObjectRushBurst;
        // The held burst lives only through the flying stretch of its spell: up to part 2 of 605,
        // or part 4 of 606. Any other action or part of the owner removes it at once.
        const bool holds =
            charge ? OwnerIn(o, 605) && owner.part <= 2 : OwnerIn(o, 606) && owner.part == 4;
        if (!holds) {
            Die(o);
            return;
        }
        // These offsets match the points where the spells spawn their part 2 burst, so it does not
        // jump on its first update.
        o.FollowOwner(90, charge ? 125 : 25);
    }
    StepOrDie(o);
}

// 853 ---------------------------------------------------------------------------------------
void EnterRisingPillar(Object& o) {
    o.freezeExempt = 1;
    o.hitsLeft = 1;
    StartPartUnlessZero(o);
    if (o.part == 4) o.values[0] = 1.0f;
    // The rest, with the mask, the drawn width and the upward speed, is for the small pillars
    // alone.
    if (o.part != 6) return;
    o.scaleX = DrawF(100) * 0.01f + 0.25f;
    o.CreateMaskSprite(kObjectMask);
    // The mask can be absent, so it is tested before use. It is placed once, at the spawn point,
    // and is not moved along in UpdateRisingPillar.
    if (o.mask) {
        o.mask->x = o.x;
        o.mask->y = o.y;
        o.mask->facing = o.facing;
        o.mask->scaleX = o.mask->scaleY = 10.0f;
    }
    o.vy = 30.0f;
}

bool OwnerRaining(const Object& o) {
    // True through parts 0 to 2 of spell 603. The pillars therefore begin to close while the
    // fighter still hovers in part 3.
    return OwnerIn(o, 603) && o.Owner().part < 3;
}

void UpdateRisingPillar(Object& o) {
    o.CheckGrazed(0);
    // c0 counts the re-arm while a contact stands, and is part 4's fade flag otherwise.
    RehitOnce(o, 6);
    switch (o.part) {
        case 0:
        case 1:
            if (!OwnerRaining(o)) {
                o.GotoPart(2);
                o.hitsLeft = 0;
                return;
            }
            o.x = o.Owner().x;
            o.y = o.GetFloorHeight();
            break;
        case 4:
            // Grows as the held bursts do but faster: 0, 0.15, 0.2775 and on towards 1.
            SetScale(o, 1.0f - o.values[0]);
            o.values[0] *= 0.85f;
            // The layer follows the owner until the rain ends. That tick only sets the flag; the
            // fade starts on the next one.
            if (o.counters[0] == 0) {
                if (OwnerRaining(o)) {
                    o.x = o.Owner().x;
                } else {
                    o.counters[0] = 1;
                }
            } else if (o.counters[0] == 1 && FadeInclusive(o, 20)) {
                return;
            }
            o.y = o.GetFloorHeight();
            break;
        case 5:
            if (o.frame == 17 && FadeDarkeningInclusive(o, 10)) return;
            ScaleUp(o, 0.6f);
            o.x = o.Owner().x;
            o.y = o.Owner().y + 200.0f;
            break;
        case 6:
            o.vy += 0.25f;
            // y is advanced by hand because this update has no Move call. Starting from height 0,
            // a small pillar passes 1400 on its 40th update.
            o.y += o.vy;
            if (o.y >= 1400.0f) {
                Die(o);
                return;
            }
            break;
        default:
            break;
    }
    StepOrDie(o);
}

// 858 ---------------------------------------------------------------------------------------
void EnterDrainAura(Object& o) {
    // Goes to the part even when it is 0, unlike the set-ups that use StartPartUnlessZero.
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    if (o.part == 0) SetAlpha(o, 0);
}

// It fades in on the fighter and fades out once the drain has run out.
void UpdateDrainAura(Object& o) {
    if (o.part == 0) {
        if (o.counters[0] == 0) {
            // Steps of 10 would overshoot, so anything above 245 is set to 255: 240 becomes 250,
            // and 250 becomes 255.
            SetAlpha(o, Alpha(o) > 245 ? 255 : Alpha(o) + 10);
            o.x = o.Owner().x;
            o.y = o.Owner().y;
            // Reads the owner's timer, which spell 608 keeps full while it lasts, so the aura
            // outlives the spell and starts to fade one update after the timer reaches 0.
            if (o.Owner().drainTimer <= 0) o.counters[0] = 1;
        } else if (FadeOut(o, 5)) {
            return;
        }
    }
    StepOrDie(o);
}

// 859 ---------------------------------------------------------------------------------------
constexpr int kFanSparks = 20;

// p2 chooses the role: 0 is the burst on the fighter, 1 the charge at the hand, 2 a shard and 3 a
// spark. Each gets its own size and angle where it needs them.
void EnterShardFanObject(Object& o) {
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    switch (o.part) {
        case 1:
            SetScale(o, 0.5f);
            break;
        case 2:
            SetScale(o, DrawF(5) * 0.1f + 0.75f);
            o.rotationZ = DrawF(360);
            break;
        case 6:
            SetScale(o, DrawF(15) * 0.1f + 0.5f);
            o.rotationZ = DrawF(360);
            break;
        default:
            break;
    }
}

void UpdateShardFanObject(Object& o) {
    const Dovrak& owner = o.Owner();
    switch (o.part) {
        case 0:
            // Removal takes two updates: the one that sees the owner leave spell 609 sets c0, and
            // the next one removes the object.
            if (o.counters[0] != 0) {
                Die(o);
                return;
            }
            if (!OwnerIn(o, 609)) o.counters[0] = 1;
            o.x = owner.x;
            o.y = owner.y;
            break;
        case 1: {
            if (o.counters[0] != 0) {
                Die(o);
                return;
            }
            ScaleUp(o, 0.02f);
            // The charge also ends when the rush reaches frame 2 of part 2, the frame on which
            // UpdateShardFan releases the shards.
            if (!OwnerIn(o, 609) || (owner.part == 2 && owner.frame >= 2)) o.counters[0] = 1;
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            o.x = hand.x;
            o.y = hand.y;
            break;
        }
        case 2:
            ScaleUp(o, 0.01f);
            if (FadeOut(o, 5)) return;
            HeadingMotion(o);
            EnsureParams(o, 2);
            o.params[1] *= 0.97f;
            // Cut after HeadingMotion and before Move, so the full circle of shards is squashed to
            // 15 percent of its height and spreads out nearly flat.
            o.vy *= 0.15f;
            break;
        case 3:
            if (FadeOut(o, 2)) return;
            HeadingMotion(o);
            EnsureParams(o, 2);
            o.params[1] *= 0.98f;
            break;
        default:
            break;
    }
    Move(o);
    if (StepOrDie(o)) return;
    // Tested after the step, so the sparks come once, on the first tick of frame 2. They start 170
    // ahead of the fighter and fly as part 3.
    if (o.part == 0 && o.frame == 2 && o.frameTimer == 0) {
        for (int i = 0; i < kFanSparks; ++i) {
            const float heading = -DrawF(180);
            const float speed = DrawF(40) * 0.1f + 18.0f;
            Spawn(o, kObjectShardFan, o.x + o.facing * 170.0f, o.y, o.facing, kLayerFront, heading,
                  speed, 3.0f);
        }
    }
    // Part 1 belongs to the charge, which is spawned separately. A burst whose animation runs on
    // from part 0 into it ends here instead of turning into one.
    if (PartJustBegun(o, 1)) Die(o);
}

constexpr Object::Entry kDovrakSpellObjects[] = {
    {kObjectPillar, kObjectPillar, EnterPillarObject, UpdatePillarObject},
    {kObjectBeam, kObjectBeam, EnterBeam, UpdateBeamObject},
    {kObjectSpinBurst, kObjectSpinBurst, EnterSpellBurst, UpdateSpellBurst},
    {kObjectRisingPillar, kObjectRisingPillar, EnterRisingPillar, UpdateRisingPillar},
    {kObjectPiercingShot, kObjectPiercingShot, EnterPiercingShot, UpdatePiercingShotObject},
    {kObjectRushBurst, kObjectLeapBurst, EnterSpellBurst, UpdateSpellBurst},
    {kObjectDrainAura, kObjectDrainAura, EnterDrainAura, UpdateDrainAura},
    {kObjectShardFan, kObjectShardFan, EnterShardFanObject, UpdateShardFanObject},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> SpellObjects() {
    return kDovrakSpellObjects;
}

}  // namespace dovrak
