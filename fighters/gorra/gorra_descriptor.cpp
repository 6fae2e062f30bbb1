#include "fighters/fighter_descriptor.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace gorra {
namespace {

// The attacks built so far: the sim runs together enter each of them (310 and 409 have no
// input row and are left out).
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {StrikeActions(), RushActions(), ShotActions(), DashAttackActions(), SkillSlot0Actions(),
          SkillSlot1Actions(), TurningRushActions(), SkillSlot2Actions(), LeapActions(),
          SkillSlot3Actions(), GroundSpellActions(), AuraSpellActions(), BarrageSpellActions(),
          RushSpellActions(), AirSpellActions(), LungeSpellActions()}) {
        for (const Gorra::Entry& entry : group) {
            if (entry.first == 310 || entry.first == 409) continue;
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

// The lunge 606 spends its card at its frame 2 and freezes the opponent only at its frame 4,
// which the suite's declaration check (the freeze read as the card is spent) cannot follow;
// its own tests check its declaration.
constexpr std::int16_t kDeclaredAfterSpending[] = {606};

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 15}, kCpuHandOverPatterns};

constexpr LeftOutId kLeftOut[] = {
    {604,
     "nothing starts it (card 204 starts nothing) and the text gives it neither a set-up nor a "
     "program"},
    {kObjectUnusedShot, "an object nothing creates: the text gives it an entry only"},
    {kObjectSpellTurningShot,
     "spell 604's turning shot: it has a program, but only 604 creates it and 604 is left out"},
    {750,
     "story patterns 16-19 hold Gorra in 750, which has no program: their stage could never end, "
     "so the story table leaves them out"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Gorra::kCharacterId,
        .folder = "gorra",
        .create = &Gorra::Create,
        .simRuns = "gorra_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Gorra::Actions>,
        .hasObject = &HasModuleTableEntry<&GorraObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdrop.picture,
        .setUpOnlySpells = kDeclaredAfterSpending,
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace gorra
