// The skills of slot 3 (the 623 motion), 560-571: the dash that ends in a burst of bubbles
// 825 (560, 561), the backward dash scattering blossoms 826 (565, 566), and the rushing
// strike with its body aura 827 (570 by its start part, 571 by the part it goes on to).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_skill_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// Runs actions 560-571, whose enter functions share one reset and whose updates are separate. The
// skill level not only scales these skills but also picks the animation part they start in or jump
// to, and that part then decides what is spawned. PartStarted checks after the step catch the
// moment one part has run out into the next, which often means the skill is over and the fighter
// goes back to standing.
constexpr int kOwnSoundDash = 14;
constexpr int kOwnSoundBurst = 11;
constexpr int kOwnSoundBlossoms = 17;
constexpr int kOwnSoundRush = 22;

// Leaves skillSlot alone; each of its callers sets that itself.
void EnterSlot3(Halmet& t) {
    t.hitsLeft = 1;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

void EnterDash(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    EnterSlot3(t);
}

void EnterBlossoms(Halmet& t) {
    // From level 3 the skill starts in part 1, which UpdateBlossoms reads to give the blossoms 5
    // instead of 0 as their last parameter.
    if (SkillLevel(t, kBlossomCardIndex) >= 3) t.GotoPart(1);
    t.skillSlot = SkillIndexOf(t);
    EnterSlot3(t);
}

void EnterRush(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    EnterSlot3(t);
    // Only 570 picks its part on entry: part 0 below level 2, part 1 at levels 2 and 3, part 2
    // from level 4. Action 571 makes the same choice later, in UpdateRush.
    if (t.action != 570) return;
    const int level = SkillLevel(t, kRushCardIndex);
    if (level >= 4) {
        t.GotoPart(2);
    } else if (level >= 2) {
        t.GotoPart(1);
    }
}

// The dash of part 1 ends once it has run long enough or reached the opponent.
bool DashEnds(Halmet& t) {
    const bool b = t.action == 560;
    const bool levelled = SkillLevel(t, kDashCardIndex) > 0;
    const std::int32_t longest = b ? 24 : 39;
    // A dash must run this long before nearness can end it: 4 ticks for 560 and 8 for 561, or 0
    // and 4 once the skill has a level.
    const std::int32_t shortest = b ? (levelled ? 0 : 4) : (levelled ? 4 : 8);
    // The distance is signed by the facing, so an opponent already passed counts as near too.
    // Facing -1 at x 600 with the opponent at 500 gives 100, which is within 120.
    const bool near = t.target && (t.target->x - t.x) * t.facing <= 120.0f;
    return t.partTicks > longest || (near && t.partTicks >= shortest);
}

void BubbleTrail(Halmet& t) {
    const float dx = 50.0f - Roll(100);
    const float dy = Roll(200);
    const float heading = Roll(360);
    const float speed = 5.0f + 0.1f * Roll(50);
    Spawn(t, kObjectBubble, t.x + dx, t.y + dy, kLayerFront, {heading, speed, 1.0f});
}

void BurstSparks(Halmet& t) {
    for (int i = 0; i < 12; ++i) {
        const float r = Roll(360);
        // The bubbles start on a flat ellipse, 100 to each side and 20 up or down. The half with a
        // positive sine goes behind the fighter, the rest in front, which gives the ring depth.
        const std::int8_t layer = SinDeg(r) > 0.0f ? kLayerBack : kLayerFront;
        const float speed = 10.0f + Roll(15);
        Spawn(t, kObjectBubble, t.x + 100.0f * t.facing * CosDeg(r), t.y + 20.0f * SinDeg(r), layer,
              {-r, speed, 2.0f});
    }
}

void UpdateDash(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.FollowFloor();
    if (t.part >= 2) {
        // Brakes by 0.5 an update and stops at 0, so the dash never turns into a backward slide.
        t.vx = std::max(0.0f, t.vx - 0.5f);
        const std::int32_t every = t.part == 2 ? 4 : 2;
        if (t.frame < 5 && t.partTicks % every == 0) {
            SpawnAt(t, kObjectBubble, 56.0f, 127.0f, {0.0f, 0.0f, 0.0f});
        }
    }
    if (StepGroundSkill(t, false)) return;
    // Part 3 reached by stepping means the weaker burst of part 2 has run out. The stronger burst
    // enters part 3 through the jump below instead.
    if (PartStarted(t, 3)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = 15.0f;
        PaySkill(t);
        t.PlayCharacterSound(kOwnSoundDash);
        Effect(t, kEffectRush, t.x, t.y, t.facing, kLayerBack);
    }
    if (t.part == 1) {
        // The speed falls from 15 by 0.5 an update, starting on the update that sets it: 560 is
        // down to 9 after 12 updates, 561 to 11 after 8.
        t.vx = std::max(t.action == 560 ? 9.0f : 11.0f, t.vx - 0.5f);
        if (DashEnds(t)) {
            t.GotoPart(SkillLevel(t, kDashCardIndex) >= 3 ? 3 : 2);
            return;
        }
        if (t.partTicks % 2 == 0) BubbleTrail(t);
    }
    if (FrameStarted(t, 2, 2) || FrameStarted(t, 3, 2)) t.PlayCharacterSound(kOwnSoundBurst);
    if (FrameStarted(t, 3, 2)) BurstSparks(t);
}

// 565 and 566: five blossoms around the body on frames 2-6, the strong ones in part 1.
struct BlossomPoint {
    float ahead, up;
};
// Entry i appears on frame 2 + i, so the blossoms rise in front of the body, pass over it and come
// down behind.
constexpr BlossomPoint kBlossomPoints[] = {
    {45.0f, 26.0f}, {58.0f, 217.0f}, {5.0f, 266.0f}, {-64.0f, 234.0f}, {-90.0f, 132.0f},
};

void UpdateBlossoms(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    if (t.frame >= 7 && t.FollowFloor()) return;
    // Comes before the launch at frame 1, so the full -20 survives that update; afterwards the
    // speed creeps back to 0 by 0.5 at a time.
    t.vx = std::min(0.0f, t.vx + 0.5f);
    if (StepGroundSkill(t, true)) return;
    if (AtFrame(t, 1)) t.vx = -20.0f;
    if (AtFrame(t, 2)) {
        t.PlayCharacterSound(kOwnSoundBlossoms);
        PaySkill(t);
    }
    for (int i = 0; i < 5; ++i) {
        if (!AtFrame(t, 2 + i)) continue;
        const BlossomPoint& at = kBlossomPoints[i];
        SpawnAt(t, kObjectBlossom, at.ahead, at.up, {Roll(360), 0.0f, t.part == 1 ? 5.0f : 0.0f});
    }
}

// 570 and 571: the rush strikes with the aura of its part (2, 0 or 3).
void Strike(Halmet& t, float speed) {
    constexpr float kAuraOfPart[] = {2.0f, 0.0f, 3.0f, 0.0f, 3.0f};
    // Action 571 strikes from parts 2 to 4, so taking off 2 gives it the same auras as 570 in
    // parts 0 to 2. The part must be at least 2 here, or the index goes negative; UpdateRush
    // checks that first.
    const float aura = t.action == 570 ? kAuraOfPart[t.part] : kAuraOfPart[t.part - 2];
    Spawn(t, kObjectBodyAura, t.x, t.y, kLayerFront, {0.0f, 0.0f, aura});
    t.vx = speed;
    PaySkill(t);
    t.PlayCharacterSound(kOwnSoundRush);
    Effect(t, kEffectRush, t.x, t.y, t.facing, kLayerBack);
}

void UpdateRush(Halmet& t) {
    t.skillSlot = SkillIndexOf(t);
    t.FollowFloor();
    if (t.vx > 0.0f) t.vx = std::max(0.0f, t.vx - 0.5f);
    if (StepSkill(t, kStand)) return;
    if (t.action == 570) {
        // A next part reached by stepping means the strike of the start part is over.
        if (PartStarted(t, 1) || PartStarted(t, 2)) {
            t.SetAction(kStand);
            return;
        }
        if (AtFrame(t, 8)) Strike(t, 8.0f);
        return;
    }
    // Tested before the level jump below, so a jump to part 3 or 4 is not taken for the end of the
    // strike in the same update.
    if (PartStarted(t, 3) || PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    // Below level 2 the rush stays in part 2; levels 2 and 3 go to part 3, and level 4 upwards to
    // part 4.
    if (PartStarted(t, 2)) {
        const int level = SkillLevel(t, kRushCardIndex);
        if (level >= 4) {
            t.GotoPart(4);
        } else if (level >= 2) {
            t.GotoPart(3);
        }
    }
    if (t.part >= 2 && AtFrame(t, 1)) Strike(t, 12.5f);
}

constexpr Halmet::Entry kHalmetSkillsSlot3[] = {
    {560, 561, EnterDash, UpdateDash},
    {565, 566, EnterBlossoms, UpdateBlossoms},
    {570, 571, EnterRush, UpdateRush},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> SkillSlot3Actions() {
    return kHalmetSkillsSlot3;
}

}  // namespace halmet
