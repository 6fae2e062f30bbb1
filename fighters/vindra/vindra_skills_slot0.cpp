// The skills of slot 0: the rising spin (500-503) circled by the orbit knives 810, the knife
// rings of 505 and 506 (815), and the circling blades of 510 with their command 511 that
// launches them all.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr int kOwnSoundSpin = 10;

// The rising spin, by form: hits, the spin's length, the orbit knives' radius, the rise's
// speed (ground forms) and the air forms' fall-out time.
struct Spin {
    bool air;
    std::int16_t hits;
    std::int32_t spinFrames;
    float orbitRadius;
    float riseSpeed;
    std::int32_t fallOut;
    std::int16_t quickRecovery;     // T1: the recovery's frames cut at level 1
    std::int16_t quickestRecovery;  // T3: at level 3
};
constexpr Spin kSpinB = {false, 4, 25, 150.0f, 22.0f, 0, 6, 4};
constexpr Spin kSpinC = {false, 5, 35, 200.0f, 30.0f, 0, 6, 4};
constexpr Spin kAirSpinB = {true, 4, 25, 150.0f, 0.0f, 20, 7, 6};
constexpr Spin kAirSpinC = {true, 5, 45, 150.0f, 0.0f, 30, 7, 6};

const Spin& SpinOf(std::int16_t action) {
    switch (action) {
        case 500:
            return kSpinB;
        case 501:
            return kSpinC;
        case 502:
            return kAirSpinB;
        default:
            return kAirSpinC;
    }
}

constexpr std::int16_t kRisePart = 1;
constexpr std::int16_t kSpinPart = 2;
constexpr std::int16_t kFallPart = 3;
constexpr std::int16_t kLandingPart = 5;
constexpr float kRiseAngle = -50.0f;
constexpr std::int16_t kReArmFrames = 8;
constexpr int kOrbitKnives = 6;

std::int16_t& ReArmCount(Vindra& t) {
    return t.actionCounters[0];
}
float& RiseSpeed(Vindra& t) {
    return t.actionValues[0];
}

void EnterSpin(Vindra& t) {
    const Spin& spin = SpinOf(t.action);
    EnterSkillFrame(t, kCardSpin, spin.air ? SkillMotion::kQuarter : SkillMotion::kStop);
    t.hitsLeft = static_cast<std::int8_t>(spin.hits);
    t.momentumFlag = 0;
    ReArmCount(t) = 0;
}

// The rise begins: twelve orbit knives in two rings, the cost, and the rise.
void BeginRise(Vindra& t, const Spin& spin) {
    for (int k = 0; k < kOrbitKnives; ++k) {
        const float angle = 60.0f * static_cast<float>(k);
        SpawnAt(t, kObjectOrbitKnife, 0.0f, 118.0f, {angle, spin.orbitRadius, 2.0f});
        SpawnAt(t, kObjectOrbitKnife, 0.0f, 118.0f, {angle, spin.orbitRadius, 3.0f});
    }
    if (!spin.air || t.IsLanding()) SkillFlash(t);
    PayForSkill(t);
    t.PlayCharacterSound(kOwnSoundSpin);
    if (spin.air) {
        t.gravity = 0.6f;
        return;
    }
    const int level = SkillLevel(t, kCardSpin);
    RiseSpeed(t) = spin.riseSpeed;
    t.gravity = level >= 3 ? 0.9f : (level >= 1 ? 0.75f : 0.6f);
    t.SetVelocityPolar(kRiseAngle, RiseSpeed(t));
}

// The landing recovery, cut short by a raised level.
bool RecoveryCut(Vindra& t, const Spin& spin) {
    const int level = SkillLevel(t, kCardSpin);
    if (level < 1) return false;
    const std::int16_t cut = level >= 3 ? spin.quickestRecovery : spin.quickRecovery;
    if (t.frame == 0 && t.frameTimer >= cut) {
        t.NextFrame();
    } else if (t.frame == 1 && t.frameTimer >= cut + 1) {
        t.SetAction(kStand);
        return true;
    }
    return false;
}

void UpdateSpin(Vindra& t) {
    const Spin& spin = SpinOf(t.action);
    const bool grounded = t.part == kLandingPart || (!spin.air && t.part == 0);
    BeginSkillUpdate(t, grounded, kCardSpin);
    if (!spin.air && (t.part == kRisePart || t.part == kSpinPart)) {
        RiseSpeed(t) = std::max(2.0f, RiseSpeed(t) - 1.5f);
        t.SetVelocityPolar(kRiseAngle, RiseSpeed(t));
    }
    if (t.part == kSpinPart) {
        // The spin hits again every 8 frames until its hits are spent.
        if (t.hitResult != 0 && t.hitsLeft > 0 && ++ReArmCount(t) >= kReArmFrames) {
            ReArmCount(t) = 0;
            t.hitResult = 0;
        }
        if (t.partTicks >= spin.spinFrames) t.NextPart();
    }
    if (t.part == kFallPart || t.part == kFallPart + 1) {
        t.hitResult = 1;
        if (FallAndLand(t, kLandingPart)) return;
        if (spin.air && t.part == kFallPart + 1 && t.partTicks >= spin.fallOut) {
            t.SetAction(kFall);
            return;
        }
    }
    if (t.part == kLandingPart && RecoveryCut(t, spin)) return;
    if (StepSkill(t)) return;
    if (Reached(t, kRisePart)) BeginRise(t, spin);
}

// 505, 506: the knife rings about the fighter, and their flashes.
struct Ring {
    float leaderSpeed;  // R
    float flashSpeed;   // E
    float holdFrames;   // T
    bool flashHasHold;  // the third flash gets T too
};
constexpr Ring kRingB = {14.0f, 15.0f, 120.0f, false};
constexpr Ring kRingC = {20.0f, 20.0f, 60.0f, true};

void EnterRing(Vindra& t) {
    EnterSkillFrame(t, kCardRing, SkillMotion::kStop);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
}

void ThrowRings(Vindra& t, const Ring& ring) {
    // The leader faces right whatever the fighter's facing; it makes the rest of both rings.
    const float leader[4] = {0.0f, ring.leaderSpeed, 0.0f, ring.holdFrames};
    t.CreateObject(kObjectRingKnife, t.x, t.y + 118.0f, 1, kLayerFront, leader, 4);
    const float a = static_cast<float>(RandomInt(360));
    SpawnAt(t, kObjectRingKnife, 0.0f, 118.0f, {a, ring.flashSpeed, 2.0f, ring.holdFrames});
    if (ring.flashHasHold) {
        SpawnAt(t, kObjectRingKnife, 0.0f, 118.0f, {a, ring.flashSpeed, 3.0f, ring.holdFrames});
    } else {
        SpawnAt(t, kObjectRingKnife, 0.0f, 118.0f, {a, ring.flashSpeed, 3.0f});
    }
    SpawnAt(t, kObjectRingKnife, 0.0f, 118.0f, {a, -ring.flashSpeed, 4.0f, ring.holdFrames});
    SkillFlash(t);
    PayForSkill(t);
    t.PlayCharacterSound(kOwnSoundCall);
}

void UpdateRing(Vindra& t) {
    BeginSkillUpdate(t, true, kCardRing);
    if (StepSkill(t)) return;
    if (Reached(t, kRisePart)) ThrowRings(t, t.action == 505 ? kRingB : kRingC);
}

// 510: the circling blades, four to eight by level; 511 launches them all on its frame 3.
constexpr int kCirclingByLevel[] = {4, 4, 5, 6, 8};
constexpr float kCircleRadius = 50.0f;

void EnterOrbit(Vindra& t) {
    EnterSkillFrame(t, kCardOrbit, SkillMotion::kStop);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
}

void UpdateOrbit(Vindra& t) {
    BeginSkillUpdate(t, true, kCardOrbit);
    if (StepSkill(t)) return;
    if (!Reached(t, kRisePart)) return;
    const int n = kCirclingByLevel[std::clamp(SkillLevel(t, kCardOrbit), 0, 4)];
    for (int i = 0; i < n; ++i) {
        SpawnAt(t, kObjectCirclingKnife, 0.0f, 100.0f,
                {360.0f / static_cast<float>(n) * static_cast<float>(i), kCircleRadius, 0.0f,
                 static_cast<float>(i + 1)});
    }
    t.orbitCount = static_cast<std::int16_t>(n);
    t.hitResult = 1;
    SkillFlash(t);
    PayForSkill(t);
    t.PlayCharacterSound(kOwnSoundCall);
}

void UpdateOrbitLaunch(Vindra& t) {
    BeginSkillUpdate(t, true, kCardOrbit);
    if (StepSkill(t)) return;
    if (!AtFrame(t, 3)) return;
    t.hitResult = 1;
    SkillFlash(t);
    PayForSkill(t);
}

constexpr Vindra::Entry kSkillsSlot0[] = {
    {500, 503, EnterSpin, UpdateSpin},
    {505, 506, EnterRing, UpdateRing},
    {kSkillOrbit, kSkillOrbit, EnterOrbit, UpdateOrbit},
    {kSkillOrbitLaunch, kSkillOrbitLaunch, EnterOrbit, UpdateOrbitLaunch},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> SkillSlot0Actions() {
    return kSkillsSlot0;
}

}  // namespace vindra
