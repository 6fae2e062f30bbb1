// Pirrel's slot 2 skills (623 + B / C): the stealth fields 540 / 541 and mirror fields
// 545 / 546 (objects 820 and 821, at the fighter's back or on the opponent) and the orb
// 550 / 551 held while the action lasts (object 822; at level 4 the fighter grazes
// projectiles while it gathers the orb).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pirrel/pirrel_attack_steps.h"
#include "fighters/pirrel/pirrel_ids.h"

namespace {

using namespace fighter_kit;
using namespace pirrel;

constexpr int kSoundField = 8;
constexpr int kSoundMirrorField = 17;
constexpr int kSoundOrb = 18;

// The tests run from the highest action down, so 550 and 551 give 10, 545 and 546 give 6, and
// whatever lies below 545 gives 2. A new action number in this slot falls into one of these ranges
// unless a test is added.
std::int8_t Slot2Index(std::int16_t action) {
    if (action >= 550) return 10;
    return action >= 545 ? 6 : 2;
}

// Reads t.action to find the skill index, so the action must be set before this runs. The orb's
// entry calls it too and then sets up counter 3 itself.
void EnterSlot2(Pirrel& t) {
    EnterSkillFrame(t, Slot2Index(t.action), SkillMotion::kStop);
    t.holdFlag() = 1;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// 540, 541, 545, 546 --------------------------------------------------------------------
// The field: at the fighter's back (B) or on the opponent (C), its radius factor and how
// long it holds, by level.
void SpreadField(Pirrel& t) {
    const auto level = static_cast<float>(SkillLevel(t, Slot2Index(t.action)));
    // Without a target the C forms fall back to the place behind the fighter, which also keeps the
    // two reads below from using a null target.
    const bool onOpponent = (t.action == 541 || t.action == 546) && t.target;
    const float x = onOpponent ? t.target->x : t.x - 8.0f * t.facing;
    const float y = (onOpponent ? t.target->y : t.y) + 120.0f;
    float radius = 0.0f;
    float hold = 0.0f;
    switch (t.action) {
        case 540:
            radius = 2.5f;
            // Level lengthens the stealth fields and leaves their radius alone: at level 4 this
            // one holds 120 + 180 = 300 ticks. The mirror fields do the reverse, with a fixed hold
            // and a radius that grows.
            hold = 120.0f + 45.0f * level;
            break;
        case 541:
            radius = 1.5f;
            hold = 60.0f + 20.0f * level;
            break;
        case 545:
            radius = 2.2f + 0.3f * level;
            hold = 180.0f;
            break;
        default:
            radius = 1.5f + 0.25f * level;
            hold = 90.0f;
            break;
    }
    t.PlayCharacterSound(t.action == 545 ? kSoundMirrorField : kSoundField);
    FireSkill(t);
    const std::int16_t field = t.action <= 541 ? kObjectStealthField : kObjectMirrorField;
    Spawn(t, field, x, y, kLayerFront, {radius, hold, 0.0f});
}

// The field is spawned as part 1 starts, part 2 is held for 12 ticks, and reaching part 4 returns
// the fighter to standing. When StepSkill returns true the tick ends there, before any of these
// checks.
void UpdateField(Pirrel& t) {
    BeginSkillUpdate(t, true, Slot2Index(t.action));
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, 4)) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1)) SpreadField(t);
    if (t.part == 2 && t.partTicks >= 12) t.NextPart();
}

// 550, 551 ----------------------------------------------------------------------------
constexpr std::int8_t kOrbSkillIndex = 10;
constexpr std::int16_t kGrazeTicks = 2;

void EnterOrb(Pirrel& t) {
    EnterSlot2(t);
    t.actionCounters[3] = 0;
    // The level is checked here once, and counter 3 carries the answer for the updates that
    // follow.
    if (SkillLevel(t, kOrbSkillIndex) == 4) {
        t.grazeTimer = kGrazeTicks;
        t.actionCounters[3] = 1;
    }
}

void UpdateOrb(Pirrel& t) {
    BeginSkillUpdate(t, true, kOrbSkillIndex);
    // Renewed on each tick of part 0, so the graze lasts as long as the gathering does. Once part
    // 1 begins nothing here renews it, and at most the last two ticks remain.
    if (t.actionCounters[3] != 0 && t.part == 0) t.grazeTimer = kGrazeTicks;
    if (t.part == 1 && FrameFresh(t)) t.hitResult = 1;
    if (StepSkill(t, kStand)) return;
    const bool b = t.action == 550;
    // From level 2 the B form leaves frame 3 as soon as it starts, which shortens its startup. The
    // C form has no such cut.
    if (b && FrameStarted(t, 0, 3) && SkillLevel(t, kOrbSkillIndex) >= 2) {
        t.NextFrame();
        return;
    }
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kSoundOrb);
        SpendSkillSpirit(t);
        GainSkillCardGauge(t);
        Spawn(t, kObjectOrb, t.x, t.y + 120.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (t.part == 1 && t.partTicks >= (b ? 18 : 25)) t.NextPart();
}

constexpr Pirrel::Entry kSkillsSlot2Entries[] = {
    {540, 541, EnterSlot2, UpdateField},
    {545, 546, EnterSlot2, UpdateField},
    {550, 551, EnterOrb, UpdateOrb},
};

}  // namespace

namespace pirrel {

std::span<const Pirrel::Entry> SkillSlot2Actions() {
    return kSkillsSlot2Entries;
}

}  // namespace pirrel
