// Vossel's skills of slot 0 built so far: the orbiting suns 500 (B) and 501 (C): two suns 810
// spiral in around the fighter and rise, with a mark on the floor; from level 3 a big sun at
// the hand too (501) and the suns' other parts.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/floor_table.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_slot0_local {

using namespace vossel;

constexpr int kSoundSuns = 20;
constexpr float kSunHeight = 100.0f;
constexpr std::int16_t kHoldTicks = 20;

// The orbit radius by level (below 2, 2-3, 4), the suns' part below and from level 3 and
// their lifetime.
struct Suns {
    float radius[3];
    float part;
    float partFromLevel3;
    float lifetime;
};
constexpr Suns kBSuns = {{120.0f, 150.0f, 180.0f}, 4.0f, 0.0f, 40.0f};
constexpr Suns kCSuns = {{180.0f, 230.0f, 280.0f}, 0.0f, 5.0f, 240.0f};

float RadiusByLevel(const Suns& suns, int level) {
    return suns.radius[level < 2 ? 0 : (level < 4 ? 1 : 2)];
}

void EnterSuns(Vossel& t) {
    fighter_kit::EnterSkillFrame(t, kSunsIndex, fighter_kit::SkillMotion::kStop);
    t.momentumFlag = 0;
    t.holdFlag() = 0;
}

void ThrowSuns(Vossel& t, const Suns& suns, int level) {
    const float d = RadiusByLevel(suns, level);
    const float part = level >= 3 ? suns.partFromLevel3 : suns.part;
    fighter_kit::Spawn(t, kObjectSun, t.x + t.facing * d, t.y + kSunHeight, kLayerFront,
                       {0.0f, d, part, suns.lifetime});
    fighter_kit::Spawn(t, kObjectSun, t.x - t.facing * d, t.y + kSunHeight, kLayerFront,
                       {180.0f, d, part, suns.lifetime});
    fighter_kit::Spawn(t, kObjectSun, t.x, FloorHeightAt(t.x), kLayerBack,
                       {180.0f, d, 3.0f, suns.lifetime});
    fighter_kit::SpendSkillSpirit(t);
    fighter_kit::GainSkillCardGauge(t);
    t.PlayCharacterSound(kSoundSuns);
}

void UpdateSuns(Vossel& t) {
    const Suns& suns = t.action == 500 ? kBSuns : kCSuns;
    const int level = fighter_kit::SkillLevel(t, kSunsIndex);
    fighter_kit::BeginSkillUpdate(t, true, kSunsIndex);
    if (t.part == 1 && t.partTicks >= kHoldTicks) t.NextPart();
    if (fighter_kit::StepSkill(t)) return;
    if (PartStarted(t, 1)) t.hitResult = 1;
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 5)) ThrowSuns(t, suns, level);
    if (FrameStarted(t, 0, 7) && level >= 3)
        SpawnAhead(t, kObjectSun, 7.0f, 140.0f, {0.0f, 0.0f, 6.0f});
}

constexpr Vossel::Entry kVosselSkillsSlot0[] = {
    {500, 501, EnterSuns, UpdateSuns},
};

}  // namespace vossel_skills_slot0_local
using namespace vossel_skills_slot0_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillSlot0Actions() {
    return kVosselSkillsSlot0;
}

}  // namespace vossel
