/*
 * Small building blocks that action programs call on a fighter each frame. The tests only read
 * timing, stick and position, while the movement steps change speed, floor height and action, and
 * many return whether the fighter has left its current course so that the caller can stop. The
 * landing steps build on each other: gravity first, then the landing test, then the stop on the
 * floor. The story steps work on the fighter's AI words, with OpenStoryFrame resetting them before
 * a program picks its move.
 */
#include "battle/fighter_kit/action_steps.h"

#include <algorithm>
#include <utility>

#include "battle/character/actions/common_action_ids.h"
#include "battle/floor_table.h"
#include "battle/frontend_services.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"

namespace fighter_kit {

namespace {

using common_action::kEffectPuff;
using common_action::kEffectPuffRing;
using common_action::kSoundDash;
constexpr std::int8_t kFrontLayer = common_action::kLayerFront;

// The five story AI words a hit sets back (the frame roll, word 5, is the program's own).
void StartStoryWordsOver(CharacterEx& t) {
    t.aiFollowUpRoll() = 0;
    t.aiState() = 0;
    t.aiTimer() = 0;
    t.aiStep() = 0;
    t.aiIdleRoll() = 0;
}

}  // namespace

bool FrameStarted(const CharacterEx& t, int s, int n) {
    return t.part == s && t.frame == n && t.frameTimer == 0;
}

bool AtFrame(const CharacterEx& t, int n) {
    return FrameStarted(t, t.part, n);
}

// A hold count of 1 is not a tap. CpuFrame::Apply writes 2 for a press and 1 for a hold, so only
// its presses pass this test.
bool Tapped(const CharacterEx& t, int button) {
    return t.releasedCounts[button] == 1 || t.releasedCounts[button] == 2 ||
           t.heldCounts[button] == 2 || t.pressBuffer.pressed[button] != 0;
}

void ReleaseClearsHold(CharacterEx& t, int button) {
    if (t.heldCounts[button] == 0) t.holdFlag() = 0;
}

// The live and buffered sticks are tested separately, so Forward and Back can both be true, for
// example with the live stick ahead and the buffered one behind.
bool Forward(const CharacterEx& t) {
    return t.facing * t.stickX > 0 || t.facing * t.pressBuffer.stickX > 0;
}
bool Back(const CharacterEx& t) {
    return t.facing * t.stickX < 0 || t.facing * t.pressBuffer.stickX < 0;
}
bool Down(const CharacterEx& t) {
    return t.stickY > 0 || t.pressBuffer.stickY > 0;
}
bool Up(const CharacterEx& t) {
    return t.stickY < 0 || t.pressBuffer.stickY < 0;
}
bool HoldingForward(const CharacterEx& t) {
    return t.facing * t.stickX > 0;
}
// False without a target and also when both stand at the same x.
bool OpponentBehind(const CharacterEx& t) {
    return t.target && (t.target->x - t.x) * t.facing < 0.0f;
}
bool EveryFifthTick(const CharacterEx& t) {
    return t.partTicks % 5 == 0;
}

void Effect(CharacterEx& t, std::int32_t id, float x, float y, std::int8_t facing,
            std::int8_t layer) {
    t.CreateEffect(id, x, y, facing, static_cast<std::uint8_t>(layer));
}
void Effect(CharacterEx& t, std::int32_t id, float x, float y) {
    Effect(t, id, x, y, t.facing, kFrontLayer);
}

// An empty list is passed as a null pointer with count 0. Otherwise the pointer leads into the
// caller's temporary list, which is only sure to last for this call.
void Spawn(CharacterEx& t, std::int16_t id, float x, float y, std::int8_t layer,
           std::initializer_list<float> params) {
    t.CreateObject(id, x, y, t.facing, layer, params.size() ? params.begin() : nullptr,
                   static_cast<std::int32_t>(params.size()));
}

void SpawnAt(CharacterEx& t, std::int16_t id, float dx, float dy,
             std::initializer_list<float> params) {
    // dx is turned by the facing: 40 puts the object 40 to the left of a fighter facing left.
    Spawn(t, id, t.x + dx * t.facing, t.y + dy, kFrontLayer, params);
}

void SpawnAt(CharacterEx& t, std::int16_t id, WorldPoint at, std::initializer_list<float> params) {
    Spawn(t, id, at.x, at.y, kFrontLayer, params);
}

// The draws are named statements because their order counts: the first gives a height of 0 to 199
// above y, the second an x from 49 left to 50 right of the fighter.
void Dust(CharacterEx& t, std::int32_t id, std::int8_t facing) {
    const std::uint32_t a = RandomU32();
    const std::uint32_t b = RandomU32();
    Effect(t, id, t.x + 50.0f - static_cast<float>(b % 100), t.y + static_cast<float>(a % 200),
           facing, kFrontLayer);
}

void LaunchPuff(CharacterEx& t, std::int8_t facing, float x125, float y125, float x126,
                float y126) {
    Effect(t, kEffectPuff, x125, y125, facing, kFrontLayer);
    Effect(t, kEffectPuffRing, x126, y126, facing, kFrontLayer);
    PlayCommonSound(kSoundDash);
}

void PutOnFloor(CharacterEx& t) {
    t.y = FloorHeightAt(t.x);
}

// Changes nothing until the landing test passes. The part is switched last, with the fighter
// already stopped and on the floor.
bool LandIn(CharacterEx& t, int part) {
    if (!t.IsLanding()) return false;
    t.StopMotion();
    PutOnFloor(t);
    t.GotoPart(static_cast<std::int16_t>(part));
    return true;
}

bool FallAndLand(CharacterEx& t, int part) {
    t.vy -= t.gravity;
    return LandIn(t, part);
}

// The landing part only follows the floor, without gravity. Before it, landing is tested ahead of
// the hang limit, so a hop that touches down on its last hanging frame lands instead of going to
// the common fall.
bool HopFallsOrLands(CharacterEx& t, int hangingPart, int landingPart, std::int32_t hangsAtMost) {
    if (t.part == landingPart) return t.FollowFloor();
    if (FallAndLand(t, landingPart)) return true;
    if (t.part != hangingPart || t.partTicks < hangsAtMost) return false;
    t.SetAction(common_action::kFall);
    return true;
}

void Land(CharacterEx& t) {
    PutOnFloor(t);
    t.StopMotion();
    t.SetAction(common_action::kLanding);
}

// Backward speed is left alone. With a step of 0.5, a speed of 0.75 goes to 0.25 and then to 0.
void BrakeForward(CharacterEx& t, float step) {
    if (t.vx <= 0.0f) return;
    t.vx -= step;
    if (t.vx < 0.0f) t.vx = 0.0f;
}

void BrakeMomentum(CharacterEx& t, float step) {
    if (!t.momentumFlag) return;
    t.vx -= step;
    // Reaching exactly 0 keeps the momentum flag for one more call: 0.5 with steps of 0.25 gives
    // 0.25, then 0, and only the third call clears the flag.
    if (t.vx < 0.0f) {
        t.vx = 0.0f;
        t.momentumFlag = 0;
    }
}

// Both calls report true when the fighter left the attack, hence the inverted results. The
// interrupt hook does not run once the floor step has taken over.
bool GroundAttackGoesOn(CharacterEx& t, std::int32_t reason) {
    if (t.FollowFloor()) return false;
    return !t.InterruptGroundAction(reason);
}

bool StepEndsIn(CharacterEx& t, std::int16_t next) {
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    return true;
}

bool AirAttackLanded(CharacterEx& t) {
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    Land(t);
    return true;
}

void FaceByPosition(CharacterEx& t) {
    if (!t.target) return;
    if (t.target->x < t.x) t.facing = -1;
    if (t.target->x > t.x) t.facing = 1;
}

// Speed is relative to the facing, so a fighter facing left at x 900 is short of the centre and
// gains forward speed. Nothing brakes it on arrival, so it overshoots and swings back.
void DriftToStageCentre(CharacterEx& t) {
    constexpr float kCentre = 640.0f;
    constexpr float kHeight = 150.0f;
    const bool pastCentre = t.facing > 0 ? t.x > kCentre : t.x <= kCentre;
    t.vx += pastCentre ? -0.03f : 0.03f;
    t.vx = std::clamp(t.vx, -6.0f, 6.0f);
    t.vy += t.y >= kHeight ? -0.0125f : 0.0125f;
    t.vy = std::clamp(t.vy, -2.5f, 2.5f);
}

// The press buffer and the release counts stay, so Tapped, Forward and the like can still answer
// true from buffered input.
void ClearStoryInput(CharacterEx& t) {
    t.movementFlags = 0;
    t.commandFlags = 0;
    t.stickX = 0;
    t.stickY = 0;
    for (std::int32_t& held : t.heldCounts) held = 0;
}

// The timer counts down first, so a hit or a new card leaves it at exactly 0 and not at -1.
void OpenStoryFrame(CharacterEx& t, StoryKnockOut knockOut, StoryWordsDropped dropped) {
    constexpr std::int16_t kFirstAttack = 200;
    --t.aiTimer();
    ClearStoryInput(t);
    if (t.IsInHitStun()) {
        StartStoryWordsOver(t);
        if (knockOut == StoryKnockOut::kEndsPhase && t.hp <= 0) t.storyFlag = 0;
    }
    // A new card starts the program over, as a hit does, so it opens with its declaration; one
    // that leaves its phase when knocked out leaves it too. The card may have been beaten on
    // frames the program did not run: the intermission before the next card runs no story
    // frame and resumes the fight with the fighter up, so its knock-out was never seen.
    if (std::exchange(t.storyCardAdvanced, 0) != 0) {
        StartStoryWordsOver(t);
        if (knockOut == StoryKnockOut::kEndsPhase) t.storyFlag = 0;
    }
    if (t.action < kFirstAttack) {
        t.aiIdleRoll() = 0;
        if (dropped == StoryWordsDropped::kChoiceAndSecondValue) {
            t.aiState() = 0;
        } else {
            t.aiFollowUpRoll() = 0;
        }
    }
}

// Both paths leave the step at 1. cardDeclared is only read here, so it must be set elsewhere for
// the once-per-card rule to hold.
bool DeclareStoryCardOnce(CharacterEx& t, std::int16_t declaration) {
    if (t.cardDeclared) {
        t.aiStep() = 1;
        return false;
    }
    t.SetAction(declaration);
    t.aiStep() = 1;
    return true;
}

bool StoryIdle(const CharacterEx& t) {
    return t.action == common_action::kStoryStand || t.action == common_action::kStand;
}

bool OpponentStanding(const CharacterEx& t) {
    return t.target && t.target->hp > 0;
}

float Roll(std::uint32_t n) {
    return static_cast<float>(RandomInt(n));
}

// Clamping before the cast matters: -5 as an unsigned word would be 4294967291, a huge range.
std::int32_t RollSigned(std::int32_t n) {
    // A draw is still made for n <= 0, so the generator stays in step.
    return static_cast<std::int32_t>(RandomInt(static_cast<std::uint32_t>(std::max(n, 0))));
}

// The cap keeps the result a valid index into the four-entry tables of ByDifficulty.
int StoryCpuDifficulty() {
    constexpr std::uint32_t kHardest = 3;
    return static_cast<int>(std::min(GetFrontEndServices().GetCpuDifficulty(), kHardest));
}

}  // namespace fighter_kit
