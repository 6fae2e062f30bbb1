#include "fighters/fighter_descriptor.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"

namespace ostlin {
namespace {

// The attacks, skills and spells, and the story actions the story patterns start: the sim
// runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group : {NormalAttackActions(), NormalBActions(), NormalCActions(),
                              SkillSlot1Actions(), SkillSlot4Actions(), SkillSlot2Actions(),
                              SkillSlot3Actions(), SpellActions(), FieldSpellActions()}) {
        for (const Ostlin::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    // The story jumps, barrages, glide, bomb volleys, hover, two poses and phase start.
    for (const ActionIdRange story :
         {ActionIdRange{702, 703}, ActionIdRange{710, 712}, ActionIdRange{715, 715},
          ActionIdRange{721, 721}, ActionIdRange{725, 725}, ActionIdRange{730, 730},
          ActionIdRange{732, 732}, ActionIdRange{770, 770}}) {
        ranges.push_back(story);
    }
    return ranges;
}

// The spells of the card table with neither a program nor a sequence: their cards start
// nothing.
constexpr std::int16_t kUnbuiltSpells[] = {609, 611, 612, 614, 615, 616, 617, 618, 619};

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 11}, kCpuHandOverPatterns};

// The slot-3 object's lock (102), drop (71) and fling (77).
constexpr std::int16_t kOpponentActions[] = {71, 77, 102};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Ostlin::kCharacterId,
        .folder = "ostlin",
        .create = &Ostlin::Create,
        .simRuns = "ostlin_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Ostlin::Actions>,
        .hasObject = &HasModuleTableEntry<&OstlinObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellCardBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
    };
    return descriptor;
}

}  // namespace ostlin
