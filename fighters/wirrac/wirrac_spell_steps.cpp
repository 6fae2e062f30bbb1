/*
 * Resets a fighter's per-action state as a spell begins, then gives the spells' update functions a
 * common declaration and landing.
 */
#include "fighters/wirrac/wirrac_spell_steps.h"

#include "effects/weather_globals.h"
#include "fighters/wirrac/wirrac_attack_steps.h"

namespace wirrac {

namespace {

constexpr std::int16_t kLandingPart = 5;

bool ArmedForOneHit(std::int16_t action) {
    return action == 601 || action == 602 || action == 604 || action == 605 || action == 608;
}

}  // namespace

void EnterSpell(Wirrac& t) {
    t.StopMotion();
    t.momentumFlag = 0;
    // A leftover 1 would make the grab 601 catch at once in part 0.
    t.hitResult = 0;
    if (ArmedForOneHit(t.action)) t.hitsLeft = 1;
    if (t.action == 605 || t.action == 608) t.actionCounter() = 0;
    // Sampled once here, so weather changing before 0:6 does not alter which beam FireGreatBeam
    // picks; 0 means the ordinary one.
    if (t.action == 604) t.actionTimer() = GetWeatherGlobals().ActiveWeather != kNoWeather ? 1 : 0;
}

void Declare(Wirrac& t, float dx, float dy) {
    fighter_kit::DeclareSpell(t, {dx, dy}, fighter_kit::DeclareOrder::kFreezeFirst);
}

bool SpellFallLands(Wirrac& t) {
    return fighter_kit::FallAndLand(t, kLandingPart);
}

}  // namespace wirrac
