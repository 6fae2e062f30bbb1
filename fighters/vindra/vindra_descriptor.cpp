#include "fighters/fighter_descriptor.h"
#include "fighters/vindra/vindra.h"

namespace vindra {
namespace {

// The attacks, spells and system-card actions built so far: the sim runs together enter
// each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAActions(), NormalBActions(), NormalCActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), SpellActions(), SpellBladeActions()}) {
        for (const Vindra::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Vindra::kCharacterId, "vindra", &Vindra::Create,
                                              "vindra_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace vindra
