// Vossel's spell cards built so far: 604, five fireballs on each of two rings orbiting the
// fighter (854), rising as they widen, with the glows at its hand.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_local {

using namespace vossel;

constexpr int kSoundFireballs = 104;
// Added to the fighter's y at each spawn, so all thirteen fireball objects start from one centre.
constexpr float kRingHeight = 100.0f;

void EnterFireballs(Vossel& t) {
    t.hitResult = 1;
    t.StopMotion();
}

// The checks on parts and frames come after the animation step, and a true from the floor or the
// step leaves before them, so nothing is declared or spawned once the spell has ended.
void UpdateFireballs(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 4)) {
        fighter_kit::DeclareSpell(t, {0.0f, 111.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 5)) {
        for (const float part : {2.0f, 3.0f}) {
            fighter_kit::Spawn(t, kObjectFireball, t.x, t.y + kRingHeight, kLayerBack,
                               {0.0f, 0.0f, part});
        }
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundFireballs);
        fighter_kit::Spawn(t, kObjectFireball, t.x, t.y + kRingHeight, kLayerFront,
                           {0.0f, 0.0f, 4.0f});
        // Five starting angles 72 degrees apart (0, 72, 144, 216, 288) for each ring value, ten
        // objects in all; the last parameter, 0 or 5, tells the rings apart.
        for (const float ring : {0.0f, 5.0f}) {
            for (int i = 0; i < 5; ++i) {
                fighter_kit::Spawn(t, kObjectFireball, t.x, t.y + kRingHeight, kLayerFront,
                                   {72.0f * static_cast<float>(i), 0.0f, ring});
            }
        }
    }
}

constexpr Vossel::Entry kVosselSpells[] = {
    {604, 604, EnterFireballs, UpdateFireballs},
};

}  // namespace vossel_spells_local
using namespace vossel_spells_local;
}  // namespace

namespace vossel {

// The span views a constexpr array of static lifetime, so it stays valid after the return.
std::span<const Vossel::Entry> SpellActions() {
    return kVosselSpells;
}

}  // namespace vossel
