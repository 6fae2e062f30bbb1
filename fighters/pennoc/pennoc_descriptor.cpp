/*
 * Gathers what the framework needs to know about Pennoc into one descriptor: how to create it,
 * which actions and objects its tables cover, and its spell cards, armour and story patterns. Most
 * entries are pointers to functions or tables defined elsewhere, so the lists are not copied here.
 * ScriptedActions alone does work, flattening the attack tables into id ranges when it is called.
 */
#include "fighters/fighter_descriptor.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"
#include "fighters/pennoc/pennoc_spell_steps.h"

namespace pennoc {
namespace {

// The attacks built so far: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    // The braced list compiles only while all these functions return the same type, so a new group
    // has to match it.
    for (const auto& group :
         {NormalStrikeActions(), NormalWalkerActions(), NormalRelayActions(), SkillSlot0Actions(),
          SkillSlot0UnitActions(), SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(),
          UnitSpellActions(), RushSpellActions(), SpraySpellActions(), SteeredSpellActions(),
          SystemCardActions()}) {
        for (const Pennoc::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built on the first call and kept, so each caller gets a reference to the same descriptor.
    static const FighterDescriptor descriptor{
        .characterId = Pennoc::kCharacterId,
        .folder = "pennoc",
        .create = &Pennoc::Create,
        .simRuns = "pennoc_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Pennoc::Actions>,
        .hasObject = &HasModuleTableEntry<&PennocObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
    };
    return descriptor;
}

}  // namespace pennoc
