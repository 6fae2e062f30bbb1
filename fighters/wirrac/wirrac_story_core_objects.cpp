// The core 940 of the final battle's boss: it spins before the fighter's chest while the
// fighter's attack mode sets what it throws (motes drawn in, rings of bullets, rotating
// beams, an aimed stream of sparks, a turret that sweeps its beam); its pieces; and the shock
// of a new phase (part 18). A new phase (the owner's phase cooldown) ends the ring bullets,
// beams and turrets in flight.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_core_objects_local {

using namespace wirrac;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using fighter_kit::StoryCpuDifficulty;
using Object = WirracObject;

// The part number travels as the third spawn parameter; EnterCore sets a piece up by o.part once
// GotoStartPart has run, and RunPart drives it by the same number.
enum CorePart : std::int16_t {
    kCore = 0,
    kMote = 1,
    kRingBullet = 2,
    kBulletFlash = 3,
    kBulletSpark = 4,
    kRingFlash = 5,
    kBeamGlow = 6,
    kBeam = 7,
    kSpark = 8,
    kTurret = 9,
    kSpareTurret = 10,
    kMuzzle = 11,
    kMuzzleFlash = 12,
    kTurretBase = 13,
    kRingEmitter = 14,
    kRotatingEmitter = 15,
    kShock = 18,
};

constexpr int kSoundTurret = 56;
constexpr float kTargetHeight = 100.0f;
// Kept in counters[0] of a turret and of its muzzle; the muzzle also reads its turret's copy, so
// both must use the same two values.
constexpr std::int16_t kActive = 0;
constexpr std::int16_t kEnded = 1;

// The fighter whose boss this is.
Wirrac& Boss(const Object& o) {
    return o.Owner();
}

// PassThresholds sets the cooldown to 2 when the health crosses a threshold. Ring bullets, beams
// and turrets each test it in their own update, so it has to stay above 0 until all of them have
// run.
bool PhaseBegins(const Object& o) {
    return PhaseCooldown(Boss(o)) > 0.0f;
}

// The point `distance` along `heading` from (x, y), x along the facing.
float AlongX(const Object& o, float x, float heading, float distance) {
    // Headings grow clockwise from straight ahead, hence the minus sign here and in AlongY: -90
    // points up, 90 down, and 0 points left when the facing is -1.
    return x + o.facing * CosDeg(-heading) * distance;
}
float AlongY(float y, float heading, float distance) {
    return y + SinDeg(-heading) * distance;
}

// The new piece gets this object as its parent, which the pieces follow and test for. The part
// constants may stand in the braces because they are constants a float holds exactly; a run-time
// integer needs a cast, as in Turret.
CharacterObject* Child(Object& o, float x, float y, std::initializer_list<float> params) {
    return o.CreateChildObject(kObjectBossCore, x, y, o.facing, kLayerFront, params.begin(),
                               static_cast<std::int32_t>(params.size()));
}

void EnterCore(Object& o) {
    GotoStartPart(o);
    switch (o.part) {
        case kMote: {
            o.rotationZ = DrawF(360);
            o.freezeExempt = 1;
            SetAlpha(o, 0);
            o.values[1] = RandomSign();
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            // This places the mote round the fighter for a moment only. RunMote puts it round the
            // core, which sits off the fighter's position, and the alpha of 0 hides the jump.
            const CharacterEx& owner = Boss(o);
            o.x = AlongX(o, owner.x, o.Param(0), o.Param(1));
            o.y = AlongY(owner.y, o.Param(0), o.Param(1));
            break;
        }
        case kRingBullet:
            PolarVelocity(o);
            o.rotationZ = o.Param(0);
            o.scaleY = 0.1f;
            o.hitsLeft = 1;
            SpawnHere(o, kObjectBossCore, 0.0f, 0.0f, kRingFlash);
            break;
        case kBulletSpark:
            SetScale(o, DrawF(10) * 0.1f + 0.5f);
            break;
        case kBeam:
            // The beam starts long but with no thickness; RunBeam opens it and arms it later.
            o.scaleX = 40.0f;
            o.scaleY = 0.0f;
            o.rotationZ = o.Param(0);
            o.values[0] = 1.0f;
            Child(o, o.x, o.y, {o.Param(0), 0.0f, kBeamGlow});
            break;
        case kSpark:
            EnterBeamSpark(o);
            break;
        case kTurret:
            o.rotationZ = o.Param(0);
            o.hitsLeft = 1;
            Child(o, o.x, o.y, {o.Param(0), 0.0f, kMuzzle});
            break;
        case kMuzzleFlash:
            o.rotationZ = o.Param(0);
            break;
        case kTurretBase:
            Boss(o).PlayCharacterSound(kSoundTurret);
            o.partTicks = 0;
            // The 100 must match the distance RunTurret uses, or the turret would jump on its
            // first update. The 180 is its life in ticks, read by TurretEnds.
            Child(o, AlongX(o, o.x, o.Param(0), 100.0f), AlongY(o.y, o.Param(0), 100.0f),
                  {o.Param(0), 180.0f, kTurret});
            break;
        default:
            break;
    }
}

// "Once" in a mode: the first tick of the boss step that set it (the owner's story stage
// still 0, which this sets to 1).
bool FirstTickOfMode(Object& o) {
    // GoTo in the boss steps clears the stage on each change of step, so a mode chosen twice in a
    // row starts afresh. Clearing partTicks, counters[0] and values[0] keeps the mode before from
    // leaking into this one.
    std::int16_t& stage = StoryStage(Boss(o));
    if (stage != 0) return false;
    stage = 1;
    o.partTicks = 0;
    o.counters[0] = 0;
    o.values[0] = 0.0f;
    return true;
}

void RingEmitter(Object& o, float rings) {
    Child(o, o.x, o.y, {0.0f, 0.0f, kRingEmitter, rings});
}

// Mode 4: a stream of sparks along the heading, spread all round on its first tick.
void Stream(Object& o) {
    const float step = ByDifficulty<float>({0.0f, 0.5f, 0.75f, 1.0f});
    if (step > 0.0f) o.TurnTowardTarget(0.0f, step, kTargetHeight);
    // A reference into values[0], which FirstTickOfMode zeroes, so the 360 has to be set after
    // that call.
    float& spread = o.values[0];
    if (FirstTickOfMode(o)) {
        spread = 360.0f;
        if (o.target) {
            // The first tick aims straight at the target; later ticks only turn by `step`, which
            // is 0 on the lowest difficulty, so there the aim stays where it was set.
            o.params[0] =
                Atan2Deg(o.y - (o.target->y + kTargetHeight), (o.target->x - o.x) * o.facing);
        }
    }
    // The spark lands within half the spread on either side of the aim: a spread of 360 covers the
    // full circle, and the 10 left for later ticks gives about 5 degrees each way.
    const float heading = o.Param(0) + spread / 2.0f - DrawF(static_cast<std::uint32_t>(spread));
    const float speed = DrawF(30) + 20.0f;
    Child(o, o.x, o.y, {heading, speed, kSpark});
    spread = 10.0f;
}

// Modes 5 and 6: the turret's base, aimed; 6 adds rings on the upper difficulties.
void Turret(Object& o, bool withRings) {
    o.TurnTowardTarget(0.0f, 0.2f, kTargetHeight);
    // The turn above runs on every tick, but the base is thrown once. When mode 6 gives way to 5
    // the step does not change, so the stage stays 1 and no second base appears.
    if (!FirstTickOfMode(o)) return;
    Child(o, o.x, o.y, {o.Param(0), 0.0f, kTurretBase});
    if (!withRings) return;
    const int difficulty = StoryCpuDifficulty();
    // Difficulty 2 passes 1 and difficulty 3 passes 2, which RunRingEmitter turns into two and
    // three rings.
    if (difficulty >= 2) RingEmitter(o, static_cast<float>(difficulty - 1));
}

// False when the core went.
bool RunCore(Object& o) {
    Wirrac& owner = Boss(o);
    // Once the fighter leaves the boss action the core goes, and the emitters end themselves when
    // they find no parent.
    if (owner.action != kStoryBoss) {
        Die(o);
        return false;
    }
    o.FollowOwner(58, 107);
    o.rotationZ -= 23.0f;
    switch (AttackMode(owner)) {
        case kModeMotes:
            if (o.partTicks % 2 == 0) {
                const float heading = DrawF(360);
                // Motes start 100 to 700 units out. RunMote shrinks the distance by 5% a tick and
                // starts the fade at 75, so one from 100 takes 6 ticks and one from 700 takes 44.
                const float distance = DrawF(600) + 100.0f;
                Child(o, o.x, o.y, {heading, distance, kMote});
            }
            break;
        case kModeRings:
            if (FirstTickOfMode(o)) RingEmitter(o, ByDifficulty<float>({1.0f, 3.0f, 4.0f, 5.0f}));
            break;
        case kModeBeams:
            if (FirstTickOfMode(o)) {
                const float start = Draw(100) < 51 ? 45.0f : 0.0f;
                const float turn = Draw(100) < 51 ? -4.0f : 4.0f;
                const float life = ByDifficulty<float>({180.0f, 300.0f, 360.0f, 360.0f});
                Child(o, o.x, o.y, {start, turn, kRotatingEmitter, 100.0f, life});
                owner.PlayCharacterSound(kSoundEmitter);
            }
            break;
        case kModeStream:
            Stream(o);
            break;
        case kModeTurret:
            Turret(o, false);
            break;
        case kModeTurretRings:
            Turret(o, true);
            break;
        default:
            break;
    }
    return true;
}

// The mote drawn in to the core; it fades once close. False when it went.
bool RunMote(Object& o) {
    o.rotationZ += o.values[1];
    o.values[1] *= 0.99f;
    // Without the core there is nothing to circle, so the mote fades where it is.
    if (!o.parentObject) return !Fades(o, 30, 30, kGreenAndBlue);
    o.x = AlongX(o, o.parentObject->x, o.Param(0), o.Param(1));
    o.y = AlongY(o.parentObject->y, o.Param(0), o.Param(1));
    o.params[1] *= 0.95f;
    if (o.Param(1) > 75.0f) {
        // Brightens by 10 a tick only while far out: a mote from 100 units has reached just 50
        // when its fade begins.
        SetAlpha(o, std::min(Alpha(o) + 10, 255));
        return true;
    }
    return !Fades(o, 15, 15, kGreenAndBlue);
}

bool RunRingBullet(Object& o) {
    o.CheckGrazed(2);
    // The floor test comes first, so the bounds below need no lower limit; a bullet leaving by the
    // sides or the top goes without a burst.
    if (o.hitResult != 0 || o.y <= FloorUnder(o) || Boss(o).hp < 1 || PhaseBegins(o)) {
        BurstIntoSparks(o, kObjectBossCore, {kBulletFlash, kRingFlash, kBulletSpark}, 2);
        return false;
    }
    if (o.x < -100.0f || o.x > 1380.0f || o.y > 960.0f) {
        Die(o);
        return false;
    }
    return true;
}

bool RunBeam(Object& o) {
    // Limited to frames 0 and 1 so that a beam already fading is not sent back to the start of
    // frame 2 on every tick of the cooldown.
    if (o.frame <= 1 && (Boss(o).hp < 1 || PhaseBegins(o))) {
        o.hitsLeft = 0;
        o.SetFrame(2);
    }
    if (o.frame == 0) {
        if (!o.parentObject) return true;
        // Opening to 1.5 takes about 30 ticks, and hitsLeft is set to 1 only at full thickness,
        // which gives the player that long to move away.
        o.scaleY += 0.05f;
        if (o.scaleY > 1.5f) {
            o.scaleY = 1.5f;
            o.NextFrame();
            o.hitsLeft = 1;
        }
    } else if (o.frame == 1) {
        if (o.parentObject) o.CheckGrazed(0);
    } else {
        LowerGreenBlue(o, 10);
        // The green byte decides the end: from 255, lowered by 10 a tick, it reaches 5 on the 25th
        // tick and the beam goes.
        if (((o.color >> 8) & 0xFF) < 10) {
            Die(o);
            return false;
        }
        SetAlpha(o, std::max(Alpha(o) - 10, 0));
        o.scaleY *= 0.9f;
    }
    return true;
}

bool TurretEnds(const Object& o) {
    return Boss(o).hp < 1 || PhaseBegins(o) || o.partTicks > o.Param(1);
}

// The turret sweeps with its base, spraying sparks and hitting every few ticks until its
// time is up; then it thins out and fades.
bool RunTurret(Object& o) {
    if (o.parentObject) {
        o.rotationZ = o.Param(0);
        o.x = AlongX(o, o.parentObject->x, o.Param(0), 100.0f);
        o.y = AlongY(o.parentObject->y, o.Param(0), 100.0f);
    }
    if (o.counters[0] == kActive) {
        if (TurretEnds(o)) {
            // The end is latched, so the turret keeps fading even after the phase cooldown has run
            // out.
            o.counters[0] = kEnded;
        } else {
            HoldBeam(o, kObjectBossCore, kSpark, 40);
            ReArm(o, 3, o.counters[1]);
            return true;
        }
    }
    return BeamFades(o);
}

bool RunMuzzle(Object& o) {
    const auto* turret = static_cast<const Object*>(o.parentObject);
    // A lost turret must end the muzzle before the next test, since that branch reads through the
    // pointer.
    if (!turret) o.counters[0] = kEnded;
    if (o.counters[0] == kActive) {
        o.params[0] = turret->Param(0);
        if (turret->counters[0] == kActive && o.partTicks % 10 == 0) {
            SpawnHere(o, kObjectBossCore, o.Param(0), 0.0f, kMuzzleFlash);
        }
        o.x = turret->x;
        o.y = turret->y;
        // From the next tick the muzzle stops following and shrinks in place, while its turret is
        // still fading.
        if (turret->counters[0] != kActive) o.counters[0] = kEnded;
        return true;
    }
    ScaleBy(o, 0.95f);
    return !Fades(o, 10, 10, kGreenAndBlue);
}

// Rings of sixteen every 10 ticks, each turned 3 degrees and 1 slower, `params`[3] + 1 of
// them.
bool RunRingEmitter(Object& o) {
    if (!o.parentObject) {
        Die(o);
        return false;
    }
    o.x = o.parentObject->x;
    o.y = o.parentObject->y;
    if (o.partTicks % 10 != 0) return true;
    float& rings = o.values[0];
    // Tested only on a tenth tick, so the emitter outlives its last ring by ten ticks. A parameter
    // of 3 gives rings 0 to 3, at speeds 6, 5, 4 and 3; it must stay below 6 or the last ring
    // would not move outward.
    if (rings > o.Param(3)) {
        Die(o);
        return false;
    }
    Boss(o).PlayCharacterSound(kSoundRing);
    for (int i = 0; i < 16; ++i) {
        const float heading = 22.5f * static_cast<float>(i) - 3.0f * rings;
        // Each bullet starts 100 units out but flies 45 degrees off that line, so the ring swirls
        // as it opens.
        Spawn(o, kObjectBossCore, AlongX(o, o.x, heading, 100.0f), AlongY(o.y, heading, 100.0f),
              o.facing, kLayerFront, heading + 45.0f, 6.0f - rings, kRingBullet);
    }
    rings += 1.0f;
    return true;
}

// Four beams a cross every few ticks, the cross turning and widening each time.
bool RunRotatingEmitter(Object& o) {
    // The parent test must come before its position is read below.
    if (Boss(o).hp < 1 || o.partTicks >= o.Param(4) || !o.parentObject) {
        Die(o);
        return false;
    }
    o.x = o.parentObject->x;
    o.y = o.parentObject->y;
    // On the lowest difficulty a life of 180 ticks at one cross every 20 gives about 9 crosses; on
    // the highest, 360 at every 4 gives about 90.
    const int every = ByDifficulty<int>({20, 10, 6, 4});
    if (o.partTicks % every != 0) return true;
    const float reach = o.Param(3);
    for (int i = 0; i < 4; ++i) {
        const float heading = 90.0f * static_cast<float>(i) - o.Param(0);
        Child(o, AlongX(o, o.x, heading, reach), AlongY(o.y, heading, reach),
              {heading, reach, kBeam});
    }
    // With a start of 45 and a turn of 4, the first cross has a beam at -45 and 100 units out, the
    // next at -49 and 106.
    o.params[0] += o.Param(1);
    o.params[3] += 6.0f;
    return true;
}

// False when the object ended this tick.
bool RunPart(Object& o) {
    switch (o.part) {
        case kCore:
            return RunCore(o);
        case kMote:
            return RunMote(o);
        case kRingBullet:
            return RunRingBullet(o);
        case kBulletFlash:
            return RunBurstFlash(o);
        case kBulletSpark:
            return RunBurstSpark(o);
        case kRingFlash:
            return RunBurstRingFlash(o);
        case kBeamGlow:
            // The glow belongs to its beam: it shrinks once the beam fades and goes when the beam
            // is gone.
            if (!o.parentObject) {
                Die(o);
                return false;
            }
            o.x = o.parentObject->x;
            o.y = o.parentObject->y;
            if (o.parentObject->frame >= 2) ScaleBy(o, 0.98f);
            return true;
        case kBeam:
            return RunBeam(o);
        case kSpark:
            return RunBeamSpark(o);
        case kTurret:
        case kSpareTurret:
            return RunTurret(o);
        case kMuzzle:
            return RunMuzzle(o);
        case kMuzzleFlash:
            return RunMuzzleFlash(o);
        case kTurretBase:
            o.TurnTowardTarget(0.0f, 0.2f, kTargetHeight);
            // The base stays 240 ticks against the turret's 180, so the turret still has a parent
            // to follow as it starts to fade.
            if (o.partTicks > 239) {
                Die(o);
                return false;
            }
            return true;
        case kRingEmitter:
            return RunRingEmitter(o);
        case kRotatingEmitter:
            return RunRotatingEmitter(o);
        case kShock:
            ScaleUp(o, 0.35f);
            return !Fades(o, 10, 10, kGreenAndBlue);
        default:
            return true;
    }
}

// The core and the pieces that stay put or follow something else do not move by velocity.
bool Moves(std::int16_t part) {
    // The core is placed by FollowOwner and the mote by its parent, so a velocity step would shift
    // them off that place.
    return part != kCore && part != kMote;
}

void UpdateCore(Object& o) {
    EnsureParams(o, 5);
    // After false the piece has ended, so it must be neither moved nor stepped.
    if (!RunPart(o)) return;
    if (Moves(o.part)) Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kBossCoreEntries[] = {
    {kObjectBossCore, kObjectBossCore, EnterCore, UpdateCore},
};

}  // namespace wirrac_story_core_objects_local
}  // namespace

std::span<const WirracObject::Entry> wirrac::BossCoreObjects() {
    return wirrac_story_core_objects_local::kBossCoreEntries;
}
