#include <algorithm>
#include <iterator>
#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object.h"
#include "fighters/grubbar/grubbar_story.h"

namespace grubbar {
namespace {

constexpr std::int16_t kUnbuiltSpells[] = {601, 602, 603, 604, 605, 606, 607, 608, 651, 657};

// The runs enter every attack and spell built so far but those no input starts (the charge 310, the
// step 322, the plain volley 401 and the drop 409).
constexpr std::int16_t kNotScripted[] = {310, 322, 401, 409};

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), VolleyActions(), OrbShotActions(), SpellActions()}) {
        for (const Grubbar::Entry& entry : group) {
            for (int id = entry.first; id <= entry.last; ++id) {
                const auto action = static_cast<std::int16_t>(id);
                if (std::find(std::begin(kNotScripted), std::end(kNotScripted), action) !=
                    std::end(kNotScripted)) {
                    continue;
                }
                ranges.push_back({action, action});
            }
        }
    }
    return ranges;
}

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Grubbar::kCharacterId,
        .folder = "grubbar",
        .create = &Grubbar::Create,
        .simRuns = "grubbar_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Grubbar::Actions>,
        .hasObject = &HasModuleTableEntry<&GrubbarObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
        .storyOnly = true,
    };
    return descriptor;
}

}  // namespace grubbar
