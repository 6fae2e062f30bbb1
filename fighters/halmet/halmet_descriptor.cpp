/*
 * Gathers the fighter's tables, creation function, card rows and id lists into one constant
 * descriptor, which callers receive by reference. It is built on the first call and shared by
 * later ones. The scripted attacks are handed over as a function instead of a finished list: each
 * call flattens the attack tables into a fresh vector of id ranges.
 */
#include "fighters/fighter_descriptor.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace halmet {
namespace {

// The attacks built so far: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    // The movement and flight tables are left out. A new attack table has to be named here too, or
    // its ids stay out of the result.
    for (const auto& group :
         {NormalAttackActions(), NormalVolleyActions(), NormalWaveActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(), GroundSpellActions(),
          BeamSpellActions(), RingSpellActions(), AirSpellActions()}) {
        for (const Halmet::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 11}, kCpuHandOverPatterns};

// The slot-2 grab's hold (101) and throw (71).
constexpr std::int16_t kOpponentActions[] = {71, 101};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Designated initialisers must follow the order in which FighterDescriptor declares its
    // members.
    static const FighterDescriptor descriptor{
        .characterId = Halmet::kCharacterId,
        .folder = "halmet",
        .create = &Halmet::Create,
        .simRuns = "halmet_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Halmet::Actions>,
        .hasObject = &HasModuleTableEntry<&HalmetObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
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

}  // namespace halmet
