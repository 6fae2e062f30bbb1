#include <vector>

#include "fighters/fighter_descriptor.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object.h"

namespace wirrac {
namespace {

// The runs enter every attack, skill, spell and card action the input starts (the spin 310, the
// chain's third link 322 and the air hop 409 have no input: their programs wait for whatever sets
// them; the blade's catch 514 is started by the blade coming home). The air strike 567 and the
// volley 599 are started by nothing at all and are in no group here.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), AirAttackActions(), BulletAttackActions(), RingAttackActions(),
          SkillSlot0Actions(), BladeSkillActions(), SkillSlot1Actions(), SkillSlot2Actions(),
          SkillSlot3Actions(), SpellActions(), GrabSpellActions(), LeapSpellActions(),
          BeamSpellActions(), StreamSpellActions()}) {
        for (const Wirrac::Entry& entry : group) {
            if (entry.first == 310 || entry.first == 322 || entry.first == 409 ||
                entry.first == 514) {
                continue;
            }
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The grab spell's hold (102) and blow (74); the story's last stage stands the opponent up
// (0).
constexpr std::int16_t kOpponentActions[] = {0, 74, 102};

constexpr const char* kMusic[] = {kSecondStageMusic};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Wirrac::kCharacterId,
        .folder = "wirrac",
        .create = &Wirrac::Create,
        .simRuns = "wirrac_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Wirrac::Actions>,
        .hasObject = &HasModuleTableEntry<&WirracObject::Actions>,
        .guardSpark = &kGuardSparkPlacement,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kSpellBackdropPicture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .music = kMusic,
    };
    return descriptor;
}

}  // namespace wirrac
