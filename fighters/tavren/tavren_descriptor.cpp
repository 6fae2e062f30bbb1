/*
 * Gathers what the rest of the program needs to know about this fighter into one constant record:
 * how to create it, which actions and objects it has, its cards, story data and music. Most of it
 * comes from tables and functions defined elsewhere in the tavren namespace; the action ranges are
 * collected on request by a function stored in the record.
 */
#include "fighters/fighter_descriptor.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_object.h"
#include "fighters/tavren/tavren_spell_frame.h"

namespace tavren {
namespace {

// Every skill, spell and system-card action: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    // The lists must share one return type, because the loop deduces a single element type from
    // the braces.
    for (const auto& group : {SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(),
                              SkillSlot3Actions(), ShotSpellActions(), FieldSpellActions(),
                              BodySpellActions(), ChainSpellActions(), SystemCardActions()}) {
        // Only the first and last ids are kept; an entry for a single action gives a range with
        // equal ends.
        for (const Tavren::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

constexpr const char* kMusic[] = {kHitChainMusic};

// The hit chain's seventh hit starts its finisher.
constexpr std::int16_t kFollowUpSpells[] = {kHitChainFinish};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The designated initialisers must follow the order in which FighterDescriptor declares
    // its members.
    static const FighterDescriptor descriptor{
        .characterId = Tavren::kCharacterId,
        .folder = "tavren",
        .create = &Tavren::Create,
        .simRuns = "tavren_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Tavren::Actions>,
        .hasObject = &HasModuleTableEntry<&TavrenObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .followUpSpells = kFollowUpSpells,
        .music = kMusic,
    };
    return descriptor;
}

}  // namespace tavren
