// 910, the satellites of the drifting barrage 720. Ringed about the fighter they move out
// to radius 200 (sequences 3-5), then alternate between charging (9-11: harmless, can be
// destroyed for a reward to the fighter's break total, ends with a volley) and armed
// (6-8: they hit). When the fighter's 720 reaches its sequence 2 every satellite launches
// as a homing orb (0-2) that explodes on contact. Sequences 12-14 are the volley's rings,
// 15-17 its shots; each group of three holds the colour variants.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren_spell_ids.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kDestroyedByClash = 5;
constexpr int kVoiceVolley = 28;
constexpr std::array<std::int16_t, kDifficultyCount> kVolleyShots = {2, 4, 6, 8};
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

void EnterSatellite(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (In(o, 0, 2)) {
        o.counters[0] = 1;
        SetScale(o, 0.1f);
        o.counters[1] = 1500;  // speed x 100
        o.hitsLeft = 1;
    } else if (In(o, 3, 5)) {
        o.counters[2] = ByDifficulty(kVolleyShots);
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

void Spin(TavrenObject& o) {
    o.params[0] += o.values[0];
    o.values[0] = std::min(o.values[0] + 0.01f, 1.0f);
}

bool LaunchTime(const TavrenObject& o) {
    const Tavren& owner = o.Owner();
    return owner.action == kStoryBarrage && owner.part == kBarrageLaunchPart;
}

void Launch(TavrenObject& o, float variant) {
    Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, o.params[0], 0.0f, variant);
    Spawn(o, kObjectExplosionFlash, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, variant);
    Die(o);
}

// The explosion of the spell orbs: the orb turns into a large shrinking burst with a flash
// and four sparks. `shake` is false when the owner's being hit set it off.
void Explode(TavrenObject& o, float variant, bool shake) {
    if (shake) ShakeCamera(2.0f);
    o.frameTimer = 0;
    o.frame = 2;
    o.rotationX = o.rotationY = o.rotationZ = 0.0f;
    SetScale(o, 4.0f);
    Spawn(o, kObjectExplosionFlash, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, variant);
    for (int i = 0; i < 4; ++i) {
        const float heading = static_cast<float>(RandomU32() % 360);
        Spawn(o, kObjectExplosionSpark, o.x, o.y, o.facing, kLayerFront, heading, 0.0f, variant);
    }
}

// Sequences 0-2: brakes while turning toward the target, then homes in faster and faster;
// true when the frame ends here.
bool UpdateLaunchedOrb(TavrenObject& o) {
    const float variant = static_cast<float>(o.part);
    o.CheckGrazed(0);
    if (o.frame == 1 && o.frameTimer == 0) {
        o.hitResult = 0;
        o.AttachRibbonTrail(static_cast<std::int16_t>(kObjectTrail - o.part), 40.0f, 15, 1, 2);
    }
    if (o.frame == 0 || o.frame == 1) {
        if (OwnerBeingHit(o)) {
            o.hitsLeft = 0;
            Explode(o, variant, false);
        }
        if (o.hitResult != 0) {
            o.hitsLeft = 0;
            Explode(o, variant, true);
            return true;
        }
    }
    if (o.frame == 0) {
        o.TurnTowardTarget(0.0f, 2.0f, 100.0f);
        o.counters[1] = static_cast<std::int16_t>(o.counters[1] - 50);
        if (o.counters[1] < 0) {
            o.counters[1] = 0;
            o.frame = 1;
            o.frameTimer = 0;
            SetScale(o, 1.5f);
            return true;
        }
        SetScale(o, std::min(o.scaleX + 0.1f, 1.5f));
    } else if (o.frame == 1) {
        o.TurnTowardTarget(0.0f, 4.5f, 100.0f);
        o.counters[1] = static_cast<std::int16_t>(o.counters[1] + 75);
    } else if (o.frame == 2) {
        o.vx = o.vy = 0.0f;
        o.counters[1] = 0;
        SetScale(o, o.scaleX - 0.2f);
        SetAlpha(o, std::max(0, Alpha(o) - 10));
        if (o.scaleX < 0.0f) {
            Die(o);
            return true;
        }
    }
    o.SetVelocityPolar(o.params[0], static_cast<float>(o.counters[1]) / 100.0f);
    Move(o);
    o.rotationZ += 10.0f;
    if (o.x > 1680.0f || o.x < -400.0f || o.y > 1480.0f || o.y < -520.0f) {
        Die(o);
        return true;
    }
    return false;
}

// Sequences 3-5: out to the orbit radius over 90 frames.
bool MoveOut(TavrenObject& o) {
    Flicker(o);
    if (o.counters[0] != 0) return false;
    if (OwnerBeingHit(o)) {
        o.counters[0] = 1;
        return true;
    }
    Orbit(o);
    Spin(o);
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

void FireVolley(TavrenObject& o) {
    o.PlayCharacterSound(kVoiceVolley);
    const auto part = static_cast<float>(o.part);
    Spawn(o, kObjectSatellite, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, part + 3.0f);
    for (int i = 0; i < o.counters[2]; ++i) {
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
    if (o.params[3] <= 0.0f) {
        FireVolley(o);
        o.GotoPart(static_cast<std::int16_t>(o.part - 3));
        o.hitsLeft = 1;
        o.hitResult = 0;
        return true;
    }
    if (OwnerBeingHit(o)) {
        o.counters[0] = 1;
        return true;
    }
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
void Shot(TavrenObject& o) {
    if (o.counters[0] == 0) {
        const int d = StoryDifficulty();
        if (d == 2) o.CheckGrazed(5);
        if (d == 3) o.CheckGrazed(0);
        if (o.hitsLeft < 1 || o.partTicks > 179 || OwnerBeingHit(o)) {
            o.counters[0] = 1;
            o.hitsLeft = 0;
            o.vx *= 0.25f;
            o.vy *= 0.25f;
        }
    } else if (FadeOut(o, 20)) {
        return;
    }
    Move(o);
}

void UpdateSatellite(TavrenObject& o) {
    if (o.hitResult == kDestroyedByClash) {
        Die(o);
        return;
    }
    if (In(o, 0, 2)) {
        if (UpdateLaunchedOrb(o)) return;
    } else if (In(o, 3, 11)) {
        const bool ended = In(o, 3, 5) ? MoveOut(o) : In(o, 6, 8) ? Armed(o) : Charging(o);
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
        Shot(o);
        if (!o.alive) return;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1) || PartJustBegun(o, 2) || PartJustBegun(o, 3)) Die(o);
}

constexpr TavrenObject::Entry kEntries[] = {
    {kObjectSatellite, kObjectSatellite, EnterSatellite, UpdateSatellite},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StorySatelliteObjects() {
    return kEntries;
}

}  // namespace tavren
