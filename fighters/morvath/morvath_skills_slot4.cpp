// Morvath's skills of slot 4. Variant 0 (580, 581): a row of columns 830 laid one a frame
// from the release, 581's 250 farther out, more of them by level. Variant 1 (585, both buttons):
// two pillars 831 burst out of the floor either side of the fighter, large ones at level 4. Variant
// 2 (590, 591): the armour burst. A casting light 832 at the hand, then the burst with rising
// sparkles, the glow on the fighter and a ring of ten shards 831, and the protection added to the
// armour timer up to its cap (591 lasts longer and winds up slower). The armour itself runs in the
// fighter's frame duties.
#include <algorithm>

#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot4_local {

using namespace morvath;

// Variant 0: the row of columns ----------------------------------------------------------
constexpr std::int8_t kRowIndex = 4;
constexpr int kSoundRow = 9;
// The last column's index by the level of skill 580.
constexpr float kLastColumn[] = {4.0f, 5.0f, 5.0f, 6.0f, 7.0f};

void EnterRow(Morvath& t) {
    t.skillSlot = kRowIndex;
    t.hitResult = 1;
    t.StopMotion();
    t.actionValues[2] = 0.0f;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.holdFlag() = 1;
}

// One column a frame once released, each 140 degrees further round a flat ellipse about
// its point ahead; its height is the stage's, not the fighter's.
void LayColumn(Morvath& t) {
    float& laid = t.actionValues[2];
    if (t.actionCounters[0] != 1 || laid > kLastColumn[LevelOf(t, kRowIndex)]) return;
    const float ahead = t.action == 580 ? 200.0f : 450.0f;
    const float angle = -140.0f * laid;
    const float params[4] = {0.0f, 0.0f, 0.0f, 4.0f * laid};
    t.CreateObject(kObjectColumn, t.x + t.facing * (CosDeg(angle) * 100.0f + ahead),
                   SinDeg(angle) * 25.0f, t.facing, kLayerFront, params, 4);
    laid += 1.0f;
}

void UpdateRow(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kRowIndex;
    LayColumn(t);
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) {
        Release(t);
        t.hitResult = 1;
        t.actionCounters[0] = 1;
        t.PlayCharacterSound(kSoundRow);
    }
}

// Variant 2: the armour burst ---------------------------------------------------------------
constexpr std::int8_t kArmourIndex = 14;
constexpr int kSoundBurst = 19;

// The protection each level adds, and its cap, by form.
struct Protection {
    int base;
    int fromLevel2;
    int fromLevel3;
    int fromLevel4;
};
constexpr Protection kProtection590{180, 240, 280, 310};
constexpr Protection kProtection591{270, 360, 420, 465};

bool Is591(const Morvath& t) {
    return t.action == 591;
}

void EnterArmourBurst(Morvath& t) {
    t.skillSlot = kArmourIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// The timer topped up by the form's amounts for the level, cut to the cap.
void AddProtection(Morvath& t) {
    const int level = LevelOf(t, kArmourIndex);
    const Protection& p = Is591(t) ? kProtection591 : kProtection590;
    int added = p.base;
    if (level >= 2) added += p.fromLevel2;
    if (level >= 3) added += p.fromLevel3;
    if (level >= 4) added += p.fromLevel4;
    const int cap = Is591(t) ? 60 * (level + 8) : 60 * level + 320;
    t.skillArmorTimer = static_cast<std::int16_t>(std::min(t.skillArmorTimer + added, cap));
}

// A sparkle rising from beside the fighter at angle `angle`, on the side `side`.
void Sparkle(Morvath& t, float angle, std::int8_t side) {
    const float speed = static_cast<float>(RandomInt(6) + 65);
    const std::int8_t layer = SinDeg(-angle) < 0.0f ? kLayerFront : kLayerBack;
    const float params[3] = {angle, speed, 2.0f};
    t.CreateObject(kObjectArmourLight, t.x + side * CosDeg(-angle) * 60.0f,
                   t.y + SinDeg(-angle) * 20.0f - 150.0f, side, layer, params, 3);
}

float Downward() {
    return -40.0f - static_cast<float>(RandomInt(30));
}
float Upward() {
    return 40.0f + static_cast<float>(RandomInt(30));
}

void Burst(Morvath& t) {
    ShakeCamera(5.0f);
    t.PlayCharacterSound(kSoundBurst);
    for (const std::int8_t side : {1, -1}) {
        Sparkle(t, Downward(), side);
        Sparkle(t, Downward(), side);
        Sparkle(t, Upward(), side);
    }
    fighter_kit::Spawn(t, kObjectArmourLight, t.x, t.y, kLayerFront, {0.0f, 0.0f, 1.0f});
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(36 * i + fighter_kit::RollSigned(40) - 20);
        fighter_kit::Spawn(t, kObjectGroundPillar, t.x, t.y,
                           SinDeg(-angle) <= 0.0f ? kLayerFront : kLayerBack, {angle, 25.0f, 1.0f});
    }
    t.moduleValue = 0.0f;
    AddProtection(t);
    t.damageTaken = 0;
    Release(t);
    t.hitResult = 1;
}

void UpdateArmourBurst(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kArmourIndex;
    const int level = LevelOf(t, kArmourIndex);
    if (t.part == 1 && t.partTicks >= (11 - level) * (Is591(t) ? 4 : 3)) {
        t.NextPart();
        return;
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    // The wind-up's frame 5 holds 11 - L frames (591: 28 - 3L).
    const int windUp = Is591(t) ? 28 - 3 * level : 11 - level;
    if (t.part == 0 && t.frame == 5 && t.frameTimer >= windUp) t.NextFrame();
    if (FrameStarted(t, 0, 6)) {
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        fighter_kit::Spawn(t, kObjectArmourLight, hand.x, hand.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (PartStarted(t, 1)) Burst(t);
}

// Variant 1: the pillars ---------------------------------------------------------------------
constexpr std::int8_t kPillarsIndex = 9;
constexpr int kSoundPillars = 17;

void EnterPillars(Morvath& t) {
    t.skillSlot = kPillarsIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// The first pillar always faces right, behind the fighter's x; it makes its mirrored twin.
void RaisePillars(Morvath& t) {
    ShakeCamera(5.0f);
    t.PlayCharacterSound(kSoundPillars);
    const bool large = LevelOf(t, kPillarsIndex) == 4;
    const float params[3] = {-95.0f, 100.0f, large ? 3.0f : 0.0f};
    t.CreateObject(kObjectGroundPillar, t.x - (large ? 110.0f : 100.0f),
                   t.y - (large ? 380.0f : 320.0f), 1, kLayerFront, params, 3);
    Release(t);
    t.hitResult = 1;
}

void UpdatePillars(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kPillarsIndex;
    if (t.part == 1 && t.partTicks >= 40) {
        t.NextPart();
        return;
    }
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    // From level 2 frame 2 lasts at most 4 frames.
    if (t.part == 0 && t.frame == 2 && LevelOf(t, kPillarsIndex) >= 2 && t.frameTimer > 3) {
        t.NextFrame();
    }
    if (FrameStarted(t, 0, 3)) RaisePillars(t);
}

constexpr Morvath::Entry kSkillsSlot4Entries[] = {
    {580, 581, EnterRow, UpdateRow},
    // 586 runs 585's case; the input starts 585 for either button.
    {585, 585, EnterPillars, UpdatePillars},
    {586, 586, EnterPillars, UpdatePillars},
    {590, 591, EnterArmourBurst, UpdateArmourBurst},
};

}  // namespace morvath_skills_slot4_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot4Actions() {
    return morvath_skills_slot4_local::kSkillsSlot4Entries;
}

}  // namespace morvath
