/*
 * Runs a story opponent's armour as a chain of overwrites on the fighter: base settings, then the
 * front card's group, then a phase break, then the break countdown. Later steps replace the
 * factors and display state of earlier ones, so their order decides the outcome. The phase and
 * countdown live on the fighter between frames, while the table is only read.
 */
#include "battle/character/story_armour.h"

#include <algorithm>

#include "battle/character/character_ex.h"
#include "battle/object/common_object_ids.h"

namespace {

constexpr std::int16_t kBreakFrames = 300;
constexpr std::int16_t kNoGuardFrames = 2;
constexpr std::uint16_t kAirRecoveryLock = 6000;
constexpr std::int16_t kLimitFull = 100;
constexpr int kCardsPerGroup = 4;
constexpr std::int16_t kActionPhaseBreak = 149;
constexpr std::int32_t kEffectPhaseBreak = 53;
constexpr float kBreakEffectHeight = 100.0f;
constexpr float kGaugeX = 180.0f;
constexpr float kGaugeY = 130.0f;
constexpr std::int8_t kLayerAboveField = 2;

// The front card's pattern group, or -1 (no card, or not one of the table's pattern cards).
int PatternGroup(const CharacterEx& fighter, const StoryArmourTable& table) {
    // Four consecutive card ids share a group, so card 7 gives 7 / 4 = 1. The group count is
    // clamped so that the result always fits the table's array.
    if (fighter.hand.empty()) return -1;
    const int group = fighter.hand.front().cardId / kCardsPerGroup;
    const int groups = std::clamp(table.groupCount, 0, StoryArmourTable::kMaxGroups);
    return group < groups ? group : -1;
}

// ApplyGroupSettings writes all of these fields too, so the base values last only when the front
// card belongs to no group.
void ApplyBaseSettings(CharacterEx& fighter, const StoryArmourBase& base) {
    fighter.armourTimer = kNoGuardFrames;
    fighter.defenseFactor = base.defenseFactor;
    fighter.damageTakenFactor = base.breakWeight;
    fighter.staggerFactor = 0.0f;
    fighter.moduleCounter = kStoryShowsKnockedOut;
}

void ApplyGroupSettings(CharacterEx& fighter, const StoryArmourGroup& group) {
    fighter.armourTimer = kNoGuardFrames;
    fighter.staggerFactor = 0.0f;
    fighter.moduleCounter = kStoryShowsRunning;
    const std::int16_t word = fighter.characterFrame ? fighter.characterFrame->frameParams[2] : 0;
    // Only the column is clamped; the marking test below uses the raw word. A word of 5 reads
    // column 2 but is not marked.
    const int column = std::clamp<int>(word, 0, StoryArmourGroup::kPhaseWordCount - 1);
    fighter.defenseFactor = group.DefenseFor(column);
    fighter.damageTakenFactor = group.breakWeights[column];
    if (group.marksPhaseWordFrames && (word == 1 || word == 2)) {
        fighter.moduleCounter = kStoryShowsMarkedFrame;
    }
}

void StartPhaseBreak(CharacterEx& fighter, const StoryArmourTable& table) {
    fighter.moduleCounter = kStoryShowsBroken;
    fighter.storyPhase() = kStoryPhaseBroken;
    fighter.FaceOpponent();
    fighter.SetAction(kActionPhaseBreak);
    fighter.CreateEffect(kEffectPhaseBreak, fighter.x, fighter.y + kBreakEffectHeight,
                         fighter.facing, 1);
    // Without a matching group, or with one that opens no window, the phase stays broken and no
    // countdown is started here.
    const int group = PatternGroup(fighter, table);
    if (group >= 0 && table.groups[group].opensBreakWindow) {
        fighter.breakCountdown() = kBreakFrames;
        fighter.breakLength() = kBreakFrames;
    }
}

void EndBreak(CharacterEx& fighter, const StoryArmourTable& table) {
    fighter.armourTimer = 0;
    fighter.breakCountdown() = 0;
    fighter.hitStun = 0;
    // The running phase compares this total with maxHp, so leaving it would start another phase
    // break on the next frame.
    fighter.damageTaken = 0;
    for (int word = 0; word < 6; ++word) {
        // Bit n clears word n: mask 0x1f clears words 0 to 4 and keeps word 5.
        if (table.clearedAiWords & (1u << word)) fighter.storyAiVars[word] = 0;
    }
    fighter.aiStep() = 1;
    fighter.storyPhase() = kStoryPhaseRunning;
    if (fighter.hp > 0 && table.gaugeAfterBreak) {
        const float params[3] = {0.0f, 0.0f, 0.0f};
        fighter.CreateObject(kObjectGauge, kGaugeX, kGaugeY, 1, kLayerAboveField, params, 3);
    }
}

void CountDownBreak(CharacterEx& fighter, const StoryArmourTable& table) {
    // A limit from 1 to 99 is dropped during the break, while one that has reached 100 is kept.
    if (fighter.limit >= 1 && fighter.limit < kLimitFull) fighter.limit = 0;
    // The break ends on a count of 1, not 0: from 300, 299 calls count down and the 300th runs
    // EndBreak. Health at 0 or below ends it at once.
    if (fighter.breakCountdown() != 1 && fighter.hp > 0) {
        fighter.moduleCounter = kStoryShowsBroken;
        fighter.armourTimer = kNoGuardFrames;
        // Undoes the armour factors that the group settings wrote earlier in the same call, so
        // damage and stagger count at factor 1 during the window.
        fighter.defenseFactor = 1.0f;
        fighter.staggerFactor = 1.0f;
        --fighter.breakCountdown();
        fighter.hitStun = kAirRecoveryLock;
        return;
    }
    EndBreak(fighter, table);
}

}  // namespace

void UpdateStoryArmour(CharacterEx& fighter, const StoryArmourTable& table) {
    if (!fighter.IsStoryOpponent()) return;
    if (table.base.armoured) ApplyBaseSettings(fighter, table.base);
    const int group = PatternGroup(fighter, table);
    if (group >= 0) ApplyGroupSettings(fighter, table.groups[group]);
    if (fighter.storyPhase() == kStoryPhaseRunning) {
        if (fighter.damageTaken >= fighter.maxHp && fighter.knockOutState == kNotKnockedOut) {
            StartPhaseBreak(fighter, table);
        }
        // Leaves the running phase on defeat, so the damage test above cannot start a phase break
        // on later frames.
        if (fighter.hp <= 0) fighter.storyPhase() = kStoryPhaseBroken;
    }
    // Not an else branch: a window opened just above is already counted in this call and leaves it
    // at 299.
    if (fighter.breakCountdown() > 0) CountDownBreak(fighter, table);
    // Last, so that defeat overrides whichever display state the steps above chose.
    if (fighter.hp <= 0) fighter.moduleCounter = kStoryShowsKnockedOut;
}
