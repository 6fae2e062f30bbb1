#include "fighters/fighter_descriptor.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_spell_frame.h"
#include "fighters/heltor/heltor_spell_ids.h"

namespace heltor {
namespace {

// Every normal attack, skill, spell card and system-card action, and the story opponent's
// pattern actions: the sim runs together enter each of them.
std::vector<ActionIdRange> ScriptedActions() {
    return {{300, 309}, {320, 322}, {330, 330}, {400, 402}, {404, 404}, {406, 406}, {408, 408},
            {410, 418}, {500, 501}, {505, 506}, {510, 513}, {520, 521}, {525, 528}, {530, 531},
            {540, 543}, {545, 548}, {550, 553}, {560, 563}, {565, 566}, {570, 571}, {600, 608},
            {610, 613}, {651, 651}, {695, 696}, {701, 701}, {710, 711}, {720, 721}, {770, 770}};
}

// The spell cards 215 and 219 start actions Heltor only sets up.
constexpr std::int16_t kSetUpOnlySpells[] = {kSpellSetUpOnly15, kSpellSetUpOnly19};

// The spells of the card table with neither a program nor a sequence: their cards start
// nothing.
constexpr std::int16_t kUnbuiltSpells[] = {609, 614, 616, 617, 618};

// The spells Heltor only sets up stay out of his card list: their cards would start an action
// with no program of its own and no declaration.
constexpr LeftOutId kLeftOut[] = {
    {kSpellSetUpOnly15, "set up only, with no program of its own: card 215 stays out of his list"},
    {kSpellSetUpOnly19, "set up only, with no program of its own: card 219 stays out of his list"}};

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 7}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Heltor::kCharacterId,
        .folder = "heltor",
        .create = &Heltor::Create,
        .simRuns = "heltor_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Heltor::Actions>,
        .hasObject = &HasModuleTableEntry<&HeltorObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = kSetUpOnlySpells,
        .unbuiltSpells = kUnbuiltSpells,
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace heltor
