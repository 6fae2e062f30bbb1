// The A attacks in the air: the plain strike, the forward strike that recoils off a slash,
// the down strike that bounces up, and the rising four-hit strike.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_attack_steps.h"
#include "fighters/luddra/luddra_ids.h"

namespace {

using namespace fighter_kit;
using namespace luddra;

constexpr int kAirStrikeSound = 1;
constexpr float kAirAttackDrag = 0.2f;
constexpr float kAirStrikeShake = 5.0f;

// Set-ups ----------------------------------------------------------------------------
void EnterAirStrike(Luddra& t) {
    Arm(t);
}
void EnterAirForward(Luddra& t) {
    Arm(t);
    t.gravity = 0.0f;
    t.vx *= kAirAttackDrag;
    t.vy *= kAirAttackDrag;
}
void EnterAirUp(Luddra& t) {
    t.hitsLeft = 1;
    t.vx = std::clamp(t.vx, -8.0f, 8.0f);
    t.hitResult = 0;
}

// Two slashes 848 at (dx, dy) from the fighter: the streak and its flash turned by `flash`.
void SlashPair(Luddra& t, float dx, float dy, float flash) {
    t.PlayCharacterSound(kAirStrikeSound);
    ShakeCamera(kAirStrikeShake);
    SpawnFrom(t, kObjectSlash, dx, dy, kLayerFront, {0.0f, 0.0f, 1.0f});
    SpawnFrom(t, kObjectSlash, dx, dy, kLayerFront, {flash, 0.0f, 2.0f});
}

// Programs ---------------------------------------------------------------------------
void UpdateAirStrike(Luddra& t) {
    if (AirStrikeLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (AtFrame(t, 5)) PlayCommonSound(kSoundHeavySwing);
}

// 307: lands into its recovery part 1 unless it touched something; recoils off its slash.
void UpdateAirForward(Luddra& t) {
    if (t.part == 1) {
        if (t.FollowFloor()) return;
    } else {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            if (t.hitResult != 0) {
                Land(t);
                return;
            }
            t.GotoPart(1);
            PutOnFloor(t);
            t.StopMotion();
        }
    }
    if (t.part != 1 && t.frame >= 3) t.vx = std::min(t.vx + 0.2f, -2.0f);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        SlashPair(t, 154.0f, 62.0f, 10.0f);
        t.vx = -12.5f;
        t.vy = 6.0f;
        t.gravity = 0.5f;
    }
}

// 308: strikes down on frame 6 and bounces up and back off it.
void UpdateAirDown(Luddra& t) {
    if (AirStrikeLanded(t)) return;
    if (EndsOrPlayedOut(t, kFall)) return;
    if (AtFrame(t, 6)) {
        Arm(t);
        t.vx = -4.0f;
        t.vy = 7.0f;
        t.gravity = 0.5f;
        PlayCommonSound(kSoundStrike);
        SlashPair(t, 145.0f, -55.0f, 45.0f);
    }
}

// 309: rises slowly from frame 5, striking on frames 5, 7, 9 and 11.
void UpdateAirUp(Luddra& t) {
    if (AirStrikeLanded(t)) return;
    if (StepEndsIn(t, kFall)) return;
    if (t.part != 0) return;
    if (FrameStarted(t, 0, 5)) {
        t.vy = std::max(t.vy, 0.0f);
        t.gravity = -0.2f;
    }
    for (int hit : {5, 7, 9, 11}) {
        if (!FrameStarted(t, 0, hit)) continue;
        PlayCommonSound(kSoundSwing);
        Arm(t);
    }
    if (FrameStarted(t, 0, 13)) t.gravity = 0.5f;
}

constexpr Luddra::Entry kAirStrikeEntries[] = {
    {306, 306, EnterAirStrike, UpdateAirStrike},
    {307, 307, EnterAirForward, UpdateAirForward},
    {308, 308, EnterAirStrike, UpdateAirDown},
    {309, 309, EnterAirUp, UpdateAirUp},
};

}  // namespace

namespace luddra {

std::span<const Luddra::Entry> AirStrikeActions() {
    return kAirStrikeEntries;
}

}  // namespace luddra
