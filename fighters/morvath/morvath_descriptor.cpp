/*
 * Gathers what the rest of the game needs to know about this fighter into one constant record: how
 * to create it, which actions and objects it has, its cards, skills and story patterns. The action
 * ranges are supplied as a function, which flattens the tables of the separate move groups into
 * one list when called. Descriptor only stores its address and does not run it.
 */
#include <algorithm>
#include <iterator>

#include "fighters/fighter_descriptor.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object.h"
#include "fighters/morvath/morvath_spell_steps.h"

namespace morvath {
namespace {
namespace morvath_descriptor_local {

// The card action 690 is started by the framework's card step, not by the runs' inputs;
// 586 is never started (421C with its card starts 585 too).
constexpr std::int16_t kUnstarted[] = {kSkillCardUse, 586};

// Builds a new list on each call, in the order of the groups and of the entries within them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), NormalShotActions(), NormalThrowActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(), SkillSlot4Actions(),
          StrikeSpellActions(), GuardSpellActions(), FieldSpellActions(), WaveSpellActions(),
          SystemCardActions()}) {
        for (const Morvath::Entry& entry : group) {
            // Compares the first id of an entry but drops its whole range; a listed id in the
            // middle of a range would not be filtered out.
            if (std::find(std::begin(kUnstarted), std::end(kUnstarted), entry.first) !=
                std::end(kUnstarted)) {
                continue;
            }
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

}  // namespace morvath_descriptor_local
using namespace morvath_descriptor_local;
// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The holding object's release (71).
constexpr std::int16_t kOpponentActions[] = {71};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const FighterDescriptor descriptor{
        .characterId = Morvath::kCharacterId,
        .folder = "morvath",
        .create = &Morvath::Create,
        .simRuns = "morvath_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Morvath::Actions>,
        .hasObject = &HasModuleTableEntry<&MorvathObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .skillSlots = kSkillSlots,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
    };
    return descriptor;
}

}  // namespace morvath
