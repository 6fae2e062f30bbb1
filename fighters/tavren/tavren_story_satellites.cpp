// 910, the satellites of the drifting barrage 720. Ringed about the fighter they move out
// to radius 200 (sequences 3-5), then alternate between charging (9-11: harmless, can be
// destroyed for a reward to the fighter's break total, ends with a volley) and armed
// (6-8: they hit). When the fighter's 720 reaches its sequence 2 every satellite launches
// as the spells' homing orb (0-2), which explodes on contact. Sequences 12-14 are the
// volley's rings, 15-17 its shots; each group of three holds the colour variants.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_spell_objects.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kSatelliteDestroyedByClash = 5;
constexpr int kSatelliteVoiceVolley = 28;
constexpr std::array<std::int16_t, kDifficultyCount> kSatelliteVolleyShots = {2, 4, 6, 8};
constexpr std::array<std::int16_t, kDifficultyCount> kReward = {600, 500, 500, 400};
constexpr std::array<std::int16_t, kDifficultyCount> kArmour = {0, 0, 250, 500};
constexpr float kOrbitRadius = 200.0f;
constexpr float kOrbitHeight = 100.0f;
constexpr float kArmedFrames = 60.0f;
constexpr float kChargeFrames = 180.0f;
constexpr std::int16_t kBarrageLaunchPart = 2;

bool In(const TavrenObject& o, std::int16_t first, std::int16_t last) {
    return o.part >= first && o.part <= last;
}

// `Param(2)` chooses the sequence, and zero leaves the first homing colour. Later jumps move by
// multiples of 3 to keep the colour: a satellite started at 4 charges at 10, fires ring 13 and
// shots 16, arms at 7 and launches as 1.
void EnterSatellite(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (In(o, 0, 2)) {
        ArmHomingOrb(o);
    } else if (In(o, 3, 5)) {
        o.counters[2] = ByDifficulty(kSatelliteVolleyShots);
        o.counters[4] = ByDifficulty(kReward);
        o.hittable = 1;
    } else if (In(o, 15, 17)) {
        o.hitsLeft = 1;
        o.rotationZ = o.Param(0);
        FlyByParams(o);
        SetScale(o, 0.8f + 0.1f * DrawF(4));
    }
}

// Placement on the orbit about a point 100 above the fighter.
void Orbit(TavrenObject& o) {
    const Tavren& owner = o.Owner();
    o.facing = owner.facing;
    const Point at = Polar(o, owner.x, owner.y + kOrbitHeight, o.params[0], o.params[1]);
    o.x = at.x;
    o.y = at.y;
}

// The turn rate climbs 0.01 a tick and holds at 1 degree, a full circle in 360 ticks. It carries
// over between sequences, so the orbit doesn't jerk when they change.
void Spin(TavrenObject& o) {
    o.params[0] += o.values[0];
    o.values[0] = std::min(o.values[0] + 0.01f, 1.0f);
}

bool LaunchTime(const TavrenObject& o) {
    const Tavren& owner = o.Owner();
    return owner.action == kStoryBarrage && owner.part == kBarrageLaunchPart;
}

// A new object replaces the satellite so that `EnterSatellite` arms it as a homing orb; the orbit
// angle becomes its heading.
void Launch(TavrenObject& o, float variant) {
    Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.0f, variant);
    Spawn(o, kObjectExplosionFlash, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, variant);
    Die(o);
}

// Sequences 3-5: out to the orbit radius over 90 frames.
bool MoveOut(TavrenObject& o) {
    Flicker(o);
    // When the owner is hit, `counters[0]` is set and the tick ends; on the next tick this early
    // false lets `UpdateSatellite` see the 1 and kill the satellite. `Armed` and `Charging` use
    // the same two steps.
    if (o.counters[0] != 0) return false;
    if (OwnerBeingHit(o)) {
        o.counters[0] = 1;
        return true;
    }
    Orbit(o);
    Spin(o);
    // One minus the cosine gives a gentle start: radius 0 at tick 0, 100 at tick 60 and 200 at
    // tick 90.
    o.params[1] = kOrbitRadius - kOrbitRadius * CosDeg(static_cast<float>(o.partTicks));
    if (o.partTicks > 89) {
        o.params[1] = kOrbitRadius;
        o.GotoPart(static_cast<std::int16_t>(o.part + 6));
        return true;
    }
    return false;
}

// Sequences 6-8: armed for 60 frames.
bool Armed(TavrenObject& o) {
    Flicker(o);
    if (o.counters[0] != 0) return false;
    Spin(o);
    // `params[3]` counts up here and down in `Charging`. It arrives at 0 or just below, climbs to
    // 60 and is then set to 180 for the next charge, so a full cycle takes about 240 ticks.
    o.params[3] += 1.0f;
    if (o.params[3] >= kArmedFrames) {
        o.params[3] = kChargeFrames;
        o.GotoPart(static_cast<std::int16_t>(o.part + 3));
        o.hitsLeft = 0;
        o.hitResult = 0;
        return true;
    }
    if (OwnerBeingHit(o)) {
        o.counters[0] = 1;
        return true;
    }
    Orbit(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (ReArm(o, 4, o.counters[1])) o.hitsLeft = 1;
    if (LaunchTime(o)) {
        Launch(o, static_cast<float>(o.part - 6));
        return true;
    }
    return false;
}

void FireSatelliteVolley(TavrenObject& o) {
    o.PlayCharacterSound(kSatelliteVoiceVolley);
    const auto part = static_cast<float>(o.part);
    Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, part + 3.0f);
    for (int i = 0; i < o.counters[2]; ++i) {
        // Shots leave within about 5 degrees of the satellite's own orbit angle, so the ring fires
        // outward.
        const float heading = o.params[0] + 5.0f - DrawF(10);
        const float speed = 3.0f + 0.1f * DrawF(50);
        Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, heading, speed, part + 6.0f);
    }
}

// Sequences 9-11: charging, harmless but breakable; fires a volley when its countdown ends.
bool Charging(TavrenObject& o) {
    Flicker(o);
    if (o.counters[0] != 0) return false;
    Spin(o);
    o.params[3] -= 1.0f;
    // The first countdown comes from the barrage: six satellites get 0, 80 and 160, then the same
    // again, so opposite ones fire together. One that starts with 0 fires on its first charging
    // tick.
    if (o.params[3] <= 0.0f) {
        FireSatelliteVolley(o);
        o.GotoPart(static_cast<std::int16_t>(o.part - 3));
        o.hitsLeft = 1;
        o.hitResult = 0;
        return true;
    }
    if (OwnerBeingHit(o)) {
        o.counters[0] = 1;
        return true;
    }
    // Armour lets hp sink below zero: at 500, an hp of -500 still holds and -501 breaks the
    // satellite. The reward is paid only on this path, not when a clash kills it.
    if (o.hp < -ByDifficulty(kArmour)) {
        o.Owner().damageTaken += o.counters[4];
        Die(o);
        return true;
    }
    Orbit(o);
    if (LaunchTime(o)) {
        Launch(o, static_cast<float>(o.part - 9));
        return true;
    }
    return false;
}

// Sequences 15-17: the volley's shots.
void SatelliteShot(TavrenObject& o) {
    if (o.counters[0] == 0) {
        const int d = StoryCpuDifficulty();
        if (d == 2) o.CheckGrazed(5);
        if (d == 3) o.CheckGrazed(0);
        if (o.hitsLeft < 1 || o.partTicks > 179 || OwnerBeingHit(o)) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
            // Velocity was set once on entry, so this cut lasts through the fade; calling
            // `FlyByParams` every tick would undo it.
            o.vx *= 0.25f;
            o.vy *= 0.25f;
        }
    } else if (FadeOut(o, 20)) {
        return;
    }
    Move(o);
}

void UpdateSatellite(TavrenObject& o) {
    if (o.hitResult == kSatelliteDestroyedByClash) {
        Die(o);
        return;
    }
    if (In(o, 0, 2)) {
        if (FlyHomingOrb(o, HomingOrb::kLaunchedSatellite)) return;
    } else if (In(o, 3, 11)) {
        const bool ended = In(o, 3, 5) ? MoveOut(o) : In(o, 6, 8) ? Armed(o) : Charging(o);
        // True means the tick is over, for instance because the part changed or the object died,
        // so a new sequence isn't stepped on the tick it is entered.
        if (ended) return;
        if (o.counters[0] == 1) {
            Die(o);
            return;
        }
    } else if (In(o, 12, 14)) {
        SetScale(o, o.params[1] + o.scaleX);
        o.params[1] = std::max(o.params[1] - 0.05f, 0.01f);
        if (FadeOut(o, 10)) return;
    } else if (In(o, 15, 17)) {
        SatelliteShot(o);
        if (!o.alive) return;
    }
    if (StepOrDie(o)) return;
    // A homing orb owns a single sequence; running on into 1, 2 or 3 would make it the next colour
    // or a ringed satellite, so it dies there.
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2) || PartJustBegun(o, 3)) Die(o);
}

constexpr TavrenObject::Entry kStorySatellitesEntries[] = {
    {kObjectSatellite, kObjectSatellite, EnterSatellite, UpdateSatellite},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StorySatelliteObjects() {
    return kStorySatellitesEntries;
}

}  // namespace tavren
