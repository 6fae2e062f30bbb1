#pragma once

#include <array>
#include <cstdint>

#include "battle/fighter_kit/action_steps.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"

// What Tavren's story programs share: their ids, the match difficulty that scales them, the
// emission point of the fighter's frame and the story AI's words under their names.
namespace tavren {

// Story pattern actions and the scene actions the scenario events start.
inline constexpr std::int16_t kStoryFanShot = 710;
inline constexpr std::int16_t kStoryLeap = 711;
inline constexpr std::int16_t kStoryBarrage = 720;
inline constexpr std::int16_t kStoryWrapDash = 730;
inline constexpr std::int16_t kStoryOrbitVolleys = 740;
inline constexpr std::int16_t kStoryDeclaration = 770;
inline constexpr std::int16_t kStoryDrop = 780;
inline constexpr std::int16_t kStoryDebrisScene = 788;
inline constexpr std::int16_t kStoryEntranceFromAbove = 790;
inline constexpr std::int16_t kStoryEntrance = 795;
inline constexpr std::int16_t kStoryJumpRight = 796;
inline constexpr std::int16_t kStoryLandLeft = 797;
inline constexpr std::int16_t kStoryLandRight = 798;
inline constexpr std::int16_t kStoryHopUp = 701;
inline constexpr std::int16_t kStoryHopForward = 702;
inline constexpr std::int16_t kStoryHopBack = 703;
inline constexpr std::int16_t kCarried = 139;

// Story objects.
inline constexpr std::int16_t kObjectMineOrb = 900;
inline constexpr std::int16_t kObjectChain = 901;
inline constexpr std::int16_t kObjectSatellite = 910;
inline constexpr std::int16_t kObjectBeamOrb = 920;
inline constexpr std::int16_t kObjectDashTrail = 921;
inline constexpr std::int16_t kObjectScatterShot = 922;
inline constexpr std::int16_t kObjectAnchoredOrb = 930;
inline constexpr std::int16_t kObjectGreatOrbEasy = 931;
inline constexpr std::int16_t kObjectGreatOrbHard = 932;
inline constexpr std::int16_t kObjectGreatOrbLunatic = 933;
inline constexpr std::int16_t kObjectChargeParticle = 970;
inline constexpr std::int16_t kObjectDebris = 971;
inline constexpr std::int16_t kObjectCarrier = 999;

// Story sounds: the shared landing thud, the declaration chime and the drop's impact.
inline constexpr int kSoundStoryDrop = 22;
inline constexpr int kSoundStoryDeclare = 23;
inline constexpr int kSoundStoryLanding = 30;
inline constexpr std::int32_t kEffectStoryDrop = 58;

inline constexpr int kDifficultyCount = fighter_kit::kStoryDifficultyCount;

// The story programs' difficulty tables and random offsets come from the kit.
using fighter_kit::ByDifficulty;
using fighter_kit::OpponentStanding;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;
using fighter_kit::StoryIdle;

// The emission point of the fighter's current frame: ex ahead along the facing, ey down.
struct Point {
    float x, y;
};
Point EmissionPoint(const Tavren& t);

// The charge particles 970 around the emission point, every even tick of the part while
// it is at most `until`.
void SprayChargeParticles(Tavren& t, std::int32_t until);

// The pattern actions of the last two groups, listed in the story action table.
void EnterWrapDash(Tavren& t);
void UpdateWrapDash(Tavren& t);
void EnterOrbitVolleys(Tavren& t);
void UpdateOrbitVolleys(Tavren& t);

// The story AI's words.
inline std::int16_t& AiRoll(Tavren& t) {
    return t.storyAiVars[kStoryAiFollowUpRoll];
}
inline std::int16_t& AiPlan(Tavren& t) {
    return t.storyAiVars[kStoryAiState];
}
inline std::int16_t& AiTimer(Tavren& t) {
    return t.storyAiVars[kStoryAiTimer];
}
inline std::int16_t& StoryStep(Tavren& t) {
    return t.storyAiVars[kStoryAiStep];
}
inline std::int16_t& AiSpareRoll(Tavren& t) {
    return t.storyAiVars[kStoryAiIdleRoll];
}
// Fan shots since the last leap (patterns 0-3), the alternation flag of the wrapping dash.
inline std::int16_t& AiValue(Tavren& t) {
    return t.storyAiVars[kStoryAiFrameRoll];
}

}  // namespace tavren
