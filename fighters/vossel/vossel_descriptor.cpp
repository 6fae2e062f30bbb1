#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object.h"

namespace vossel {
namespace {

constexpr std::int16_t kUnbuiltSpells[] = {600, 601, 602, 603, 605, 606, 607, 608, 609, 610,
                                           611, 612, 613, 614, 616, 650, 653, 655, 659, 662};

// The runs enter every attack, skill and spell built so far.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), AirAttackActions(), OrbAttackActions(), ShotAttackActions(),
          SkillSlot0Actions(), SkillSlot1Actions(), SkillRushActions(), SkillGrabActions(),
          SkillPillarDashActions(), SpellActions()}) {
        for (const Vossel::Entry& entry : group) {
            for (int id = entry.first; id <= entry.last; ++id) {
                const auto action = static_cast<std::int16_t>(id);
                ranges.push_back({action, action});
            }
        }
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Vossel::kCharacterId,
        .folder = "vossel",
        .create = &Vossel::Create,
        .simRuns = "vossel_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Vossel::Actions>,
        .hasObject = &HasModuleTableEntry<&VosselObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = nullptr,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
    };
    return descriptor;
}

}  // namespace vossel
