#include "fighters/fighter_descriptor.h"
#include "fighters/ostlin/ostlin.h"

namespace ostlin {
namespace {

// The attacks and skills built so far: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group : {NormalAttackActions(), NormalBActions(), NormalCActions(),
                              SkillSlot1Actions(), SkillSlot4Actions(), SkillSlot2Actions(),
                              SkillSlot3Actions(), SpellActions(), FieldSpellActions()}) {
        for (const Ostlin::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Ostlin::kCharacterId, "ostlin", &Ostlin::Create,
                                              "ostlin_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace ostlin
