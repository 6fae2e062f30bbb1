#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/kestal/kestal_object.h"

class CharacterFrameData;

// One frame of the fighter as it was drawn: what the companion shows when it replays the
// fighter's motion some frames late.
struct MotionSnapshot {
    CharacterFrameData* frame = nullptr;  // the pattern's, not owned
    float x = 0.0f;
    float y = 0.0f;
    float pivotX = 0.0f;
    float pivotY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    float rotationZ = 0.0f;
    std::int8_t facing = 1;
    // The hits an attack begun on that frame was given (0: none began).
    std::uint8_t hitsLeft = 0;
};

// Character id 5. A companion object floats beside it all round and carries out numbered
// orders; during two spells it replays the fighter's own motion 10 frames late, which is
// why the fighter keeps a history of its drawn frames.
class Kestal : public FighterModule<Kestal, KestalObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 5;
    // Frames of motion history kept (the replay reads 10 frames back).
    static constexpr std::size_t kHistoryLength = 60;

    using FighterModule::FighterModule;

    // The shadow below the feet, the companion's and the replay's words cleared, then the
    // common reset (whose closing action change creates the round's companion).
    void ResetForRound() override;
    // Records the frame into the motion history, then the common status step.
    void UpdateStatus() override;
    // The round's companion is created with the first action after a reset.
    void EnterAction() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's program: the front pattern card's actions.
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // An attack's contact re-armed with `hits`, recorded for the replaying companion.
    void ArmHits(std::int8_t hits);
    // The companion is given order `order` (it takes it when idle).
    void OrderCompanion(std::int16_t order);

    MotionSnapshot currentSnapshot;
    // Newest first, at most kHistoryLength entries; kept across rounds.
    std::deque<MotionSnapshot> motionHistory;
    std::uint8_t companionSpawned = 0;
    std::uint8_t companionBusy = 0;
    std::int16_t companionOrder = 0;
    // Frames the idle companion hovers at the opponent instead of at the fighter.
    std::int16_t guardPostTimer = 0;
    // Frames the companion replays the fighter's motion.
    std::int16_t spellReplayTimer = 0;
    // While it and the replay run, the fighter gains no card gauge.
    std::int16_t cardGainBlock = 0;
    // The sweeping cut of the story turret.
    float sweepX = 0.0f;
    float sweepY = 0.0f;
    float sweepAngle = 0.0f;
    std::uint8_t sweepActive = 0;

  private:
    // The body pivot, the companion's guard-post timer and the replay timer, also in
    // hit-stop and while frozen.
    void RunFrameDuties() override;
    void CountDownReplay();
};

namespace kestal {

// The groups of the action table, each in its own file.
std::span<const Kestal::Entry> MovementActions();
// The A attacks 300-330 (kestal_normals_a.cpp).
std::span<const Kestal::Entry> NormalStrikeActions();
// The slash waves 400-408 (kestal_normals_b.cpp).
std::span<const Kestal::Entry> NormalWaveActions();
// The orders to the companion 410-418 (kestal_normals_c.cpp).
std::span<const Kestal::Entry> NormalOrderActions();
// The skills by slot (kestal_skills_slot0.cpp to kestal_skills_slot3.cpp).
std::span<const Kestal::Entry> SkillSlot0Actions();
std::span<const Kestal::Entry> SkillSlot1Actions();
std::span<const Kestal::Entry> SkillSlot2Actions();
std::span<const Kestal::Entry> SkillSlot3Actions();
// The spell cards and the card actions 695 and 696 (kestal_spells_*.cpp).
std::span<const Kestal::Entry> DashSpellActions();
std::span<const Kestal::Entry> StanceSpellActions();
// The story actions (kestal_story_actions.cpp).
std::span<const Kestal::Entry> StoryActions();

// The spell cards of the input step (kestal_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (kestal_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace kestal
