#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/object/common_object_ids.h"

// Action ids, object ids, effects and sounds that more than one of Vindra's files use.
namespace vindra {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kWalkForward = 4;
inline constexpr std::int16_t kWalkBack = 5;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kBackDash = 201;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kHomingFlight = 217;

// Spell actions: declaring one ends the time stop; the slow runs on through the late parts
// of its own spell 601.
inline constexpr std::int16_t kFirstSpellAction = 600;
inline constexpr std::int16_t kLastSpellAction = 689;
inline constexpr std::int16_t kSpellSlow = 601;
inline constexpr std::int16_t kSpellSlowLastPart = 3;

// The skills whose command depends on the circling objects of 510.
inline constexpr std::int16_t kSkillOrbit = 510;
inline constexpr std::int16_t kSkillOrbitLaunch = 511;

// Object actions: the blades of the B volleys, the C spreads and the C fans, the slash
// riding on some A attacks.
inline constexpr std::int16_t kObjectBlade = 800;
inline constexpr std::int16_t kObjectSpreadBlade = 801;
inline constexpr std::int16_t kObjectFanBlade = 803;
inline constexpr std::int16_t kObjectSlash = 849;
// The skills' knives: the orbit knives of the rising spin, the volley knife, the ring knife
// of 505, the bouncing knife of 525, the circling knife of 510 and the mother knife of 530.
inline constexpr std::int16_t kObjectOrbitKnife = 810;
inline constexpr std::int16_t kObjectVolleyKnife = 811;
inline constexpr std::int16_t kObjectFanKnife = 812;
inline constexpr std::int16_t kObjectPassingEffect = 813;
inline constexpr std::int16_t kObjectRingKnife = 815;
inline constexpr std::int16_t kObjectCurtainKnife = 817;
inline constexpr std::int16_t kObjectCounterKnife = 818;
inline constexpr std::int16_t kObjectBouncingKnife = 816;
inline constexpr std::int16_t kObjectCirclingKnife = 820;
inline constexpr std::int16_t kObjectMotherKnife = 821;
inline constexpr std::int16_t kObjectCurvingKnife = 822;
inline constexpr std::int16_t kObjectShadow = 823;
// The overlays of the slow-down and of the time stop.
inline constexpr std::int16_t kObjectSlowOverlay = 851;
inline constexpr std::int16_t kObjectStopOverlay = 854;
// The slash image and flying blade of the rising volley.
inline constexpr std::int16_t kObjectVolleySlash = 852;
// The slash image, flank blade and near blade of the rising volley with a flank.
inline constexpr std::int16_t kObjectFlankSlash = 855;
// The knife of the rising spray and its trail copy.
inline constexpr std::int16_t kObjectSprayKnife = 857;
// The bouncing knife of the spell ring.
inline constexpr std::int16_t kObjectRingSpellKnife = 856;
// The ricochet knife of the aimed throw.
inline constexpr std::int16_t kObjectRicochetKnife = 858;
// The fast ricochet knife of the heavy throw and its final shot.
inline constexpr std::int16_t kObjectFastRicochetKnife = 860;
// The knives of the short time stop: throwers and the knives they leave hanging.
inline constexpr std::int16_t kObjectStoppedTimeKnife = 861;
// The blade spells: the orbiting blade of 600, the spinning blade of 603 and 653, the holding
// ring of 609, the time trap of 612 and the trail image the trap leaves.
inline constexpr std::int16_t kObjectOrbitBlade = 850;
inline constexpr std::int16_t kObjectSpinningBlade = 853;
inline constexpr std::int16_t kObjectHoldingRing = 859;
inline constexpr std::int16_t kObjectTimeTrap = 862;
inline constexpr std::int16_t kObjectTrapTrail = 802;
// Sequences only: the texture of the blades' ribbon trails.
inline constexpr std::int16_t kObjectBladeRibbon = 994;
// Sequences only: the texture of the fast ricochet knife's ribbon trails.
inline constexpr std::int16_t kObjectFastKnifeRibbon = 990;

// Shared sounds of the attacks.
inline constexpr int kSoundSwing = 27;
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;

// Vindra's own sounds.
inline constexpr int kOwnSoundVolley = 0;
inline constexpr int kOwnSoundFan = 1;
inline constexpr int kOwnSoundSpread = 2;
inline constexpr int kOwnSoundTurnedAway = 3;
inline constexpr int kOwnSoundThrow = 11;
inline constexpr int kOwnSoundCall = 14;

// The card indices (slot + 4 x variant) of the skills built so far.
inline constexpr std::int8_t kCardSpin = 0;
inline constexpr std::int8_t kCardVolley = 1;
inline constexpr std::int8_t kCardFan = 2;
inline constexpr std::int8_t kCardPass = 3;
inline constexpr std::int8_t kCardRing = 4;
inline constexpr std::int8_t kCardBouncing = 5;
inline constexpr std::int8_t kCardCurtain = 6;
inline constexpr std::int8_t kCardCounter = 7;
inline constexpr std::int8_t kCardOrbit = 8;
inline constexpr std::int8_t kCardBurst = 9;
inline constexpr std::int8_t kCardCurving = 10;
inline constexpr std::int8_t kCardDash = 11;

// The dash skills: 570 dashes first, its shadow following; in 571 the shadow goes first.
inline constexpr std::int16_t kSkillDash = 570;
inline constexpr std::int16_t kSkillShadowDash = 571;
inline constexpr int kOwnSoundDashStrike = 55;

// The guard spark stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBehind = -1;

// Battle effects: the flash as a held form begins.
inline constexpr std::int32_t kEffectCharge = 62;

// The blades vanish when their fighter is in any hit reaction (50-149).
inline constexpr std::int32_t kOwnerHitMode = 0;

}  // namespace vindra
