#include <vector>

#include "fighters/cradda/cradda.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object.h"
#include "fighters/cradda/cradda_story.h"
#include "fighters/fighter_descriptor.h"

namespace cradda {
namespace {

// Cards 210, 211 and 214-218 would start actions that the common code has no program for:
// they stay out of her deck, and the card starts nothing.
constexpr std::int16_t kUnbuiltSpells[] = {610, 611, 614, 615, 616, 617, 618};

// Card 111 lays the trap through the card action 690; no skill of slot 3, variant 2 is built.
constexpr SkillCardAction kSkillCardActions[] = {{111, 690}};

// Her runs together enter every attack, skill and spell she has.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(),   AirAttackActions(),      NormalBulletActions(),
          NormalShotActions(),     NormalSprayActions(),    NormalPoundActions(),
          NormalWaterActions(),    NormalThrowActions(),    SkillSlot0Actions(),
          SkillSlot0CardActions(), SkillSlot1Actions(),     SkillSlot1CardActions(),
          SkillSlot2Actions(),     SkillSlot2CardActions(), SkillSlot3Actions(),
          SkillSlot3CardActions(), SpellActions(),          StreamSpellActions(),
          PillarSpellActions(),    SummonSpellActions(),    AirSpellActions(),
          PitSpellActions(),       SystemCardActions()}) {
        for (const Cradda::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The pit's hold (100) and throw (71); the story's last stage drops the opponent (9) and
// stands it up (0).
constexpr std::int16_t kOpponentActions[] = {0, 9, 71, 100};

constexpr const char* kMusic[] = {kFinalMusic};

constexpr LeftOutId kLeftOut[] = {
    {848, "an object with a program of its own that nothing of hers creates"},
    {849, "an object with a program of its own that nothing of hers creates"},
    {860, "an object with a program of its own that nothing of hers creates"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Cradda::kCharacterId,
        .folder = "cradda",
        .create = &Cradda::Create,
        .simRuns = "cradda_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Cradda::Actions>,
        .hasObject = &HasModuleTableEntry<&CraddaObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = &kStoryArmour,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .skillCardActions = kSkillCardActions,
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
        .music = kMusic,
    };
    return descriptor;
}

}  // namespace cradda
