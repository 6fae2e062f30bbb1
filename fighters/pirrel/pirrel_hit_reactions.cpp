// The hit reactions Pirrel enters itself: the common set-up, then the fighter fully visible
// at once whatever stealth was running (the knock-out 99 keeps its alpha).
#include "fighters/pirrel/pirrel.h"

namespace {

constexpr std::int16_t kKnockedOut = 99;

void EnterReaction(Pirrel& t) {
    t.EnterCommonAction();
    if (t.action != kKnockedOut) t.ResetAlpha();
}

constexpr Pirrel::Entry kHitReactionsEntries[] = {
    {50, 67, EnterReaction, nullptr},   {70, 78, EnterReaction, nullptr},
    {88, 89, EnterReaction, nullptr},   {97, 99, EnterReaction, nullptr},
    {140, 140, EnterReaction, nullptr}, {143, 145, EnterReaction, nullptr},
    {149, 149, EnterReaction, nullptr},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> HitReactionActions() {
    return kHitReactionsEntries;
}

}  // namespace pirrel
