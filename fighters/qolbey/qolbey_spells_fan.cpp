// The star fan of card 208: on the ground (608) and in the air (658) Qolbey sprays homing
// stars 858 every fourth frame, the fan's angle swinging to the other side and wider with
// each star (0, -30, 60, -90, ...). The air form falls once the spray is over and lands in
// its last part, or gives way to the common fall.
#include <cstdint>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/qolbey/qolbey.h"
#include "fighters/qolbey/qolbey_attack_steps.h"
#include "fighters/qolbey/qolbey_ids.h"
#include "fighters/qolbey/qolbey_spell_frame.h"
#include "fighters/qolbey/qolbey_spell_ids.h"

namespace {
namespace spells_fan_local {

using namespace qolbey;
using namespace fighter_kit;

constexpr int kFirstHold = 1;
constexpr int kSprayPart = 2;
constexpr int kSecondHold = 3;
constexpr int kAfterSpray = 4;
constexpr int kEndPart = 5;
constexpr int kSecondDeclarePart = 6;
constexpr int kSecondSprayPart = 7;
constexpr std::int32_t kHoldLasts = 40;
constexpr std::int16_t kStarEvery = 4;
constexpr int kVoiceStar = 19;
constexpr float kFanStep = 30.0f;
constexpr float kFanWidth = 20.0f;
constexpr float kStarSpeed = 10.0f;
constexpr std::uint32_t kStarColours = 4;
constexpr float kAirFallGravity = 0.3f;

float& FanAngle(Qolbey& t) {
    return t.actionValues[0];
}
std::int16_t& SprayCount(Qolbey& t) {
    return t.actionCounters[0];
}

void EnterFan(Qolbey& t) {
    FanAngle(t) = 0.0f;
    SprayCount(t) = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// One frame of the spray once it has begun: a star every fourth frame while the spell is
// before its part 4, each star swinging the fan to the other side and 30 degrees wider.
void Spray(Qolbey& t, float up) {
    if (SprayCount(t) <= 0) return;
    if (t.part < kAfterSpray && SprayCount(t) % kStarEvery == 1) {
        t.PlayCharacterSound(kVoiceStar);
        const float colour = static_cast<float>(RandomInt(kStarColours));
        SpawnAt(t, kObjectFanStar, 25.0f, up,
                {SinDeg(FanAngle(t)) * kFanWidth, kStarSpeed, colour, 0.0f});
        const float angle = FanAngle(t);
        FanAngle(t) = angle >= 0.0f ? -(angle + kFanStep) : -(angle - kFanStep);
    }
    ++SprayCount(t);
}

bool HoldEnds(Qolbey& t) {
    return HoldExceeded(t, kFirstHold, kHoldLasts) || HoldExceeded(t, kSecondHold, kHoldLasts);
}

void UpdateGroundFan(Qolbey& t) {
    t.FollowFloor();
    ShowQolbeyBackdrop(t);
    if (t.part <= kAfterSpray) Spray(t, 87.0f);
    if (HoldEnds(t)) return;
    if (StepEndsSpell(t)) return;
    if (PartStarted(t, kEndPart)) {
        EndSpell(t, kSpellBackdrop, 0);
        return;
    }
    if (PartStarted(t, kFirstHold)) DeclareQolbeySpell(t, -23.0f, 94.0f);
    if (PartStarted(t, kSecondDeclarePart)) DeclareQolbeySpell(t, -25.0f, 106.0f);
    if (FrameStarted(t, kSprayPart, 2) || FrameStarted(t, kSecondSprayPart, 2)) SprayCount(t) = 1;
}

void UpdateAirFan(Qolbey& t) {
    if (t.part == kEndPart) {
        t.FollowFloor();
    } else {
        ShowQolbeyBackdrop(t);
    }
    Spray(t, 107.0f);
    if (HoldEnds(t)) return;
    if (t.part == kAfterSpray && FallAndLand(t, kEndPart)) return;
    if (StepEndsSpell(t)) return;
    // The fall ran out before the floor came: the common fall takes over.
    if (PartStarted(t, kEndPart)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, kFirstHold)) DeclareQolbeySpell(t, -23.0f, 106.0f);
    if (FrameStarted(t, kSprayPart, 2)) SprayCount(t) = 1;
    if (FrameStarted(t, kAfterSpray, 5)) t.gravity = kAirFallGravity;
}

constexpr Qolbey::Entry kSpellFanEntries[] = {
    {kSpellStarFan, kSpellStarFan, EnterFan, UpdateGroundFan},
    {kSpellAirStarFan, kSpellAirStarFan, EnterFan, UpdateAirFan},
};

}  // namespace spells_fan_local
}  // namespace

namespace qolbey {

std::span<const Qolbey::Entry> SpellFanActions() {
    return spells_fan_local::kSpellFanEntries;
}

}  // namespace qolbey
