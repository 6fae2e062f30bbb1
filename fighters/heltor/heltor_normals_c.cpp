// The dash attacks 408 and 418; the forward C attacks 411 and 415, which raise the ring
// column (807) that keeps the third skill cooling down while it stands; and the back C
// attacks 413 and 417, whose rising pillar (808) does the same for the fourth skill.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"

namespace {

using namespace heltor;
using namespace fighter_kit;

constexpr std::int16_t kColumnSpiritDelay = 60;
constexpr std::int32_t kColumnSpirit = 200;
constexpr std::int32_t kColumnGauge = 50;

bool Grounded(Heltor& t) {
    if (t.FollowFloor()) return false;
    return !t.InterruptGroundAction(0);
}
bool EndsIn(Heltor& t, std::int16_t next) {
    if (!t.StepAnimation()) return false;
    t.SetAction(next);
    return true;
}

void EnterDashB(Heltor& t) {
    t.vx = 10.0f;
    t.momentumFlag = 0;
    t.hitResult = 0;
    t.hitsLeft = 3;
}
void UpdateDashB(Heltor& t) {
    if (!Grounded(t)) return;
    if (t.frame > 4) BrakeForward(t, 0.35f);
    if (EndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) PlayCommonSound(kSoundStrike);
}

// 418 hits in both halves: frame 9 clears the contact.
void EnterDashC(Heltor& t) {
    t.vx = 8.0f;
    t.hitsLeft = 2;
    t.hitResult = 0;
}
void UpdateDashC(Heltor& t) {
    if (!Grounded(t)) return;
    // From frame 9 the speed of 8 loses 0.5 an update and reaches 0 after 16. The clamp below runs
    // on every frame and keeps the brake from pushing the fighter backward.
    if (t.frame > 8) t.vx -= 0.5f;
    t.vx = std::max(0.0f, t.vx);
    if (EndsIn(t, kStand)) return;
    // Passing the current part makes the test match frame 4 of whichever part is playing, and the
    // same goes for frame 9 below. hitsLeft is not refilled there, so later hits draw on the 2
    // given at entry.
    if (FrameStarted(t, t.part, 4)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
    if (FrameStarted(t, t.part, 9)) {
        PlayCommonSound(kSoundStrike);
        t.hitResult = 0;
    }
}

// The ring column rises behind the fighter's feet.
void RaiseColumn(Heltor& t) {
    t.PlayCharacterSound(kVoiceThrow);
    const float params[3] = {0.0f, 0.0f, 3.0f};
    t.CreateObject(kObjectRingColumn, t.x - 20.0f * t.facing, t.y + 20.0f, t.facing, kLayerBack,
                   params, 3);
    // The spawn sets this, not a hit. The C attacks that raise an object clear it on entry, so
    // here 1 means the column is out.
    t.hitResult = 1;
    t.ConsumeSpirit(kColumnSpirit, kColumnSpiritDelay);
    t.GainCardGauge(kColumnGauge);
}

void EnterForwardC(Heltor& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}
void UpdateForwardC(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (!Grounded(t)) return;
    if (EndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) RaiseColumn(t);
}

void EnterAirForwardC(Heltor& t) {
    // Weak gravity and a fifth of the old speed make the fighter nearly hover: 10 across and -5
    // down become 2 and -1. Part 2 frame 4 brings back a gravity of 0.5.
    t.gravity = 0.05f;
    t.hitResult = 0;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void UpdateAirForwardC(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.part == 3) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(3);
            t.airActionCount = 0;
            PutOnFloor(t);
            t.StopMotion();
        }
    }
    if (EndsIn(t, kStand)) return;
    // A landing also goes to part 3, but before the step, which hides that start. What is seen
    // here is part 2 running out in the air, so the fighter falls.
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 1)) RaiseColumn(t);
    if (FrameStarted(t, 2, 4)) t.gravity = 0.5f;
}

// The rising pillar comes up from below the floor ahead of the fighter.
void RaisePillar(Heltor& t, float baseY) {
    const float params[3] = {-65.0f, 20.0f, 0.0f};
    // baseY is the floor's height, not always the fighter's: the ground attack passes its own y,
    // the air attack asks for the floor below. Either way the pillar starts 150 under it.
    t.CreateObject(kObjectRisingPillar, t.x + 60.0f * t.facing, baseY - 150.0f, t.facing,
                   kLayerFront, params, 3);
    t.hitResult = 1;
    t.ConsumeSpirit(kColumnSpirit, kColumnSpiritDelay);
    t.GainCardGauge(kColumnGauge);
}

void EnterBackC(Heltor& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounter() = 0;
}
// 413: a hop back while the pillar rises, landing into part 3.
void UpdateBackC(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    if (t.part == 0 || t.part == 3) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PutOnFloor(t);
            t.StopMotion();
            t.GotoPart(3);
        }
    }
    if (EndsIn(t, kStand)) return;
    // Part 0 took the floor branch in this update, so gravity and the landing test begin with the
    // next one, when the hop is already rising. At 0.35 an update, 9.5 lasts 27 updates before vy
    // turns negative.
    if (PartStarted(t, 1)) {
        RaisePillar(t, t.y);
        t.vx = 4.0f;
        t.vy = 9.5f;
        t.gravity = 0.35f;
    }
}

void EnterAirBackC(Heltor& t) {
    t.gravity = 0.05f;
    t.hitResult = 0;
    t.vx *= 0.1f;
    t.vy *= 0.1f;
}
void UpdateAirBackC(Heltor& t) {
    ReleaseClearsHold(t, kHeltorButtonC);
    t.vy -= t.gravity;
    // Unlike 415, this attack has no landing part: touching the floor ends it at once, even before
    // the pillar is raised.
    if (t.IsLanding()) {
        Land(t);
        return;
    }
    if (t.StepAnimation() || PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 2, 2)) {
        PlayCommonSound(kSoundStrike);
        RaisePillar(t, t.GetFloorHeight());
        t.vx = -3.0f;
        t.vy = 5.0f;
        t.gravity = 0.5f;
    }
}

// The ground and air versions share RaiseColumn (411, 415) and RaisePillar (413, 417), so a change
// to cost, gauge or offset affects both.
constexpr Heltor::Entry kNormalsCEntries[] = {
    {408, 408, EnterDashB, UpdateDashB},       {411, 411, EnterForwardC, UpdateForwardC},
    {413, 413, EnterBackC, UpdateBackC},       {415, 415, EnterAirForwardC, UpdateAirForwardC},
    {417, 417, EnterAirBackC, UpdateAirBackC}, {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> ColumnAttackActions() {
    return kNormalsCEntries;
}

}  // namespace heltor
