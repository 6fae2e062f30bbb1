#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_object.h"
#include "fighters/pirrel/pirrel_spell_frame.h"
#include "fighters/pirrel/pirrel_story.h"

namespace pirrel {
namespace {

// The runs enter every attack, skill, card and story attack action of these groups but the
// rush 310 and the falling dash 409, which no input of Pirrel's starts.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalStrikeActions(), NormalVolleyActions(), NormalShotActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), SkillSlot2Actions(), SkillSlot3Actions(), SpellActions(),
          SpellCardActions(), StoryAttackActions()}) {
        for (const Pirrel::Entry& entry : group) {
            if (entry.first == 310 || entry.first == 409) continue;
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 11}, kCpuHandOverPatterns};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Pirrel::kCharacterId,
        .folder = "pirrel",
        .create = &Pirrel::Create,
        .simRuns = "pirrel_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Pirrel::Actions>,
        .hasObject = &HasModuleTableEntry<&PirrelObject::Actions>,
        .guardSpark = &kGuardEffectPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kPirrelBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
    };
    return descriptor;
}

}  // namespace pirrel
