#include <algorithm>
#include <iterator>

#include "fighters/fighter_descriptor.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_spell_frame.h"

namespace zandow {
namespace {

// The landing strike 310, the falling strike 409, the air skills 562 and 567, the set-up
// 599 and the spell actions 612, 613 and 615 have no input that starts them: the runs enter
// every other attack, skill, spell and system-card action.
constexpr std::int16_t kUnstarted[] = {310, 409, 562, 567, 599, 612, 613, 615};

std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    for (const auto& group :
         {NormalAttackActions(), RingAttackActions(), NormalShotActions(), NormalVolleyActions(),
          DashAttackActions(), SkillSlot0Actions(), SkillSlot1Actions(), SkillSlot2Actions(),
          SkillSlot3Actions(), BodySpellActions(), ShotSpellActions()}) {
        for (const Zandow::Entry& entry : group) {
            if (std::find(std::begin(kUnstarted), std::end(kUnstarted), entry.first) !=
                std::end(kUnstarted)) {
                continue;
            }
            ranges.push_back({entry.first, entry.last});
        }
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The body spell's hold (102), launch (74) and throw (71).
constexpr std::int16_t kOpponentActions[] = {71, 74, 102};

constexpr LeftOutId kLeftOut[] = {
    {612, "a spell's set-up that nothing starts (no card row); the common update runs it"},
    {613, "a spell's set-up that nothing starts (no card row); the common update runs it"},
    {615, "a spell's set-up that nothing starts (no card row); the common update runs it"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    static const FighterDescriptor descriptor{
        .characterId = Zandow::kCharacterId,
        .folder = "zandow",
        .create = &Zandow::Create,
        .simRuns = "zandow_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Zandow::Actions>,
        .hasObject = &HasModuleTableEntry<&ZandowObject::Actions>,
        .guardSpark = kStatedNone,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kZandowBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace zandow
