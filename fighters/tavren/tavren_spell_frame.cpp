/*
 * Starts a spell through the framework, then sets the hit-chain latch.
 */
#include "fighters/tavren/tavren_spell_frame.h"

namespace tavren {

void EnterSpell(Tavren& t) {
    fighter_kit::EnterSpellFrame(t);
    t.hitChainLatch = 1;
}

}  // namespace tavren
