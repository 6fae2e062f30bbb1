#pragma once

#include <cstdint>

#include "battle/character/actions/common_action_ids.h"
#include "battle/character/guard_spark.h"
#include "battle/object/common_object_ids.h"
#include "fighters/common/normal_input_conditions.h"

// Action ids, object ids, effects and sounds that more than one of Halmet's files use.
namespace halmet {

// Fighter actions.
inline constexpr std::int16_t kStand = 0;
inline constexpr std::int16_t kCrouch = 2;
inline constexpr std::int16_t kFall = 9;
inline constexpr std::int16_t kLanding = 10;
inline constexpr std::int16_t kDash = 200;
inline constexpr std::int16_t kFlight = 214;
inline constexpr std::int16_t kFlightLanding = 215;
inline constexpr std::int16_t kStoryStance = 700;
inline constexpr std::int16_t kVanishRight = 725;
inline constexpr std::int16_t kVanishLeft = 726;
inline constexpr std::int16_t kLeapToMiddle = 730;
inline constexpr std::int16_t kFinalForm = 731;

// Object actions.
inline constexpr std::int16_t kObjectButterfly = 800;
inline constexpr std::int16_t kObjectWave = 801;
inline constexpr std::int16_t kObjectGuidedBullet = 810;
inline constexpr std::int16_t kObjectAnchor = 811;
inline constexpr std::int16_t kObjectSlowingOrb = 812;
inline constexpr std::int16_t kObjectBeam = 815;
inline constexpr std::int16_t kObjectGreatOrb = 816;
inline constexpr std::int16_t kObjectHoppingSpirit = 817;
inline constexpr std::int16_t kObjectCirclingSpirit = 820;
inline constexpr std::int16_t kObjectSteerableGhost = 821;
inline constexpr std::int16_t kObjectWisp = 822;
inline constexpr std::int16_t kObjectBubble = 825;
inline constexpr std::int16_t kObjectBlossom = 826;
inline constexpr std::int16_t kObjectBodyAura = 827;
inline constexpr std::int16_t kObjectLimb = 848;
inline constexpr std::int16_t kObjectSpiral = 850;
inline constexpr std::int16_t kObjectWaveShower = 851;
inline constexpr std::int16_t kObjectSoulDrain = 852;
inline constexpr std::int16_t kObjectReturningSpiral = 853;
inline constexpr std::int16_t kObjectGreatSpirit = 854;
inline constexpr std::int16_t kObjectHaunting = 855;
inline constexpr std::int16_t kObjectButterflyVolley = 856;
inline constexpr std::int16_t kObjectSpiritBeam = 857;
inline constexpr std::int16_t kObjectClosingSpiral = 858;
inline constexpr std::int16_t kObjectBlossomTree = 859;
inline constexpr std::int16_t kObjectPillar = 869;
inline constexpr std::int16_t kObjectClosingRing = 900;
inline constexpr std::int16_t kObjectBouncingOrb = 901;
inline constexpr std::int16_t kObjectOrbBullet = 902;
inline constexpr std::int16_t kObjectBarrageSpirit = 920;
inline constexpr std::int16_t kObjectFinalForm = 922;
// The texture of the ribbon trails.
inline constexpr std::int16_t kObjectTrail = 990;

// Contact results a catch or a settling soul looks for: a hit, and a hit without stagger.
inline constexpr std::int32_t kHitResultHit = 1;
inline constexpr std::int32_t kHitResultHitNoStagger = 7;

// Battle effects.
inline constexpr std::int32_t kEffectCharge = 62;
inline constexpr std::int32_t kEffectRush = 127;

// Shared sounds.
inline constexpr int kSoundHeavySwing = 28;
inline constexpr int kSoundStrike = 29;
// Halmet's own sounds.
inline constexpr int kOwnSoundSwing = 0;
inline constexpr int kOwnSoundVolley = 1;
inline constexpr int kOwnSoundWave = 2;
inline constexpr int kOwnSoundGhost = 3;

// The interrupt hook's reasons of grounded attacks: standing, crouching.
inline constexpr std::int32_t kStandingReason = 0;
inline constexpr std::int32_t kCrouchingReason = 1;
// The spirit a B or C attack needs and spends (the shared input rows test the same amount).
using normal_input::kShotSpirit;

// Buttons as the attacks read them.
inline constexpr int kHalmetButtonA = 0;
inline constexpr int kHalmetButtonB = 1;
inline constexpr int kHalmetButtonC = 2;

// The skill cards' indices into the skill levels (slot + 4 x variant).
inline constexpr int kFanCardIndex = 0;
inline constexpr int kBeamCardIndex = 1;
inline constexpr int kRingCardIndex = 2;
inline constexpr int kDashCardIndex = 3;
inline constexpr int kAnchorCardIndex = 4;
inline constexpr int kGreatOrbCardIndex = 5;
inline constexpr int kGhostCardIndex = 6;
inline constexpr int kBlossomCardIndex = 7;
inline constexpr int kStreamCardIndex = 8;
inline constexpr int kSpiritCardIndex = 9;
inline constexpr int kGrabCardIndex = 10;
inline constexpr int kRushCardIndex = 11;

// The guard aura stands 57 ahead, at heights 94, 60 and 100 by stance.
inline constexpr GuardSparkPlacement kGuardSparkPlacement{};

// Body pivot of every frame.
inline constexpr std::int16_t kBodyPivotY = 90;

// Layers.
inline constexpr std::int8_t kLayerFront = 1;
inline constexpr std::int8_t kLayerBack = -1;

// The most wisps the grab leaves circling the opponent.
inline constexpr std::int32_t kMostGrabWisps = 8;
// The most declarations of spell 219 a round counts.
inline constexpr std::int32_t kMostRingSpells = 4;

}  // namespace halmet
