#pragma once

#include <cstdint>

#include "fighters/common/shot_steps.h"
#include "fighters/halmet/halmet_object.h"

// The idioms Halmet's object programs are written in: the tails that move, animate and
// remove an object, the particles, glows and bursts its bullets leave, and the heading
// motion most of them fly by.
namespace halmet {

// A result of 5 asks every object to vanish.
inline constexpr std::int32_t kResultVanish = 5;

// The shot idioms Halmet shares with other fighters (fighters/common/shot_steps.h).
using shot_steps::AimFromObject;
using shot_steps::BurstShards;
using shot_steps::BurstSlowingOrb;
using shot_steps::ChainAnchor;
using shot_steps::ChainBullet;
using shot_steps::ChainLink;
using shot_steps::EnterScatter;
using shot_steps::EnterSlowingOrbPart;
using shot_steps::Explosion;
using shot_steps::FallingSpark;
using shot_steps::FlyOrBurst;
using shot_steps::HeadingMotion;
using shot_steps::LeftStageBox;
using shot_steps::MovingTail;
using shot_steps::OutsideStageBox;
using shot_steps::OwnerCardLevel;
using shot_steps::OwnerIsDown;
using shot_steps::ParentGlow;
using shot_steps::ReachedViewEdge;
using shot_steps::RisingShotAtEdge;
using shot_steps::ShedSpark;
using shot_steps::SlowingSpark;
using shot_steps::SpawnPartChild;
using shot_steps::SplitIntoAimedTrio;
using shot_steps::StandardTail;
using shot_steps::StartInPart;
using shot_steps::StepScatter;
using shot_steps::StepSlowingOrbDebris;
using shot_steps::SwellBullet;
using shot_steps::WideTail;

}  // namespace halmet
