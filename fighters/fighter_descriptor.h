#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/character/guard_spark.h"
#include "battle/character/story_armour.h"
#include "battle/fighter_kit/input_step.h"
#include "battle/manager/character_factory.h"
#include "fighters/stated_or_none.h"

// A run of action ids, both ends included.
struct ActionIdRange {
    std::int16_t first = 0;
    std::int16_t last = 0;
};

// A spell whose declaration freezes the opponent for other than the usual 40 frames.
struct SpellDeclareFreeze {
    std::int16_t spell = 0;
    std::int16_t frames = 0;
};

// A run of story pattern cards, both ends included.
struct StoryPatternRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;
};

// The story patterns 248-255 that hand a story opponent to the CPU program.
inline constexpr StoryPatternRange kCpuHandOverPatterns = {248, 255};

// A skill card that starts a card action in place of its variant's skills.
struct SkillCardAction {
    std::uint16_t card = 0;
    std::int16_t action = 0;
};

// An id the module's text names that the module leaves out, and why (nothing starts it, the
// text gives it no program): named here so that nothing is left out in silence.
struct LeftOutId {
    std::int16_t id = 0;
    const char* reason = "";
};

// Whether a module's action table (or its objects' table) has an entry for an id.
using ModuleTableLookup = bool (*)(std::int16_t id);

// The look-up of the table a module's `kTable()` returns (its Actions() or ObjectActions()).
template <auto kTable>
bool HasModuleTableEntry(std::int16_t id) {
    return kTable().Find(id) != nullptr;
}

// What the game, the tools and the tests need to know of one fighter module. Each module
// defines its own in "<folder>/<folder>_descriptor.cpp" as `<folder>::Descriptor()`; the
// build lists every folder that has one, so adding a fighter adds files and edits no list.
// The fighter conformance suite (tests/fighters/conformance/) checks every module against
// what its descriptor names here; a field such a check would pass over when empty is a
// StatedOrNone, written out by every module.
struct FighterDescriptor {
    std::uint32_t characterId = 0;
    // The data folder word ("data/character/<folder>/", "data/csv/<folder>/").
    const char* folder = "";
    CharacterFactory create = nullptr;
    // The module's velmora-sim runs, a file in scripts/sim_scripts/ (or none): one run per
    // line, the arguments after "--p1 ID --p2 ID", a script named by its file name.
    // sim_crosscheck.sh runs each in two build trees.
    StatedOrNone<const char*> simRuns;
    // The actions those runs must together enter (the tools tests check it), or none.
    StatedOrNone<std::vector<ActionIdRange> (*)()> scriptedActions;

    // The fighter's action table (actions 0-799) and its objects' (800-999): every id with
    // an entry needs a sequence in the fighter's pattern.
    ModuleTableLookup hasAction = nullptr;
    ModuleTableLookup hasObject = nullptr;
    // Where a guard's sparks (object 998) show and how many it makes, or none when the
    // fighter's guard shows none.
    StatedOrNone<const GuardSparkPlacement*> guardSpark;
    // The story opponent's armour, or none when the fighter's story opponent has none.
    StatedOrNone<const StoryArmourTable*> storyArmour;
    // The spell cards of the input step: each built spell played from its card declares
    // once, and shows the fighter's spell backdrop (its picture index) whenever it shows one.
    std::span<const fighter_kit::SpellCardRow> spellCards;
    int spellBackdrop = 0;
    // The skill slots: skill card 100 + slot + slots x variant belongs to the skills
    // 500 + 20 x slot + 5 x variant (and the forms up to 4 above).
    int skillSlots = 4;
    // The skill cards that start a card action instead of a skill (Cradda's trap card).
    std::span<const SkillCardAction> skillCardActions = {};
    // The spell actions of that table the module only sets up (the common code runs them,
    // no declaration): the suite plays every other built one.
    std::span<const std::int16_t> setUpOnlySpells;
    // The spell actions of that table the module does not build yet (no program, no
    // sequence: the card starts nothing). The suite holds every other one built and each of
    // these unbuilt, so a spell left out of the action table fails instead of being passed
    // over, and a spell built since leaves this list.
    std::span<const std::int16_t> unbuiltSpells;
    // The spells of that table whose declaration freezes the opponent longer or shorter
    // than the usual 40 frames (fighter_kit::kDeclareFreeze), with their own freeze.
    std::span<const SpellDeclareFreeze> declareFreezes = {};
    // The actions the input step can start (its card, command and attack tables); may be
    // null. Each is built, or an unbuilt spell or a left-out id below.
    std::vector<std::int16_t> (*inputActions)() = nullptr;
    // The story pattern cards the story program runs (empty: no story program): the story
    // table ("storySpell.csv") has a row for every one.
    std::span<const StoryPatternRange> storyPatterns = {};
    // The actions the fighter's moves put the opponent in (holds, throws, slams): every
    // fighter has a sequence for each, of its own or the common pattern's.
    std::span<const std::int16_t> opponentActions = {};
    // The ids of the module's text it leaves out, each with its reason.
    std::span<const LeftOutId> leftOut = {};
    // The spell actions (600-689) that no card starts because another of the fighter's
    // actions does (a finisher its spell's last hit starts).
    std::span<const std::int16_t> followUpSpells = {};
    // The music files the fighter's own programs start mid-battle.
    std::span<const char* const> music = {};
    // The story's boss: never a player's choice (the character select's rosters leave it
    // out) and no CPU play of its own (its CPU slot never attacks; it fights through its
    // story program), so it has no CPU matches.
    bool storyOnly = false;
};

// Every built fighter module, in character-id order.
const std::vector<const FighterDescriptor*>& FighterDescriptors();
// The module of a character id, or null when that fighter is not built yet.
const FighterDescriptor* FindFighterDescriptor(std::uint32_t characterId);
