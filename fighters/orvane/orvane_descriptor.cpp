/*
 * Bundles this fighter's ids, tables and hooks into one constant descriptor, built on the first
 * call and returned by reference from then on. The scripted actions are held as a function
 * pointer, so their list is put together afresh at each call rather than stored. That function
 * flattens four action groups into a single list of id ranges.
 */
#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_spell_frame.h"

namespace orvane {
namespace {

// The runs enter every attack, skill, spell and system-card action of these groups.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), NormalBulletActions(), NormalShotActions(), SpellActions()}) {
        // An entry that serves several actions yields one range from its first id to its last, not
        // one per action.
        for (const Orvane::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Orvane::kCharacterId,
        .folder = "orvane",
        .create = &Orvane::Create,
        .simRuns = "orvane_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Orvane::Actions>,
        .hasObject = &HasModuleTableEntry<&OrvaneObject::Actions>,
        .guardSpark = &kGuardEffectPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kOrvaneBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
    };
    return descriptor;
}

}  // namespace orvane
