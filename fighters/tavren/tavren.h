#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_object.h"

// Character id 0. The module holds its action programs and tables; everything else is the
// framework's (FighterModule).
class Tavren : public FighterModule<Tavren, TavrenObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 0;

    using FighterModule::FighterModule;

    // The frame duties (story armour, guard effect, air-skill flag), then the hit chain,
    // then the action's program; nothing moves during hit-stop or the opponent's freeze.
    void UpdateAction() override;
    void ResetForRound() override;
    void HandleInput() override;
    // The CPU opponent (tavren_ai*.cpp): writes input only.
    void UpdateAI() override;
    // The story opponent's programs by pattern card (patterns 248-255: the CPU AI).
    void UpdateStoryAI() override;
    // The scenario's events for this fighter; a kind it does not know is done at once.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Tavren's own fields, after CharacterEx's.
    std::int16_t reactionObjectActive = 0;
    std::int16_t hitChainTimer = 0;
    std::int16_t hitChainCount = 0;
    std::int16_t hitChainLatch = 0;
    std::uint8_t airSkillSpent = 0;

  private:
    void RunFrameDuties() override;
    void StartGuardEffect();
    void ClearAirSkillFlag();
    // The hit chain of spell 619; true when it started the finishing action (the frame ends).
    bool RunHitChain();
};

namespace tavren {

// The groups of the action table, each in its own file.
std::span<const Tavren::Entry> MovementActions();
std::span<const Tavren::Entry> HitReactionActions();
std::span<const Tavren::Entry> NormalAttackActions();
std::span<const Tavren::Entry> RangedAttackActions();
// The spell cards and the system cards' actions (tavren_spells_*.cpp).
std::span<const Tavren::Entry> ShotSpellActions();
std::span<const Tavren::Entry> FieldSpellActions();
std::span<const Tavren::Entry> BodySpellActions();
std::span<const Tavren::Entry> ChainSpellActions();
std::span<const Tavren::Entry> SystemCardActions();
std::span<const Tavren::Entry> SkillSlot0Actions();
std::span<const Tavren::Entry> SkillSlot1Actions();
// The skills of slots 2 and 3 (tavren_skills_slot2.cpp, tavren_skills_slot3.cpp).
std::span<const Tavren::Entry> SkillSlot2Actions();
std::span<const Tavren::Entry> SkillSlot3Actions();
// The story opponent's actions (tavren_story_*.cpp).
std::span<const Tavren::Entry> StoryPatternActions();
std::span<const Tavren::Entry> StorySceneActions();

// The spell cards of the input step (tavren_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (tavren_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace tavren
