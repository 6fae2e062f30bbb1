#pragma once

#include <cstdint>

#include "fighters/kestal/kestal.h"

// The set-ups and steps more than one of Kestal's attack files share.
namespace kestal {

// One orb of spirit, and the card gauge most moves gain when they fire.
inline constexpr std::int32_t kOrbSpirit = 200;
inline constexpr std::int32_t kSkillCardGauge = 50;

// The ground B and C (400-402, 410-412): counted as contact from the start (their damage is
// their objects'), stopped, counters cleared, held.
void EnterGroundSending(Kestal& t);
// The air B (404, 406): the same without stopping.
void EnterAirSending(Kestal& t);
// The air C (414-416): the same, hanging: no gravity and a fifth of the speed kept.
void EnterAirOrdering(Kestal& t);
// The dash B and C (408, 418): a body strike carried on at 14 along the floor.
void EnterDashStrike(Kestal& t);
// A landing during an air attack: on the floor, stopped, in part `part`, the air moves back.
void LandInLandingPart(Kestal& t, std::int16_t part);
// The order moment of the C attacks (410-416): the companion is given `order` and the
// order is paid with an orb.
void GiveOrder(Kestal& t, std::int16_t order);

}  // namespace kestal
