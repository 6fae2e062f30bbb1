// Vossel's C attacks: the spread shots 410 and 414 (802; held, with eight satellites) and
// the lasers 411, 412, 415 and 416 (803).
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_normals_c_local {

using namespace vossel;

// Where the spread shot charges and leaves, its landing part (0: on the ground) and end.
struct Spread {
    // A landingPart of 0 doubles as the ground mark. That works because part 0 is the shooting
    // part and could not be a landing.
    std::int16_t id;
    float chargeX, chargeY;
    float shotX, shotY;
    std::int16_t landingPart;
};
constexpr Spread kSpreads[] = {{410, 6.0f, 120.0f, 26.0f, 137.0f, 0},
                               {414, 4.0f, 128.0f, 30.0f, 150.0f, 2}};
// The laser's muzzle and angle; air lasers land into part 3.
struct Laser {
    std::int16_t id;
    float muzzleX, muzzleY;
    float angle;
    std::int16_t end;
    bool air;
};
constexpr Laser kLasers[] = {{411, 137.0f, 136.0f, 0.0f, kStand, false},
                             {412, 106.0f, 161.0f, -30.0f, kCrouch, false},
                             {415, 137.0f, 149.0f, 0.0f, kFall, true},
                             {416, 65.0f, 43.0f, 45.0f, kFall, true}};
constexpr std::int16_t kLaserLanding = 3;

// Every id but 414 gets the 410 row, so this cannot fail, but a third spread shot would need a
// real search here.
const Spread& SpreadOf(std::int16_t id) {
    return id == kSpreads[1].id ? kSpreads[1] : kSpreads[0];
}
const Laser& LaserOf(std::int16_t id) {
    for (const Laser& l : kLasers) {
        if (l.id == id) return l;
    }
    return kLasers[0];
}

// Clears the contact result and all the action's work fields, so nothing is carried over from the
// attack before. An air shot keeps a fifth of its motion and floats without gravity; a ground shot
// stops. `held` sets the hold flag the attack starts with.
void EnterCShot(Vossel& t, bool air, bool held) {
    t.hitResult = 1;
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFrames() = 0;
    t.actionFlag() = 0;
    if (air) {
        t.vx *= 0.2f;
        t.vy *= 0.2f;
        t.gravity = 0.0f;
    } else {
        t.StopMotion();
    }
    t.holdFlag() = held ? 1 : 0;
}
void EnterSpread(Vossel& t) {
    EnterCShot(t, SpreadOf(t.action).landingPart != 0, true);
}
void EnterLaser(Vossel& t) {
    EnterCShot(t, LaserOf(t.action).air, t.action != 412);
}

// The air C attacks fall in every part, following the floor in their landing part.
bool AirFalls(Vossel& t, std::int16_t landingPart) {
    if (t.part == landingPart) {
        if (t.FollowFloor()) return true;
        t.vy -= t.gravity;
        return false;
    }
    return FallsIntoLanding(t, landingPart);
}

void UpdateSpread(Vossel& t) {
    const Spread& s = SpreadOf(t.action);
    const bool air = s.landingPart != 0;
    ReleaseClearsHold(t, kVosselButtonC);
    if (air ? AirFalls(t, s.landingPart) : t.FollowFloor()) return;
    if (StepEnds(t, kStand)) return;
    // Part 1 has two uses: its start, when seen here, ends the attack, while its frame 4 is where
    // the charged shot leaves further down. The landing part ends it too if the animation runs
    // into it in the air.
    if (PartStarted(t, 1) || (air && PartStarted(t, s.landingPart))) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (ChargeSwitches(t, 0, 5, s.chargeX, s.chargeY)) return;
    const bool charged = FrameStarted(t, 1, 4);
    // Both versions pay and gain the same. Only the fourth parameter differs, 1 for the charged
    // shot, so the object can tell which one it is.
    if (FrameStarted(t, 0, 6) || charged) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 60);
        t.PlayCharacterSound(kSoundSpread);
        SpawnAhead(t, kObjectSpreadShot, s.shotX, s.shotY,
                   {0.0f, 5.0f, 0.0f, charged ? 1.0f : 0.0f});
    }
    // Gravity returns after the shot has left, at frame 14 of the plain version and frame 12 of
    // the charged one.
    if (air && (FrameStarted(t, 0, 14) || FrameStarted(t, 1, 12))) t.gravity = 0.5f;
}

void UpdateLaser(Vossel& t) {
    const Laser& l = LaserOf(t.action);
    if (l.air ? AirFalls(t, kLaserLanding) : t.FollowFloor()) return;
    // An air laser whose animation finishes has landed and stands up. Its own `end`, the fall, is
    // used below for reaching part 1 or part 3 while still airborne. Ground lasers use `end` in
    // both places, so 412 goes back to its crouch.
    if (StepEnds(t, l.air ? kStand : l.end)) return;
    if (PartStarted(t, 1) || (l.air && PartStarted(t, kLaserLanding))) {
        t.SetAction(l.end);
        return;
    }
    if (FrameStarted(t, 0, 7)) {
        PayShot(t, 60, 50);
        t.PlayCharacterSound(kSoundLaser);
        // The table's angle goes to the beam as its heading, so one update serves all four lasers.
        SpawnAhead(t, kObjectLaser, l.muzzleX, l.muzzleY, {l.angle, 0.0f, 1.0f});
    }
    if (l.air && FrameStarted(t, 0, 18)) t.gravity = 0.5f;
}

// Each laser row covers two ids, and LaserOf tells them apart by the running action. A new id
// inside such a range needs its own row in kLasers, or it would fire as 411.
constexpr Vossel::Entry kVosselNormalsC[] = {
    {410, 410, EnterSpread, UpdateSpread},
    {411, 412, EnterLaser, UpdateLaser},
    {414, 414, EnterSpread, UpdateSpread},
    {415, 416, EnterLaser, UpdateLaser},
};

}  // namespace vossel_normals_c_local
using namespace vossel_normals_c_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> ShotAttackActions() {
    return kVosselNormalsC;
}

}  // namespace vossel
