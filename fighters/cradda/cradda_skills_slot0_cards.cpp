// The skills of slot 0 that its cards teach: the hopper throw (card 104: 505 B and 506 C
// standing, 507 and 508 crouched), a hopper 811 that hops toward the opponent and bursts by
// it, and the rock volley (card 108: 510 B and 511 C standing, 512 and 513 crouched), two
// pieces 812 every third tick while the button is held, five volleys when tapped.
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot0_cards_local {

using namespace cradda;

constexpr std::int8_t kHopperIndex = 4;
constexpr std::int8_t kVolleyIndex = 8;
constexpr int kHopperSound = 21;
constexpr int kVolleySound = 23;
constexpr std::int32_t kSkillSpirit = 200;
constexpr std::int16_t kSkillSpiritDelay = 120;
constexpr std::int32_t kSkillGauge = 50;
constexpr std::int16_t kVolleyPart = 3;

bool Crouched(const Cradda& t) {
    return t.action == 507 || t.action == 508 || t.action == 512 || t.action == 513;
}

// B throws (505, 507) and volleys (510, 512); C the others.
bool ButtonB(const Cradda& t) {
    return t.action == 505 || t.action == 507 || t.action == 510 || t.action == 512;
}

void EnterHopperThrow(Cradda& t) {
    if (t.action != 505 && t.action != 506) return;
    t.holdFlag() = 0;
    t.skillSlot = kHopperIndex;
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
    t.hitResult = 1;
}

void UpdateHopperThrow(Cradda& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kHopperIndex;
    if (StepEndsIn(t, Crouched(t) ? kCrouch : kStand)) return;
    if (FrameStarted(t, 0, 7)) {
        t.PlayCharacterSound(kHopperSound);
        t.GainCardGauge(kSkillGauge);
        const float ahead = ButtonB(t) ? 3.0f : 6.0f;
        fighter_kit::Spawn(t, kObjectHopper, HandX(t), HandY(t), kLayerFront, {ahead, 10.0f, 1.0f});
        t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
    }
}

// The rock's part by level: 5 at levels 0-1, 0 at 2-3, 7 at 4.
float RockPart(const Cradda& t) {
    const int level = t.effectiveSkillLevels[kVolleyIndex];
    return level <= 1 ? 5.0f : level <= 3 ? 0.0f : 7.0f;
}

void EnterVolley(Cradda& t) {
    t.actionParam() = 0.0f;
    t.skillSlot = kVolleyIndex;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
    t.StopMotion();
}

// A rock thrown ahead (higher and further by C), rising more with every volley, and a spark.
void Volley(Cradda& t) {
    t.PlayCharacterSound(kVolleySound);
    const float rise = t.actionParam();
    const bool b = ButtonB(t);
    const float ahead =
        (b ? 0.4f : 0.5f) * rise + 0.1f * static_cast<float>(RandomInt(10)) + (b ? 6.0f : 12.0f);
    const float up = (b ? 22.5f : 27.5f) + 0.1f * static_cast<float>(RandomInt(30));
    fighter_kit::Spawn(t, kObjectVolleyRock, HandX(t), HandY(t), kLayerFront,
                       {ahead, up, RockPart(t)});
    const float angle = -10.0f - static_cast<float>(RandomInt(160));
    const float speed = 3.0f + 0.1f * static_cast<float>(RandomInt(30));
    fighter_kit::Spawn(t, kObjectVolleyRock, HandX(t), HandY(t), kLayerFront, {angle, speed, 1.0f});
    --t.actionTimer();
    t.actionParam() += 0.5f;
}

void UpdateVolley(Cradda& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kVolleyIndex;
    ReleaseClearsHold(t, ButtonB(t) ? kButtonB : kButtonC);
    if (t.part == kVolleyPart) {
        if (t.partTicks % 3 == 0 && t.actionTimer() > 0) Volley(t);
        if ((!t.holdFlag() && t.partTicks >= 12) || t.actionTimer() <= 0) {
            t.NextPart();
            return;
        }
    }
    if (StepEndsIn(t, Crouched(t) ? kCrouch : kStand)) return;
    if (PartStarted(t, kVolleyPart)) {
        t.ConsumeSpirit(kSkillSpirit, kSkillSpiritDelay);
        t.hitResult = 1;
        t.GainCardGauge(kSkillGauge);
        t.actionTimer() = t.action <= 511 ? 27 : 21;
    }
}

constexpr Cradda::Entry kCraddaSkillsSlot0Cards[] = {
    {505, 508, EnterHopperThrow, UpdateHopperThrow},
    {510, 513, EnterVolley, UpdateVolley},
};

}  // namespace cradda_skills_slot0_cards_local
using namespace cradda_skills_slot0_cards_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot0CardActions() {
    return kCraddaSkillsSlot0Cards;
}

}  // namespace cradda
