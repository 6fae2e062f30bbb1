#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/nebbit/nebbit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object.h"

namespace nebbit {
namespace {

// The runs enter every attack, skill, spell and card action the input starts (the spin 310,
// the chain opener 320, the air hop 409 and the follow-up 547 have no input: their programs
// wait for whatever sets them).
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), AirAttackActions(), NormalShotBActions(), NormalShotCActions(),
          SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(),
          SpellActions(), StanceSpellActions()}) {
        for (const Nebbit::Entry& entry : group) {
            if (entry.first == 310 || entry.first == 320 || entry.first == 409 ||
                entry.first == 547) {
                continue;
            }
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

// The grab's hold (102, the frames name it) and throw (73).
constexpr std::int16_t kOpponentActions[] = {73, 102};

constexpr LeftOutId kLeftOut[] = {{612,
                                   "an entry of its own but no program, and nothing starts it: "
                                   "spell cards 212 and up start no spell"},
                                  {613,
                                   "an entry of its own but no program, and nothing starts it: "
                                   "spell cards 212 and up start no spell"},
                                  {615,
                                   "an entry of its own but no program, and nothing starts it: "
                                   "spell cards 212 and up start no spell"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Nebbit::kCharacterId,
        .folder = "nebbit",
        .create = &Nebbit::Create,
        .simRuns = "nebbit_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Nebbit::Actions>,
        .hasObject = &HasModuleTableEntry<&NebbitObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdropPicture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace nebbit
