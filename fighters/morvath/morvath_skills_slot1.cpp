// Morvath's skills of slot 1, variant 0 (520, 521): a pillar 815 that erupts from the floor
// under the opponent after a delay (520 no farther than 512 from the fighter; 521 at least
// 512 away, under the opponent when it stands farther).
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot1_local {

using namespace morvath;

constexpr std::int8_t kPillarIndex = 1;
constexpr float kPillarReach = 512.0f;
constexpr float kPillarDelay = 30.0f;
constexpr float kEruptionPart = 4.0f;

void EnterPillar(Morvath& t) {
    t.skillSlot = kPillarIndex;
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.hitResult = 1;
}

// Where the pillar rises: 520 at the opponent but no farther than 512, 521 512 away when
// the opponent stands within 512, else at the opponent.
float PillarX(const Morvath& t) {
    const float opponentX = t.target ? t.target->x : t.x;
    const float d = opponentX - t.x;
    if (t.action == 520) {
        if (d >= kPillarReach) return t.x + kPillarReach;
        if (d <= -kPillarReach) return t.x - kPillarReach;
        return opponentX;
    }
    if (d > 0.0f && d <= kPillarReach) return t.x + kPillarReach;
    if (d < 0.0f && d >= -kPillarReach) return t.x - kPillarReach;
    return opponentX;
}

void UpdatePillar(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kPillarIndex;
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) {
        const float floor = t.target ? t.target->GetFloorHeight() : 0.0f;
        fighter_kit::Spawn(t, kObjectPillar, PillarX(t), floor, kLayerFront,
                           {0.0f, kPillarDelay, kEruptionPart});
        Release(t);
    }
}

constexpr Morvath::Entry kSkillsSlot1Entries[] = {
    {520, 521, EnterPillar, UpdatePillar},
};

}  // namespace morvath_skills_slot1_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot1Actions() {
    return morvath_skills_slot1_local::kSkillsSlot1Entries;
}

}  // namespace morvath
