/*
 * Gathers what shared code needs to know about Jaspet into one record: how to create him, which
 * actions and objects exist, his spell cards and his story patterns. Some fields hold finished
 * data, others functions such as ScriptedActions, which builds its list anew on each call.
 */
#include "fighters/fighter_descriptor.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_spell_steps.h"

namespace jaspet {
namespace {

// The attacks built so far and the story opponent's attacks with its phase start: the sim
// runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), NormalShotActions(), NormalOrbActions(), SkillSlot1Actions(),
          SkillSlot2Actions(), SkillSlot3Actions(), SkillSlot4Actions(), AuraSpellActions(),
          BloomSpellActions(), SystemCardActions(), ChargeSpellActions(), RushSpellActions(),
          StoryAttackActions()}) {
        // An entry's first and last id become one range, so a single-action entry gives a range of
        // one.
        for (const Jaspet::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    // Added by hand because the scene group that holds 770 is not in the loop.
    ranges.push_back({770, 770});
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 7}, kCpuHandOverPatterns};

// The rushes' hold (102) and throw (77).
constexpr std::int16_t kOpponentActions[] = {77, 102};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const FighterDescriptor descriptor{
        .characterId = Jaspet::kCharacterId,
        .folder = "jaspet",
        .create = &Jaspet::Create,
        .simRuns = "jaspet_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Jaspet::Actions>,
        .hasObject = &HasModuleTableEntry<&JaspetObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
    };
    return descriptor;
}

}  // namespace jaspet
