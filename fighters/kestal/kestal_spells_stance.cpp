// The spell cards cast where the fighter stands: the bursts 601 and 604, the replays 602
// and 605 (the companion repeats the fighter's motion ten frames late), the blast 607, the
// counter and execution 608; and the system cards' actions 695 and 696.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/common/card_shown.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

void EnterBurst(Kestal& t) {
    // These are the hits that ReArmEverySecondFrame lets through one at a time. It counts in
    // actionCounter(), which is why the counter must start at 0.
    t.ArmHits(static_cast<std::int8_t>(t.action == 601 ? 5 : 6));
    t.StopMotion();
    t.actionCounter() = 0;
}
void EnterExecution(Kestal& t) {
    EnterPlainSpell(t);
    // The card is paid for as the stance begins, so a stance that meets no attack still costs it.
    SpendSpellCard(t);
}

// 601 and 604: the burst object on frame 3 and a ring of eight flashes on frame 12.
void RunBurst(Kestal& t, std::int16_t burstObject, int sound) {
    ShowBackdrop(t);
    if (t.FollowFloor()) return;
    ReArmEverySecondFrame(t);
    if (StepEndsSpell(t)) return;
    if (t.part != 0) return;
    if (AtFrame(t, 2)) Declare(t, 63.0f, 87.0f);
    if (AtFrame(t, 3)) Spawn(t, burstObject, t.x, t.y, kLayerFront, {0, 0, 0});
    if (AtFrame(t, 11)) t.PlayCharacterSound(sound);
    if (!AtFrame(t, 12)) return;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(RandomInt(18)) + 45.0f * i + 22.5f;
        // The angles start at 22.5 and go up in steps of 45, each with a small draw on top. With a
        // draw of 10 the third is 122.5, in front. The draw is too small to carry the fourth past
        // 180, so four flashes are always in front and four behind.
        const bool front = angle >= 0.0f && angle <= 180.0f;
        Spawn(t, kObjectFlash, t.x + (front ? 150.0f : 175.0f) * t.facing, t.y,
              front ? kLayerFront : kLayerBack, {angle, 20.0f, 2.0f});
    }
}
void UpdateStanceBurst(Kestal& t) {
    RunBurst(t, kObjectBurst, 52);
}
void UpdateSecondBurst(Kestal& t) {
    RunBurst(t, kObjectBurstSecond, 53);
}

// The rings and flashes that start a replay.
void StartShortReplay(Kestal& t) {
    t.spellReplayTimer = 240;
    t.cardGainBlock = 1;
    const float ringY = t.y + 100.0f;
    Spawn(t, kObjectReplayRing, t.x, ringY, kLayerFront, {0, 0, 0});
    Spawn(t, kObjectReplayRing, t.x, ringY, kLayerFront,
          {static_cast<float>(RandomInt(360)), 0, 1.0f});
    const float params[3] = {static_cast<float>(RandomInt(360)), 0, 1.0f};
    // Created directly because Spawn takes no facing; this second ring faces the other way from
    // the first.
    t.CreateObject(kObjectReplayRing, t.x, ringY, static_cast<std::int8_t>(-t.facing), kLayerFront,
                   params, 3);
    for (int i = 0; i < 6; ++i) {
        // The angles run 30, 90, 150 in front of the fighter and 210, 270, 330 behind.
        const float angle = 30.0f + 60.0f * i;
        Spawn(t, kObjectFlash, t.x, t.y, angle < 180.0f ? kLayerFront : kLayerBack,
              {angle, 15.0f, 2.0f});
    }
}
void StartLongReplay(Kestal& t) {
    t.spellReplayTimer = 600;
    const float ringY = t.y + 100.0f;
    Spawn(t, kObjectLongReplayRing, t.x, ringY, kLayerFront, {0, 0, 0});
    Spawn(t, kObjectLongReplayRing, t.x, ringY, kLayerFront,
          {static_cast<float>(RandomInt(600)), 0, 1.0f});
    const float params[3] = {static_cast<float>(RandomInt(360)), 0, 1.0f};
    t.CreateObject(kObjectLongReplayRing, t.x, ringY, static_cast<std::int8_t>(-t.facing),
                   kLayerFront, params, 3);
    // Part 2 is the cut line; each of the six gets its own random angle.
    for (int i = 0; i < 6; ++i) {
        Spawn(t, kObjectLongReplayRing, t.x, ringY, kLayerFront,
              {static_cast<float>(RandomInt(360)), 0, 2.0f});
    }
}

// 602 and 605: declared as part 1 begins (602 holds it 40 ticks at most), the replay
// starting as part 3 begins.
void RunReplaySpell(Kestal& t, bool shortReplay) {
    ShowBackdrop(t);
    if (t.FollowFloor()) return;
    if (shortReplay && HoldReached(t, 1, 40)) return;
    if (StepEndsSpell(t)) return;
    // Tested after the animation step, so it sees a part on the tick it begins. The declaration
    // comes two parts before the replay, so a fighter stopped in between has spent the card and
    // gets no replay.
    if (PartStarted(t, 1)) {
        Declare(t, 0.0f, 100.0f);
        t.PlayCharacterSound(54);
    }
    if (!PartStarted(t, 3)) return;
    if (shortReplay) {
        StartShortReplay(t);
    } else {
        StartLongReplay(t);
    }
}
void UpdateShortReplay(Kestal& t) {
    RunReplaySpell(t, true);
}
void UpdateLongReplay(Kestal& t) {
    RunReplaySpell(t, false);
}

// 607: the blast on frame 6.
void UpdateBlast(Kestal& t) {
    ShowBackdrop(t);
    if (t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 90.0f);
    // The blast object watches this action's frame and lets go at frame 10, so moving the spawn or
    // changing the frames also changes how long the blast is held.
    if (FrameStarted(t, 0, 6)) {
        Spawn(t, kObjectBlast, t.x + 50.0f * t.facing, t.y - 20.0f, kLayerFront, {0, 0, 0});
        t.PlayCharacterSound(55);
        ShakeCamera(10.0f);
    }
}

// 608 part 3: the fall onto the opponent and the execution's debris.
void LandExecution(Kestal& t) {
    t.PlayCharacterSound(58);
    t.NextPart();
    t.StopMotion();
    PutOnFloor(t);
    // Without a target the debris falls back to the fighter's own position.
    const float ox = t.target ? t.target->x : t.x;
    Spawn(t, kObjectExecution, ox, t.y, kLayerFront, {0, 0.3f, 8.0f});
    Spawn(t, kObjectExecution, ox, t.y, kLayerBack, {0, 0.6f, 9.0f});
    ShakeCamera(15.0f);
    // Twenty sparks 18 degrees apart make a full circle. Those with a negative sine, such as 252
    // degrees, are drawn behind the fighters.
    for (int i = 0; i < 20; ++i) {
        const float heading = 18.0f * i;
        const float speed = 17.0f + 0.1f * static_cast<float>(RandomInt(30));
        Spawn(t, kObjectSparks, ox, t.y, SinDeg(heading) < 0.0f ? kLayerBack : kLayerFront,
              {heading, speed, 0.0f});
    }
    for (int i = 0; i < 25; ++i) {
        // The debris leaves in a fan that starts at -60 and opens towards -120; a draw of 30 gives
        // -90.
        const float heading = -60.0f - static_cast<float>(RandomInt(60));
        const float speed = 15.0f + static_cast<float>(RandomInt(20));
        Spawn(t, kObjectExecution, ox, t.y, kLayerFront, {heading, speed, 5.0f});
    }
}

// While the counter's hit holds, the opponent stays stopped and untouchable by shots.
void HoldOpponent(Kestal& t) {
    // actionCounters[0] is 1 from the counter's clean hit until tick 90 of part 2. The stop is
    // renewed to 60 on every update in between, so at one a tick the last renewal still holds the
    // opponent when the drop begins at tick 120.
    if (t.actionCounters[0] != 1 || !t.target) return;
    t.target->hitStop = 60;
    t.target->projectileInvulTimer = 3;
}

// 608: a counter stance; a clash in part 0 starts the counter (part 1), whose hit sends
// five blades circling (part 2) before the fighter drops onto the opponent (part 3).
void UpdateExecution(Kestal& t) {
    ShowBackdrop(t);
    // Part 3 finds the floor through IsLanding below, which has to lead to LandExecution, so
    // FollowFloor is kept out of it.
    if (t.part != 3 && t.FollowFloor()) return;
    if (StepEndsSpell(t)) return;
    // Seeing part 1 begin here means the stance ran out with no clash. A clash enters part 1 from
    // the switch below, after this test, and the animation has been stepped again before the test
    // is next made.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    switch (t.part) {
        case 0:
            if (AtFrame(t, 2)) t.PlayCharacterSound(10);
            if (AtFrame(t, 5)) AnnounceSpellAtHand(t);
            if (t.hitResult == kHitClashed) {
                // The clash used up the stance's contact, so the counter needs a fresh hit and a
                // cleared result of its own.
                t.hitsLeft = 1;
                t.hitResult = 0;
                t.NextPart();
                t.PlayCharacterSound(11);
            }
            break;
        case 1:
            if (t.hitResult == kCleanHit) t.actionCounters[0] = 1;
            HoldOpponent(t);
            // A counter that has not hit by frame 12 goes back to standing instead of going on to
            // the blades.
            if (AtFrame(t, 12) && t.actionCounters[0] != 1) t.SetAction(kStand);
            break;
        case 2:
            if (PartStarted(t, 2)) {
                t.PlayCharacterSound(56);
                // Five blades 72 degrees apart close the circle; the fourth parameter gives each
                // one its index.
                for (int i = 0; i < 5; ++i) {
                    Spawn(t, kObjectExecution, t.x, t.y, kLayerFront,
                          {72.0f * i, 0, 0, static_cast<float>(i)});
                }
            }
            HoldOpponent(t);
            // Closes 15% of the gap each update. vx counts forward, hence the facing: an opponent
            // 200 to the left of a fighter facing -1 gives -200 * 0.15 * -1 = 30.
            if (t.target) t.vx = (t.target->x - t.x) * 0.15f * t.facing;
            if (t.partTicks == 60) t.actionCounters[1] = 1;
            if (t.partTicks == 90) {
                t.actionCounters[1] = 2;
                // Moving on from 1 ends the renewal in HoldOpponent, which has already run for
                // this tick.
                t.actionCounters[0] = 2;
            }
            if (t.partTicks == 120) {
                t.actionCounters[1] = 3;
                t.GotoPart(3);
                // The drop strikes as a new attack, so the hit and its result are set afresh after
                // the part changes.
                t.hitsLeft = 1;
                t.hitResult = 0;
                // Falling at 60 a tick from 640, the fighter lands after about eleven ticks.
                t.y = 640.0f;
                if (t.target) t.x = t.target->x - 30.0f * t.facing;
            }
            break;
        case 3:
            // Set again every tick, so the fall keeps a constant speed.
            t.vy = -60.0f;
            if (t.IsLanding()) LandExecution(t);
            break;
        default:
            break;
    }
}

// 695: a burst of light on frame 5.
void UpdateCardBurst(Kestal& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 5)) card_shown::Show(t);
}

// 696: a dash strike on frame 4.
void UpdateCardDash(Kestal& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    // Part 1 is not played: reaching it means the strike's animation is over.
    if (PartStarted(t, 1)) {
        t.SetAction(kStand);
        return;
    }
    if (FrameStarted(t, 0, 4)) t.vx = 20.0f;
    if (FrameStarted(t, 0, 5)) PlayCommonSound(kSoundStrike);
    // Braking by 2 a tick takes the 20 given on frame 4 down to nothing in about ten ticks.
    if (t.frame >= 5) BrakeForward(t, 2.0f);
}

constexpr Kestal::Entry kStanceSpellEntries[] = {
    {601, 601, EnterBurst, UpdateStanceBurst}, {602, 602, EnterPlainSpell, UpdateShortReplay},
    {604, 604, EnterBurst, UpdateSecondBurst}, {605, 605, EnterPlainSpell, UpdateLongReplay},
    {607, 607, EnterPlainSpell, UpdateBlast},  {608, 608, EnterExecution, UpdateExecution},
    {695, 695, nullptr, UpdateCardBurst},      {696, 696, nullptr, UpdateCardDash},
};

}  // namespace

std::span<const Kestal::Entry> kestal::StanceSpellActions() {
    return kStanceSpellEntries;
}
