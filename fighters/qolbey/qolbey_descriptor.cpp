#include "fighters/fighter_descriptor.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_frame.h"

namespace qolbey {
namespace {

// The dive 310, the air drop 409 and the line of bursts 599 have no input row: the runs
// enter every other attack, every skill, spell and system-card action built so far, and
// the story runs the story spells.
constexpr std::int16_t kDive = 310;
constexpr std::int16_t kAirDrop = 409;
constexpr std::int16_t kBurstLine = 599;

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), ShotAttackActions(),   LargeShotAttackActions(),
          SkillSlot0Actions(),   SkillSlot1Actions(),   SkillSlot2Actions(),
          SkillSlot3Actions(),   SpellBeamActions(),    SystemCardActions(),
          SpellBombActions(),    SpellHopActions(),     SpellSweepActions(),
          SpellFanActions(),     SpellBigStarActions(), SpellStreamActions(),
          SpellFlightActions(),  SpellRingActions(),    SpellKickBombActions(),
          SpellOrbiterActions(), SpellOrbActions(),     OrbiterCommandActions()}) {
        for (const Qolbey::Entry& entry : group) {
            if (entry.first == kDive || entry.first == kAirDrop || entry.first == kBurstLine) {
                continue;
            }
            ranges.push_back({entry.first, entry.last});
        }
    }
    // The story spells and the declaration the story patterns start.
    for (const ActionIdRange story :
         {ActionIdRange{710, 710}, ActionIdRange{720, 721}, ActionIdRange{730, 730},
          ActionIdRange{733, 733}, ActionIdRange{770, 770}}) {
        ranges.push_back(story);
    }
    return ranges;
}

// The spells of the card table with neither a program nor a sequence: their cards start
// nothing.
constexpr std::int16_t kUnbuiltSpells[] = {616, 617, 618};

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 11}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Qolbey::kCharacterId,
        .folder = "qolbey",
        .create = &Qolbey::Create,
        .simRuns = "qolbey_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Qolbey::Actions>,
        .hasObject = &HasModuleTableEntry<&QolbeyObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
    };
    return descriptor;
}

}  // namespace qolbey
