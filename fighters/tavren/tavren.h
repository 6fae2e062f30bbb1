#pragma once

#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"

// Character id 0. The module holds its action programs and tables; everything else is the
// framework's (CharacterEx).
class Tavren : public CharacterEx {
  public:
    static constexpr std::uint32_t kCharacterId = 0;

    explicit Tavren(const PlayerSettings& settings);
    ~Tavren() override;

    // The character factory's entry for id 0.
    static Character* Create(const PlayerSettings& settings) { return new Tavren(settings); }

    // The frame duties (story armour, guard effect, air-skill flag, hit chain), then the
    // action's program; nothing moves during hit-stop or the opponent's freeze.
    void UpdateAction() override;
    void EnterAction() override;
    void ResetForRound() override;
    void HandleInput() override;
    // The CPU opponent (tavren_ai*.cpp): writes input only.
    void UpdateAI() override;
    // The story opponent's programs by pattern card (patterns 248-255: the CPU AI).
    void UpdateStoryAI() override;
    // The scenario's events for this fighter; a kind it does not know is done at once.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The id range of the module's actions (the table covers every fighter action id).
    using ActionTable = ModuleActionTable<Tavren, 0, 800>;
    using Entry = ModuleActionEntry<Tavren>;

    // Tavren's own fields, after CharacterEx's.
    std::int16_t reactionObjectActive = 0;
    std::int16_t hitChainTimer = 0;
    std::int16_t hitChainCount = 0;
    std::int16_t hitChainLatch = 0;
    std::uint8_t airSkillSpent = 0;

  private:
    void RunFrameDuties();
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

const Tavren::ActionTable& Actions();

}  // namespace tavren
