// Vossel's burning rush 505 (B) and 506 (C), on the ground or in the air: a charge aura, then
// a rush that may leave the stage through the wall in front, turning back far beyond it and
// sliding back in; a contact made on the way out still counts on the way back.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_rush_local {

using namespace vossel;

constexpr int kSoundCharge = 25;
constexpr int kSoundRushOut = 26;
constexpr std::int16_t kRushPart = 1;
constexpr std::int16_t kReturnPart = 2;
constexpr std::int16_t kRecoveryPart = 3;
constexpr std::int16_t kReturnFrames = 10;
// Beyond these the fighter has flown far off the stage and turns back.
constexpr float kTurnRight = 2080.0f;
constexpr float kTurnLeft = -800.0f;
constexpr float kReturnSpeed = -17.5f;
constexpr float kReturnRise = 2.0f;
// 506 comes back at least this high.
constexpr float kCReturnHeight = 160.0f;
constexpr float kDrag = 0.95f;

std::int16_t& ReturnFrames(Vossel& t) {
    return t.actionCounters[0];
}
std::int16_t& ContactMade(Vossel& t) {
    return t.actionCounters[1];
}

bool WallAhead(const Vossel& t) {
    return t.CheckWall() * t.facing < 0;
}

// Touching the wall: no contact stands (it may hit again) and nothing can touch the fighter.
void ShieldAtWall(Vossel& t) {
    t.hitResult = 0;
    t.strikeInvulTimer = 2;
    t.projectileInvulTimer = 2;
}

void EnterRush(Vossel& t) {
    fighter_kit::EnterSkillFrame(t, kRushIndex, fighter_kit::SkillMotion::kStop);
    ReturnFrames(t) = 0;
    ContactMade(t) = 0;
    t.hitsLeft = 1;
    t.momentumFlag = 0;
    t.PlayCharacterSound(kSoundCharge);
    t.holdFlag() = 0;
}

void Rush(Vossel& t) {
    t.vx += t.action == 506 ? 3.0f : 1.5f;
    if (t.hitResult != 0) ContactMade(t) = 1;
    if (!WallAhead(t)) return;
    ShieldAtWall(t);
    if (t.x <= kTurnRight && t.x >= kTurnLeft) return;
    t.vx = kReturnSpeed;
    t.vy = kReturnRise;
    t.NextPart();
    ReturnFrames(t) = 0;
    if (t.action == 506 && t.y < kCReturnHeight) t.y = kCReturnHeight;
}

void Return(Vossel& t) {
    if (WallAhead(t)) {
        ShieldAtWall(t);
        t.stageBound = 0;
        return;
    }
    t.stageBound = 1;
    t.vx *= kDrag;
    t.vy *= kDrag;
    if (++ReturnFrames(t) == kReturnFrames) {
        t.NextPart();
    } else if (ContactMade(t)) {
        t.hitResult = 1;
    }
}

void UpdateRush(Vossel& t) {
    t.skillSlot = kRushIndex;
    t.vy -= t.gravity;
    if (t.IsLanding()) {
        fighter_kit::Land(t);
        return;
    }
    if (t.part == kRushPart) {
        Rush(t);
    } else if (t.part == kReturnPart) {
        Return(t);
    } else if (t.part == kRecoveryPart && t.frame <= 3) {
        t.vx *= kDrag;
        t.vy *= kDrag;
    }
    if (fighter_kit::StepSkill(t)) return;
    if (FrameStarted(t, 0, 1)) SpawnAhead(t, kObjectRushFlame, 0.0f, 120.0f, {0.0f, 0.0f, 2.0f});
    if (FrameStarted(t, 0, 3)) {
        t.stageBound = 0;
        t.vx = 3.0f;
        fighter_kit::SpendSkillSpirit(t);
        fighter_kit::GainSkillCardGauge(t);
        t.PlayCharacterSound(kSoundRushOut);
    }
    if (PartStarted(t, kRushPart)) {
        // Two flames circling the fighter half a turn apart, and the front flame.
        SpawnAhead(t, kObjectRushFlame, 0.0f, 100.0f, {90.0f, 0.0f, 1.0f});
        SpawnAhead(t, kObjectRushFlame, 0.0f, 100.0f, {-90.0f, 0.0f, 1.0f});
        SpawnAhead(t, kObjectRushFlame, 0.0f, 100.0f, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, kRecoveryPart, 4)) {
        t.FaceOpponent();
        t.gravity = 0.5f;
    }
}

constexpr Vossel::Entry kVosselSkillsRush[] = {
    {505, 506, EnterRush, UpdateRush},
};

}  // namespace vossel_skills_rush_local
using namespace vossel_skills_rush_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillRushActions() {
    return kVosselSkillsRush;
}

}  // namespace vossel
