// Cradda's curse shot (skill card 103): a homing curse orb 825 (tapped) or two of them
// (held), standing (560 B, 561 C) or crouched (562 B, 563 C). An orb that touches the
// opponent lays the hex (cradda.cpp).
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"

namespace {
namespace cradda_skills_slot3_local {

using namespace cradda;

constexpr std::int8_t kSkillIndex = 3;
constexpr std::int16_t kStandingB = 560;

// Picks the part the orb is spawned with: 8 at level 0, 0 at levels 1-2, 9 from level 3 up.
float OrbPart(const Cradda& t) {
    const int level = t.effectiveSkillLevels[kSkillIndex];
    return level == 0 ? 8.0f : level <= 2 ? 0.0f : 9.0f;
}

// One comparison is enough because the table below sends only 560-563 here.
bool Crouched(const Cradda& t) {
    return t.action >= 562;
}

void EnterCurseShot(Cradda& t) {
    EnterHexSkill(t, kSkillIndex);
}

void Orb(Cradda& t, float angle, float held) {
    fighter_kit::Spawn(t, kObjectCurseOrb, HandX(t), HandY(t), kLayerFront,
                       {angle, 0.0f, OrbPart(t), held});
}

void UpdateCurseShot(Cradda& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kSkillIndex;
    const bool buttonB = t.action == kStandingB || t.action == 562;
    // Comes before the frame 4 test so that the choice between one orb and two uses this tick's
    // button state.
    ReleaseClearsHold(t, buttonB ? kButtonB : kButtonC);
    const std::int16_t end = Crouched(t) ? kCrouch : kStand;
    if (StepEndsIn(t, end)) return;
    // A tapped shot ends here: when part 0 runs out into part 1, the fighter stands or crouches
    // again. The held shot enters part 1 through the jump below, which returns past this test.
    if (PartStarted(t, 1)) {
        t.SetAction(end);
        return;
    }
    // Only 560 fires at a slant, -45 with its mirror -135; 562 shares 0 and 180 with the C forms.
    const float first = t.action == kStandingB ? -45.0f : 0.0f;
    const float second = t.action == kStandingB ? -135.0f : 180.0f;
    // Leaves part 0 before frame 5 can fire the single orb.
    if (FrameStarted(t, 0, 4) && t.holdFlag()) {
        fighter_kit::Effect(t, kEffectCharge, HandX(t), HandY(t));
        t.NextPart();
        return;
    }
    if (FrameStarted(t, 0, 5)) {
        t.PlayCharacterSound(kSoundCurse);
        PaySkill(t);
        t.hitResult = 1;
        Orb(t, first, 0.0f);
    }
    // Both orbs are paid for by one PaySkill, as the single orb is.
    if (FrameStarted(t, 1, 2)) {
        t.PlayCharacterSound(kSoundCurse);
        PaySkill(t);
        t.hitResult = 1;
        Orb(t, first, 1.0f);
        Orb(t, second, 1.0f);
    }
}

constexpr Cradda::Entry kCraddaSkillsSlot3[] = {
    {560, 563, EnterCurseShot, UpdateCurseShot},
};

}  // namespace cradda_skills_slot3_local
using namespace cradda_skills_slot3_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> SkillSlot3Actions() {
    return kCraddaSkillsSlot3;
}

}  // namespace cradda
