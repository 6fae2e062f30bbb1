// The steered unit 858 of spell 608: while the spell holds, the fighter's stick walks and
// flies it and fresh presses of A, B and C start its attacks (A: a dash with shots, a punch,
// a spin and dive or a rise by the stick; B: a burst of aimed bullets; C: a laser). After a
// contact it may chain up to two more A attacks. It falls away when the fighter is hit, and
// explodes when the spell moves on.
#include <algorithm>
#include <cmath>

#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_steered_unit.h"

namespace {

using namespace pennoc;
using namespace pennoc::steered;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kSteeringSpell = 608;
constexpr int kOwnSoundRise = 4;
constexpr int kOwnSoundExplosion = 6;
constexpr int kOwnSoundStrike = 7;
constexpr int kOwnSoundLaserCharge = 9;
constexpr int kSoundDashHit = 28;
constexpr float kTopSpeed = 10.0f;
constexpr float kRunningSpeed = 5.0f;
constexpr std::int16_t kMostFollowUps = 2;

// The owner's stick and fresh presses as the unit reads them.
struct Steer {
    int fwd;        // the stick along the unit's facing
    int stickX;     // -1, 0, +1
    int stickY;     // -1 up, +1 down
    bool press[3];  // A, B, C went down within the last three frames

    bool Up() const { return stickY < 0; }
    bool Down() const { return stickY > 0; }
    bool Level() const { return stickY == 0; }
};

Steer ReadSteer(const Object& o) {
    const Pennoc& owner = o.Owner();
    Steer s{};
    s.stickX = owner.stickX;
    s.stickY = owner.stickY;
    s.fwd = o.facing * owner.stickX;
    for (int b = 0; b < 3; ++b) s.press[b] = owner.heldCounts[b] >= 1 && owner.heldCounts[b] <= 3;
    return s;
}

// Starts attack part `p` with its hits; the update ends.
bool StartAttack(Object& o, std::int16_t p) {
    o.counters[0] = 0;
    o.GotoPart(p);
    if (p == kRiseWindUp) {
        o.hitsLeft = 4;
        o.vx = o.vy = 0.0f;
    } else if (p == kShooterAim || p == kLaserAim) {
        o.hitsLeft = 0;
    } else {
        o.hitsLeft = 1;
    }
    return true;
}

void Flip(Object& o) {
    o.facing = static_cast<std::int8_t>(-o.facing);
}

// Steered walk: within 20..1260 across and never below the floor line 0.
void WalkMove(Object& o) {
    o.x += o.facing * o.vx;
    o.y += o.vy;
    if (o.y <= 0.0f) o.y = 0.0f;
    if (o.x > 1260.0f) o.x = 1260.0f;
    if (o.x < 20.0f) o.x = 20.0f;
}

float Toward(float v, float target, float step) {
    return v > target ? std::max(v - step, target) : std::min(v + step, target);
}

void BrakeUnit(Object& o, float n) {
    o.vx = std::max(o.vx - n, 0.0f);
    o.vy = Toward(o.vy, 0.0f, n);
}

void Drift(Object& o, const Steer& s, float most) {
    o.vx = s.fwd > 0 ? o.vx + 1.0f : s.fwd < 0 ? o.vx - 1.0f : 0.0f;
    o.vy = s.Up() ? o.vy + 1.0f : s.Down() ? o.vy - 1.0f : 0.0f;
    o.vx = std::clamp(o.vx, -most, most);
    o.vy = std::clamp(o.vy, -most, most);
}

// Which A follow-ups an attack allows, by stick height.
struct AllowedFollowUps {
    bool level, down, up;
};

// A press of A after a contact chains the attack the stick names (the unit turns for a
// back stick); true when one started. `forwardRise` 1 makes the rise also move forward.
bool FollowUpA(Object& o, const Steer& s, AllowedFollowUps allowed) {
    if (!s.press[0]) return false;
    if (allowed.level && s.Level() && s.fwd != 0) {
        if (s.fwd < 0) Flip(o);
        return StartAttack(o, kPunch);
    }
    if (allowed.down && s.Down()) {
        if (s.fwd < 0) Flip(o);
        return StartAttack(o, kSpin);
    }
    if (allowed.up && s.Up()) {
        if (s.fwd != 0) o.values[4] = 1.0f;
        if (s.fwd < 0) Flip(o);
        return StartAttack(o, kRiseWindUp);
    }
    return false;
}

// B starts the shooter, C the laser.
bool PressBOrC(Object& o, const Steer& s) {
    if (s.press[1]) return StartAttack(o, kShooterAim);
    if (s.press[2]) return StartAttack(o, kLaserAim);
    return false;
}

// Counted follow-ups (punch, dive, rise): at most two before the unit stands again.
bool CountedFollowUp(Object& o, const Steer& s, bool contact, AllowedFollowUps allowed) {
    if (contact && o.counters[3] < kMostFollowUps && s.press[0] && FollowUpA(o, s, allowed)) {
        ++o.counters[3];
        return true;
    }
    return contact && PressBOrC(o, s);
}

// Parts 0 and 1: the stick walks and flies the unit, a press starts an attack. The stick is
// read as the frame began: a press of A with the stick back (level or down) does nothing on
// the frame the unit turns round, and is taken on the next while it is still fresh.
bool Steered(Object& o, const Steer& s) {
    o.counters[3] = 0;
    if ((s.stickX > 0 && o.facing == -1) || (s.stickX < 0 && o.facing == 1)) {
        Flip(o);
        o.vx = -o.vx;
    }
    o.vx = s.fwd >= 1 ? std::min(o.vx + 2.0f, kTopSpeed) : std::max(o.vx - 2.0f, 0.0f);
    if (s.Up()) {
        o.vy = std::min(o.vy + 2.0f, kTopSpeed);
    } else if (s.Down()) {
        o.vy = std::max(o.vy - 2.0f, -kTopSpeed);
    } else {
        o.vy = Toward(o.vy, 0.0f, 2.0f);
    }
    if (o.part == kStanding && o.vx > kRunningSpeed) o.GotoPart(kMoving);
    if (o.part == kMoving && o.vx < kRunningSpeed) o.GotoPart(kStanding);
    if (s.press[0]) {
        const bool neutral = s.stickX == 0 && s.stickY == 0;
        if (neutral) return StartAttack(o, kDash);
        if (s.fwd > 0 && s.Level()) return StartAttack(o, kPunch);
        if ((s.fwd > 0 || s.stickX == 0) && s.Down()) return StartAttack(o, kSpin);
        if (s.Up()) {
            o.values[4] = s.stickX == 0 ? 0.0f : 1.0f;
            if (s.fwd < 0) Flip(o);
            return StartAttack(o, kRiseWindUp);
        }
    }
    if (PressBOrC(o, s)) return true;
    WalkMove(o);
    return false;
}

// Part 2: a fast dash spraying shot streaks through frames 2 to 7; any contact opens every
// follow-up (uncounted).
bool Dash(Object& o, const Steer& s) {
    if (FirstTick(o)) {
        o.hitResult = 0;
        o.counters[1] = 0;
        o.vx = 30.0f;
        o.vy = 2.0f;
    }
    o.vx = std::max(o.vx - 3.0f, 1.0f);
    o.vy = std::max(o.vy - 0.5f, 0.5f);
    if (o.frame >= 2) {
        if (o.hitResult != 0) o.counters[1] = 1;
        if (o.frame <= 7 && o.partTicks % 2 == 0) {
            const float a = DrawF(90) - 45.0f;
            o.values[2] = a;
            Spawn(o, o.action, o.x + 100.0f * CosDeg(-a) * o.facing, o.y + 100.0f * SinDeg(-a),
                  o.facing, kLayerFront, a, 0.0f, kStreak);
        }
    }
    const bool contact = o.counters[1] == 1;
    if (contact && FollowUpA(o, s, {true, true, true})) return true;
    if (contact && PressBOrC(o, s)) return true;
    WalkMove(o);
    return false;
}

// Parts 3 to 5: wind-up, the strike (16 frames, launched by the tail) and recovery.
bool Punch(Object& o, const Steer& s) {
    if (o.part == kPunch && FirstTick(o)) {
        o.vx = o.vy = 0.0f;
        o.hitResult = 0;
    }
    if (o.part == kPunchStrike && o.partTicks >= 16) {
        o.NextPart();
        return true;
    }
    if (o.part != kPunch) o.vx = std::max(o.vx - 3.0f, 0.5f);
    if (CountedFollowUp(o, s, o.hitResult != 0, {false, true, true})) return true;
    WalkMove(o);
    return false;
}

// Part 6: spins 9 frames in place, then dives forward and down at 45 degrees with a trail.
bool SpinAttack(Object& o) {
    if (FirstTick(o)) {
        o.vx = o.vy = 0.0f;
        o.hitResult = 0;
    }
    o.rotationZ += 40.0f;
    BrakeUnit(o, 1.0f);
    if (o.partTicks >= 9) {
        o.rotationZ = 0.0f;
        o.NextPart();
        o.PlayCharacterSound(kOwnSoundStrike);
        SpawnChild(o, o.action, o.x + 105.0f * o.facing, o.y - 105.0f, o.facing, kLayerFront, 45.0f,
                   25.0f, kTrail);
        o.params[0] = 45.0f;
        o.params[1] = 35.0f;
        o.hitsLeft = 1;
        o.hitResult = 0;
        return true;
    }
    WalkMove(o);
    return false;
}

// The dive slows by `slowing` a frame down to a drift, when it stops hitting.
void SlowDive(Object& o, float slowing) {
    o.params[1] -= slowing;
    if (o.params[1] < -0.5f) {
        o.params[1] = -0.5f;
        o.hitsLeft = 0;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
}

bool Dive(Object& o, const Steer& s) {
    SlowDive(o, 2.0f);
    if (o.partTicks >= 20) {
        o.NextPart();
        return true;
    }
    if (CountedFollowUp(o, s, o.hitResult != 0, {true, false, true})) return true;
    WalkMove(o);
    return false;
}

bool DiveEnd(Object& o, const Steer& s) {
    SlowDive(o, 5.0f);
    if (o.partTicks >= 30) {
        o.GotoPart(kStanding);
        return true;
    }
    if (o.hitResult != 0 && PressBOrC(o, s)) return true;
    WalkMove(o);
    return false;
}

bool RiseWindUp(Object& o) {
    if (FirstTick(o)) {
        o.counters[1] = 0;
        o.vx = o.vy = 0.0f;
        o.hitResult = 0;
    }
    BrakeUnit(o, 1.0f);
    WalkMove(o);
    return false;
}

// Part 10: rising 45 frames inside its aura, hitting again every fourth frame of contact;
// it ends turned away from the fighter.
bool Rise(Object& o, const Steer& s) {
    if (o.partTicks == 0) SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerFront, 0, 0, kAura);
    if (o.partTicks % 15 == 0) o.PlayCharacterSound(kOwnSoundRise);
    if (o.hitResult != 0) o.counters[1] = 1;
    ReArm(o, 3, o.counters[0]);
    if (o.partTicks >= 45) {
        o.GotoPart(kStanding);
        if (o.x > o.Owner().x) o.facing = 1;
        if (o.x < o.Owner().x) o.facing = -1;
        return true;
    }
    o.vx *= 0.95f;
    o.vy *= 0.95f;
    if (CountedFollowUp(o, s, o.counters[1] == 1, {true, true, false})) return true;
    WalkMove(o);
    return false;
}

// Part 12: ten bullets, one every second frame, aimed at the opponent's body within 30
// degrees of level and spread by up to 10 either way.
void FireBullet(Object& o) {
    constexpr int kOwnSoundShot = 0;
    o.PlayCharacterSound(kOwnSoundShot);
    ++o.counters[0];
    const float aim = std::clamp(AimAtOpponent(o), -30.0f, 30.0f);
    o.values[2] = aim;
    const float spread = DrawF(20);
    const float bullet[4] = {spread + aim - 10.0f, 20.0f, kBullet, 0.0f};
    o.CreateObject(o.action, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront, bullet, 4);
    const float muzzle[4] = {bullet[0], 20.0f, 7.0f, 0.0f};
    o.CreateObject(kObjectSpark, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront, muzzle,
                   4);
    o.PlayCharacterSound(kOwnSoundShot);
}

bool Shooter(Object& o, const Steer& s) {
    if (o.part == kShooterAim) {
        o.counters[0] = 0;
    } else {
        if (o.partTicks % 2 == 0 && o.counters[0] < 10) FireBullet(o);
        if (o.partTicks >= 18 && s.press[2]) return StartAttack(o, kLaserAim);
        if (o.partTicks >= 40) o.GotoPart(kStanding);
    }
    Drift(o, s, 4.0f);
    WalkMove(o);
    return false;
}

bool LaserAttack(Object& o, const Steer& s) {
    if (o.part == kLaserAim) o.counters[0] = 0;
    Drift(o, s, 2.0f);
    if (o.part == kLaserFire) {
        if (FirstTick(o)) {
            o.PlayCharacterSound(kOwnSoundLaserCharge);
            SpawnChild(o, o.action, o.x + 20.0f * o.facing, o.y + 5.0f, o.facing, kLayerFront, 0.0f,
                       0.0f, kLaserEmitter);
        }
        if (o.partTicks >= 75) o.GotoPart(kStanding);
    }
    WalkMove(o);
    return false;
}

// Part 15: tumbling down and fading.
bool FallAway(Object& o) {
    o.vx = std::clamp(o.vx, -5.0f, 5.0f);
    o.vy = std::clamp(o.vy, -5.0f, 5.0f);
    o.vy -= 0.5f;
    o.rotationZ += 15.0f;
    if (FadeOut(o, 20)) return true;
    Move(o);
    return false;
}

// The unit's bond to the spell; true when it ended the update.
bool LeavesTheSpell(Object& o) {
    const Pennoc& owner = o.Owner();
    if (o.part != kFalling && OwnerHit(o)) {
        o.GotoPart(kFalling);
        o.vx = o.vy = 0.0f;
        return true;
    }
    if (o.part == kFalling || o.part == kReturning) return false;
    if (owner.action == kSteeringSpell && owner.part <= 1) return false;
    o.GotoPart(kFalling);
    o.vx = -10.0f;
    o.vy = 12.0f;
    o.colorMode = 1;
    Spawn(o, o.action, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kExplosionCore);
    o.PlayCharacterSound(kOwnSoundExplosion);
    ShakeCamera(8.0f);
    return true;
}

bool UnitPart(Object& o) {
    if (LeavesTheSpell(o)) return true;
    const Steer s = ReadSteer(o);
    switch (o.part) {
        case kStanding:
        case kMoving:
            return Steered(o, s);
        case kDash:
            return Dash(o, s);
        case kSpin:
            return SpinAttack(o);
        case kDive:
            return Dive(o, s);
        case kDiveEnd:
            return DiveEnd(o, s);
        case kRiseWindUp:
            return RiseWindUp(o);
        case kRise:
            return Rise(o, s);
        case kShooterAim:
        case kShooterFire:
            return Shooter(o, s);
        case kLaserAim:
        case kLaserFire:
            return LaserAttack(o, s);
        case kFalling:
            return FallAway(o);
        case kReturning:
            return ReturnPart(o);
        default:
            return o.part >= kPunch && o.part <= kPunchRecovery && Punch(o, s);
    }
}

// After the step: an attack whose animation ran out stands the unit again; the punch strikes
// and the rise lifts off as their parts begin; the dash hits once on each of frames 2 to 6
// and reports a contact at its end.
void Tail(Object& o) {
    o.StepAnimation();
    if (FirstTick(o)) {
        switch (o.part) {
            case kPunch:
            case kSpin:
            case kRiseWindUp:
            case kShooterAim:
            case kLaserAim:
            case kFalling:
                o.GotoPart(kStanding);
                return;
            case kPunchStrike:
                SpawnChild(o, o.action, o.x + 40.0f * o.facing, o.y, o.facing, kLayerFront, 0.0f,
                           0.0f, kTrail);
                o.hitsLeft = 1;
                o.hitResult = 0;
                o.PlayCharacterSound(kOwnSoundStrike);
                o.vx = 40.0f;
                o.vy = 0.0f;
                return;
            case kRise:
                o.vy = 15.0f;
                o.vx = 15.0f * o.values[4];
                o.counters[0] = 0;
                return;
            default:
                break;
        }
    }
    if (o.part != kDash || o.frameTimer != 0) return;
    if (o.frame >= 2 && o.frame <= 6) {
        PlayCommonSound(kSoundDashHit);
        o.hitsLeft = 1;
        if (o.hitResult != 0) o.counters[0] = 1;
        o.hitResult = 0;
    } else if (o.frame == 8 && o.counters[0] >= 1) {
        o.hitResult = 1;
    }
}

void EnterSteeredUnit(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    if (o.part == kMoving || o.part == kPunch) {
        o.vx = 10.0f;
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kLink);
        SpawnChild(o, o.action, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f, kMarker);
    } else {
        EnterPiece(o);
    }
}

void UpdateSteeredUnit(Object& o) {
    const bool ended = o.part >= kFirstPiece ? UpdatePiece(o) : UnitPart(o);
    if (!ended) Tail(o);
}

constexpr Object::Entry kSteeredUnitObjectsEntries[] = {
    {kObjectSteeredUnit, kObjectSteeredUnit, EnterSteeredUnit, UpdateSteeredUnit},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SteeredUnitObjects() {
    return kSteeredUnitObjectsEntries;
}

}  // namespace pennoc
