// Spirit: orb recovery, regeneration, spending and breaking orbs.
#include <algorithm>

#include "battle/battle_globals.h"
#include "battle/battle_hud.h"
#include "battle/character/character.h"
#include "battle/character/spirit_rules.h"

namespace {

// The orb number is spiritMax divided by the size of an orb. Restoring calls this before the orb
// is added and breaking calls it after the orb is taken, so both name the same orb: going from
// three to four, or from four to three, shows number 3.
void ShowOrbEffect(std::int32_t effect, std::uint8_t side, std::int16_t spiritMax) {
    if (IBattleHud* hud = GetBattleHud()) {
        hud->ShowPlayerEffect(effect, side, spiritMax / kSpiritPerOrb);
    }
}

}  // namespace

void Character::UpdateSpirit() {
    // A fighter that freezes its opponent does not regenerate.
    if (freezeTimer > 0) return;
    if (spiritMax < kFullSpirit && orbRecovery < kOrbRecoveryFull) {
        const std::int32_t gained = orbRecovery + OrbRecoveryGain(spiritMax, weather);
        // Progress beyond the full mark is dropped, not carried over to the next orb.
        if (gained >= kOrbRecoveryFull) {
            ShowOrbEffect(kHudEffectOrbRestored, side, spiritMax);
            spiritMax = static_cast<std::int16_t>(spiritMax + kSpiritPerOrb);
            orbRecovery = 0;
        } else {
            orbRecovery = static_cast<std::int16_t>(gained);
        }
    }
    // The frame that brings the delay to 0 does not regenerate yet. Orb recovery above runs
    // regardless of the delay.
    if (spiritDelay > 0) {
        --spiritDelay;
        return;
    }
    AddSpirit(SpiritRegeneration(weather, spiritRegenLevel, GetBattleGlobals().BattleFrameCounter));
    // AddSpirit limits the sum to the 16-bit range, so the cap at the unbroken orbs has to be
    // applied here.
    if (spirit > spiritMax) spirit = spiritMax;
}

void Character::BreakSpiritOrbs(int count) {
    for (int i = 0; i < count && spiritMax > 0; ++i) {
        spiritMax =
            static_cast<std::int16_t>(spiritMax > kSpiritPerOrb ? spiritMax - kSpiritPerOrb : 0);
        // Spirit becomes the whole remaining maximum, even if it was lower before the break.
        spirit = spiritMax;
        spiritDelay = 0;
        ShowOrbEffect(kHudEffectOrbBroken, side, spiritMax);
    }
}

void Character::ConsumeSpirit(std::int32_t amount, std::int16_t delay) {
    if (action >= 500 && action <= 599 && skillRepeatCount > 0) {
        // A repeated skill costs half as much each time; past 31 halvings nothing is left.
        const std::int32_t shift = std::min<std::int32_t>(skillRepeatCount - 1, 31);
        amount >>= shift;
    }
    AddSpirit(-amount);
    if (spirit < 0) spirit = 0;
    // A longer delay that is already running is kept, so a cheap move cannot shorten it.
    if (spiritDelay < delay) spiritDelay = delay;
}

void Character::RestoreSpirit() {
    spirit = kFullSpirit;
    spiritMax = kFullSpirit;
    spiritDelay = 0;
    orbRecovery = 0;
    spellBackgroundTimer = 0;
}
