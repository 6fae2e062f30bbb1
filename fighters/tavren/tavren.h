#pragma once

#include <cstdint>

#include "battle/character/character_ex.h"
#include "battle/character/module_action_table.h"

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
    void UpdateStoryAI() override {}

    // The id range of the module's actions (the table covers every fighter action id).
    using ActionTable = ModuleActionTable<Tavren, 0, 800>;
    using Entry = ModuleActionEntry<Tavren>;

    // Tavren's own fields, after CharacterEx's.
    std::int16_t reactionObjectActive = 0;
    std::int16_t hitChainTimer = 0;
    std::int16_t hitChainCount = 0;
    std::int16_t hitChainLatch = 0;
    std::uint8_t airSkillSpent = 0;

    // Scratch slots under the names the module's programs use.
    std::int16_t& actionCounter() { return actionCounters[0]; }
    std::int16_t& actionTimer() { return actionCounters[1]; }
    std::int16_t& actionStep() { return actionCounters[2]; }
    std::int16_t& actionFrames() { return actionCounters[3]; }
    std::int16_t& actionFlag() { return actionCounters[4]; }
    float& actionParam() { return actionValues[0]; }
    float& actionParam2() { return actionValues[2]; }
    float& actionParam4() { return actionValues[4]; }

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

const Tavren::ActionTable& Actions();

}  // namespace tavren
