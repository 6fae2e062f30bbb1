// Vossel's skills of slot 2: the rising orb 540-543 (an orb 820 held over the head that grows
// twice while the button is held and bursts into rings of shots when let go), the second orb
// 545/546 (an orb 821 at the hand thrown down into a blast and a fire column) and the fan of
// four shots 550-553 (four orbs 822 that drift apart and fire shots, or beams while the button
// is still held).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_skills_slot2_local {

using namespace vossel;

constexpr int kSoundOrbUp = 50;
constexpr int kSoundOrbLetGo = 51;
constexpr int kSoundOrbThrown = 52;
constexpr int kSoundFan = 63;
constexpr float kOrbAhead = 38.0f;
constexpr float kOrbHeight = 294.0f;
constexpr float kAirHang = 0.01f;
constexpr float kAirDrop = 0.5f;

bool AirForm(const Vossel& t) {
    return t.action == 542 || t.action == 543 || t.action == 552 || t.action == 553;
}

// 540-543, 545/546 ------------------------------------------------------------------------

void EnterOrb(Vossel& t) {
    const bool air = AirForm(t);
    const std::int8_t index = t.action >= 545 ? kSecondOrbIndex : kRisingOrbIndex;
    fighter_kit::EnterSkillFrame(
        t, index, air ? fighter_kit::SkillMotion::kTenth : fighter_kit::SkillMotion::kStop);
    if (air) t.gravity = kAirHang;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

// The orb is let go when the button is up (from `earliest` ticks into part 1) or after
// `longest` ticks.
bool LetsGo(Vossel& t, std::int32_t earliest, std::int32_t longest) {
    return t.part == 1 && t.partTicks >= earliest && (!t.holdFlag() || t.partTicks >= longest);
}

void UpdateOrb(Vossel& t) {
    const bool air = AirForm(t);
    const bool second = t.action >= 545;
    if (air) {
        t.vy -= t.gravity;  // no landing: the entry's gravity makes the fighter hang
        t.skillSlot = kRisingOrbIndex;
    } else {
        fighter_kit::BeginSkillUpdate(t, true, second ? kSecondOrbIndex : kRisingOrbIndex);
    }
    ReleaseClearsHold(t, fighter_kit::SkillButton(t.action));
    if (fighter_kit::StepSkill(t, air ? kFall : kStand)) return;
    if (PartStarted(t, 1)) {
        fighter_kit::GainSkillCardGauge(t);
        fighter_kit::SpendSkillSpirit(t);
        t.hitResult = 1;
        SpawnAhead(t, second ? kObjectSecondOrb : kObjectRisingOrb, kOrbAhead, kOrbHeight,
                   {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(kSoundOrbUp);
    }
    if (second) {
        if (LetsGo(t, 4, 150)) t.NextPart();
        if (FrameStarted(t, 2, 2)) t.PlayCharacterSound(kSoundOrbThrown);
        return;
    }
    if (LetsGo(t, 20, air ? 180 : 150)) {
        t.PlayCharacterSound(kSoundOrbLetGo);
        t.NextPart();
    }
    if (air && FrameStarted(t, 2, 7)) t.gravity = kAirDrop;
}

// 550-553 ---------------------------------------------------------------------------------

constexpr std::int16_t kFanLanding = 3;
constexpr float kFanAhead = 55.0f;
constexpr float kFanHeight = 176.0f;

// The four orbs' drift (x, y) and the heading of their shot, by strength.
struct FanOrb {
    float p0, p1, p2, p3;
};
constexpr FanOrb kFanB[] = {{2.0f, 1.5f, 1.0f, 0.0f},
                            {2.0f, -1.5f, 1.0f, 0.0f},
                            {1.0f, 3.0f, 1.0f, -15.0f},
                            {1.0f, -3.0f, 1.0f, 15.0f}};
constexpr FanOrb kFanC[] = {{2.0f, 1.5f, 1.0f, -10.0f},
                            {2.0f, -1.5f, 1.0f, 10.0f},
                            {1.0f, 3.0f, 1.0f, -45.0f},
                            {1.0f, -3.0f, 1.0f, 45.0f}};

void EnterFan(Vossel& t) {
    const bool air = AirForm(t);
    fighter_kit::EnterSkillFrame(
        t, kFanIndex, air ? fighter_kit::SkillMotion::kTenth : fighter_kit::SkillMotion::kStop);
    if (air) t.gravity = 0.0f;
    t.momentumFlag = 0;
    t.holdFlag() = 1;
}

void UpdateFan(Vossel& t) {
    const bool air = AirForm(t);
    if (air && t.part < kFanLanding) {
        if (FallsIntoLanding(t, kFanLanding)) return;
    } else if (t.FollowFloor()) {
        return;
    }
    t.skillSlot = kFanIndex;
    if (t.part <= 1) ReleaseClearsHold(t, fighter_kit::SkillButton(t.action));
    // Held, part 1 lasts 140 ticks at level 0 down to 60 at level 4.
    t.actionCounter() = static_cast<std::int16_t>((7 - fighter_kit::SkillLevel(t, kFanIndex)) * 20);
    if (t.part == 1 && ((t.partTicks >= 12 && !t.holdFlag()) || t.partTicks >= t.actionCounter())) {
        t.NextPart();
    }
    if (fighter_kit::StepSkill(t)) return;
    if (air && fighter_kit::FallAfterAirSkill(t, kFanLanding)) return;
    if (PartStarted(t, 1)) {
        t.hitResult = 1;
        fighter_kit::SpendSkillSpirit(t);
        fighter_kit::GainSkillCardGauge(t);
        t.PlayCharacterSound(kSoundFan);
        const bool c = fighter_kit::SkillButton(t.action) == fighter_kit::kSkillButtonC;
        for (const FanOrb& orb : c ? kFanC : kFanB) {
            SpawnAhead(t, kObjectFanOrb, kFanAhead, kFanHeight, {orb.p0, orb.p1, orb.p2, orb.p3});
        }
    }
    if (air && FrameStarted(t, 2, 11)) t.gravity = kAirDrop;
}

constexpr Vossel::Entry kVosselSkillsSlot2[] = {
    {540, 543, EnterOrb, UpdateOrb},
    {545, 546, EnterOrb, UpdateOrb},
    {550, 553, EnterFan, UpdateFan},
};

}  // namespace vossel_skills_slot2_local
using namespace vossel_skills_slot2_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SkillSlot2Actions() {
    return kVosselSkillsSlot2;
}

}  // namespace vossel
