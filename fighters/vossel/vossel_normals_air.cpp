// Vossel's A attacks in the air: the kick 306, the forward rush 307 and the dive 308 (both
// landing in a part of their own; 308 held turns into its slam), the rising strike 309. The
// flames 848 ride the fighter through them.
#include <algorithm>

#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_normals_air_local {

using namespace vossel;
using fighter_kit::AirAttackLanded;

constexpr std::int16_t kRushLanding = 3;

void Flame(Vossel& t, float part) {
    fighter_kit::Spawn(t, kObjectFlame, t.x, t.y, kLayerFront, {0.0f, 0.0f, part});
}

void EnterKick(Vossel& t) {
    Arm(t);
    t.actionCounter() = 0;
}
// 307 and 308 keep a fifth of their motion and hang.
void EnterHeldAir(Vossel& t) {
    Arm(t);
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
}
void EnterRisingStrike(Vossel& t) {
    Arm(t);
    t.holdFlag() = 1;
}

void UpdateKick(Vossel& t) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (AtFrame(t, 3)) {
        t.PlayCharacterSound(kSoundSwing);
        Flame(t, 1.0f);
    }
}

void UpdateRush(Vossel& t) {
    if (t.part == 1) t.vx = std::max(12.5f, t.vx - 0.5f);
    if (FallsIntoLanding(t, kRushLanding)) return;
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 2)) t.StopMotion();
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundRush);
        t.vx = 20.0f;
        t.vy = 0.0f;
        Flame(t, 3.0f);
    }
    if (PartStarted(t, 2)) {
        t.vx *= 0.5f;
        t.gravity = 0.5f;
    }
    if (PartStarted(t, kRushLanding)) t.SetAction(kFall);
}

// 308: the dive of parts 0-2 (part 3 on, held: the slam of parts 3-6).
void UpdateDive(Vossel& t) {
    ReleaseClearsHold(t, kVosselButtonA);
    if ((t.part == 2 || t.part == 6) && AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (ChargeSwitches(t, 0, 3, -79.0f, 178.0f, 3)) return;
    if (PartStarted(t, 1)) PlayCommonSound(kSoundStrike);
    if (PartStarted(t, 2)) t.gravity = 0.5f;
    if (PartStarted(t, 3)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 4)) t.PlayCharacterSound(kSoundSwing);
    if (PartStarted(t, 5)) {
        Flame(t, 4.0f);
        ShakeCamera(5.0f);
        t.PlayCharacterSound(kSoundSwing);
        t.vx = -1.0f;
        t.vy = 10.0f;
        t.gravity = 0.75f;
    }
}

void UpdateRisingStrike(Vossel& t) {
    if (AirAttackLanded(t)) return;
    if (StepEnds(t, kFall)) return;
    if (AtFrame(t, 2)) {
        PlayCommonSound(kSoundStrike);
        t.vy = 12.5f;
        t.gravity = 0.6f;
    }
}

constexpr Vossel::Entry kVosselNormalsAir[] = {
    {306, 306, EnterKick, UpdateKick},
    {307, 307, EnterHeldAir, UpdateRush},
    {308, 308, EnterHeldAir, UpdateDive},
    {309, 309, EnterRisingStrike, UpdateRisingStrike},
};

}  // namespace vossel_normals_air_local
using namespace vossel_normals_air_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> AirAttackActions() {
    return kVosselNormalsAir;
}

}  // namespace vossel
