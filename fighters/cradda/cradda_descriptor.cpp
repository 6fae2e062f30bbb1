#include <algorithm>
#include <iterator>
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

// The runs enter every attack, skill and spell built so far but the lunge 332 (forward out of
// the crouch starts the walk before A counts), the crouched bubble guard 522 and the curse
// shots 560, 562 and 563, whose motions the scripts do not reach yet.
constexpr std::int16_t kNotScripted[] = {332, 522, 560, 562, 563};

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
        for (const Cradda::Entry& entry : group) {
            for (int id = entry.first; id <= entry.last; ++id) {
                const auto action = static_cast<std::int16_t>(id);
                if (std::find(std::begin(kNotScripted), std::end(kNotScripted), action) !=
                    std::end(kNotScripted)) {
                    continue;
                }
                ranges.push_back({action, action});
            }
        }
    }
    return ranges;
}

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
        .setUpOnlySpells = {},
        .unbuiltSpells = kUnbuiltSpells,
    };
    return descriptor;
}

}  // namespace cradda
