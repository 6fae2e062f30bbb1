#include "fighters/fighter_descriptor.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_object.h"

namespace kestal {
namespace {

constexpr int kSpellBackdropPicture = 3;
// The counter and execution 608 spends its card as it begins and freezes the opponent only
// at its frame 5, which the suite's declaration check (the freeze read as the card is
// spent) cannot follow; its own tests check its declaration.
constexpr std::int16_t kDeclaredAfterSpending[] = {608};

// The runs enter every attack, skill, spell and card action the module builds.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group : {NormalStrikeActions(), NormalWaveActions(), NormalOrderActions(),
                              SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(),
                              SkillSlot3Actions(), DashSpellActions(), StanceSpellActions()}) {
        for (const Kestal::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

// The execution's strike (72) and the slot-1 grab's hold (100).
constexpr std::int16_t kOpponentActions[] = {72, 100};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Kestal::kCharacterId,
        .folder = "kestal",
        .create = &Kestal::Create,
        .simRuns = "kestal_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Kestal::Actions>,
        .hasObject = &HasModuleTableEntry<&KestalObject::Actions>,
        .guardSpark = kStatedNone,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdropPicture,
        .setUpOnlySpells = kDeclaredAfterSpending,
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
    };
    return descriptor;
}

}  // namespace kestal
