// Knock-down 96/97, wake-up 98 with the roll choice, knock-out 99 with the round-ready
// signal, and the recovery and get-up states.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/actions/common_action_steps.h"
#include "battle/character/actions/weather_start.h"
#include "battle/floor_table.h"

namespace common_action {

namespace {

constexpr float kDownBounceScale = 0.005f;  // half the landing speed (kept x100)
constexpr float kDownBounceGravity = 2.0f;
constexpr int kLyingPart = 3;
// Comes before the lying part 3, where the fade runs, so a fighter that gets up here has not begun
// to fade.
constexpr int kGetUpPart = 2;  // of 99: a fighter that may go on gets up here
constexpr std::int16_t kRollForwardChoice = 1;
constexpr std::int16_t kRollBackChoice = 2;
constexpr std::int32_t kDrainingWeather = 15;
constexpr std::int16_t kDrainTimer = 10;
constexpr std::int16_t kDrainHp = 50;
constexpr std::uint32_t kFadePerFrame = 3;
constexpr std::uint16_t kFirstRevivingCard = 248;
constexpr float kKnockDownSpinPerFrame = 30.0f;
constexpr int kAttackButtons = 4;

// Leaves actionCounters alone, because they carry the landing speed that the bounce in part 1
// starts from.
void EnterKnockedDown(CharacterEx& f) {
    f.AdvanceWeatherForecast();
    EffectAt(f, kEffectGroundDust, 0.0f, 0.0f, kLayerBack);
    ImpactSparks(f, 0.0f);
    f.rotationZ = 0.0f;
    if (f.downCounters[1] > 0) f.SetAction(kKnockedDownShort);
}

void EnterWakeUp(CharacterEx& f) {
    f.StopMotion();
    f.airActionCount = 0;
    // 0 means no roll: unless a choice is made during 98, the fighter gets up on the spot.
    f.actionCounters[0] = 0;
}

void EnterKnockedOut(CharacterEx& f) {
    f.StopMotion();
    std::fill(f.actionValues, f.actionValues + 5, 0.0f);
    f.airActionCount = 0;
    std::fill(f.actionCounters, f.actionCounters + 5, 0);
}

void EnterStop(CharacterEx& f) {
    f.StopMotion();
}

void EnterSpinning(CharacterEx& f) {
    f.pivotX = f.bodyPivotX;
    f.pivotY = f.bodyPivotY;
    f.rotationZ = 0.0f;
}

// Holding a direction with one of buttons 1-4 picks the roll after waking up.
void WakeUpChoice(CharacterEx& f) {
    const bool button = std::any_of(f.heldCounts, f.heldCounts + kAttackButtons,
                                    [](std::int32_t n) { return n > 0; });
    if (!button) return;
    // Positive means towards the facing side: stick -1 with facing -1 gives 1, a forward roll. A
    // later direction replaces an earlier one, and a neutral stick keeps the last choice.
    const int along = f.stickX * f.facing;
    if (along > 0) f.actionCounters[0] = kRollForwardChoice;
    if (along < 0) f.actionCounters[0] = kRollBackChoice;
}

void UpdateKnockedDown(CharacterEx& f) {
    if (f.part == kLyingPart) f.FollowFloor();
    WakeUpChoice(f);
    // Parts 1 and 2 are the bounce off the floor. Touching down jumps straight to the lying part,
    // without waiting for the animation, and skips the step for this tick.
    if (f.part == 1 || f.part == 2) {
        f.vy -= f.gravity;
        if (f.IsLanding()) {
            f.y = FloorHeightAt(f.x);
            f.StopMotion();
            f.GotoPart(kLyingPart);
            return;
        }
    }
    if (StepTo(f, kWakeUp)) {
        // StepTo has already set 98; a knocked-out fighter, or one held down by the flag, is moved
        // on to 99 instead.
        if (f.knockOutState != kNotKnockedOut || f.keepKnockedOut) f.SetAction(kKnockedOut);
        return;
    }
    if (PartStarted(f, 1)) {
        // A kept -600 gives vx -3, and a kept -2000 gives vy 10, the sign turned so that the fall
        // becomes a rise. Gravity 2 then uses up that 10 in five ticks.
        f.vx = f.actionCounters[0] * kDownBounceScale;
        f.vy = -f.actionCounters[1] * kDownBounceScale;
        f.gravity = kDownBounceGravity;
    }
}

// Weather 15 drains a waking fighter's health and the weather's time, and allows no roll.
void DrainOnWakeUp(CharacterEx& f) {
    // Runs on each tick of 98. Health 120 goes to 70, 20 and then 1, so the drain alone never
    // knocks out, and 0 stays 0. The timer stops shrinking here once it is 10 or less.
    std::int16_t& timer = GetWeatherGlobals().WeatherTimer;
    if (timer > kDrainTimer) timer = static_cast<std::int16_t>(timer - kDrainTimer);
    if (f.hp > kDrainHp) {
        f.hp = static_cast<std::int16_t>(f.hp - kDrainHp);
    } else if (f.hp > 0) {
        f.hp = 1;
    }
}

void UpdateWakeUp(CharacterEx& f) {
    f.FollowFloor();
    if (f.weather == kDrainingWeather) {
        DrainOnWakeUp(f);
    } else {
        WakeUpChoice(f);
    }
    // 199 is the default and a roll replaces it. The choice is read after the switch, so the
    // set-up of 199 must not clear actionCounters[0].
    if (!StepTo(f, kGetUp)) return;
    if (f.actionCounters[0] == kRollForwardChoice) {
        f.SetAction(kRollForward);
    } else if (f.actionCounters[0] == kRollBackChoice) {
        f.SetAction(kRollBack);
    }
}

void FadeOut(CharacterEx& f) {
    f.castsShadow = false;
    const std::uint32_t alpha = f.color >> 24;
    // The comparison prevents an unsigned wrap: alpha 2 minus 3 would become a huge value instead
    // of 0. From 255 the fade takes 85 ticks.
    const std::uint32_t faded = alpha <= kFadePerFrame ? 0 : alpha - kFadePerFrame;
    f.color = (f.color & 0x00FFFFFFu) | (faded << 24);
}

void UpdateKnockedOut(CharacterEx& f) {
    if (StepKnockedOut(f)) GetUpIfNotFinished(f);
}

void UpdateStep(CharacterEx& f) {
    f.StepAnimation();
}

void UpdateSpinning(CharacterEx& f) {
    f.rotationZ -= kKnockDownSpinPerFrame;
    f.StepAnimation();
}

// A null program is skipped by EnterCommonAction and UpdateCommonAction. 96 therefore starts
// without set-up, and 197-199 get only their stop from here.
constexpr CommonActionEntry kKnockDownEntries[] = {
    {96, 96, nullptr, UpdateKnockedDown}, {97, 97, EnterKnockedDown, UpdateKnockedDown},
    {98, 98, EnterWakeUp, UpdateWakeUp},  {99, 99, EnterKnockedOut, UpdateKnockedOut},
    {112, 113, EnterStop, UpdateStep},    {115, 115, EnterSpinning, UpdateSpinning},
    {197, 199, EnterStop, nullptr},
};

}  // namespace

bool StepKnockedOut(CharacterEx& f) {
    f.FollowFloor();
    if (f.part == kLyingPart) FadeOut(f);
    // The end of the sequence is ignored, so 99 is not left by its animation; only the get-up
    // point can end it here.
    f.StepAnimation();
    return PartStarted(f, kGetUpPart);
}

void GetUpIfNotFinished(CharacterEx& f) {
    if (!f.matchLost && !f.keepKnockedOut) {
        // The empty test must stay ahead of front(), which is undefined on an empty container.
        if (f.IsStoryOpponent() && f.handCount > 0 && !f.hand.empty() &&
            f.hand.front().cardId >= kFirstRevivingCard) {
            f.RestoreFullHealth();
            f.storyFlag = 0;
        }
        f.SetAction(kGetUp);
        // Left set, this state would send the fighter's next knock-down to 99 again.
        f.knockOutState = kNotKnockedOut;
        f.roundReady = 1;
    }
    // Cleared after the test above, which still needs it, so one request to stay down covers one
    // get-up point.
    f.keepKnockedOut = 0;
}

std::span<const CommonActionEntry> KnockDownActions() {
    return kKnockDownEntries;
}

}  // namespace common_action
