#pragma once

#include "battle/fighter_kit/spell_frame.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"

// The steps Luddra's spell cards share.
namespace luddra {

inline constexpr fighter_kit::SpellBackdrop kLuddraBackdrop = {kSpellBackdropPicture,
                                                               kSpellBackdropFrames};

// The backdrop renewed for the frame; every spell's frame starts with it.
void ShowBackdrop(Luddra& t);
// The declaration with its effect at (dx along the facing, dy up) from the fighter.
void Declare(Luddra& t, float dx, float dy);

}  // namespace luddra
