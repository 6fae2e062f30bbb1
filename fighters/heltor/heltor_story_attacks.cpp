// The story opponent's pattern actions: the seeker volleys 710 (ground) and 711 (air) of
// cards 0-3, the pod volley 720 and the air pod fan 721 of cards 4-7, the phase start 770
// of both, and the set-up-only actions 722 and 730-733. The match difficulty scales the
// charge, the count and spread of the volleys and the hold after them.
#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_spell_ids.h"
#include "fighters/heltor/heltor_story.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

// Work counter 1: the frame limit of the running part; work values 1-3: pods left, the
// volley's count and its spacing.
std::int16_t& PartLimit(Heltor& h) {
    return h.actionCounter();
}
float& PodsLeft(Heltor& h) {
    return h.actionParam();
}
float& VolleyCount(Heltor& h) {
    return h.flightAngle();
}
float& VolleySpacing(Heltor& h) {
    return h.actionParam2();
}

struct Volley {
    std::int16_t charge;
    float count, spacing;
    std::int16_t hold;
};

void EnterStoryAttack(Heltor& h) {
    h.StopMotion();
    h.hitResult = 0;
    h.momentumFlag = 0;
}

void StartVolley(Heltor& h, const Volley& v) {
    PartLimit(h) = v.charge;
    VolleyCount(h) = v.count;
    VolleySpacing(h) = v.spacing;
}

void SparkOnEvenTick(Heltor& h) {
    if (h.partTicks % 2 == 0) Spark(h);
}

// The charge: sparks until 30 frames before its end, then the next part facing the
// opponent. True when the part ended (nothing more this frame).
bool Charge(Heltor& h) {
    if (h.partTicks <= PartLimit(h) - 30) SparkOnEvenTick(h);
    if (h.partTicks < PartLimit(h)) return false;
    h.NextPart();
    h.FaceOpponent();
    return true;
}

// The hold after a shot; true when it ended.
bool Hold(Heltor& h) {
    if (h.partTicks <= PartLimit(h)) return false;
    h.NextPart();
    return true;
}

// The seekers, centred on the aim angle, `distance` out from the hand.
void FireSeekers(Heltor& h, float aimLimit, float distance) {
    h.PlayCharacterSound(kVoiceSeekers);
    h.AimAtOpponent(aimLimit, -aimLimit);
    const int n = static_cast<int>(VolleyCount(h));
    const float s = VolleySpacing(h);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * s + h.aimAngle() - s * static_cast<float>(n) * 0.5f;
        const Point at = AlongFromHand(h, a, distance);
        Spawn(h, kObjectSeeker, at.x, at.y, kLayerFront, {a, 15.0f, 0.0f});
    }
}

// 710: wind-up (0), the charge (1), the aim (2), the volley and its hold (3), recovery.
constexpr std::array<Volley, kDifficultyCount> kGroundVolleys = {
    {{90, 5.0f, 30.0f, 0}, {60, 7.0f, 20.0f, 0}, {45, 12.0f, 15.0f, 0}, {30, 24.0f, 15.0f, 0}}};
constexpr std::array<std::int16_t, kDifficultyCount> kGroundVolleyHolds = {120, 60, 50, 40};

void UpdateSeekerVolley(Heltor& h) {
    if (h.FollowFloor()) return;
    if (h.part == 0) SparkOnEvenTick(h);
    if (h.part == 1 && Charge(h)) return;
    if (h.part == 3 && Hold(h)) return;
    if (StepEndsIn(h, kStand)) return;
    if (PartStarted(h, 1)) StartVolley(h, ByDifficulty(kGroundVolleys));
    if (PartStarted(h, 3)) {
        FireSeekers(h, 45.0f, 25.0f);
        PartLimit(h) = ByDifficulty(kGroundVolleyHolds);
    }
}

// 711 and 721: on the floor (0 and 9), the slow rise (1-6), the fall (7-8) into part 9.
// True when the fighter landed (nothing more this frame).
constexpr std::int16_t kStoryAirLandingPart = 9;

bool AirMotion(Heltor& h) {
    if (h.part == 0 || h.part == kStoryAirLandingPart) {
        return h.FollowFloor();
    }
    if (h.part >= 1 && h.part <= 6) {
        h.vy = std::max(0.5f, h.vy - 0.35f);
        h.vx *= 0.98f;
        return false;
    }
    h.vy -= h.gravity;
    if (!h.IsLanding()) return false;
    h.StopMotion();
    PutOnFloor(h);
    h.GotoPart(kStoryAirLandingPart);
    return true;
}

// The jump of the air volleys toward the centre (x 640 counts as the left half).
void AirVolleyJump(Heltor& h) {
    h.FaceOpponent();
    const bool left = h.x <= kStageCentre;
    const float s = (left == (h.facing > 0)) ? 1.0f : -1.0f;
    h.vx = s * static_cast<float>(RandomInt(18));
    h.vy = static_cast<float>(RandomInt(50)) * 0.1f + 12.5f;
    h.gravity = 0.2f;
}

constexpr std::array<Volley, kDifficultyCount> kAirVolleys = {
    {{120, 5.0f, 30.0f, 0}, {90, 7.0f, 20.0f, 0}, {75, 12.0f, 15.0f, 0}, {60, 24.0f, 15.0f, 0}}};
constexpr std::array<std::int16_t, kDifficultyCount> kAirVolleyHolds = {60, 50, 40, 30};

// The air volleys' charge (4) and hold (6); true when a part ended.
bool AirCharge(Heltor& h) {
    if (h.part == 3) SparkOnEvenTick(h);
    if (h.part == 4 && Charge(h)) return true;
    return h.part == 6 && Hold(h);
}

void UpdateAirSeekerVolley(Heltor& h) {
    if (AirMotion(h) || AirCharge(h)) return;
    if (StepEndsIn(h, kStand)) return;
    if (PartStarted(h, 1)) {
        AirVolleyJump(h);
        StartVolley(h, ByDifficulty(kAirVolleys));
    }
    if (PartStarted(h, 6)) {
        FireSeekers(h, 90.0f, 100.0f);
        PartLimit(h) = ByDifficulty(kAirVolleyHolds);
    }
}

// 720: wind-up (0), the charge (1), the aim (2), the pods thrown every third frame (3).
constexpr std::array<float, kDifficultyCount> kGroundPods = {3.0f, 4.0f, 5.0f, 6.0f};
constexpr std::array<std::int16_t, kDifficultyCount> kGroundPodCharges = {90, 60, 45, 30};

void ThrowPod(Heltor& h) {
    const float a = -60.0f - static_cast<float>(RandomInt(25));
    const float v = static_cast<float>(RandomInt(8)) + 7.5f;
    const Point at = AlongFromHand(h, a, 100.0f);
    Spawn(h, kObjectPod, at.x, at.y, kLayerFront, {a, v, 0.0f});
    PodsLeft(h) -= 1.0f;
}

void UpdatePodVolley(Heltor& h) {
    if (h.FollowFloor()) return;
    if (h.part == 0) SparkOnEvenTick(h);
    if (h.part == 1 && Charge(h)) return;
    if (h.part == 3) {
        if (h.partTicks % 3 == 0 && PodsLeft(h) > 0.0f) ThrowPod(h);
        if (Hold(h)) return;
    }
    if (StepEndsIn(h, kStand)) return;
    if (PartStarted(h, 1)) {
        PodsLeft(h) = ByDifficulty(kGroundPods);
        PartLimit(h) = ByDifficulty(kGroundPodCharges);
    }
    if (PartStarted(h, 3)) {
        h.FaceOpponent();
        h.PlayCharacterSound(kVoicePods);
        PartLimit(h) = StoryCpuDifficulty() == 0 ? 120 : 60;
    }
}

// 721: the air volleys' motion and charge; the fan leaves at frame 2 of part 5.
constexpr std::array<Volley, kDifficultyCount> kPodFans = {
    {{120, 5.0f, 30.0f, 0}, {120, 7.0f, 30.0f, 0}, {90, 9.0f, 25.0f, 0}, {90, 11.0f, 25.0f, 0}}};
constexpr std::array<std::int16_t, kDifficultyCount> kPodFanHolds = {90, 90, 60, 60};

void ThrowPodFan(Heltor& h) {
    h.PlayCharacterSound(kVoicePods);
    const int n = static_cast<int>(VolleyCount(h));
    const float s = VolleySpacing(h);
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * s + 100.0f - s * static_cast<float>(n) * 0.5f -
                        static_cast<float>(RandomInt(20));
        const Point at = AlongFromHand(h, a, 100.0f);
        Spawn(h, kObjectPod, at.x, at.y, kLayerFront, {a, 6.0f, 0.0f});
    }
    PartLimit(h) = ByDifficulty(kPodFanHolds);
}

void UpdateAirPodFan(Heltor& h) {
    if (AirMotion(h) || AirCharge(h)) return;
    if (StepEndsIn(h, kStand)) return;
    if (PartStarted(h, 1)) {
        AirVolleyJump(h);
        StartVolley(h, ByDifficulty(kPodFans));
    }
    if (FrameStarted(h, 5, 2)) ThrowPodFan(h);
}

// 770: the phase takes effect at frame 5 of its declaration, over the plain backdrop.
constexpr std::int16_t kDeclareFrame = 5;
constexpr int kPhaseBackdrop = 0;

void UpdatePhaseStart(Heltor& h) {
    if (StepEndsIn(h, kStand)) return;
    if (FrameStarted(h, 0, kDeclareFrame)) StartStoryPhase(h, kPhaseBackdrop);
}

// 722 and 730-733 have a set-up only: the first frame holds until a script moves on.
void EnterStoryStill(Heltor& h) {
    h.StopMotion();
}
void EnterStillCleared(Heltor& h) {
    h.actionCounter() = 0;
    h.actionTimer() = 0;
    h.StopMotion();
}
void EnterStillClearedAll(Heltor& h) {
    EnterStillCleared(h);
    h.actionParam() = 0.0f;
}
void HoldStill(Heltor&) {}

constexpr Heltor::Entry kStoryAttackEntries[] = {
    {kStorySeekerVolley, kStorySeekerVolley, EnterStoryAttack, UpdateSeekerVolley},
    {kStoryAirSeekerVolley, kStoryAirSeekerVolley, EnterStoryAttack, UpdateAirSeekerVolley},
    {kStoryPodVolley, kStoryPodVolley, EnterStoryAttack, UpdatePodVolley},
    {kStoryAirPodFan, kStoryAirPodFan, EnterStoryAttack, UpdateAirPodFan},
    {722, 722, EnterStoryStill, HoldStill},
    {730, 730, EnterStillCleared, HoldStill},
    {731, 731, EnterStillClearedAll, HoldStill},
    {732, 732, EnterStillCleared, HoldStill},
    {733, 733, EnterStillClearedAll, HoldStill},
    {kStoryPhaseStart, kStoryPhaseStart, nullptr, UpdatePhaseStart},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> StoryAttackActions() {
    return kStoryAttackEntries;
}

}  // namespace heltor
