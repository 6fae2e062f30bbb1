// Vossel's gathering aura 614: the card declares and leaves an aura 864 behind the fighter;
// the fighter stands again at once. The aura charges for 600 frames (the fighter glowing
// brighter) and then, at the first free moment, puts the fighter back into this spell at
// part 1: a second freeze (nothing paid), a flash, and a great sun held over the fighter for
// 150 ticks while the glow dies down.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_aura_local {

using namespace vossel;

constexpr int kSoundSun = 116;
constexpr std::int32_t kEffectDeclare = 115;
constexpr std::int16_t kSunHeld = 4;

void EnterAura(Vossel& t) {
    t.hitResult = 0;
    t.StopMotion();
}

void SpawnAtHand(Vossel& t, float p1, float part) {
    const WorldPoint hand = FramePointPosition(t, kEffectPoint);
    fighter_kit::Spawn(t, kObjectAuraSun, hand.x, hand.y, kLayerBack, {0.0f, p1, part});
}

void UpdateAura(Vossel& t) {
    if (t.part == 0 && t.FollowFloor()) return;
    if (t.part == 5 || t.part == 6) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.StopMotion();
            fighter_kit::PutOnFloor(t);
            t.SetAction(kLanding);
            return;
        }
    }
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) {
        fighter_kit::DeclareAtHand(t);
        fighter_kit::Spawn(t, kObjectAuraSun, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 4.0f});
    }
    // Run into from part 0 the card's part is over; the aura's entry at part 1 goes on.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 2)) {
        t.FreezeOpponent(fighter_kit::kDeclareFreeze);
        PlayCommonSound(common_action::kSoundDeclare);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        fighter_kit::Effect(t, kEffectDeclare, hand.x, hand.y);
        fighter_kit::Spawn(t, kObjectAuraSun, t.x, t.y + 100.0f, kLayerBack, {0.0f, 2.0f, 3.0f});
    }
    if (t.part == 2 && t.partTicks >= 60) t.NextPart();
    if (PartStarted(t, kSunHeld)) {
        SpawnAtHand(t, 0.0f, 0.0f);
        SpawnAtHand(t, 0.0f, 10.0f);
        t.PlayCharacterSound(kSoundSun);
    }
    if (t.part == kSunHeld) {
        t.glowLevel = std::max(0, t.glowLevel - 5);
        if (t.partTicks >= 150) t.NextPart();
    }
    if (FrameStarted(t, 5, 7)) t.gravity = 0.3f;
}

constexpr Vossel::Entry kVosselSpellsAura[] = {
    {614, 614, EnterAura, UpdateAura},
};

}  // namespace vossel_spells_aura_local
using namespace vossel_spells_aura_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellAuraActions() {
    return kVosselSpellsAura;
}

}  // namespace vossel
