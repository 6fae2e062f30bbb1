// Skill slot 1: the rush along a fixed angle 520-523 (with its trail 815, skill index 1)
// and the leap 530-533 that fires a shot backward (object 817, index 9). The redirectable
// rush 525-529 is gorra_skills_redirect.cpp.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_attack_steps.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr std::int8_t kRushIndex = 1;
constexpr std::int8_t kLeapIndex = 9;
constexpr float kSkillRushSpeed = 25.0f;
constexpr std::int32_t kRushTicks = 20;

// A rush's form: its angle, the parts it follows the floor in (a bit each), the parts it
// falls (vy -= 0.5) in, the first part its landing is tested in and the part it lands into.
struct RushForm {
    float angle;
    unsigned groundParts;
    int fallFirst;
    int fallLast;
    int landFirst;
    int landingPart;
    bool dust;
};
constexpr RushForm k520 = {0.0f, 0b110001u, 2, 3, 2, 5, true};
constexpr RushForm k521 = {-45.0f, 0b1000001u, 2, 5, 2, 6, true};
constexpr RushForm k522 = {0.0f, 0b1000000u, 2, 5, 2, 6, false};
constexpr RushForm k523 = {45.0f, 0b1000000u, 2, 5, 1, 6, false};

void EnterSkillRush(Gorra& t) {
    EnterSkill(t, kRushIndex);
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitsLeft = 1;
}

bool InParts(const Gorra& t, int first, int last) {
    return t.part >= first && t.part <= last;
}

// 523 lands from its dive as well: kept still only once the dive is over.
bool RushLanded(Gorra& t, const RushForm& form) {
    if (!InParts(t, form.landFirst, form.fallLast) || !t.IsLanding()) return false;
    if (t.action != 523) return LandIn(t, form.landingPart);
    t.vy = 0.0f;
    if (t.part > 1) t.StopMotion();
    t.GotoPart(static_cast<std::int16_t>(form.landingPart));
    PutOnFloor(t);
    return true;
}

void LaunchRush(Gorra& t, const RushForm& form) {
    SpawnAt(t, kObjectRushTrail, 0.0f, 45.0f, {form.angle});
    if (form.dust) Effect(t, kEffectRushDust, t.x, t.y, t.facing, kLayerBack);
    t.SetVelocityPolar(form.angle, kSkillRushSpeed);
    PaySkillQuietly(t);
    t.PlayCharacterSound(kOwnSoundRush);
}

// The rush's 20 ticks are over: the rising and diving forms drop, the air form levels off.
void EndRush(Gorra& t) {
    t.GotoPart(4);
    if (t.action == 521 || t.action == 523) {
        t.gravity = 0.6f;
        t.vy *= 0.5f;
        t.vx *= 0.25f;
    } else if (t.action == 522) {
        t.hitResult = 1;
        t.vx *= 0.5f;
    }
}

template <const RushForm& kForm>
void UpdateSkillRush(Gorra& t) {
    t.skillSlot = kRushIndex;
    if (((kForm.groundParts >> t.part) & 1u) != 0 && t.FollowFloor()) return;
    if (t.part == 1 && (t.hitResult == kHitGuarded || t.hitResult == kHitNoStagger)) {
        t.NextPart();
        t.vx = -8.0f;
        t.vy = 12.5f;
        return;
    }
    if (InParts(t, 2, 3)) t.vx = std::min(0.0f, t.vx + 0.15f);
    if (InParts(t, kForm.fallFirst, kForm.fallLast)) t.vy -= 0.5f;
    if (RushLanded(t, kForm)) return;
    if ((t.action == 520 && t.part == 4) || (t.action == 523 && t.part == 6)) Friction(t, 1.5f);
    if (StepSkill(t, kStand)) return;
    if (t.action == 520 && PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4) && SkillLevel(t, kRushIndex) >= 1) {
        t.NextFrame();
        return;
    }
    if (PartStarted(t, 1)) LaunchRush(t, kForm);
    if (t.part == 1 && t.partTicks > kRushTicks) EndRush(t);
}

// The leap: its take-off frame and speed, and the heading of the shot it fires back.
struct Leap {
    int takeOffFrame;
    float vx;
    float vy;
    float shotAngle;
    bool steep;
};
constexpr Leap k530 = {5, 25.0f, 8.0f, 15.0f, false};
constexpr Leap k531 = {5, 40.0f, 13.0f, 45.0f, true};
constexpr Leap k532 = {6, 25.0f, 8.0f, 15.0f, false};
constexpr Leap k533 = {6, 40.0f, 13.0f, 45.0f, true};

void EnterLeap(Gorra& t) {
    EnterSkill(t, kLeapIndex);
    t.StopMotion();
    t.hitResult = 1;  // cancellable from the start
    t.momentumFlag = 0;
}

// The shot 817 130 behind the fighter, facing back, along the leap's heading.
void FireBack(Gorra& t, float angle) {
    const float params[] = {angle, 30.0f, 0.0f};
    t.CreateObject(kObjectBackShot, t.x - 130.0f * t.facing, t.y + 50.0f,
                   static_cast<std::int8_t>(-t.facing), kLayerFront, params, 3);
}

template <const Leap& kLeap>
void UpdateLeap(Gorra& t) {
    t.skillSlot = kLeapIndex;
    if (t.part == 4 && t.FollowFloor()) return;
    if (InParts(t, 2, 3)) {
        t.vx = std::max(3.0f, t.vx - 3.0f);
        if (FallAndLand(t, 4)) return;
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 2)) {
        t.gravity = 0.5f;
        if (kLeap.steep) t.vy *= 0.75f;
    }
    if (FrameStarted(t, 0, 3) && SkillLevel(t, kLeapIndex) >= 2) {
        t.NextFrame();
        return;
    }
    if (FrameStarted(t, 0, kLeap.takeOffFrame)) {
        t.vx = kLeap.vx;
        t.vy = kLeap.vy;
        Effect(t, kEffectRushDust, t.x, t.y, t.facing, kLayerBack);
    }
    if (FrameStarted(t, 2, 5)) {
        FireBack(t, kLeap.shotAngle);
        PaySkillQuietly(t);
        t.PlayCharacterSound(kOwnSoundShotFired);
    }
}

constexpr Gorra::Entry kSkillsSlot1Entries[] = {
    {520, 520, EnterSkillRush, UpdateSkillRush<k520>},
    {521, 521, EnterSkillRush, UpdateSkillRush<k521>},
    {522, 522, EnterSkillRush, UpdateSkillRush<k522>},
    {523, 523, EnterSkillRush, UpdateSkillRush<k523>},
    {530, 530, EnterLeap, UpdateLeap<k530>},
    {531, 531, EnterLeap, UpdateLeap<k531>},
    {532, 532, EnterLeap, UpdateLeap<k532>},
    {533, 533, EnterLeap, UpdateLeap<k533>},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}

}  // namespace gorra
