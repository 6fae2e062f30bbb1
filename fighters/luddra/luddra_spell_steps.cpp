#include "fighters/luddra/luddra_spell_steps.h"

namespace luddra {

void ShowBackdrop(Luddra& t) {
    fighter_kit::ShowSpellBackdrop(t, kLuddraBackdrop);
}

void Declare(Luddra& t, float dx, float dy) {
    fighter_kit::DeclareSpell(t, {dx, dy}, fighter_kit::DeclareOrder::kFreezeFirst);
}

}  // namespace luddra
