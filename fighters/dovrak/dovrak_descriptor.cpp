#include <vector>

#include "fighters/dovrak/dovrak.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/fighter_descriptor.h"

namespace dovrak {
namespace {

// The rebound 564 starts only from the wall dive, which the runs enter: every attack, skill,
// spell and system-card action has an input.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), AirAttackActions(), NormalVolleyActions(), NormalShotActions(),
          SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(),
          HoverSpellActions(), RushSpellActions(), CardActions()}) {
        for (const Dovrak::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

// The slot-2 grab's hold (100) and throw (74).
constexpr std::int16_t kOpponentActions[] = {74, 100};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Dovrak::kCharacterId,
        .folder = "dovrak",
        .create = &Dovrak::Create,
        .simRuns = "dovrak_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Dovrak::Actions>,
        .hasObject = &HasModuleTableEntry<&DovrakObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdropPicture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
    };
    return descriptor;
}

}  // namespace dovrak
