// Nebbit's slot 2 skills: the strike from above 540 (B) / 541 (C) with its objects 812 (cut
// short by level in 540, strike-invulnerable by level in 541), the falling strike 545/546
// whose part the level picks (object 817 on the opponent's or the fighter's own x), its
// follow-up 547 throwing the skipping shot 816, and the steerable beam 550/551 (object 822
// at the frame's hand, held longer by level in 551).
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/random.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skills_slot2_local {

using namespace nebbit;

constexpr std::int8_t kSkyIndex = 2;
constexpr std::int8_t kDropIndex = 6;
constexpr std::int8_t kBeamIndex = 10;
constexpr int kSoundSky = 13;
constexpr int kSoundDrop = 17;
constexpr int kSoundFollowUp = 7;
constexpr int kSoundBeam = 14;

void EnterSky(Nebbit& t) {
    t.skillSlot = kSkyIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 0;
}

// 540 is cut short by level: frame 3 to a tick from level 3, frame 4 to three ticks from
// level 1.
void CutSky(Nebbit& t, int level) {
    if (AtFrame(t, 3) && level >= 3) {
        t.NextFrame();
    } else if (t.frame == 4 && t.frameTimer >= 2 && level >= 1) {
        t.NextFrame();
    }
}

// 541 is strike-invulnerable through frames 2-13 at level 4 and 6-13 from level 2.
void GuardSky(Nebbit& t, int level) {
    const int from = level >= 4 ? 2 : level >= 2 ? 6 : 14;
    if (t.frame >= from && t.frame <= 13) t.strikeInvulTimer = 2;
}

// The burst at 0:12: the strike's core and glow 320 up (the glow facing the other way) and
// eight pieces around one drawn angle.
void SkyBurst(Nebbit& t) {
    t.hitResult = 1;
    fighter_kit::SpawnAt(t, kObjectSkyStrikeSkill, 0.0f, 320.0f, {0.0f, 0.0f, 2.0f});
    SpawnFacing(t, kObjectSkyStrikeSkill, t.x, t.y + 320.0f, static_cast<std::int8_t>(-t.facing),
                kLayerFront, {0.0f, 0.0f, 3.0f});
    t.PlayCharacterSound(kSoundSky);
    t.actionValues[0] = static_cast<float>(RandomInt(360));
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i) + 22.5f + t.actionValues[0];
        SpawnFacing(t, kObjectSkyStrikeSkill, t.x, t.y, t.facing, LayerUpTo180(angle),
                    {angle, 30.0f, 4.0f});
    }
}

void UpdateSky(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kSkyIndex;
    if (StepEnds(t, kStand, kStand)) return;
    const int level = fighter_kit::SkillLevel(t, kSkyIndex);
    if (t.part == 0) {
        if (t.action == 540) {
            CutSky(t, level);
        } else {
            GuardSky(t, level);
        }
    }
    if (fighter_kit::FrameStarted(t, 0, 8)) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 120);
        fighter_kit::SpawnAt(t, kObjectSkyStrikeSkill, 0.0f, 1320.0f, {0.0f, 0.0f, 1.0f});
    }
    if (fighter_kit::FrameStarted(t, 0, 12)) SkyBurst(t);
}

// 545/546: the level's part 0 (below 2), 1 (2-3) or 2 (4).
void EnterDrop(Nebbit& t) {
    t.skillSlot = kDropIndex;
    t.hitResult = 0;
    t.StopMotion();
    const int level = fighter_kit::SkillLevel(t, kDropIndex);
    if (level >= 2) t.GotoPart(level >= 4 ? 2 : 1);
}

void UpdateDrop(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kDropIndex;
    if (StepEnds(t, kStand, kStand)) return;
    if (!AtFrame(t, 12)) return;
    t.GainCardGauge(50);
    t.ConsumeSpirit(200, 120);
    t.hitResult = 1;
    const float own = t.action == 546 ? 1.0f : 0.0f;
    fighter_kit::SpawnAt(t, kObjectDrop, 0.0f, 320.0f, {0.0f, own, 0.0f});
    fighter_kit::SpawnAt(t, kObjectDrop, 0.0f, 320.0f, {0.0f, own, 5.0f});
    t.PlayCharacterSound(kSoundDrop);
}

void EnterFollowUp(Nebbit& t) {
    t.hitResult = 0;
    t.holdFlag() = 0;
    t.skillSlot = kSkyIndex;
    t.hitsLeft = 1;
}

// 547: a hop back throwing the skipping shot at 0:6, landing into part 2.
void UpdateFollowUp(Nebbit& t) {
    constexpr std::int16_t kLandingPart = 2;
    if (t.part == kLandingPart) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        const float floor = FloorHeightAt(t.x);
        if (floor >= t.y + t.vy && t.vy < 0.0f) {
            t.StopMotion();
            t.GotoPart(kLandingPart);
            t.y = floor;
        }
    }
    t.skillSlot = kSkyIndex;
    if (StepEnds(t, kFall, kFall)) return;
    if (!fighter_kit::FrameStarted(t, 0, 6)) return;
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundFollowUp);
    t.vx = -4.0f;
    t.vy = 8.0f;
    t.gravity = 0.5f;
    fighter_kit::SpawnAt(t, kObjectSkipShotSkill, 30.0f, 62.0f, {});
    t.ConsumeSpirit(200, 120);
    t.GainCardGauge(50);
}

void EnterBeam(Nebbit& t) {
    t.skillSlot = kBeamIndex;
    t.StopMotion();
    t.hitsLeft = 0;
    t.hitResult = 0;
    t.momentumFlag = 0;
}

float BeamWidth(int level) {
    return level >= 4 ? 0.35f : level >= 2 ? 0.3f : 0.25f;
}

// How long the beam holds: 60 frames (550), or 90, 110, 140 and 180 by level (551).
std::int32_t BeamHold(const Nebbit& t, int level) {
    if (t.action == 550) return 60;
    return level >= 4 ? 180 : level == 3 ? 140 : level == 2 ? 110 : 90;
}

void UpdateBeam(Nebbit& t) {
    t.FollowFloor();
    t.skillSlot = kBeamIndex;
    if (StepEnds(t, kStand)) return;
    const int level = fighter_kit::SkillLevel(t, kBeamIndex);
    if (PartStarted(t, 1)) {
        t.GainCardGauge(50);
        t.ConsumeSpirit(200, 120);
        t.hitResult = 1;
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        fighter_kit::SpawnAt(t, kObjectBeam, hand, {0.0f, 0.0f, 2.0f});
        t.PlayCharacterSound(kSoundBeam);
        fighter_kit::SpawnAt(t, kObjectBeam, hand, {0.0f, BeamWidth(level), 1.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= BeamHold(t, level)) t.NextPart();
}

constexpr Nebbit::Entry kNebbitSkillsSlot2[] = {
    {540, 541, EnterSky, UpdateSky},
    {545, 546, EnterDrop, UpdateDrop},
    {547, 547, EnterFollowUp, UpdateFollowUp},
    {550, 551, EnterBeam, UpdateBeam},
};

}  // namespace nebbit_skills_slot2_local
using namespace nebbit_skills_slot2_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SkillSlot2Actions() {
    return kNebbitSkillsSlot2;
}

}  // namespace nebbit
