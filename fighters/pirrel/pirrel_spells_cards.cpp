// Pirrel's spell cards 602-611 and the air forms 652 and 655: the ring of timed bombs, the
// stream of discs, the lance, the shields, the card-burning orbs and beam, the ground field,
// the aura (raised three times, bursting the fourth), the mirror orb and the stealth field.
// Every spell renews the backdrop (most every frame) and declares once at its frame.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_spell_frame.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kSoundSpellDisc = 12;
constexpr int kSoundSpellLance = 57;
constexpr int kSoundShield = 50;
constexpr int kSoundLastShield = 51;
constexpr int kSoundOrbs = 55;
constexpr int kSoundBeam = 5;
constexpr int kSoundAura = 54;
constexpr int kSoundAuraBurst = 56;
constexpr int kSoundMirror = 18;
constexpr int kSoundStealth = 8;
constexpr int kSoundHardLanding = 22;
constexpr std::int16_t kHardLanding = 97;
constexpr std::int16_t kStealthFrames = 420;

void EnterStillSpell(Pirrel& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

// The ring, the shields and their air forms: counted as contact, stopped (in the air too).
void EnterSpawningSpell(Pirrel& t) {
    EnterSpellFrame(t);
}

void EnterCountingSpell(Pirrel& t) {
    EnterStillSpell(t);
    t.actionCounter() = 0;
}

// A grounded spell's frame opening: the floor, then the backdrop. True when the floor gave
// way (the fall took over).
bool OpenGroundSpell(Pirrel& t) {
    if (t.FollowFloor()) return true;
    ShowSpellBackdrop(t, kPirrelBackdrop);
    return false;
}

// 602, 652: eighteen bombs on a circle of 100 around the chest, in three sets of six whose
// fuses stagger them.
void RingOfBombs(Pirrel& t) {
    constexpr float kFuses[] = {5.0f, 20.0f, 35.0f};
    for (int set = 0; set < 3; ++set) {
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(60 * i + 30 * set);
            const float x = t.x + t.facing * CosDeg(-a) * 100.0f;
            const float y = t.y + 130.0f + SinDeg(-a) * 100.0f;
            Spawn(t, kObjectTimedBomb, x, y, kLayerFront, {a, 25.0f, 0.0f, kFuses[set]});
        }
    }
}

void UpdateBombRing(Pirrel& t) {
    ShowSpellBackdrop(t, kPirrelBackdrop);
    if (HoldReached(t, 1, 30)) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 1)) RingOfBombs(t);
    if (FrameStarted(t, 0, 7)) DeclareSpell(t, {0.0f, 100.0f}, DeclareOrder::kFreezeFirst);
}

// The air forms fall from their last part and land into 10.
bool FallsAndLands(Pirrel& t, int fromPart) {
    if (t.part < fromPart) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    Land(t);
    return true;
}

void UpdateAirBombRing(Pirrel& t) {
    ShowSpellBackdrop(t, kPirrelBackdrop);
    if (HoldReached(t, 1, 30)) {
        t.gravity = 0.5f;
        return;
    }
    if (FallsAndLands(t, 2) || StepEndsIn(t, kFall)) return;
    if (PartStarted(t, 1)) RingOfBombs(t);
    if (FrameStarted(t, 0, 7)) DeclareSpell(t, {0.0f, 100.0f}, DeclareOrder::kFreezeFirst);
}

// 603: ten discs, one every 10 ticks of part 1, the tenth growing largest.
void UpdateDiscStream(Pirrel& t) {
    if (OpenGroundSpell(t)) return;
    if (t.part == 1 && t.partTicks % 10 == 0 && t.actionCounter() < 10) {
        const float part = t.actionCounter() == 9 ? 3.0f : 0.0f;
        SpawnAt(t, kObjectDiscStream, 60.0f, 100.0f, {0.0f, 25.0f, part});
        t.PlayCharacterSound(kSoundSpellDisc);
        ++t.actionCounter();
    }
    if (HoldExceeded(t, 1, 119) || StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {-45.0f, 143.0f}, DeclareOrder::kFreezeFirst);
}

// 604: the lance held low for 90 ticks of part 1.
void UpdateLanceSpell(Pirrel& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 1) ShowSpellBackdrop(t, kPirrelBackdrop);
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) DeclareSpell(t, {28.0f, 57.0f}, DeclareOrder::kFreezeFirst);
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kSoundSpellLance);
        SpawnAt(t, kObjectSpellLance, 20.0f, 145.0f, {-35.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= 90) t.NextPart();
}

// 605, 655: sixteen shields, one every 5 ticks of part 1, the last with its own sound.
void RaiseShields(Pirrel& t) {
    if (t.part != 1 || t.partTicks % 5 != 0) return;
    if (t.partTicks == 0) t.PlayCharacterSound(kSoundShield);
    if (t.actionCounter() < 16) {
        const bool last = t.actionCounter() == 15;
        Spawn(t, kObjectShield, t.x, t.y + 130.0f, kLayerFront, {0.0f, 0.0f, last ? 1.0f : 0.0f});
        if (last) t.PlayCharacterSound(kSoundLastShield);
    }
    ++t.actionCounter();
}

bool ShieldBackdrop(Pirrel& t) {
    return t.part > 0 || t.frame > 6;
}

void UpdateShields(Pirrel& t) {
    if (ShieldBackdrop(t)) ShowSpellBackdrop(t, kPirrelBackdrop);
    if (HoldExceeded(t, 1, 119)) return;
    RaiseShields(t);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 7)) DeclareSpell(t, {0.0f, 100.0f}, DeclareOrder::kFreezeFirst);
}

void UpdateAirShields(Pirrel& t) {
    if (ShieldBackdrop(t)) ShowSpellBackdrop(t, kPirrelBackdrop);
    if (HoldExceeded(t, 1, 119)) {
        t.gravity = 0.5f;
        return;
    }
    RaiseShields(t);
    if (FallsAndLands(t, 2) || StepEndsIn(t, kFall)) return;
    if (FrameStarted(t, 0, 7)) DeclareSpell(t, {0.0f, 100.0f}, DeclareOrder::kFreezeFirst);
}

// 606, 607: six orbs around a point, each drawn behind the fighter when its angle lies past
// the upper half.
void SixOrbs(Pirrel& t, float ahead) {
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(60 * i + 30) + Roll(30);
        const std::int8_t layer = a >= 0.0f && a <= 180.0f ? kLayerFront : kLayerBack;
        Spawn(t, kObjectBurningOrb, t.x + ahead * t.facing, t.y, layer, {a, 10.0f, 8.0f});
    }
}

void UpdateOrbSpell(Pirrel& t) {
    if (OpenGroundSpell(t) || StepEndsSpell(t)) return;
    if (AtFrame(t, 3)) DeclareSpell(t, {-45.0f, 143.0f}, DeclareOrder::kFreezeFirst);
    if (AtFrame(t, 5)) {
        SpawnAt(t, kObjectBurningOrb, 150.0f, 110.0f, {0.0f, 10.0f, 0.0f});
        SixOrbs(t, 150.0f);
        t.PlayCharacterSound(kSoundOrbs);
    }
}

void UpdateBeamSpell(Pirrel& t) {
    if (OpenGroundSpell(t) || StepEndsSpell(t)) return;
    if (AtFrame(t, 2)) DeclareSpell(t, {-47.0f, 122.0f}, DeclareOrder::kFreezeFirst);
    if (AtFrame(t, 4)) {
        SpawnAt(t, kObjectBurningBeam, 70.0f, 96.0f, {0.0f, 40.0f, 9.0f});
        SpawnAt(t, kObjectBurningBeam, 70.0f, 96.0f, {0.0f, 40.0f, 1.0f});
        SixOrbs(t, 96.0f);
        t.PlayCharacterSound(kSoundBeam);
    }
}

// 608: the drop that opens the ground field.
void UpdateFieldSpell(Pirrel& t) {
    if (OpenGroundSpell(t) || StepEndsSpell(t)) return;
    if (AtFrame(t, 3)) DeclareSpell(t, {35.0f, 160.0f}, DeclareOrder::kFreezeFirst);
    if (AtFrame(t, 6)) SpawnAt(t, kObjectGroundField, 50.0f, 50.0f, {80.0f, 40.0f, 0.0f});
}

// 609: part 1 raises the aura up to 3; a fourth use in a row arms the burst instead, which at
// 45 ticks of part 1 resets the aura and throws the fighter back into a hard landing.
void BurstAura(Pirrel& t) {
    ShakeCamera(10.0f);
    t.auraLevel = 0;
    Spawn(t, kObjectAura, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 6.0f});
    t.GotoPart(3);
    t.PlayCharacterSound(kSoundAuraBurst);
    t.vx = -30.0f;
    t.vy = 15.0f;
    t.gravity = 0.5f;
}

void UpdateAuraSpell(Pirrel& t) {
    if (t.part <= 2) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.actionCounter() = static_cast<std::int16_t>(static_cast<int>(t.vx) * 100);
            t.actionCounters[1] = static_cast<std::int16_t>(static_cast<int>(t.vy) * 100);
            t.StopMotion();
            t.y = 0.0f;
            t.SetAction(kHardLanding);
            ShakeCamera(5.0f);
            PlayCommonSound(kSoundHardLanding);
            return;
        }
    }
    ShowSpellBackdrop(t, kPirrelBackdrop);
    if (t.part == 1 && t.partTicks >= 45) {
        if (t.actionCounter() == 1) {
            BurstAura(t);
        } else {
            t.NextPart();
        }
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {35.0f, 160.0f}, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) {
        if (t.auraLevel < 3) {
            ++t.auraLevel;
        } else {
            t.actionCounter() = 1;
        }
        t.PlayCharacterSound(kSoundAura);
        Spawn(t, kObjectAura, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (PartStarted(t, 3)) t.SetAction(kStand);
}

// 610, 611: declared at the hand; part 1 brings the mirror orb or the stealth field.
void UpdateMirrorSpell(Pirrel& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 2) ShowSpellBackdrop(t, kPirrelBackdrop);
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) DeclareAtHand(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundMirror);
        Spawn(t, kObjectMirrorOrb, t.x, t.y + 120.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= 25) t.NextPart();
}

void UpdateStealthSpell(Pirrel& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 2) ShowSpellBackdrop(t, kPirrelBackdrop);
    if (t.part >= 1) t.stealthTimer = kStealthFrames;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) DeclareAtHand(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundStealth);
        Spawn(t, kObjectSpellStealthField, 640.0f, 400.0f, kLayerFront, {10.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= 25) t.NextPart();
}

constexpr Pirrel::Entry kSpellsCardsEntries[] = {
    {602, 602, EnterSpawningSpell, UpdateBombRing},
    {603, 603, EnterCountingSpell, UpdateDiscStream},
    {604, 604, EnterStillSpell, UpdateLanceSpell},
    {605, 605, EnterSpawningSpell, UpdateShields},
    {606, 606, EnterStillSpell, UpdateOrbSpell},
    {607, 607, EnterStillSpell, UpdateBeamSpell},
    {608, 608, EnterStillSpell, UpdateFieldSpell},
    {609, 609, EnterCountingSpell, UpdateAuraSpell},
    {610, 610, EnterStillSpell, UpdateMirrorSpell},
    {611, 611, EnterStillSpell, UpdateStealthSpell},
    {652, 652, EnterSpawningSpell, UpdateAirBombRing},
    {655, 655, EnterSpawningSpell, UpdateAirShields},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> SpellCardActions() {
    return kSpellsCardsEntries;
}

}  // namespace pirrel
