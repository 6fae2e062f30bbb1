// Slot 2's units: the diving unit 820 (rises, waits its turn, spins and dives down and
// forward, slowing until it drifts back, then flies home), the slashing unit 821 (steps
// back, lunges with a travelling slash and fades; spells 610 and 660 send the same as 860) and the
// thrower unit 822 (flies out, waits for the fighter's second part and throws one piercing shot,
// which sticks to the opponent it hits and bounces off whatever stops it).
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int32_t kSlot2UnitFade = 20;

// Diving unit 820 -------------------------------------------------------------------------

constexpr std::int8_t kDiverSkillIndex = 2;
// The numbering carries meaning: NextPart walks parts 0 to 3 in turn, and UpdateDiverPart lets the
// diver be knocked away only in parts up to kDiverReturn. Renumbering a part changes both.
constexpr std::int16_t kDiverRise = 0;
constexpr std::int16_t kDiverWait = 1;
constexpr std::int16_t kDiverSpin = 2;
constexpr std::int16_t kDiverDive = 3;
constexpr std::int16_t kDiverReturn = 4;
constexpr std::int16_t kDiverKnockedAway = 5;
constexpr std::int16_t kDiverLink = 6;
constexpr std::int16_t kDiveAfterHit = 7;
constexpr std::int16_t kDiverDiveTicks = 90;
constexpr int kOwnSoundDive = 7;

int DiverLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[kDiverSkillIndex];
}

// The damage a diver takes before it is knocked away: 200, then 500 to 950 by level.
float DiverToughness(const Object& o) {
    // Level 0 stands apart because the formula would give it 350. Level 1 gives 350 + 150 = 500
    // and level 4 gives 350 + 600 = 950.
    const int level = DiverLevel(o);
    return level == 0 ? 200.0f : 350.0f + 150.0f * static_cast<float>(level);
}

void EnterDiver(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kDiverSkillIndex;
    GotoStartPart(o);
    // The link is the same kind of object and enters through here too. Without this return it
    // would spawn a link of its own, and so on without end.
    if (o.part != kDiverRise) return;
    o.hitsLeft = 1;
    o.vx = o.params[0];
    o.vy = o.params[1];
    SpawnChild(o, kObjectDiver, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kDiverLink);
}

// Callers return true right after this, so the animation isn't stepped on the frame of the change
// and ReturnPart first runs on the next update.
void HeadHomeFrom(Object& o, std::int16_t part) {
    o.GotoPart(part);
    PrepareReturn(o);
}

// The dive's speed falls by 5 a frame; once it has turned into a backward drift the dive is
// spent.
void SlowDiverDive(Object& o) {
    // Starting from 55, the first frame already flies at 50, the eleventh stands at 0 and the
    // twelfth would be -5, so it is held at -0.5. A negative polar speed moves it back along its
    // own heading.
    o.params[1] -= 5.0f;
    if (o.params[1] < -0.5f) {
        o.params[1] = -0.5f;
        o.hitsLeft = 0;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.CheckGrazed(0);
}

// True when the frame stops (no animation step).
bool DiverDive(Object& o) {
    if (o.partTicks == 0) {
        o.PlayCharacterSound(kOwnSoundDive);
        // Until here these two params held the rise's velocities. From now on they are the dive's
        // angle and speed, which SlowDiverDive reads and changes each frame.
        o.params[0] = 45.0f;
        o.params[1] = 55.0f;
    }
    SlowDiverDive(o);
    // Both dive parts count their frames in counters[0] against the same limit.
    if (o.counters[0] >= kDiverDiveTicks) {
        HeadHomeFrom(o, kDiverReturn);
        return true;
    }
    // From level 3 a hit leads to part 7 with two hits in hand; at lower levels the diver keeps
    // diving with what is left of its single hit.
    if (o.hitResult != 0 && DiverLevel(o) >= 3) {
        o.hitsLeft = 2;
        o.GotoPart(kDiveAfterHit);
        return true;
    }
    ++o.counters[0];
    Move(o);
    return false;
}

// The second half of the dive sets no new angle or speed, so it carries on from the slowed speed
// the first half had reached.
bool DiverDiveOn(Object& o) {
    SlowDiverDive(o);
    ReArm(o, 4, o.counters[1]);  // armed again on the fifth frame
    if (o.counters[0] >= kDiverDiveTicks) {
        HeadHomeFrom(o, kDiverReturn);
        return true;
    }
    ++o.counters[0];
    Move(o);
    return false;
}

bool DiverRise(Object& o) {
    // 18 frames of 20 degrees make one full turn, so setting the rotation to 0 when the rise ends
    // shows no jump.
    o.rotationZ += 20.0f;
    if (o.partTicks >= 18) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.rotationZ = 0.0f;
        o.NextPart();
        o.layer = kLayerFront;
        return true;
    }
    // A diver sent up at 15 is down to 6 after 18 frames. It is still climbing when the wait
    // begins, which is why both velocities are cleared there.
    o.vy -= 0.5f;
    Move(o);
    o.y = std::max(o.y, 0.0f);
    return false;
}

bool UpdateDiverPart(Object& o) {
    o.skillSlot = kDiverSkillIndex;
    // Damage is counted as hp below zero, hence the negated toughness. The part changes before the
    // switch, so KnockedAway already runs on this frame.
    if (o.part <= kDiverReturn && (o.CheckOwnerHit(0, 1, 3) || o.hp <= -DiverToughness(o))) {
        o.GotoPart(kDiverKnockedAway);
    }
    switch (o.part) {
        case kDiverRise:
            return DiverRise(o);
        case kDiverWait: {
            // The casts give the four divers waits of 0, 5, 10 and 15, so they dive one after
            // another. At level 0 these become 20, 25, 30 and 35.
            const float wait = o.params[3] + (DiverLevel(o) == 0 ? 20.0f : 0.0f);
            if (static_cast<float>(o.partTicks) < wait) return false;
            o.NextPart();
            return true;
        }
        case kDiverSpin:
            // Nine frames of 40 degrees are again one full turn before the reset to 0.
            o.rotationZ += 40.0f;
            if (o.partTicks < 9) return false;
            o.rotationZ = 0.0f;
            o.NextPart();
            return true;
        case kDiverDive:
            return DiverDive(o);
        case kDiveAfterHit:
            return DiverDiveOn(o);
        case kDiverReturn:
            return ReturnPart(o);
        case kDiverKnockedAway:
            return KnockedAway(o, kSlot2UnitFade);
        case kDiverLink:
            return o.LinkToTarget(kDiverKnockedAway);
        default:
            return false;
    }
}

// A part function returns true when it has changed part or otherwise ended the frame. Stepping the
// animation then would advance the new part before its own first frame has run.
void UpdateDiver(Object& o) {
    if (!UpdateDiverPart(o)) StepOrDie(o);
}

// Slashing unit 821 -----------------------------------------------------------------------

constexpr std::int8_t kSlasherSkillIndex = 6;
constexpr std::int16_t kSlasherStepBack = 0;
constexpr std::int16_t kSlasherLunge = 1;
constexpr std::int16_t kSlasherFading = 2;
constexpr std::int16_t kSlasherKnockedAway = 3;
constexpr std::int16_t kTravellingSlash = 4;
constexpr std::int16_t kTravellingSlashFlash = 5;
constexpr int kOwnSoundSlash = 12;

// Only the skill's slashers take their damage from its level.
void ScaleBySkill(Object& o) {
    if (o.action == kObjectSlasher) o.skillSlot = kSlasherSkillIndex;
}

void EnterSlasher(Object& o) {
    EnsureParams(o, 3);
    ScaleBySkill(o);
    o.hitsLeft = 1;
    GotoStartPart(o);
    if (o.part == kSlasherStepBack) {
        o.vx = -2.0f;
        o.vy = 0.0f;
    } else if (o.part == kTravellingSlash) {
        // The slash starts 130 ahead of the slasher, so 140 back puts the flash 10 behind the
        // slasher itself. Using o.action keeps the spell's slashers spawning their own kind.
        Spawn(o, o.action, o.x - 140.0f * o.facing, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
              kTravellingSlashFlash);
    }
}

bool OwnerScattersSlashers(const Pennoc& owner) {
    return owner.action >= 545 && owner.action <= 549;
}

// Parts 1 and 2: the lunge slows by 2 a frame down to a drift back of 0.5; its contact is the
// fighter's while the fighter still scatters (so the skill may be cancelled).
bool SlasherLunge(Object& o) {
    Pennoc& owner = o.Owner();
    // The lunge starts at 25, so it moves 23, 21 and so on down to 1 over twelve frames, about 144
    // in all. The thirteenth frame is held at -0.5 and starts the fade.
    o.vx -= 2.0f;
    // Once the fighter has gone on to another action, the contact must not be copied, or that
    // action would take this hit for its own.
    if (o.hitResult != 0 && OwnerScattersSlashers(owner)) owner.hitResult = o.hitResult;
    o.vx = std::max(o.vx, -0.5f);
    if (o.part == kSlasherLunge && o.vx <= 0.0f) {
        // The hits are taken away before the fade, so the drifting slasher can't strike. There is
        // no return here: the first fade step runs on the same frame.
        o.hitsLeft = 0;
        o.GotoPart(kSlasherFading);
    }
    if (o.part == kSlasherFading && FadeOut(o, 10)) return true;
    Move(o);
    return false;
}

bool SlasherTravellingSlash(Object& o) {
    o.scaleX += 0.05f;
    // The slash stretches while it flattens. From a height scale of 1 it falls below 0.01 on the
    // 21st frame, which is what ends it.
    o.scaleY *= 0.8f;
    if (o.scaleY <= 0.01f) {
        Die(o);
        return true;
    }
    o.vx = 10.0f;
    Move(o);
    return false;
}

bool UpdateSlasherPart(Object& o) {
    ScaleBySkill(o);
    // A slash or flash already sent out stays when the fighter is hit; only the slasher before or
    // during its lunge is knocked away.
    if (OwnerHit(o) && o.part <= kSlasherLunge) o.GotoPart(kSlasherKnockedAway);
    switch (o.part) {
        case kSlasherStepBack:
            Move(o);
            return false;
        case kSlasherLunge:
        case kSlasherFading:
            return SlasherLunge(o);
        case kSlasherKnockedAway:
            return KnockedAway(o, kSlot2UnitFade);
        case kTravellingSlash:
            return SlasherTravellingSlash(o);
        case kTravellingSlashFlash:
            SetScale(o, o.scaleX + 0.05f);
            return FadeOut(o, 30);
        default:
            return false;
    }
}

void UpdateSlasher(Object& o) {
    if (UpdateSlasherPart(o)) return;
    if (StepOrDie(o)) return;
    // The step back has no timer: its animation runs out into the lunge. The start of the lunge
    // can therefore be seen only after StepOrDie, and the speed, sound and slash are set here
    // once.
    if (!PartJustBegun(o, kSlasherLunge)) return;
    o.vx = 25.0f;
    o.PlayCharacterSound(kOwnSoundSlash);
    // The third param is the part the new object starts in, so the slash passes through
    // EnterSlasher and spawns its flash there.
    const float slash[3] = {0.0f, 0.0f, kTravellingSlash};
    o.CreateObject(o.action, o.x + 130.0f * o.facing, o.y + 4.0f, o.facing, o.layer, slash, 3);
}

// Thrower unit 822 and its piercing shot ---------------------------------------------------

constexpr std::int8_t kThrowerUnitSkillIndex = 10;
constexpr std::int16_t kThrowerFlyOut = 0;
constexpr std::int16_t kThrowerReady = 1;
constexpr std::int16_t kThrowerArmed = 2;
constexpr std::int16_t kThrowerThrown = 3;
constexpr std::int16_t kThrowerReturn = 4;
constexpr std::int16_t kThrowerKnockedAway = 5;
constexpr std::int16_t kPiercingShot = 6;
constexpr std::int16_t kThrowerLink = 7;
constexpr std::int16_t kPiercingStuckFrame = 1;
constexpr std::int16_t kPiercingTrail = 991;
constexpr int kOwnSoundThrow = 14;
constexpr std::int32_t kPiercingClashes = 10;

// The thrower, its link and its shot are one kind of object told apart by their start part. Only
// the thrower itself spawns a link, which keeps links from multiplying.
void EnterThrower(Object& o) {
    EnsureParams(o, 5);
    o.skillSlot = kThrowerUnitSkillIndex;
    GotoStartPart(o);
    if (o.part == kThrowerFlyOut) {
        SpawnChild(o, kObjectThrower, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kThrowerLink);
    } else if (o.part == kPiercingShot) {
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        o.AttachRibbonTrail(kPiercingTrail, 3.0f, 15, 1, 2);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    }
}

bool OwnerFansThrowers(const Pennoc& owner) {
    return owner.action == 550 || owner.action == 551;
}

bool ThrowerFlyOut(Object& o) {
    o.rotationZ += 20.0f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    // The speed loses 2 percent a frame, so a thrower sent out at 12 covers about 110 in its ten
    // frames.
    o.params[1] *= 0.98f;
    if (o.partTicks >= 10) {
        o.vx = 0.0f;
        o.vy = 0.0f;
        // This random tilt upward is also the base of the shot's angle in ThrowerWaitAndThrow.
        o.rotationZ = -DrawF(15);
        o.NextPart();
        o.layer = kLayerFront;
        return true;
    }
    Move(o);
    return false;
}

// Parts 1 and 2: armed once the fighter reaches its part 1, it throws after its delay.
bool ThrowerWaitAndThrow(Object& o) {
    const Pennoc& owner = o.Owner();
    // If the fighter leaves the cast before the throw, the thrower goes home with its shot
    // unthrown.
    if (!OwnerFansThrowers(owner)) {
        HeadHomeFrom(o, kThrowerReturn);
        return true;
    }
    // This is kept as a flag, so the delay goes on counting after the fighter has moved past its
    // part 1.
    if (owner.part == 1) o.counters[0] = 1;
    if (o.counters[0] == 0) return false;
    // The counter is compared before it is raised: a delay of 3 waits three frames and throws on
    // the fourth, and a delay of 0 throws on the frame it is armed.
    if (static_cast<float>(o.counters[1]++) < o.params[3]) return false;
    o.PlayCharacterSound(kOwnSoundThrow);
    // Negative angles point upward. A tilt of -10 and a draw of 4 send the shot off at -14.
    const float angle = o.rotationZ - DrawF(10);
    const float speed = DrawF(10) + 15.0f + o.params[4];
    const float shot[3] = {angle, speed, kPiercingShot};
    o.CreateObject(kObjectThrower, o.x + 30.0f * o.facing, o.y + 15.0f, o.facing, kLayerFront, shot,
                   3);
    o.GotoPart(kThrowerThrown);
    return true;
}

// The flying shot (frame 0, not bounced); true when the frame stops.
bool PiercingFlight(Object& o) {
    if (o.CheckOwnerHit(0, 0, 4)) {
        Die(o);
        return true;
    }
    o.CheckBulletClash(kPiercingClashes);
    // Read after the clash check, so whatever that check leaves in hitResult counts on this same
    // frame.
    const std::int32_t result = o.hitResult;
    // These results make the shot bounce back and up. counters[0] marks it as bounced, which sends
    // later frames to the tumbling branch of UpdatePiercingShot.
    if (result == 6 || result == 2 || result == 4 || result == 8) {
        o.vx = -DrawF(20) * 0.1f - 4.0f;
        o.vy = DrawF(30) * 0.1f + 12.0f;
        o.DetachRibbonTrail();
        o.counters[0] = 1;
        return true;
    }
    if (result == 1 || result == 7) {
        // The distance to the target is stored so the stuck shot can follow it. Without a target
        // the shot simply halts where it is.
        if (o.target) {
            o.values[1] = o.target->x - o.x;
            o.values[2] = o.target->y - o.y;
        }
        o.vx = 0.0f;
        o.vy = 0.0f;
        o.SetFrame(kPiercingStuckFrame);
        o.DetachRibbonTrail();
        return true;
    }
    o.vy -= 0.35f;
    // The forward speed never drops below 2, so the shot keeps going forward and the heading taken
    // from its velocity stays within 90 degrees of level.
    o.vx = std::max(o.vx - 0.1f, 2.0f);
    o.rotationZ = -Atan2Deg(o.vy, o.vx);
    return false;
}

bool UpdatePiercingShot(Object& o) {
    // The animation frame itself marks the stuck state; otherwise counters[0] tells flying from
    // bounced.
    if (o.frame == kPiercingStuckFrame) {
        if (o.target) {
            // With the target at 500 and the shot at 470, 30 was stored; when the target moves to
            // 520 the shot is drawn along to 490.
            o.x = o.target->x - o.values[1];
            o.y = o.target->y - o.values[2];
        }
        if (o.partTicks >= 10 && FadeOut(o, 15)) return true;
    } else if (o.counters[0] == 0) {
        if (PiercingFlight(o)) return true;
    } else {
        o.rotationZ -= 30.0f;
        if (FadeOut(o, 10)) return true;
        o.vy -= 0.25f;
    }
    if (o.x > 1780.0f || o.x < -500.0f || o.y > 1280.0f || o.y < -200.0f) {
        Die(o);
        return true;
    }
    Move(o);
    return false;
}

bool UpdateThrowerPart(Object& o) {
    o.skillSlot = kThrowerUnitSkillIndex;
    // Unlike the diver, a thrower knocked away ends its frame here, so KnockedAway first runs on
    // the next update. The shot is in neither test and checks its owner in PiercingFlight.
    if (o.part <= kThrowerArmed && o.CheckOwnerHit(0, 1, 3)) {
        o.GotoPart(kThrowerKnockedAway);
        return true;
    }
    if ((o.part == kThrowerThrown || o.part == kThrowerReturn) && OwnerHit(o)) {
        o.GotoPart(kThrowerKnockedAway);
        return true;
    }
    switch (o.part) {
        case kThrowerFlyOut:
            return ThrowerFlyOut(o);
        case kThrowerReady:
        case kThrowerArmed:
            return ThrowerWaitAndThrow(o);
        case kThrowerThrown:
            // It holds its throwing tilt for 30 frames, then is set level before flying home.
            if (o.partTicks < 30) return false;
            o.rotationZ = 0.0f;
            HeadHomeFrom(o, kThrowerReturn);
            return true;
        case kThrowerReturn:
            return ReturnPart(o);
        case kThrowerKnockedAway:
            return KnockedAway(o, kSlot2UnitFade);
        case kPiercingShot:
            return UpdatePiercingShot(o);
        case kThrowerLink:
            return o.LinkToTarget(kThrowerKnockedAway);
        default:
            return false;
    }
}

void UpdateThrower(Object& o) {
    if (!UpdateThrowerPart(o)) StepOrDie(o);
}

constexpr Object::Entry kSlot2UnitObjectsEntries[] = {
    {kObjectDiver, kObjectDiver, EnterDiver, UpdateDiver},
    {kObjectSlasher, kObjectSlasher, EnterSlasher, UpdateSlasher},
    {kObjectSpellSlasher, kObjectSpellSlasher, EnterSlasher, UpdateSlasher},
    {kObjectThrower, kObjectThrower, EnterThrower, UpdateThrower},
};

}  // namespace

namespace pennoc {

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const PennocObject::Entry> Slot2UnitObjects() {
    return kSlot2UnitObjectsEntries;
}

}  // namespace pennoc
