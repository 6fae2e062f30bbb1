/*
 * Gathers what the shared fighter code needs to know about Luddra into one constant descriptor.
 * Some fields are plain data, while others are function addresses, so creating a fighter, listing
 * the scripted actions or asking whether an action or object exists happens only when a caller
 * invokes them. The scripted list is put together from the same entry tables that the move groups
 * expose, so an id range changed there carries over here.
 */
#include "fighters/fighter_descriptor.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_spell_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace luddra {
namespace {

// The runs enter every attack, skill and spell the input starts, and the story attacks.
std::vector<ActionIdRange> ScriptedActions() {
    std::vector<ActionIdRange> ranges;
    // The braced list needs one common element type, so every group function must return the same
    // type. Ranges are copied in this order without merging or removing duplicates, and a new
    // group is missing from the result until it is named here.
    for (const auto& group : {GroundStrikeActions(),  AirStrikeActions(),   ShellAttackActions(),
                              ThrowAttackActions(),   SkillSlot0Actions(),  SkillSlot1Actions(),
                              SkillSlot2Actions(),    SkillSlot3Actions(),  BoulderActions(),
                              StompActions(),         GroundBurstActions(), HandShotActions(),
                              MistActions(),          HeldVortexActions(),  PiledriverActions(),
                              SystemCardActions(),    MassSpellActions(),   FarGrabActions(),
                              GroundSpellActions(),   AirSpinActions(),     GiantModeActions(),
                              TripleSlamActions(),    DanceActions(),       StoryVortexActions(),
                              StoryRockWaveActions(), StoryGiantActions(),  StoryMistChaseActions(),
                              StoryRockRainActions()}) {
        for (const Luddra::Entry& entry : group) ranges.push_back({entry.first, entry.last});
    }
    return ranges;
}

// The story program's patterns.
constexpr StoryPatternRange kStoryPatterns[] = {{0, 19}, kCpuHandOverPatterns};

// The holds, carries and slams of her grabs: reel 53, throw 77, hurl 88, bounce 97, held
// 100 and 102, rising 103, carried 107, slammed 109.
constexpr std::int16_t kOpponentActions[] = {53, 77, 88, 97, 100, 102, 103, 107, 109};

constexpr LeftOutId kLeftOut[] = {
    {544, "nothing starts it and the text gives it no program"},
    {567, "nothing starts it; the text gives it an entry but no program of its own"},
    {613, "a spell's set-up that nothing starts (no card row); its frames are the common ones"},
    {615, "a spell's set-up that nothing starts (no card row); its frames are the common ones"}};

}  // namespace

const FighterDescriptor& Descriptor() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. SpellCards() runs at that moment, whereas ScriptedActions is only stored by
    // address and builds a new vector on each call.
    static const FighterDescriptor descriptor{
        .characterId = Luddra::kCharacterId,
        .folder = "luddra",
        .create = &Luddra::Create,
        .simRuns = "luddra_runs.txt",
        .scriptedActions = &ScriptedActions,
        .hasAction = &HasModuleTableEntry<&Luddra::Actions>,
        .hasObject = &HasModuleTableEntry<&LuddraObject::Actions>,
        .guardSpark = kStatedNone,
        .storyArmour = kStatedNone,
        .spellCards = SpellCards(),
        .spellBackdrop = kLuddraBackdrop.picture,
        .setUpOnlySpells = {},
        .unbuiltSpells = {},
        .inputActions = &InputActions,
        .storyPatterns = kStoryPatterns,
        .opponentActions = kOpponentActions,
        .leftOut = kLeftOut,
    };
    return descriptor;
}

}  // namespace luddra
