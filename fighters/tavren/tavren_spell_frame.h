#pragma once

#include <cstdint>

#include "fighters/tavren/tavren.h"

// The frame every spell card of Tavren's shares: the backdrop renewed each frame, the
// declaration that spends the card, the holds that end a part after so many ticks, landing
// in a part, and the end that may leave the backdrop lingering.
namespace tavren {

// The declaration's point (where effect 115 shows): ahead along the facing and up.
struct DeclarePoint {
    float ahead;
    float up;
};

// The two orders in which spells make the declaration's calls (the outcome is the same).
enum class DeclareOrder {
    kFreezeFirst,  // freeze, sound, effect, card, weather, forecast
    kCardFirst,    // card, weather, forecast, freeze, sound, effect
};

// The set-up most spells share: spawn counter and timer 0, counted as contact already (so
// that nothing cancels into them), stopped, and out of the hit chain's count.
void EnterSpell(Tavren& t);
// Picture 6 of the fighter's backdrops for 2 more frames; every spell step starts with it.
void ShowSpellBackdrop(Tavren& t);
// Spends the front card at its own cost (its name shown 60 frames), tells the weather,
// freezes the opponent 40 frames, plays shared sound 23 and shows effect 115.
void DeclareSpell(Tavren& t, DeclarePoint at, DeclareOrder order);
// Holds: in part `part`, once the part tick exceeds `limit` (HoldExceeded) or reaches it
// (HoldReached) the next part starts; true then, and nothing else runs this frame.
bool HoldExceeded(Tavren& t, int part, std::int32_t limit);
bool HoldReached(Tavren& t, int part, std::int32_t limit);
// Air physics of a falling part: vy -= g, and on landing the fighter stops on the floor in
// part `landPart`; true when it landed (nothing else runs this frame).
bool FallAndLand(Tavren& t, int landPart);
// Lands in part `landPart` when falling onto the floor; true when it did.
bool LandIn(Tavren& t, int landPart);
// The spell's last part ended: the fighter stands, the backdrop lingering `linger` frames.
void EndSpell(Tavren& t, std::int16_t linger);
// The animation reached part `part` by itself while the fighter is still in the air: the
// common fall takes over. True when it did.
bool FallIfAirborneAt(Tavren& t, int part);

}  // namespace tavren
