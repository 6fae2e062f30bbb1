// Halmet's story program and scenario events: the frame's opening, the pattern of closing
// rings (cards 0-3: the opening declaration, then a leap toward the middle and a ring cast
// in turn), the bouncing orbs (cards 4-7: the declaration, then the orbs and a vanish toward
// the middle in turn), the final form (cards 8-11: the leap to the middle, the form and its
// barrage), the pattern cards that hand the fighter to its CPU program, and the scenario's
// entrances, weather and waits; the shared answers take the camera, placement and carrier
// events.
#include "battle/character/scene_script_steps.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"

namespace {

using namespace fighter_kit;
using halmet::kStoryStance;

constexpr std::uint16_t kRingPatternLast = 3;
constexpr std::uint16_t kOrbPatternLast = 7;
constexpr std::uint16_t kFinalPatternLast = 11;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;
constexpr std::int16_t kStoryJump = 701;
constexpr std::int16_t kClosingRings = 710;
constexpr std::int16_t kBouncingOrbs = 720;
constexpr std::int16_t kOpening = 770;
constexpr float kStageLeftThird = 320.0f;
constexpr float kStageRightThird = 960.0f;
constexpr float kStoryJumpGravity = 0.3f;

// The leap leads toward the middle near a stage side, else goes either way.
void ChooseStoryJump(Halmet& t) {
    const bool nearLeft = t.x < kStageLeftThird;
    const bool nearRight = t.x > kStageRightThird;
    if (nearLeft || nearRight) {
        const bool inward = (nearLeft && t.facing > 0) || (nearRight && t.facing < 0);
        t.storyJumpVelocityX = inward ? Roll(5) + 5.0f : -5.0f - Roll(5);
        t.storyJumpVelocityY = Roll(4) + 12.0f;
    } else {
        t.storyJumpVelocityX = 5.0f - static_cast<float>(RollSigned(10));
        t.storyJumpVelocityY = Roll(4) + 10.0f;
    }
    t.storyJumpGravity = kStoryJumpGravity;
}

void RunRingPattern(Halmet& t) {
    switch (t.aiStep()) {
        case 0:
            if (StoryIdle(t)) DeclareStoryCardOnce(t, kOpening);
            return;
        case 1:
            if (!OpponentStanding(t) || !StoryIdle(t)) return;
            t.FaceOpponent();
            ChooseStoryJump(t);
            t.SetAction(kStoryJump);
            t.aiStep() = 2;
            return;
        default:
            if (!OpponentStanding(t)) {
                t.aiStep() = 1;
                return;
            }
            if (!StoryIdle(t)) return;
            t.FaceOpponent();
            t.SetAction(kClosingRings);
            t.aiStep() = 1;
            return;
    }
}

// Near a stage side the vanish goes by the facing; elsewhere either way.
std::int16_t ChooseVanish(Halmet& t) {
    const bool facingRight = t.facing > 0;
    if (t.x < kStageLeftThird) return facingRight ? halmet::kVanishRight : halmet::kVanishLeft;
    if (t.x > kStageRightThird) return facingRight ? halmet::kVanishLeft : halmet::kVanishRight;
    return Roll(100) > 50.0f ? halmet::kVanishLeft : halmet::kVanishRight;
}

void RunOrbPattern(Halmet& t) {
    switch (t.aiStep()) {
        case 0:
            if (StoryIdle(t)) DeclareStoryCardOnce(t, kOpening);
            return;
        case 1:
            if (!StoryIdle(t)) return;
            t.SetAction(kBouncingOrbs);
            t.aiStep() = 2;
            return;
        default:
            if (!OpponentStanding(t) || !StoryIdle(t)) return;
            t.FaceOpponent();
            t.SetAction(ChooseVanish(t));
            t.aiStep() = 1;
            return;
    }
}

// The leap to the middle takes the form; idle again at step 1 (the leap guarded rather than
// hit, or the form ended), the pattern starts over with the leap. The form declares the card
// once, so leaping again restores no health.
void RunFinalPattern(Halmet& t) {
    if (StoryIdle(t)) {
        t.SetAction(halmet::kLeapToMiddle);
        t.aiStep() = 1;
    }
    halmet::RunStoryBarrage(t);
}

bool WaitForStance(Halmet& t) {
    return WaitForStoryStand(t);
}

constexpr std::int32_t kSceneWeather = 7;

using EventAnswer = ScriptEventAnswer<Halmet>;
constexpr EventAnswer kEvents[] = {
    {9,
     [](Halmet& t) {
         return EnterScene(t, {795, 70.0f, 240.0f, 15.0f, 0.0f, 0.5f});
     }},
    {50,
     [](Halmet& t) {
         t.x = 480.0f;
         t.y = 960.0f;
         t.gravity = 0.1f;
         t.SetAction(797);
         return false;
     }},
    {101,
     [](Halmet& t) {
         t.x = 800.0f;
         t.y = 960.0f;
         t.gravity = 0.1f;
         t.SetAction(798);
         return false;
     }},
    {102, WaitForStance},
    {103, [](Halmet& t) { return ShowSceneWeather(t, kSceneWeather, true); }},
    {105, [](Halmet& t) { return DropBeforeOpponent(t); }},
    {106, WaitForStance},
    {110,
     [](Halmet& t) {
         t.SetAction(796);
         return false;
     }},
    {111, WaitForStance},
    {113, [](Halmet& t) { return ShowSceneWeather(t, kSceneWeather, false); }},
    {120,
     [](Halmet& t) {
         t.SetAction(796);
         t.x = 100.0f;
         t.facing = 1;
         t.y = 0.0f;
         t.vx = 7.0f;
         t.vy = 15.0f;
         t.gravity = 0.3f;
         return false;
     }},
    {121, WaitForStance},
};

// The camera is locked low at once (and snapped) for the scene, the fighter placed at x 100.
constexpr CommonScriptEvents kCommonEvents{ScriptCameraStyle::kLockAtOnce, true};

}  // namespace

void Halmet::UpdateStoryAI() {
    OpenStoryFrame(*this, StoryKnockOut::kKeepsPhase, StoryWordsDropped::kChoiceAndSecondValue);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kRingPatternLast) {
        RunRingPattern(*this);
        return;
    }
    if (pattern <= kOrbPatternLast) {
        RunOrbPattern(*this);
        return;
    }
    if (pattern <= kFinalPatternLast) {
        RunFinalPattern(*this);
        return;
    }
    if (pattern < kCpuPatternFirst || pattern > kCpuPatternLast) return;
    if (action == kStoryStance) SetAction(common_action::kStand);
    UpdateAI();
}

bool Halmet::OnCharacterEvent(std::uint32_t kind) {
    return AnswerScriptEvent(*this, kind, kEvents, kCommonEvents);
}
