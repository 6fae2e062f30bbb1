#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/vossel/vossel.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object.h"
#include "fighters/vossel/vossel_spell_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace vossel {
namespace {

// Spells with their own card rules, each checked by its own test: the gathering ball 606
// feeds on the cards behind its own; the ground spin 609 spends its card at frame 3 and
// freezes the opponent only as part 1 begins.
constexpr std::int16_t kOwnCardRules[] = {606, 609};

// The spells that put up the declaration band freeze the opponent 60 frames.
constexpr SpellDeclareFreeze kDeclareFreezes[] = {
    {600, kBandedDeclareFreeze}, {601, kBandedDeclareFreeze}, {650, kBandedDeclareFreeze}};

// The runs enter every attack, skill, spell and system-card action, and the story attacks.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), AirAttackActions(),     OrbAttackActions(),
          ShotAttackActions(),   SkillSlot0Actions(),    SkillSlot1Actions(),
          SkillRushActions(),    SkillGrabActions(),     SkillPillarDashActions(),
          SpellActions(),        SpellSunActions(),      SpellHoverActions(),
          SpellBeamActions(),    SpellSmallSunActions(), SpellFireballActions(),
          SpellGroundActions(),  SpellDashActions(),     SpellChargeActions(),
          SpellShieldActions(),  SpellGreatSunActions(), SpellAuraActions(),
          SkillSlot2Actions(),   SkillSlot3Actions(),    CardActions(),
          StoryRingActions(),    StoryRushActions(),     StoryStarActions(),
          StoryFinalActions()}) {
        for (const Vossel::Entry& entry : group) {
            for (int id = entry.first; id <= entry.last; ++id) {
                const auto action = static_cast<std::int16_t>(id);
                ranges.push_back({action, action});
            }
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

// The grab's hold (100, the frames name it).
constexpr std::int16_t kOpponentActions[] = {100};

constexpr LeftOutId kLeftOut[] = {{216, "the homing flight: nothing starts it"},
                                  {217, "the homing flight: nothing starts it"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Vossel::kCharacterId,
        .folder = "vossel",
        .create = &Vossel::Create,
        .simRuns = "vossel_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Vossel::Actions>,
        .hasObject = &HasModuleTableEntry<&VosselObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = kOwnCardRules,
        .unbuiltSpells = {},
        .declareFreezes = kDeclareFreezes,
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace vossel
