#include "fighters/fighter_descriptor.h"
#include "fighters/tavren/tavren.h"

namespace tavren {
namespace {

// Every skill, spell and system-card action: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group : {SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(),
                              SkillSlot3Actions(), ShotSpellActions(), FieldSpellActions(),
                              BodySpellActions(), ChainSpellActions(), SystemCardActions()}) {
        for (const Tavren::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{Tavren::kCharacterId, "tavren", &Tavren::Create,
                                              "tavren_runs.txt", &ScriptedActions};
    return descriptor;
}

}  // namespace tavren
