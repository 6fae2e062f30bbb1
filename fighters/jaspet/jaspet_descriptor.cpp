#include "fighters/fighter_descriptor.h"
#include "fighters/jaspet/jaspet.h"

namespace jaspet {
namespace {

// The attacks built so far: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), NormalShotActions(), NormalOrbActions(), SkillSlot1Actions(),
          SkillSlot2Actions(), SkillSlot3Actions(), SkillSlot4Actions(), AuraSpellActions(),
          BloomSpellActions(), SystemCardActions(), ChargeSpellActions(), RushSpellActions()}) {
        for (const Jaspet::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Jaspet::kCharacterId, "jaspet", &Jaspet::Create,
                                              "jaspet_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace jaspet
