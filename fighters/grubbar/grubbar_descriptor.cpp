/*
 * Gathers what the framework needs to know about Grubbar into one descriptor: its factory, table
 * lookups, story data and lists of action ids. The scripted ids are not stored but worked out by a
 * function whose pointer the descriptor carries, so that list follows the module's action tables.
 */
#include <algorithm>
#include <iterator>
#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/grubbar/grubbar.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object.h"
#include "fighters/grubbar/grubbar_story.h"

namespace grubbar {
namespace {

// The runs enter every attack, skill and spell but those no input starts (the charge 310, the
// step 322, the plain volley 401, the drop 409, the skill slots 526, 547, 562, 567 and 599,
// and the spell slots 610-615).
constexpr std::int16_t kNotScripted[] = {310, 322, 401, 409, 526, 547, 562,
                                         567, 599, 610, 611, 612, 613, 615};

// Builds a fresh list on each call, in table order; ids are neither sorted nor deduplicated, so
// overlapping entries would yield repeats.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    // Movement, hit reactions and the homing flight are not walked here, so their ids never reach
    // the list. A new attack group has to be added by hand.
    for (const auto& group :
         {NormalAttackActions(), VolleyActions(), OrbShotActions(), ShotSkillActions(),
          BeamSkillActions(), RushSkillActions(), SpellActions(), CurseSpellActions(),
          WaveSpellActions(), SystemCardActions()}) {
        for (const Grubbar::Entry& entry : group) {
            // The counter is an int, so an entry ending at the top of the int16 range still ends
            // the loop instead of wrapping.
            for (int id = entry.first; id <= entry.last; ++id) {
                const auto action = static_cast<std::int16_t>(id);
                if (std::find(std::begin(kNotScripted), std::end(kNotScripted), action) !=
                    std::end(kNotScripted)) {
                    continue;
                }
                // One-id ranges let an excluded id split an entry: 309 to 311 would give {309,
                // 309} and {311, 311}, without 310.
                ranges.push_back({action, action});
            }
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The story's end knocks the opponent down (77).
constexpr std::int16_t kOpponentActions[] = {77};

// These five ids also stand in kNotScripted; a slot that gains a card row must leave both lists.
constexpr LeftOutId kLeftOut[] = {
    {610, "a spell slot that nothing starts (no card row): its entry only"},
    {611, "a spell slot that nothing starts (no card row): its entry only"},
    {612, "a spell slot that nothing starts (no card row): its entry only"},
    {613, "a spell slot that nothing starts (no card row): its entry only"},
    {615, "a spell slot that nothing starts (no card row): its entry only"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built once, on the first call, and the reference stays valid until the program exits.
    // Designated initializers must keep the member order of FighterDescriptor.
    static const FighterDescriptor descriptor{
        .characterId = Grubbar::kCharacterId,
        .folder = "grubbar",
        .create = &Grubbar::Create,
        .simRuns = "grubbar_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Grubbar::Actions>,
        .hasObject = &HasModuleTableEntry<&GrubbarObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
        .storyOnly = true,
    };
    return descriptor;
}

}  // namespace grubbar
