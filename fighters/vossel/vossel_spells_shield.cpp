// Vossel's sun shield 611: declared at frame 4, then a shield 861 about the fighter that
// burns whoever meets it while the fighter dashes, jumps high or flies. The sun aura 616, cast
// the same way: an aura 866 that bursts about the fighter every 60 frames for 600 frames,
// while the fighter cannot guard.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_shield_local {

using namespace vossel;

constexpr int kSoundShield = 113;
constexpr int kSoundAura = 16;

void EnterShield(Vossel& t) {
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

// Both: declared at frame 4, the object as part 1 begins (held 20 ticks). True when part 1
// has just begun.
bool RunShieldCast(Vossel& t, std::int16_t object, int sound) {
    if (t.FollowFloor()) return false;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return false;
    if (FrameStarted(t, 0, 4)) {
        fighter_kit::DeclareSpell(t, {0.0f, 110.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (t.part == 1 && t.partTicks >= 20) t.NextPart();
    if (!PartStarted(t, 1)) return false;
    fighter_kit::Spawn(t, object, t.x, t.y + 150.0f, kLayerBack, {0.0f, 25.0f, 0.0f});
    t.PlayCharacterSound(sound);
    return true;
}

void UpdateShield(Vossel& t) {
    RunShieldCast(t, kObjectSunShield, kSoundShield);
}

void UpdateSunAura(Vossel& t) {
    // The after-effect does not run down while the spell lasts.
    if (t.sunAuraTimer != 0) t.sunAuraTimer = kSunAuraFrames;
    if (RunShieldCast(t, kObjectSunAura, kSoundAura)) t.sunAuraTimer = kSunAuraFrames;
}

constexpr Vossel::Entry kVosselSpellsShield[] = {
    {611, 611, EnterShield, UpdateShield},
    {616, 616, EnterShield, UpdateSunAura},
};

}  // namespace vossel_spells_shield_local
using namespace vossel_spells_shield_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellShieldActions() {
    return kVosselSpellsShield;
}

}  // namespace vossel
