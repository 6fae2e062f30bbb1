// The skills of the first two slots: the swelling shot (500, 501), the geyser pair (505,
// 506), the orb stream (510-513), the lottery bomb (520, 521), the dart fan (525-528) and
// the crawling stone (530, 531). Each one only casts: its objects do the damage.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_skill_steps.h"

namespace {
namespace heltor_skills_slot12 {

using namespace heltor;
using namespace fighter_kit;

constexpr std::int16_t kObjectSwellingShot = 810;
constexpr std::int16_t kObjectGeyser = 811;
constexpr std::int16_t kObjectHoveringOrb = 812;
constexpr std::int16_t kObjectLotteryBomb = 815;
constexpr std::int16_t kObjectTurningDart = 816;
constexpr std::int16_t kObjectCrawlingStone = 817;
constexpr int kVoiceSwell = 20;
constexpr int kVoiceGeysers = 21;
constexpr int kVoiceOrb = 22;
constexpr int kVoiceStreamEnd = 23;
constexpr int kVoiceBomb = 30;
constexpr int kVoiceDarts = 35;
constexpr int kVoiceStone = 36;
constexpr float kFallGravity = 0.5f;

// Shared by the swelling shot, the lottery bomb and the crawling stone, which need no counter or
// hold flag set up.
void EnterStopped(Heltor& t) {
    EnterSkillFrame(t, SkillCardIndex(t.action), SkillMotion::kStop);
    t.momentumFlag = 0;
}

// --- 500, 501: the swelling shot from the hand on frame 4; parts 1 and 2 last at most 8.

void UpdateSwell(Heltor& t) {
    BeginSkill(t, true);
    if (StepSkillEnds(t)) return;
    // Tested after the animation step, so the release falls on the frame in which the animation
    // arrives at frame 4, and just once per cast.
    if (FrameStarted(t, 0, 4)) {
        t.PlayCharacterSound(kVoiceSwell);
        const SkillPoint hand = AtHand(t);
        SpawnSkillObject(t, kObjectSwellingShot, hand.x, hand.y, kLayerFront,
                         {t.action == 500 ? 0.0f : -45.0f, 12.5f, 4.0f});
        t.hitResult = 1;
        PaySkill(t);
    }
    if ((t.part == 1 || t.part == 2) && t.partTicks >= 8) t.NextPart();
}

// --- 505, 506: two geysers either side; part 1 passes at once into the release.

// The geysers' starting scale by level, B and C.
constexpr float kGeyserScale[2][5] = {{1.1f, 1.1f, 1.3f, 1.5f, 1.5f},
                                      {1.5f, 1.5f, 1.75f, 2.0f, 2.2f}};

// hitResult is set at the start here, whereas the swelling shot, the bomb, the darts and the stone
// set it at their release.
void EnterGeysers(Heltor& t) {
    EnterStopped(t);
    t.actionCounter() = 0;
    t.hitsLeft = 1;
    t.hitResult = 1;
}

void UpdateGeysers(Heltor& t) {
    BeginSkill(t, true);
    // Parts 1 and 2 can be off the ground, so they fall by gravity; landing stops the fighter on
    // the floor and moves on to part 3.
    if (t.part == 1 || t.part == 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.y = t.GetFloorHeight();
            t.StopMotion();
            t.GotoPart(3);
        }
    }
    if (StepSkillEnds(t)) return;
    // Moving on here lets the test for part 2 just below succeed in the same frame, so the geysers
    // come out without delay.
    if (PartStarted(t, 1)) t.NextPart();
    if (!PartStarted(t, 2)) return;
    t.PlayCharacterSound(kVoiceGeysers);
    GainSkillCardGauge(t);
    // The row is the button and the column the level, so the level must stay within 0 to 4. The C
    // form at level 2 reads 1.75.
    const float scale = kGeyserScale[IsCForm(t.action) ? 1 : 0][RunningSkillLevel(t)];
    SpawnSkillObject(t, kObjectGeyser, t.x + 100.0f * t.facing, t.y, kLayerFront,
                     {0.0f, scale, 0.0f});
    // The rear geyser gets the opposite facing, which makes the pair mirror each other around the
    // fighter.
    SpawnSkillObject(t, kObjectGeyser, t.x - 100.0f * t.facing, t.y, kLayerFront,
                     {0.0f, scale, 0.0f}, static_cast<std::int8_t>(-t.facing));
    SpendSkillSpirit(t);
}

// --- 510-513: the orb stream, an orb every 4 ticks of part 1 while the button is held.

void EnterStream(Heltor& t) {
    const bool air = IsAirForm(t.action);
    if (air) t.gravity = 0.0f;
    EnterSkillFrame(t, SkillCardIndex(t.action), air ? SkillMotion::kQuarter : SkillMotion::kStop);
    t.actionCounter() = 0;
    t.momentumFlag = 0;
    t.hitResult = 1;
    t.holdFlag() = 1;
}

void StreamOrb(Heltor& t) {
    t.PlayCharacterSound(kVoiceOrb);
    const bool high = IsCForm(t.action);
    const float rise = high ? 500.0f : 300.0f;
    const float speed = t.action == 510 ? 10.0f : 15.0f;
    const float up = static_cast<float>(RandomInt(100));
    const float along = static_cast<float>(RandomInt(300));
    // The orbs appear in a band about 150 to either side of the fighter, whichever way it faces,
    // and 300 to 400 up, or 500 to 600 for the C forms.
    SpawnSkillObject(t, kObjectHoveringOrb, t.x - 150.0f + along, t.y + rise + up, kLayerFront,
                     {0.0f, 0.0f, 0.0f, speed});
    ++t.actionCounter();
}

constexpr std::int16_t kStreamLandingPart = 3;

void UpdateStream(Heltor& t) {
    // Runs in every part, so a button released before the stream begins is noticed too.
    ReleaseClearsHold(t, SkillButton(t.action));
    const bool air = IsAirForm(t.action);
    BeginSkill(t, !air);
    if (air && AirSkillLanded(t, kStreamLandingPart)) return;
    if (StepSkillEnds(t, air ? kStreamLandingPart : -1)) return;
    if (air && FrameStarted(t, 2, 7)) t.gravity = kFallGravity;
    if (PartStarted(t, 1)) PaySkill(t);
    if (t.part != 1) return;
    // The level adds orbs to a base of six: 6 at level 0 and 10 at level 4, where the last comes
    // 36 ticks after the first.
    if (t.partTicks % 4 == 0 && t.actionCounter() < RunningSkillLevel(t) + 6) StreamOrb(t);
    // Part 1 lasts at least 10 ticks even after an early release and at most 60 when the button
    // stays held, although the orbs run out sooner. Leaving the part also keeps the closing voice
    // from repeating.
    if (t.partTicks >= 60 || (t.partTicks >= 10 && t.holdFlag() == 0)) {
        t.PlayCharacterSound(kVoiceStreamEnd);
        t.NextPart();
    }
}

// --- 520, 521: the lottery bomb thrown on frame 5 (520) or 4 (521).

void UpdateBomb(Heltor& t) {
    BeginSkill(t, true);
    if (StepSkillEnds(t)) return;
    const bool c = IsCForm(t.action);
    if (!FrameStarted(t, 0, c ? 4 : 5)) return;
    t.PlayCharacterSound(kVoiceBomb);
    // The bomb starts slightly behind the fighter and 196 up; the C form doubles the first
    // parameter, 8 against 4.
    SpawnSkillObject(t, kObjectLotteryBomb, t.x - 35.0f * t.facing, t.y + 196.0f, kLayerFront,
                     {c ? 8.0f : 4.0f, 17.5f, 0.0f});
    PaySkill(t);
    t.hitResult = 1;
}

// --- 525-528: the dart fan on frame 4; from level 3 two more straight up and down.

void EnterDarts(Heltor& t) {
    // The air form floats from the start until frame 8, well past the release on frame 4, so the
    // darts leave before the fall begins.
    const bool air = IsAirForm(t.action);
    if (air) t.gravity = 0.0f;
    EnterSkillFrame(t, SkillCardIndex(t.action), air ? SkillMotion::kTenth : SkillMotion::kStop);
    t.momentumFlag = 0;
}

constexpr std::int16_t kDartLandingPart = 1;

void UpdateDarts(Heltor& t) {
    const bool air = IsAirForm(t.action);
    BeginSkill(t, !air);
    if (air && AirSkillLanded(t, kDartLandingPart)) return;
    if (StepSkillEnds(t, air ? kDartLandingPart : -1)) return;
    if (air && FrameStarted(t, 0, 8)) t.gravity = kFallGravity;
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kVoiceDarts);
    const int count = RunningSkillLevel(t) >= 3 ? 6 : 4;
    // The order matters: the first four angles are the mirrored fan used at every level, and the
    // loop reaches -90 and 90 only when the count is 6.
    constexpr float kAngles[6] = {45.0f, 20.0f, -45.0f, -20.0f, -90.0f, 90.0f};
    for (int i = 0; i < count; ++i) {
        SpawnSkillObject(t, kObjectTurningDart, t.x + 3.0f * t.facing, t.y + 110.0f, kLayerFront,
                         {kAngles[i], 15.0f, 0.0f});
    }
    PaySkill(t);
    t.hitResult = 1;
}

// --- 530, 531: the crawling stone on frame 4; the C one reaches farther.

void UpdateStone(Heltor& t) {
    BeginSkill(t, true);
    if (StepSkillEnds(t)) return;
    if (!FrameStarted(t, 0, 4)) return;
    t.PlayCharacterSound(kVoiceStone);
    // Both forms share the first three parameters; the fourth is the flag that tells the stone it
    // was cast by the C form.
    SpawnSkillObject(t, kObjectCrawlingStone, t.x + 15.0f * t.facing, t.y + 150.0f, kLayerFront,
                     {4.0f, 7.5f, 0.0f, IsCForm(t.action) ? 1.0f : 0.0f});
    PaySkill(t);
    t.hitResult = 1;
}

// Each row covers a range of action ids with one pair of functions, so the variants inside a range
// are told apart in the code by IsAirForm, IsCForm or the id itself.
constexpr Heltor::Entry kSkillSlot12Entries[] = {
    {500, 501, EnterStopped, UpdateSwell}, {505, 506, EnterGeysers, UpdateGeysers},
    {510, 513, EnterStream, UpdateStream}, {520, 521, EnterStopped, UpdateBomb},
    {525, 528, EnterDarts, UpdateDarts},   {530, 531, EnterStopped, UpdateStone},
};

}  // namespace heltor_skills_slot12
}  // namespace

namespace heltor {

std::span<const Heltor::Entry> SkillSlot12Actions() {
    return heltor_skills_slot12::kSkillSlot12Entries;
}

}  // namespace heltor
