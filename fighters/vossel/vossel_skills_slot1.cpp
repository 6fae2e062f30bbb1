// Vossel's skills of slot 1 built so far: the sky beam 520/521 on the ground and 522/523 in
// the air: a beam 815 from the hand sweeps down from 80 degrees to the horizontal, flames
// rising where it meets the ground.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_slot1_local {

using namespace vossel;

constexpr int kSoundBeam = 40;
constexpr std::int16_t kAirLanding = 9;
constexpr std::int16_t kEndPart = 4;
constexpr std::int8_t kBeamHits = 99;

bool AirBeam(const Vossel& t) {
    return t.action == 522 || t.action == 523;
}

void EnterBeam(Vossel& t) {
    fighter_kit::EnterSkillFrame(t, kBeamIndex, fighter_kit::SkillMotion::kStop);
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.holdFlag() = 0;
    t.hitsLeft = kBeamHits;
}

void UpdateBeam(Vossel& t) {
    const bool air = AirBeam(t);
    if (air && t.part != kAirLanding) {
        if (FallsIntoLanding(t, kAirLanding)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kBeamIndex;
    if (fighter_kit::StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        t.hitResult = 1;
        fighter_kit::SpendSkillSpirit(t);
        fighter_kit::GainSkillCardGauge(t);
        t.PlayCharacterSound(kSoundBeam);
        SpawnAhead(t, kObjectSkyBeam, 137.0f, air ? 146.0f : 136.0f, {80.0f, 0.0f, 5.0f});
    }
    if (PartStarted(t, kEndPart)) {
        t.SetAction(air ? kFall : kStand);
        return;
    }
    if (air && FrameStarted(t, 3, 4)) t.gravity = 0.5f;
}

constexpr Vossel::Entry kVosselSkillsSlot1[] = {
    {520, 523, EnterBeam, UpdateBeam},
};

}  // namespace vossel_skills_slot1_local
using namespace vossel_skills_slot1_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillSlot1Actions() {
    return kVosselSkillsSlot1;
}

}  // namespace vossel
