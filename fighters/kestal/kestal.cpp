/*
 * Holds the round and frame state that ties the fighter to its companion: the history of drawn
 * frames, the order word and the two timers. The first action after a reset creates the companion.
 * ArmHits marks the current snapshot, UpdateStatus then stores that snapshot at the front of the
 * history, and the timers are counted apart from both in RunFrameDuties. The replay timer also
 * decides how long the block on card gauge lasts.
 */
#include "fighters/kestal/kestal.h"

#include "fighters/common/shared_ai1.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace kestal;

constexpr std::int16_t kBodyPivotY = 90;
constexpr float kShadowBelowFeet = -6.0f;
// The companion starts far behind the fighter and above it, and eases in.
constexpr float kCompanionStartBehind = 600.0f;
constexpr float kCompanionStartAbove = 100.0f;

bool IsSpellAction(std::int16_t id) {
    return id >= 600 && id <= 699;
}

}  // namespace

void Kestal::ResetForRound() {
    shadowOffset = kShadowBelowFeet;
    currentSnapshot.frame = nullptr;
    currentSnapshot.hitsLeft = 0;
    companionSpawned = 0;
    companionBusy = 0;
    companionOrder = 0;
    guardPostTimer = 0;
    spellReplayTimer = 0;
    cardGainBlock = 0;
    sweepX = sweepY = sweepAngle = 0.0f;
    sweepActive = 0;
    CharacterEx::ResetForRound();
}

void Kestal::UpdateStatus() {
    currentSnapshot.frame = characterFrame;
    currentSnapshot.x = x;
    currentSnapshot.y = y;
    currentSnapshot.pivotX = pivotX;
    currentSnapshot.pivotY = pivotY;
    currentSnapshot.scaleX = scaleX;
    currentSnapshot.scaleY = scaleY;
    currentSnapshot.rotationX = rotationX;
    currentSnapshot.rotationY = rotationY;
    currentSnapshot.rotationZ = rotationZ;
    currentSnapshot.facing = facing;
    // The snapshot is copied in, so later changes to currentSnapshot leave the stored frames
    // alone. One entry goes in and at most one comes out, which holds the history at 60.
    motionHistory.push_front(currentSnapshot);
    if (motionHistory.size() > kHistoryLength) motionHistory.pop_back();
    // Cleared only after the push, so a count set by ArmHits marks a single history entry and the
    // replay sees one attack begin, not one on each later frame.
    currentSnapshot.hitsLeft = 0;
    CharacterEx::UpdateStatus();
}

void Kestal::EnterAction() {
    if (!companionSpawned) {
        fighter_kit::Spawn(*this, kObjectCompanion, x - kCompanionStartBehind * facing,
                           y + kCompanionStartAbove, kLayerBack, {0.0f, 0.0f, 0.0f});
        companionSpawned = 1;
    }
    FighterModule::EnterAction();
}

void Kestal::ArmHits(std::int8_t hits) {
    hitResult = 0;
    hitsLeft = hits;
    currentSnapshot.hitsLeft = static_cast<std::uint8_t>(hits);
}

void Kestal::OrderCompanion(std::int16_t order) {
    companionBusy = 1;
    companionOrder = order;
}

// Runs before the hold test, so the timers also count during hit-stop and a freeze.
void Kestal::RunFrameDuties() {
    bodyPivotX = 0;
    bodyPivotY = kBodyPivotY;
    if (guardPostTimer >= 1) --guardPostTimer;
    CountDownReplay();
}

// A knock-out, any other spell, or a new declaration of a replay spell (its part 0) ends the
// replay; while the short replay runs no card gauge is gained.
void Kestal::CountDownReplay() {
    if (spellReplayTimer <= 0) {
        // Reached on the first frame that finds the timer at 0, so the block can't outlast the
        // replay.
        cardGainBlock = 0;
        return;
    }
    if (cardGainBlock > 0) cardGainFactor = 0.0f;
    --spellReplayTimer;
    if (hp <= 0 || (target && target->hp <= 0)) spellReplayTimer = 0;
    if (IsSpellAction(action)) {
        const bool replaySpell = action == kSpellShortReplay || action == kSpellLongReplay;
        // Both replay spells pass through part 0 before their timer matters. Seeing part 0 while a
        // timer still runs means a second declaration, and the old replay must not run into it.
        if (!replaySpell || part == 0) spellReplayTimer = 0;
    }
}

void Kestal::UpdateAI() {
    UpdateSharedAI1(*this);
}

const Kestal::ActionTable& Kestal::Actions() {
    using namespace kestal;
    static const ActionTable table{MovementActions(),    NormalStrikeActions(), NormalWaveActions(),
                                   NormalOrderActions(), SkillSlot0Actions(),   SkillSlot1Actions(),
                                   SkillSlot2Actions(),  SkillSlot3Actions(),   DashSpellActions(),
                                   StanceSpellActions(), StoryActions()};
    return table;
}
