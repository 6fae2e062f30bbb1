/*
 * Puts a story opponent's fighter into a declared pattern by writing its fields directly and
 * calling it for the card, the background and the health. DeclareStoryPattern is the lighter
 * entry: it leaves damageTaken, storyFlag, storyPhase and moduleCounter as they were and creates
 * no objects. Neither function keeps state of its own, so everything they set lives on in the
 * fighter.
 */
#include "battle/character/story_phase.h"

#include "battle/character/character_ex.h"
#include "battle/object/common_object_ids.h"
#include "effects/common_sound.h"

namespace {

constexpr int kSoundDeclare = 23;
constexpr float kGaugeX = 180.0f;
constexpr float kGaugeY = 130.0f;
constexpr std::int8_t kGaugeLayer = 2;
constexpr float kMarkerHeight = 100.0f;
constexpr std::int8_t kMarkerLayer = -1;

}  // namespace

void StartStoryPhase(CharacterEx& f, int backdrop) {
    f.cardDeclared = 1;
    f.DeclareCard(-1);
    f.ShowSpellBackground(backdrop, -1);
    f.damageTaken = 0;
    f.RestoreFullHealth();
    f.storyFlag = 1;
    f.storyAiVars[kStoryAiStep] = 1;
    f.storyAiVars[kStoryAiTimer] = 0;
    f.storyAiVars[kStoryAiFollowUpRoll] = 0;
    f.storyAiVars[kStoryAiState] = 0;
    f.storyAiVars[kStoryAiIdleRoll] = 0;
    PlayCommonSound(kSoundDeclare);
    f.storyPhase() = kStoryPhaseRunning;
    f.moduleCounter = kStoryShowsRunning;
    const float gauge[3] = {0.0f, 0.0f, 0.0f};
    f.CreateObject(kObjectGauge, kGaugeX, kGaugeY, 1, kGaugeLayer, gauge, 3);
    const float marker[3] = {0.0f, 0.0f, 1.0f};
    // The marker takes the fighter's position and facing at this moment, whereas the gauge stands
    // at fixed coordinates with facing 1.
    f.CreateObject(kObjectMarker, f.x, f.y + kMarkerHeight, f.facing, kMarkerLayer, marker, 3);
}

void DeclareStoryPattern(CharacterEx& f, int backdrop) {
    f.cardDeclared = 1;
    f.DeclareCard(-1);
    f.ShowSpellBackground(backdrop, -1);
    f.RestoreFullHealth();
    f.storyAiVars[kStoryAiIdleRoll] = 0;
    f.storyAiVars[kStoryAiStep] = 1;
    f.storyAiVars[kStoryAiState] = 0;
    f.storyAiVars[kStoryAiTimer] = 0;
    f.storyAiVars[kStoryAiFollowUpRoll] = 0;
    PlayCommonSound(kSoundDeclare);
}
