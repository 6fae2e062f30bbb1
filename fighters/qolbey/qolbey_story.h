#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_object.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

// What Qolbey's story programs share: the story action and object ids, the charge sparks of
// the story spells and the match difficulty that scales them.
namespace qolbey {

// The story pattern actions.
inline constexpr std::int16_t kStoryStand = 700;
inline constexpr std::int16_t kStoryJump = 701;
inline constexpr std::int16_t kStoryDash = 707;
inline constexpr std::int16_t kStoryBackHop = 708;
inline constexpr std::int16_t kStoryStarRing = 710;
inline constexpr std::int16_t kStoryStarRingCommand = 711;
inline constexpr std::int16_t kStoryStarFan = 720;
inline constexpr std::int16_t kStoryAirStarFan = 721;
inline constexpr std::int16_t kStoryStarFanCommand = 722;
inline constexpr std::int16_t kStoryBeam = 730;
inline constexpr std::int16_t kStorySweepingBeam = 733;
inline constexpr std::int16_t kStoryDeclaration = 770;
// The scene actions the scenario events start.
inline constexpr std::int16_t kStoryPose = 788;
inline constexpr std::int16_t kStoryEntranceFromAbove = 790;
inline constexpr std::int16_t kStoryDrop = 795;
inline constexpr std::int16_t kStorySceneJump = 796;
inline constexpr std::int16_t kStoryRunInLeft = 797;
inline constexpr std::int16_t kStoryRunInRight = 798;
inline constexpr std::int16_t kStoryGetUp = 199;

// The story objects.
inline constexpr std::int16_t kObjectStoryStar = 900;
inline constexpr std::int16_t kObjectBouncingStar = 910;
inline constexpr std::int16_t kObjectStoryBeam = 920;
inline constexpr std::int16_t kObjectStoryTrail = 993;  // texture of 910's ribbon trail

// Sounds: the fighter's run-in voice; the shared landing thud.
inline constexpr int kVoiceStoryRunIn = 5;
inline constexpr int kVoiceStoryBeam = 10;
inline constexpr int kVoiceStoryBurst = 13;
inline constexpr int kVoiceStoryRelease = 21;
inline constexpr int kVoiceStoryFan = 29;
inline constexpr int kSoundStoryLanding = 30;
inline constexpr std::int8_t kStoryLayer = 1;

using fighter_kit::ByDifficulty;
using fighter_kit::kStoryDifficultyCount;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;

// The two looks of the story spells' charge sparks 970: a coin flip while winding up, one of
// eight while the spell charges.
inline constexpr ChargeParticleStyle kWindUpSpark{ChargeLook::kCoinFlip, 0};
inline constexpr ChargeParticleStyle kChargeSpark{ChargeLook::kRandom, 8};

// The fighter's effect point on the stage, and as an offset (px along the facing, py up).
WorldPoint EffectPoint(const Qolbey& t);
// A story object of the fighter at `at` on the front layer.
void SpawnStory(Qolbey& t, std::int16_t id, WorldPoint at, std::initializer_list<float> params);
// The time the spells linger after releasing: 150 (difficulty 0 and 1), 120 (2) or 90 (3).
std::int16_t LingerFrames();

// The groups of story actions and objects, each in its own file.
// The ring 710 and the fans 720 and 721 (qolbey_story_stars.cpp).
std::span<const Qolbey::Entry> StoryStarActions();
// The beams 730 and 733 (qolbey_story_beams.cpp).
std::span<const Qolbey::Entry> StoryBeamActions();
// The dashes 707 and 708, the declaration 770, the pose 788, the drop 795 and the run-ins
// 797 and 798 (qolbey_story_scenes.cpp).
std::span<const Qolbey::Entry> StorySceneActions();
// The stars 900 and 910 (qolbey_story_star_objects.cpp).
std::span<const QolbeyObject::Entry> StoryStarObjects();
// The beam 920 and its parts (qolbey_story_beam_objects.cpp).
std::span<const QolbeyObject::Entry> StoryBeamObjects();
// The charge spark 970, the drift particle 980 and the carrier 999
// (qolbey_story_scene_objects.cpp).
std::span<const QolbeyObject::Entry> StorySceneObjects();

}  // namespace qolbey
