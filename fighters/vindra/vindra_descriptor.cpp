#include "fighters/fighter_descriptor.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_object.h"
#include "fighters/vindra/vindra_spell_steps.h"

namespace vindra {
namespace {

// The attacks, skills, spells and system-card actions, and the story actions of the story
// patterns: the sim runs together enter each of them. The actions no input starts
// (UnstartedActions: 310, 409, 504, 572, 573, 599) are left out; their tests set them directly.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAActions(), NormalBActions(), NormalCActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), SkillSlot23Actions(), SpellActions(), SpellBladeActions()}) {
        for (const Vindra::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    // The story actions the story patterns start (the dashes 707 and 708 are only commanded,
    // the scene actions only scripted).
    for (const ActionIdRange story :
         {ActionIdRange{710, 711}, ActionIdRange{720, 722}, ActionIdRange{730, 730},
          ActionIdRange{740, 740}, ActionIdRange{770, 770}}) {
        ranges.push_back(story);
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Vindra::kCharacterId,
        .folder = "vindra",
        .create = &Vindra::Create,
        .simRuns = "vindra_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Vindra::Actions>,
        .hasObject = &HasModuleTableEntry<&VindraObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
    };
    return descriptor;
}

}  // namespace vindra
