// Slot 2 (214): the chained dash slash 540/541 (a second slash, a rising slash or, with C at
// level 2, the high rising slash, each carried on by another 214), the lunge with its long
// blade 545/546 and the leap and dive 550/551.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_attack_steps.h"
#include "fighters/kestal/kestal_ids.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

// Card indices of this slot lie four apart: 2, 6 and 10.
constexpr std::int8_t kDashSlashSlot = 2;
constexpr std::int8_t kLungeCard = 6;
constexpr std::int8_t kDiveCard = 10;
constexpr std::int32_t kSlashCardGauge = 25;

void EnterSlash(Kestal& t) {
    t.skillSlot = SkillCardIndex(t.action);
    t.ArmHits(1);
    t.StopMotion();
    // The hold starts set and is cleared by ReleaseClearsHold once the button is let go;
    // UpdateLeapDive reads it when the hang ends to choose between the direct dive and the pause.
    t.holdFlag() = 1;
}
void EnterThreeHitLunge(Kestal& t) {
    t.skillSlot = kLungeCard;
    t.ArmHits(3);
    t.StopMotion();
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

void SlashFlash(Kestal& t) {
    Effect(t, kEffectSkillFlash, t.x, t.y, t.facing, kLayerBack);
}

// The higher the level of card 102, the sooner each stage comes: a frame skipped at level 1,
// two at level 3 (the last stage's at 3 and 4).
void Hurry(Kestal& t, int level) {
    struct Skip {
        int part, far, farLevel, near, nearLevel;
    };
    // Each row jumps to the same frame from two starting points. In part 0, level 3 goes from
    // frame 8 to 10, while levels 1 and 2 play frame 8 and go from 9 to 10. The skipped frames
    // must stay clear of those where UpdateDashSlash spawns blades or sets speeds, or those events
    // would be lost.
    constexpr Skip kSkips[] = {{0, 8, 3, 9, 1}, {1, 7, 3, 8, 1}, {4, 1, 3, 2, 1}, {8, 2, 4, 3, 3}};
    for (const Skip& skip : kSkips) {
        if (FrameStarted(t, skip.part, skip.far) && level >= skip.farLevel) {
            t.SetFrame(static_cast<std::int16_t>(skip.far + 2));
        } else if (FrameStarted(t, skip.part, skip.near) && level >= skip.nearLevel) {
            t.NextFrame();
        }
    }
}

// The rising slashes (parts 2-4 and 6-8): rising parts fall and land into their last part.
bool RisingSlashLands(Kestal& t, int first, int landing) {
    if (t.part < first || t.part > landing) return false;
    // The landing part itself gets no gravity; it is played on the floor with the motion stopped.
    if (t.part < landing) t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(static_cast<std::int16_t>(landing));
    PutOnFloor(t);
    t.StopMotion();
    return false;
}

void UpdateDashSlash(Kestal& t) {
    const bool grounded = t.part <= 1 || (t.part == 2 && t.frame <= 2) || t.part == 4;
    BeginSkillUpdate(t, grounded, kDashSlashSlot);
    ReleaseClearsHold(t, kKestalButtonB);
    RisingSlashLands(t, 2, 4);
    RisingSlashLands(t, 6, 8);
    if (StepSkill(t)) return;
    // These parts begin here when the animation runs off the end of a stage: 1 after the dash
    // slash, 2 after the second slash, 5 and 9 after the landings 4 and 8. The skill then ends
    // instead of playing the next stage unasked.
    for (int part : {1, 2, 5, 9}) {
        if (PartStarted(t, part)) {
            t.SetAction(kStand);
            return;
        }
    }
    Hurry(t, SkillLevel(t, kDashSlashSlot));
    switch (t.part) {
        case 0:
            if (t.frame >= 6) t.vx -= 0.5f;
            // The clamp keeps the brake from turning into a backward slide; 12.5 is used up after
            // 25 updates, 17.5 after 35.
            t.vx = std::max(0.0f, t.vx);
            if (AtFrame(t, 4)) {
                // Spirit is paid at this first stage alone, while the card gauge grows at every
                // stage that makes its blade.
                SpendSkillSpirit(t);
                t.GainCardGauge(kSlashCardGauge);
                Spawn(t, kObjectDashBlade, t.x, t.y, kLayerFront, {0, 0, 0});
                t.vx = t.action == 541 ? 17.5f : 12.5f;
                Effect(t, kEffectDashFlash, t.x + 100.0f * t.facing, t.y, t.facing, kLayerBack);
                t.PlayCharacterSound(5);
            }
            break;
        case 1:
            if (t.frame >= 3) BrakeForward(t, 1.0f);
            if (AtFrame(t, 3)) {
                Spawn(t, kObjectDashBlade, t.x, t.y, kLayerFront, {0, 0, 1.0f});
                t.vx = 12.5f;
                SlashFlash(t);
                t.GainCardGauge(kSlashCardGauge);
                t.PlayCharacterSound(5);
            }
            break;
        case 2:
        case 6:
            if (AtFrame(t, 3)) {
                const bool high = t.part == 6;
                t.vx = high ? 5.0f : 12.5f;
                // Both arcs take about as long to peak (21 / 1.5 = 14 updates against 10 / 0.75,
                // some 13), but the high one climbs roughly 147 units against 67 and travels less
                // than half as far forward.
                t.vy = high ? 21.0f : 10.0f;
                t.gravity = high ? 1.5f : 0.75f;
                SlashFlash(t);
            }
            if (AtFrame(t, 7)) {
                t.PlayCharacterSound(6);
                t.GainCardGauge(kSlashCardGauge);
                Spawn(t, kObjectDashBlade, t.x, t.y, kLayerFront, {0, 0, 2.0f});
            }
            break;
        default:
            break;
    }
}

// 545 and 546: a lunge with the long blade 817 on 0:5; contact plays part 1.
struct Lunge {
    // `speed` is set on frame 5, `kept` is the share left at frame 7 and again on frame 1 of the
    // contact part, and `brake` is taken off per update after frame 7. The short lunge drops from
    // 30 to 15, the long one from 45 to 15.75.
    float speed;
    float brake;
    float kept;
};
constexpr Lunge kShortLunge = {30.0f, 0.5f, 0.5f};
constexpr Lunge kLongLunge = {45.0f, 0.35f, 0.35f};
void UpdateLunge(Kestal& t) {
    const Lunge& lunge = t.action == 545 ? kShortLunge : kLongLunge;
    BeginSkillUpdate(t, true, kLungeCard);
    ReleaseClearsHold(t, kKestalButtonB);
    if (StepSkill(t)) return;
    // Part 1 beginning here means part 0 ran out without contact. The NextPart on contact comes
    // further down, after this test, so a lunge that touched something plays part 1 instead of
    // standing up.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (t.part == 0) {
        if (t.frame > 7) t.vx -= lunge.brake;
        t.vx = std::max(0.0f, t.vx);
        if (AtFrame(t, 5)) {
            SpendSkillSpirit(t);
            GainSkillCardGauge(t);
            t.vx = lunge.speed;
            SlashFlash(t);
            t.PlayCharacterSound(9);
            Spawn(t, kObjectLongBlade, t.x, t.y, kLayerFront, {0, 0, 0, 1.0f});
        }
        if (AtFrame(t, 7)) t.vx *= lunge.kept;
        if (t.hitResult != 0) t.NextPart();
        return;
    }
    if (AtFrame(t, 1)) t.vx *= lunge.kept;
    if (t.frame > 1) BrakeForward(t, 0.5f);
}

// The landing burst of the dive: ten sparks 36 degrees apart, each turned by up to 20.
void LandingBurst(Kestal& t) {
    for (int i = 0; i < 10; ++i) {
        const auto r1 = static_cast<float>(RandomInt(20));
        const auto r2 = static_cast<float>(RandomInt(20));
        // Headings past 180 have a negative sine and go behind the fighters, so the burst
        // surrounds the landing point: i = 2 gives 72 plus the turn, in front, and i = 7 gives 252
        // plus the turn, behind.
        const float heading = r1 + 36.0f * i;
        Spawn(t, kObjectSparks, t.x, t.y, SinDeg(heading) < 0.0f ? kLayerBack : kLayerFront,
              {heading, 10.0f + 0.1f * r2, 0.0f});
    }
}

bool IsDivePart(int part) {
    return part == 3 || part == 4 || part == 5 || part == 9 || part == 10;
}

// 550 and 551: leap (part 1), hang (2), dive (3-5) or, held, pause (7) and dive (8-10);
// the landing (6) bursts into sparks.
void UpdateLeapDive(Kestal& t) {
    const bool withC = t.action == 551;
    const bool grounded = t.part == 0 || t.part == 6;
    BeginSkillUpdate(t, grounded, kDiveCard);
    ReleaseClearsHold(t, withC ? kKestalButtonC : kKestalButtonB);
    // C climbs for twice as many ticks as B at the same speed. The cut to a quarter takes 25 down
    // to 6.25, and the hang's drag below already applies in this same update.
    if (t.part == 1 && t.partTicks >= (withC ? 12 : 6)) {
        t.NextPart();
        t.vx *= 0.25f;
        t.vy *= 0.25f;
    }
    if (t.part == 2) {
        t.vx *= 0.95f;
        t.vy *= 0.95f;
    }
    if (IsDivePart(t.part)) {
        t.vy -= 0.5f;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(6);
            LandingBurst(t);
        }
    }
    if (StepSkill(t)) return;
    // Part 7 beginning here is the landing of part 6 running out. The held pause also uses part 7
    // but is entered further down; testing after that jump would end the skill instead of pausing.
    if (PartStarted(t, 7)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 4) || PartStarted(t, 9)) {
        const bool wide = SkillLevel(t, kDiveCard) >= 3;
        // From level 3 the dive moves on to the following part, 5 or 10, which IsDivePart also
        // covers, so it falls and lands the same way.
        if (wide) t.NextPart();
        Spawn(t, kObjectSparks, t.x, t.y, kLayerFront, {0, 0, wide ? 2.0f : 1.0f});
    }
    if (PartStarted(t, 1)) {
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        t.PlayCharacterSound(5);
        Effect(t, kEffectDashFlash, t.x + 100.0f * t.facing, t.y, t.facing, kLayerBack);
        t.vx = t.vy = 25.0f;
    }
    if (PartStarted(t, 3)) {
        // Still held, the dive waits in part 7 with all speed removed, and part 8 then dives at 40
        // for either button. Let go, it dives at once, at 30 with B or 40 with C.
        if (t.holdFlag()) {
            const WorldPoint hand = FramePointPosition(t, kEffectPoint);
            Effect(t, kEffectCharge, hand.x, hand.y);
            t.GotoPart(7);
            t.vx = t.vy = 0.0f;
        } else {
            t.vx = 0.0f;
            t.vy = withC ? -40.0f : -30.0f;
            t.PlayCharacterSound(9);
        }
    }
    if (PartStarted(t, 8)) {
        t.vx = 0.0f;
        t.vy = -40.0f;
        t.PlayCharacterSound(9);
    }
}

// 545 and 546 share their update and differ on entry: one hit for the short lunge, three for the
// long one.
constexpr Kestal::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterSlash, UpdateDashSlash},
    {545, 545, EnterSlash, UpdateLunge},
    {546, 546, EnterThreeHitLunge, UpdateLunge},
    {550, 551, EnterSlash, UpdateLeapDive},
};

}  // namespace

std::span<const Kestal::Entry> kestal::SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}
