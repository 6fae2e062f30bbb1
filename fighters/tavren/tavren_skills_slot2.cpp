// The skills of slot 2 (cards 102, 106, 110), on the ground and in the air alike: the
// vanishing dive 540 and slide 541, the vanishing jump with downward volleys 545 and 546,
// and the counter stance 550 and 551 that answers a clash with a ring and a star of orbs.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_frame.h"
#include "fighters/tavren/tavren_skill_ids_slot23.h"

namespace {

using namespace tavren;
using namespace fighter_kit;
using object_kit::Alpha;
using object_kit::SetAlpha;

constexpr std::int8_t kCardVanish = 2;
constexpr std::int8_t kCardJump = 6;
constexpr std::int8_t kCardCounter = 10;

// The vanishing effect of 540, 541, 545 and 546, before the step.

// Part 0 from frame 4: the sprite narrows into a vertical streak and fades.
void FadeOutVanish(Tavren& t) {
    if (t.part != 0 || t.frame < 4) return;
    if (FrameStarted(t, 0, 4)) {
        t.pivotX = 0.0f;
        t.pivotY = 100.0f;
        object_kit::SetScale(t, 1.0f);
        t.color = 0xFFFFFFFFu;
        t.PlayCharacterSound(kVoiceVanish);
    }
    if (t.scaleX > 0.0f) {
        t.scaleX -= 0.1f;
        t.scaleY += 0.2f;
    }
    if (Alpha(t) > 25) SetAlpha(t, Alpha(t) - 25);
}

// The streak widens back into the fighter.
void FadeInVanish(Tavren& t) {
    if (t.scaleX < 1.0f) {
        t.scaleX += 0.1f;
        t.scaleY -= 0.2f;
        SetAlpha(t, std::min(Alpha(t) + 25, 255));
    } else {
        object_kit::SetScale(t, 1.0f);
        SetAlpha(t, 255);
    }
}

float OpponentX(const Tavren& t) {
    return t.target ? t.target->x : t.x;
}

// 540: vanish (parts 0-1), reappear above and behind the opponent and dive (2), fall to the
// floor (3), recover (4). The pause at the top of the arc (frame 5 of part 2) shortens with
// the level.
void Enter540(Tavren& t) {
    EnterSkill(t, kCardVanish, SkillMotion::kStop, 0);
    t.hitsLeft = 1;
    t.momentumFlag = 0;
}

void Update540(Tavren& t) {
    BeginSkillUpdate(t, t.part == 4, kCardVanish);
    FadeOutVanish(t);
    if (t.part == 2) {
        if (t.frame < 5) FadeInVanish(t);
        if (t.frame < 7) t.vy -= 0.7f;
    }
    if (t.part == 3 && t.IsLanding()) {
        PutOnFloor(t);
        t.StopMotion();
        t.NextPart();
        return;
    }
    if (StepSkill(t)) return;
    if (PartStarted(t, 2)) {
        SpendSkillSpirit(t);
        t.x = OpponentX(t) - 180.0f * t.facing;
        t.y = 200.0f;
        t.vx = 6.0f;
        t.vy = 8.0f;
        t.PlayCharacterSound(kVoiceVanish);
    }
    if (PartStarted(t, 3)) Spawn(t, kObjectGrappleEffect, t.x, t.y, kLayerFront, {0, 0, 3});
    if (t.part == 2 && t.frame == 5) {
        const int level = SkillLevel(t, kCardVanish);
        if ((level >= 1 && t.frameTimer >= 4) || (level >= 3 && t.frameTimer >= 2)) {
            t.NextFrame();
            return;
        }
    }
    if (FrameStarted(t, 2, 7)) {
        t.vx = 7.5f;
        t.vy = -24.0f;
        GainSkillCardGauge(t);
    }
}

// 541: vanish (0), reappear ahead (1), fall (2), slide and hit again every 6 updates of
// contact (3, 4), recover (5).
void Enter541(Tavren& t) {
    EnterSkill(t, kCardVanish, SkillMotion::kStop, 0);
    t.hitsLeft = 99;
    t.actionCounter() = 0;
    t.actionStep() = 0;
    t.momentumFlag = 0;
}

// Contact spaces the slide's hits 6 updates apart.
void RearmSlide(Tavren& t) {
    if (t.hitResult == kHitNone) return;
    if (++t.actionStep() > 5) {
        t.hitResult = kHitNone;
        t.actionStep() = 0;
    }
}

void Update541(Tavren& t) {
    BeginSkillUpdate(t, t.part >= 3 && t.part <= 5, kCardVanish);
    FadeOutVanish(t);
    if (t.part == 2) {
        t.vy -= 1.0f;
        FadeInVanish(t);
        if (t.IsLanding()) {
            object_kit::SetScale(t, 1.0f);
            SetAlpha(t, 255);
            PutOnFloor(t);
            t.vy = 0.0f;
            t.GotoPart(3);
            Spawn(t, kObjectGrappleEffect, t.x, t.y, kLayerFront, {0, 0, 0});
        }
    }
    if (t.part == 3) {
        RearmSlide(t);
        if (t.partTicks >= 8) {
            t.NextPart();
            t.hitsLeft = 1;
        }
    } else if (t.part == 4) {
        RearmSlide(t);
    }
    if (t.part > 3) BrakeForward(t, 0.8f);
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        SpendSkillSpirit(t);
        t.x += 100.0f * t.facing;
        t.y = 50.0f;
        t.vx = 12.5f;
        t.vy = 6.0f;
        t.PlayCharacterSound(kVoiceVanish);
        GainSkillCardGauge(t);
    }
}

// 545 and 546: vanish (0-1), jump (2), fire (3, 4), fall (5: the common fall when the
// animation gets there), land (6). Level 2 (545) or 3 (546) adds a second volley, level 4 a
// third.
void Enter545(Tavren& t) {
    EnterSkill(t, kCardJump, SkillMotion::kStop, 1);
    t.hitsLeft = 1;
    t.hitResult = kHitStaggered;
    t.momentumFlag = 0;
}

// Six shots from a circle of radius 50 around the point 100 above the fighter, forward and
// down (545) or further forward (546).
void DownVolley(Tavren& t) {
    t.PlayCharacterSound(kVoiceDownVolley);
    const bool back = t.action == 546;
    for (int i = 0; i < 6; ++i) {
        const float h =
            back ? 40.0f - 9.0f * static_cast<float>(i) : 30.0f + 9.0f * static_cast<float>(i);
        Spawn(t, kObjectArcingShot, t.x + 50.0f * t.facing * CosDeg(-h),
              t.y + 100.0f + 50.0f * SinDeg(-h), kLayerFront, {h, 25.0f, 0.0f});
    }
}

void Update545(Tavren& t) {
    BeginSkillUpdate(t, t.part == 6, kCardJump);
    FadeOutVanish(t);
    if (t.part == 2 && t.frame < 5) FadeInVanish(t);
    if (t.part >= 2 && t.part <= 5 && FallAndLand(t, 6)) return;
    const int level = SkillLevel(t, kCardJump);
    if (t.part == 3) {
        if (t.partTicks >= 8) {
            t.NextPart();
            return;
        }
        if (t.partTicks == 6 && level >= (t.action == 546 ? 3 : 2)) DownVolley(t);
    }
    if (t.part == 4 && t.partTicks == 4 && level == 4) DownVolley(t);
    if (StepSkill(t)) return;
    if (PartStarted(t, 2)) {
        SpendSkillSpirit(t);
        const bool back = t.action == 546;
        if (back) t.x -= 320.0f * t.facing;
        t.y = std::min(t.y + 150.0f, 350.0f);
        t.vx = back ? -5.0f : 5.0f;
        t.vy = 10.0f;
        t.gravity = 0.5f;
        t.PlayCharacterSound(kVoiceVanish);
        Spawn(t, kObjectArcingShot, t.x, t.y + 100.0f, kLayerBack, {0, 0, 3});
    }
    if (PartStarted(t, 3)) {
        GainSkillCardGauge(t);
        DownVolley(t);
        Spawn(t, kObjectArcingShot, t.x, t.y + 100.0f, kLayerFront, {0, 0, 4});
        t.hitResult = kHitStaggered;
    }
    if (PartStarted(t, 5)) t.SetAction(kFall);
}

// 550 and 551: the stance (0) waits for a clash; the answer (1) throws four rings of
// sparkles and a star of orbs; the fighter blinks back and up (2) and falls (3). Untouched,
// the stance ends in standing.
void Enter550(Tavren& t) {
    EnterSkill(t, kCardCounter, SkillMotion::kStop, 1);
    t.hitsLeft = 0;
    t.momentumFlag = 0;
}

// A ring of eight sparkles at radius 20 times the frame tick.
void CounterRing(Tavren& t) {
    const float radius = 20.0f * static_cast<float>(t.frameTimer);
    for (int j = 0; j < 8; ++j) {
        const float h = static_cast<float>(RandomInt(45) + 45 * j);
        Spawn(t, kObjectHoveringOrb, t.x + radius * t.facing * CosDeg(h),
              t.y + 100.0f + radius * SinDeg(h), kLayerFront, {h, 0.0f, 4.0f, 0.0f});
    }
}

// Five points of a circle of radius 250 each send five orbs along the star's edge that
// leaves it, slowest last to launch.
void CounterStar(Tavren& t) {
    for (int a = 0; a < 5; ++a) {
        const float angle = 90.0f - 72.0f * static_cast<float>(a);
        const float px = t.x + 250.0f * t.facing * CosDeg(angle);
        const float py = t.y + 100.0f + 250.0f * SinDeg(angle);
        for (int b = 0; b < 5; ++b) {
            Spawn(t, kObjectHoveringOrb, px, py, kLayerFront,
                  {72.0f * static_cast<float>(a) + 72.0f, 18.0f * static_cast<float>(b) + 8.0f,
                   0.0f, static_cast<float>(b + 30)});
        }
    }
}

void Update550(Tavren& t) {
    BeginSkillUpdate(t, t.part == 0, kCardCounter);
    if (PartStarted(t, 2)) t.vx = -2.0f;
    if (t.part == 0) {
        if (t.hitResult == kHitClashed) {
            t.hitResult = kHitNone;
            t.NextPart();
            t.PlayCharacterSound(kVoiceCounter);
            return;
        }
    } else if (t.part == 1) {
        if (t.frameTimer % 3 == 0 && t.frameTimer <= 9) CounterRing(t);
        if (t.frameTimer == 0) CounterStar(t);
    } else if (t.part == 2 || t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.SetAction(kLanding);
            PutOnFloor(t);
            t.StopMotion();
            SetAlpha(t, 255);
            return;
        }
        SetAlpha(t, Alpha(t) >= 245 ? 255 : Alpha(t) + 10);
    }
    if (StepSkill(t)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 2)) {
        t.vx = -200.0f;
        t.y += 100.0f;
        t.vy = 2.0f;
        SetAlpha(t, 0);
        t.gravity = 0.5f;
    }
    if (FrameStarted(t, 0, 3)) {
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
    }
}

constexpr Tavren::Entry kSkillsSlot2Entries[] = {
    {540, 540, Enter540, Update540},
    {541, 541, Enter541, Update541},
    {545, 546, Enter545, Update545},
    {550, 551, Enter550, Update550},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace tavren
