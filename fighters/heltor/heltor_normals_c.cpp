// The dash attacks 408 and 418, and the forward C attacks 411 and 415, which raise the ring
// column (807) that keeps the third skill cooling down while it stands.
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
    if (t.frame > 8) t.vx -= 0.5f;
    t.vx = std::max(0.0f, t.vx);
    if (EndsIn(t, kStand)) return;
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
    if (t.heldCounts[kHeltorButtonC] == 0) t.holdFlag() = 0;
    if (!Grounded(t)) return;
    if (EndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) RaiseColumn(t);
}

void EnterAirForwardC(Heltor& t) {
    t.gravity = 0.05f;
    t.hitResult = 0;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
}
void UpdateAirForwardC(Heltor& t) {
    if (t.heldCounts[kHeltorButtonC] == 0) t.holdFlag() = 0;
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
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 1)) RaiseColumn(t);
    if (FrameStarted(t, 2, 4)) t.gravity = 0.5f;
}

constexpr Heltor::Entry kNormalsCEntries[] = {
    {408, 408, EnterDashB, UpdateDashB},
    {411, 411, EnterForwardC, UpdateForwardC},
    {415, 415, EnterAirForwardC, UpdateAirForwardC},
    {418, 418, EnterDashC, UpdateDashC},
};

}  // namespace

namespace heltor {

std::span<const Heltor::Entry> ColumnAttackActions() {
    return kNormalsCEntries;
}

}  // namespace heltor
