/*
 * Stateless helpers that act on the fighter passed in: they reset its hit state, charge spirit and
 * grant card gauge, read a skill's form from its action id, and place effects and objects. Effect
 * offsets are multiplied by facing, so a positive dx is always forward; SpawnOnCircle does not
 * mirror.
 */
#include "fighters/vindra/vindra_attack_steps.h"

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_ids.h"

namespace vindra {

namespace {

constexpr std::int32_t kThrowSpirit = 200;
constexpr std::int16_t kThrowSpiritDelay = 60;
constexpr std::int32_t kThrowGauge = 50;
constexpr std::int32_t kEffectSkillFlash = 128;

}  // namespace

void Arm(Vindra& t, std::int16_t hits) {
    t.hitResult = 0;
    t.hitsLeft = static_cast<std::int8_t>(hits);
}

bool Reached(const Vindra& t, int n) {
    return fighter_kit::PartStarted(t, n);
}

void RequestOrbitLaunch(Vindra& t) {
    t.orbitLaunchRequest = 1;
}

void EffectAt(Vindra& t, std::int32_t id, float dx, float dy) {
    fighter_kit::Effect(t, id, t.x + dx * t.facing, t.y + dy);
}

void PayForThrow(Vindra& t) {
    t.ConsumeSpirit(kThrowSpirit, kThrowSpiritDelay);
    t.hitResult = 1;
    t.GainCardGauge(kThrowGauge);
}

// Expects ids from 500 up, in groups of five: 511 gives 1 and 503 gives 3, both odd, so both are C
// forms; of the two only 503 is also an air form.
bool IsSkillCForm(std::int16_t action) {
    return (action - 500) % 5 % 2 == 1;
}

bool IsSkillAirForm(std::int16_t action) {
    return (action - 500) % 5 >= 2;
}

void PayForSkill(Vindra& t) {
    fighter_kit::SpendSkillSpirit(t);
    fighter_kit::GainSkillCardGauge(t);
}

void SkillFlash(Vindra& t) {
    fighter_kit::Effect(t, kEffectSkillFlash, t.x + 200.0f * t.facing, t.y, t.facing, kLayerBehind);
}

// The angle is negated, so 90 puts the object at cy - radius.
void SpawnOnCircle(Vindra& t, std::int16_t id, float cx, float cy, float radius, float angle,
                   std::initializer_list<float> params) {
    SpawnAt(t, id, cx + radius * CosDeg(-angle), cy + radius * SinDeg(-angle), params);
}

}  // namespace vindra
