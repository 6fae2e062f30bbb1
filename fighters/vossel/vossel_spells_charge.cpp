// Vossel's charge 610 (from the ground or the air): declared with a glow, then a rush that
// leaves the stage through the wall ahead, shielded while off the screen, and comes back
// through it three more times lined up with the opponent, hitting every 2 frames; the
// fourth arrival at an edge turns it back at a quarter of its speed into the stage, where it
// falls and lands.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_charge_local {

using namespace vossel;

constexpr int kSoundPass = 112;
constexpr std::int8_t kPassHits = 4;
constexpr float kTopSpeed = 75.0f;
constexpr float kTurnRight = 2280.0f;
constexpr float kTurnLeft = -800.0f;
constexpr float kHighest = 480.0f;
constexpr int kPasses = 0;  // work counters
constexpr int kReturn = 1;  // work counters: frames back on the screen
constexpr int kRehit = 2;   // work counters

void EnterCharge(Vossel& t) {
    t.actionCounters[kPasses] = 0;
    t.actionCounters[kReturn] = 0;
    t.hitResult = 0;
    t.hitsLeft = kPassHits;
    t.StopMotion();
}

// Past the wall in the direction it travels (off the screen).
bool PastTheWall(const Vossel& t) {
    return t.CheckWall() * t.facing < 0;
}

void Shielded(Vossel& t) {
    t.strikeInvulTimer = 2;
    t.projectileInvulTimer = 2;
}

// A landing: held to the stage and the floor again, on the floor in `action`. True then.
bool Lands(Vossel& t, std::int16_t action) {
    if (!t.IsLanding()) return false;
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    t.stageBound = 1;
    t.snapToFloor = 1;
    t.SetAction(action);
    return true;
}

// The charge of part 1; true when the frame ends there (it turned back for good).
bool Charge(Vossel& t) {
    t.vx = std::min(kTopSpeed, t.vx + 3.0f);
    t.stageBound = 0;
    t.snapToFloor = 0;
    if (!PastTheWall(t)) {
        t.vy = 0.0f;
    } else {
        Shielded(t);
        if ((t.x > kTurnRight && t.facing > 0) || (t.x < kTurnLeft && t.facing < 0)) {
            if (t.actionCounters[kPasses] >= 3) {
                t.NextPart();
                t.vy = 1.0f;
                t.vx *= -0.25f;
                return true;
            }
            t.PlayCharacterSound(kSoundPass);
            ++t.actionCounters[kPasses];
            t.hitsLeft = kPassHits;
            t.hitResult = 0;
            t.facing = static_cast<std::int8_t>(-t.facing);
        }
        if (t.actionCounters[kPasses] < 4 && t.target) {
            const float rise = t.target->y - t.y;
            t.vy = rise > 50.0f ? 10.0f : (rise < -50.0f ? -10.0f : 0.0f);
            if (t.y > kHighest && t.vy > 0.0f) t.vy = 0.0f;
        }
    }
    if (t.hitResult != 0 && t.hitResult != 3 && ++t.actionCounters[kRehit] >= 2) {
        t.actionCounters[kRehit] = 0;
        t.hitResult = 0;
    }
    return false;
}

void Return(Vossel& t) {
    if (PastTheWall(t)) {
        Shielded(t);
        return;
    }
    t.gravity = 0.25f;
    t.vy = std::max(1.0f, t.vy - 0.25f);
    t.vx *= 0.95f;
    t.stageBound = 1;
    t.snapToFloor = 1;
    if (++t.actionCounters[kReturn] >= 20) t.NextPart();
}

void UpdateCharge(Vossel& t) {
    t.vy -= t.gravity;
    if (Lands(t, kFall)) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && Charge(t)) return;
    if (t.part == 2) Return(t);
    if (t.part >= 3) {
        t.vy -= t.gravity;
        if (Lands(t, kLanding)) return;
    }
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 1)) {
        fighter_kit::Spawn(t, kObjectRushFlare, t.x, t.y + 120.0f, kLayerFront, {0.0f, 0.0f, 5.0f});
        fighter_kit::DeclareSpell(t, {0.0f, 120.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 3)) t.vx = 3.0f;
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundPass);
        // The two flares circling the fighter, the body flame and its twin.
        const float y = t.y + 100.0f;
        fighter_kit::Spawn(t, kObjectRushFlare, t.x, y, kLayerFront, {90.0f, 0.0f, 0.0f});
        fighter_kit::Spawn(t, kObjectRushFlare, t.x, y, kLayerFront, {-90.0f, 0.0f, 0.0f});
        fighter_kit::Spawn(t, kObjectRushFlare, t.x, y, kLayerFront, {0.0f, 0.0f, 3.0f});
        fighter_kit::Spawn(t, kObjectRushFlare, t.x, y, kLayerFront, {0.0f, 0.0f, 4.0f});
    }
}

constexpr Vossel::Entry kVosselSpellsCharge[] = {
    {610, 610, EnterCharge, UpdateCharge},
};

}  // namespace vossel_spells_charge_local
using namespace vossel_spells_charge_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellChargeActions() {
    return kVosselSpellsCharge;
}

}  // namespace vossel
