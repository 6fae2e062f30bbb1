#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "battle/character/actions/common_action_steps.h"
#include "battle/character/character_ex.h"
#include "battle/object/frame_point_position.h"

// The small steps every fighter module's action programs share: timing tests, the stick,
// effects and objects, dust, landing and brakes.
namespace fighter_kit {

// Part `n` has just begun (tested after the animation step: the animation entered it).
using common_action::PartStarted;
// Frame `n` of part `s` on its first tick.
bool FrameStarted(const CharacterEx& t, int s, int n);
// Frame `n` of whatever part plays, on its first tick.
bool AtFrame(const CharacterEx& t, int n);
// The live stick or the buffered one points forward / back / down / up.
bool Forward(const CharacterEx& t);
bool Back(const CharacterEx& t);
bool Down(const CharacterEx& t);
bool Up(const CharacterEx& t);
// A fresh press of `button` (index into heldCounts): let go after one or two frames, held
// for exactly two, or buffered.
bool Tapped(const CharacterEx& t, int button);
// The hold flag of a chargeable attack drops once `button` is up (index into heldCounts).
void ReleaseClearsHold(CharacterEx& t, int button);
// The live stick forward along the facing.
bool HoldingForward(const CharacterEx& t);
// The opponent stands behind the fighter.
bool OpponentBehind(const CharacterEx& t);
// Every fifth tick of the part (the dust of runs and dashes).
bool EveryFifthTick(const CharacterEx& t);

// A battle effect at (x, y), layer 1 unless given, with the fighter's facing unless given.
void Effect(CharacterEx& t, std::int32_t id, float x, float y);
void Effect(CharacterEx& t, std::int32_t id, float x, float y, std::int8_t facing,
            std::int8_t layer);
// An object of the fighter with up to four parameters.
void Spawn(CharacterEx& t, std::int16_t id, float x, float y, std::int8_t layer,
           std::initializer_list<float> params);
// An object of the fighter at (dx along the facing, dy up) from it, in front of the fighters.
void SpawnAt(CharacterEx& t, std::int16_t id, float dx, float dy,
             std::initializer_list<float> params);
// An object of the fighter at a point of the stage (a frame's hand, a spot picked on the
// stage), in front of the fighters.
void SpawnAt(CharacterEx& t, std::int16_t id, WorldPoint at, std::initializer_list<float> params);
// Dust `id` near the feet, from two draws of the shared generator (the first for height).
void Dust(CharacterEx& t, std::int32_t id, std::int8_t facing);
// The launch puff of dashes: effects 125 and 126 and shared sound 31.
void LaunchPuff(CharacterEx& t, std::int8_t facing, float x125, float y125, float x126, float y126);
// On the floor, stopped, in the landing action 10.
void Land(CharacterEx& t);
// y on the floor under the fighter.
void PutOnFloor(CharacterEx& t);
// Falling onto the floor: stopped on the floor in part `part`; true when it landed (the
// frame's program does nothing else).
bool LandIn(CharacterEx& t, int part);
// vy -= gravity, then LandIn.
bool FallAndLand(CharacterEx& t, int part);
// A hop off the ground falling in the parts before `landingPart`: true when the frame's
// program stops, because it landed, the floor gave way under the landing part, or it hung
// `hangsAtMost` frames in `hangingPart` and the common fall took over.
bool HopFallsOrLands(CharacterEx& t, int hangingPart, int landingPart, std::int32_t hangsAtMost);
// vx falls by `step` toward 0 from above, stopping at 0.
void BrakeForward(CharacterEx& t, float step);
// With momentum, vx falls by `step` and momentum ends once it would go below 0.
void BrakeMomentum(CharacterEx& t, float step);
// The start of a grounded attack's frame: follows the floor, then the interrupt hook with
// `reason`; false when either took the fighter out of the attack (the frame stops).
bool GroundAttackGoesOn(CharacterEx& t, std::int32_t reason);
// Steps the animation; true, after starting `next`, when the action ended.
bool StepEndsIn(CharacterEx& t, std::int16_t next);
// An air attack's fall: vy -= gravity, and a landing into action 10; true when it landed.
bool AirAttackLanded(CharacterEx& t);
// Turns to the opponent by position (kept when level).
void FaceByPosition(CharacterEx& t);
// The story hover's drift: vx (along the facing) 0.03 a frame toward the stage centre x 640
// within -6..6, vy 0.0125 a frame toward height 150 within -2.5..2.5.
void DriftToStageCentre(CharacterEx& t);
// A story program's virtual input of the frame: nothing held, nothing commanded (movement
// and command flags, the stick and the six held-button counts cleared).
void ClearStoryInput(CharacterEx& t);
// Whether a story opponent knocked out by a hit also leaves its story phase (storyFlag 0).
enum class StoryKnockOut { kKeepsPhase, kEndsPhase };
// The two story words a program drops outside its attacks: the idle and follow-up rolls
// (words 4 and 0), or the story choice and the second further story value (words 4 and 1).
enum class StoryWordsDropped { kIdleAndFollowUpRolls, kChoiceAndSecondValue };
// The opening of every story program's frame: its timer (aiTimer) counts down, the input is
// cleared, a hit (hit stun) starts the program over (the five story AI words, step and timer
// among them, back to 0), a new card (Character::storyCardAdvanced) starts it over too, so the
// card opens with its declaration even when the card before was beaten while the program did
// not run (a program that leaves its phase when knocked out also leaves it), and outside the
// attacks (actions below 200) the two words `dropped` are back to 0.
void OpenStoryFrame(CharacterEx& t, StoryKnockOut knockOut,
                    StoryWordsDropped dropped = StoryWordsDropped::kIdleAndFollowUpRolls);
// Step 0 of a story pattern, the fighter idle: the card's declaration action `declaration`
// and step 1. Once per card: a hit sends the step back to 0, and declared again the card
// would restore full health and restart its time limit after every hit and could never be
// beaten, so a declared card goes straight on at step 1. True when the declaration started.
bool DeclareStoryCardOnce(CharacterEx& t, std::int16_t declaration);
// A story program's fighter is free for its next move: in the story stand 700 or the stand 0.
bool StoryIdle(const CharacterEx& t);
// The opponent a story program aims at is there and not knocked out.
bool OpponentStanding(const CharacterEx& t);
// The match's CPU difficulty as the story programs scale by it: 0 to 3 (a higher setting
// counts as 3).
int StoryCpuDifficulty();
inline constexpr int kStoryDifficultyCount = 4;
// The entry of a table (one value a difficulty) for the match's CPU difficulty.
template <typename T>
T ByDifficulty(const std::array<T, kStoryDifficultyCount>& values) {
    return values[static_cast<std::size_t>(StoryCpuDifficulty())];
}
// RandomInt(n) of the shared generator as a float, as the story programs draw their offsets.
float Roll(std::uint32_t n);
// RandomInt(n) of the shared generator as a signed int (0..n-1, 0 for n <= 0), for the
// draws a program negates or subtracts from: on the unsigned word, -RandomInt(20) - 80
// wraps to about four billion instead of -99..-80.
std::int32_t RollSigned(std::int32_t n);

}  // namespace fighter_kit
