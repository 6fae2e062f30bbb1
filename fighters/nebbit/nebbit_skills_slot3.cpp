// Nebbit's slot 3 skills, each with a ground pair and an air pair: the charged shot 560-563
// (object 813, turned into the charged shot while the button stays held), the volleys of
// homing shots 565-568 (object 818, three volleys or four when charged) and the spinning bar
// 570-573 (object 823). The air forms stop dead at entry, hang until their gravity is set and
// land into their landing part.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/nebbit/nebbit_attack_steps.h"
#include "fighters/nebbit/nebbit_ids.h"

namespace {
namespace nebbit_skills_slot3_local {

using namespace nebbit;

constexpr std::int8_t kShotIndex = 3;
constexpr std::int8_t kVolleyIndex = 7;
constexpr std::int8_t kBarIndex = 11;
constexpr int kSoundShot = 14;
constexpr int kSoundVolley = 18;
constexpr int kSoundBar = 22;
constexpr float kHandX = 99.0f;
constexpr float kHandY = 145.0f;

bool IsCForm(const Nebbit& t, std::int16_t c, std::int16_t airC) {
    return t.action == c || t.action == airC;
}

// The button that feeds the hold: B for the first id of each pair, C for the second.
int FeedingButton(const Nebbit& t, std::int16_t c, std::int16_t airC) {
    return IsCForm(t, c, airC) ? kNebbitButtonC : kNebbitButtonB;
}

// The air forms' fall in the parts before `landingPart`, the floor in it; true when the
// fighter landed (the frame's program stops there).
bool AirFormLands(Nebbit& t, std::int16_t landingPart) {
    if (t.part == landingPart) {
        t.FollowFloor();
        return false;
    }
    return fighter_kit::FallAndLand(t, landingPart);
}

void EnterShot(Nebbit& t) {
    t.skillSlot = kShotIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// The shot's heading: straight (560, 562), 45 degrees up (561) or down (563).
float ShotAngle(const Nebbit& t) {
    return t.action == 561 ? -45.0f : t.action == 563 ? 45.0f : 0.0f;
}

void ReleaseShot(Nebbit& t) {
    t.GainCardGauge(50);
    const float part = fighter_kit::SkillLevel(t, kShotIndex) >= 2 ? 6.0f : 0.0f;
    fighter_kit::SpawnAt(t, kObjectChargedShot, kHandX, kHandY, {ShotAngle(t), 17.5f, part});
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundShot);
    t.ConsumeSpirit(200, 120);
}

// 560-563: released at 0:7; still held at 0:8 the fighter stands on in the held part 1 while
// its shot may turn into the charged shot.
void UpdateShot(Nebbit& t) {
    const bool air = t.action >= 562;
    if (!air) {
        t.FollowFloor();
    } else if (AirFormLands(t, 2)) {
        return;
    }
    t.skillSlot = kShotIndex;
    ReleaseClearsHold(t, FeedingButton(t, 561, 563));
    if (StepEnds(t, kStand, air ? kFall : kStand)) return;
    if (t.part == 0) {
        if (FrameStarted(t, 0, 5) && fighter_kit::SkillLevel(t, kShotIndex) >= 1) t.NextFrame();
        if (FrameStarted(t, 0, 7)) ReleaseShot(t);
        if (FrameStarted(t, 0, 8) && t.holdFlag()) t.NextPart();
    }
    if (air && (FrameStarted(t, 0, 9) || FrameStarted(t, 1, 2))) t.gravity = 0.5f;
}

std::int16_t& VolleyTicks(Nebbit& t) {
    return t.actionCounters[1];
}
std::int16_t& VolleyCount(Nebbit& t) {
    return t.actionCounters[2];
}

void EnterVolley(Nebbit& t) {
    t.skillSlot = kVolleyIndex;
    t.hitResult = 0;
    t.StopMotion();
    VolleyCount(t) = 0;
    VolleyTicks(t) = 0;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

void EnterAirVolley(Nebbit& t) {
    t.skillSlot = kVolleyIndex;
    VolleyCount(t) = 0;
    t.gravity = 0.0f;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.hitResult = 0;
    VolleyTicks(t) = 0;
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

// Volley n: two shots 818 drifting back and up at (a, v) and (b, v) before they turn.
struct Volley {
    float a;
    float b;
    float v;
};
constexpr Volley kVolleys[] = {{-30.0f, -15.0f, 10.0f},
                               {-20.0f, -10.0f, 20.0f},
                               {-10.0f, -5.0f, 30.0f},
                               {-5.0f, -2.5f, 40.0f}};

// From the tick after the release, a volley every 6 ticks: three in part 0 (uncharged), four
// in part 1 (charged).
void FireVolleys(Nebbit& t) {
    if (t.actionCounter() != 1 || t.part > 1) return;
    const std::int16_t most = t.part == 0 ? 3 : 4;
    if (VolleyTicks(t) % 6 == 0 && VolleyCount(t) < most) {
        const Volley& v = kVolleys[VolleyCount(t)];
        fighter_kit::SpawnAt(t, kObjectVolleyShot, kHandX, kHandY, {v.a, v.v, 0.0f});
        fighter_kit::SpawnAt(t, kObjectVolleyShot, kHandX, kHandY, {v.b, v.v, 0.0f});
        ++VolleyCount(t);
    }
    ++VolleyTicks(t);
}

void ReleaseVolleys(Nebbit& t) {
    t.actionCounter() = 1;
    t.ConsumeSpirit(200, 120);
    t.GainCardGauge(50);
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundVolley);
}

// 565-568: charged through frame 5 into part 1; released at 0:6 or 1:2.
void UpdateVolley(Nebbit& t) {
    const bool air = t.action >= 567;
    if (!air) {
        t.FollowFloor();
    } else if (AirFormLands(t, 2)) {
        return;
    }
    t.skillSlot = kVolleyIndex;
    ReleaseClearsHold(t, FeedingButton(t, 566, 568));
    FireVolleys(t);
    if (StepEnds(t, kStand, air ? kFall : kStand)) return;
    if (ChargeSwitches(t, 5, 0.0f, 150.0f)) return;
    if (FrameStarted(t, 0, 6) || FrameStarted(t, 1, 2)) ReleaseVolleys(t);
    if (air && (FrameStarted(t, 0, 10) || FrameStarted(t, 1, 6))) t.gravity = 0.6f;
}

void EnterBar(Nebbit& t) {
    t.skillSlot = kBarIndex;
    t.hitResult = 0;
    t.StopMotion();
    t.holdFlag() = 1;
}

// 570-573: the bar at 0:7, turning down (570, 572) or up (571, 573).
void UpdateBar(Nebbit& t) {
    const bool air = t.action >= 572;
    if (!air) {
        t.FollowFloor();
    } else if (AirFormLands(t, 1)) {
        return;
    }
    t.skillSlot = kBarIndex;
    if (StepEnds(t, kStand, air ? kFall : -1)) return;
    if (FrameStarted(t, 0, 7)) {
        const float spin = IsCForm(t, 571, 573) ? -2.0f : 2.0f;
        fighter_kit::SpawnAt(t, kObjectSpinBar, kHandX, kHandY, {spin, 0.0f, 2.0f});
        t.hitResult = 1;
        t.GainCardGauge(50);
        t.PlayCharacterSound(kSoundBar);
        t.ConsumeSpirit(200, 120);
    }
    if (air && FrameStarted(t, 0, 9)) t.gravity = 0.5f;
}

constexpr Nebbit::Entry kNebbitSkillsSlot3[] = {
    {560, 563, EnterShot, UpdateShot},
    {565, 566, EnterVolley, UpdateVolley},
    {567, 568, EnterAirVolley, UpdateVolley},
    {570, 573, EnterBar, UpdateBar},
};

}  // namespace nebbit_skills_slot3_local
using namespace nebbit_skills_slot3_local;
}  // namespace

namespace nebbit {

std::span<const Nebbit::Entry> SkillSlot3Actions() {
    return kNebbitSkillsSlot3;
}

}  // namespace nebbit
