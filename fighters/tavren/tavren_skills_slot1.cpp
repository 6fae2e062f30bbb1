// The skills of slot 1: the fan of five seals (520-523), the waves that appear around the
// opponent (525-528) and the mine laid or sent along the ground (530, 531).
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/tavren/tavren.h"
#include "fighters/tavren/tavren_ids.h"
#include "fighters/tavren/tavren_skill_frame.h"

namespace {

using namespace tavren;
using namespace fighter_kit;

constexpr std::int16_t kObjectSeal = 815;
constexpr std::int16_t kObjectWave = 816;
constexpr std::int16_t kObjectMine = 817;
constexpr int kVoiceWave = 5;
constexpr int kVoiceMine = 15;
constexpr int kVoiceFan = 21;
constexpr float kSlot1FallGravity = 0.6f;
constexpr float kHangEndGravity = 0.5f;

std::int8_t CardIndexOf(const Tavren& t) {
    return SkillCardIndex(t.action);
}

bool IsAirForm(std::int16_t action) {
    return (action - 500) % 5 >= 2;
}

// --- Variant 0: the fan (520-523). Part 3 fires on its first update; air forms fall in
// part 4 and land in part 5.

constexpr std::int16_t kFanFiringPart = 3;
constexpr std::int16_t kFanFallingPart = 4;
constexpr std::int16_t kFanLandingPart = 5;

// A value read at run time: the fan's headings and speeds are worked out when the shots
// leave, under the game thread's rounding, never folded by the compiler.
float AtFireTime(float value) {
    volatile float held = value;
    return held;
}

// One shot of the fan: heading Atan2Deg(up, along) and speed sqrt(rise² + along²) / 15.
struct SkillFanShot {
    float up, along, rise;
};
constexpr SkillFanShot kFanB[] = {
    {135, 135, 140}, {-135, 135, 140}, {-115, 225, 120}, {115, 225, 120}};
constexpr SkillFanShot kFanC[] = {
    {135, 330, 140}, {-135, 330, 140}, {-115, 420, 120}, {115, 420, 120}};

void FireFan(Tavren& t, bool buttonC) {
    FireSkill(t);
    const SkillPoint from = IsAirForm(t.action) ? Ahead(t, 43.0f, 107.0f) : Ahead(t, 114.0f, 96.0f);
    Spawn(t, kObjectSeal, from.x, from.y, kLayerFront, {0.0f, buttonC ? 25.0f : 12.0f, 0.0f});
    for (const SkillFanShot& shot : buttonC ? kFanC : kFanB) {
        const float up = AtFireTime(shot.up);
        const float along = AtFireTime(shot.along);
        const float rise = AtFireTime(shot.rise);
        const float heading = Atan2Deg(up, along);
        const float speed = std::sqrt(rise * rise + along * along) / 15.0f;
        Spawn(t, kObjectSeal, from.x, from.y, kLayerFront, {heading, speed, 2.0f});
    }
    t.PlayCharacterSound(kVoiceFan);
}

void EnterFan(Tavren& t) {
    EnterSkill(t, CardIndexOf(t), IsAirForm(t.action) ? SkillMotion::kQuarter : SkillMotion::kStop,
               1);
}

void UpdateFan(Tavren& t) {
    const bool air = IsAirForm(t.action);
    BeginSkillUpdate(t, !air || t.part == kFanLandingPart, 1);
    if (air && t.part <= kFanFallingPart) {
        if (t.part == kFanFallingPart) {
            t.gravity = kSlot1FallGravity;
            t.vy -= kSlot1FallGravity;
        }
        if (LandIn(t, kFanLandingPart)) return;
    }
    if (t.part == kFanFiringPart && t.partTicks == 0) {
        FireFan(t, SkillButton(t.action) == kSkillButtonC);
    }
    if (StepSkill(t)) return;
    if (air && FallAfterAirSkill(t, kFanLandingPart)) return;
    if (t.part == 1 && t.partTicks > 0) t.NextPart();
}

// --- Variant 1: waves around the opponent (525-528). Frame 7 of part 0 fires; parts 1
// and 2 hold the pose; the air forms hang without gravity and land in part 4.

constexpr std::int16_t kWaveLandingPart = 4;
constexpr std::int16_t kWaveFiringFrame = 7;

struct WaveShot {
    float dx, dy;  // from the opponent, dx along the fighter's facing
    bool turned;   // faces the other way
    float heading, speed, part;
};
constexpr WaveShot kSidePair[] = {{-50, 125, false, 0, 0, 0}, {50, 125, true, 0, 0, 0}};
constexpr WaveShot kVerticalPair[] = {{0, 50, false, 90, 30, 4}, {0, 150, false, -90, 30, 4}};

void SpawnPair(Tavren& t, const WaveShot (&pair)[2]) {
    const float ox = t.target ? t.target->x : t.x;
    const float oy = t.target ? t.target->y : t.y;
    for (const WaveShot& shot : pair) {
        const float params[3] = {shot.heading, shot.speed, shot.part};
        const std::int8_t facing = shot.turned ? static_cast<std::int8_t>(-t.facing) : t.facing;
        t.CreateObject(kObjectWave, ox + shot.dx * t.facing, oy + shot.dy, facing, kLayerFront,
                       params, 3);
    }
}

void FireWaves(Tavren& t) {
    FireSkill(t);
    const bool buttonC = SkillButton(t.action) == kSkillButtonC;
    const bool both = SkillLevel(t, 5) == 4;
    SpawnPair(t, buttonC ? kVerticalPair : kSidePair);
    if (both) SpawnPair(t, buttonC ? kSidePair : kVerticalPair);
    t.PlayCharacterSound(kVoiceWave);
}

void EnterWaves(Tavren& t) {
    const bool air = IsAirForm(t.action);
    if (air) t.gravity = 0.0f;
    EnterSkill(t, CardIndexOf(t), air ? SkillMotion::kTenth : SkillMotion::kStop, 1);
    t.actionCounter() = 0;
    t.actionTimer() = 0;
    t.actionFlag() = 0;
    if (air) Spawn(t, kObjectWave, t.x, t.y, kLayerBack, {0.0f, 0.0f, 8.0f});
}

void UpdateWaves(Tavren& t) {
    const bool air = IsAirForm(t.action);
    if (!air || t.part == kWaveLandingPart) {
        t.FollowFloor();
    } else if (FallAndLand(t, kWaveLandingPart)) {
        return;
    }
    t.skillSlot = 5;
    if (t.part == 1 && t.partTicks > 10) {
        t.NextPart();
        return;
    }
    if (t.part == 2 && t.partTicks > 50) {
        t.NextPart();
        if (air) t.gravity = kHangEndGravity;
        return;
    }
    if (StepSkill(t)) return;
    if (air && FallAfterAirSkill(t, kWaveLandingPart)) return;
    if (t.action == 528 && PartStarted(t, 3)) t.gravity = kHangEndGravity;
    if (FrameStarted(t, 0, kWaveFiringFrame)) FireWaves(t);
}

// --- Variant 2: the mine (530 laid, 531 sent). Part 1 fires as it begins and is left on
// its tick 18; 531 ends crouching.

void EnterMineSkill(Tavren& t) {
    EnterSkill(t, CardIndexOf(t), SkillMotion::kStop, 1);
}

void FireMine(Tavren& t) {
    FireSkill(t);
    if (t.action == 530) {
        const SkillPoint at = Ahead(t, 10.0f, -10.0f);
        Spawn(t, kObjectMine, at.x, at.y, kLayerBack, {0.0f, 0.0f, 0.0f});
    } else {
        const SkillPoint at = Ahead(t, 50.0f, -10.0f);
        Spawn(t, kObjectMine, at.x, at.y, kLayerBack, {0.0f, 20.0f, 9.0f});
    }
    t.PlayCharacterSound(kVoiceMine);
}

void UpdateMineSkill(Tavren& t) {
    BeginSkillUpdate(t, true, 9);
    if (t.part == 1 && t.partTicks >= 18) {
        t.NextPart();
        return;
    }
    if (StepSkill(t, t.action == 531 ? kCrouch : kStand)) return;
    if (PartStarted(t, 1)) FireMine(t);
}

constexpr Tavren::Entry kSkillsSlot1Entries[] = {
    {520, 523, EnterFan, UpdateFan},
    {525, 528, EnterWaves, UpdateWaves},
    {530, 531, EnterMineSkill, UpdateMineSkill},
};

}  // namespace

namespace tavren {

std::span<const Tavren::Entry> SkillSlot1Actions() {
    return kSkillsSlot1Entries;
}

}  // namespace tavren
