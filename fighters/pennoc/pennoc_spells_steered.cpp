// The spells of cards 208 and 211: 608 holds the fighter in its pose while the player steers
// the unit 858 it sends (up to 480 frames, or until D is held), and 611 sends a stream of 31
// walker units 861 that march on the opponent and burst on contact.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_spell_steps.h"

namespace {

using namespace pennoc;
using namespace fighter_kit;

constexpr std::int32_t kSteeringFrames = 480;
constexpr std::int16_t kFirstWalkerPart = 9;
constexpr std::int16_t kLastWalkerPart = 0;
constexpr std::int16_t kLastWalker = 30;
constexpr int kOwnSoundLastWalker = 3;
constexpr int kOwnSoundWalkerStream = 40;
constexpr std::int32_t kWalkerStreamFrames = 150;

void EnterSteering(Pennoc& t) {
    EnterSpellFrame(t);
}

void UpdateSteering(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && (t.partTicks > kSteeringFrames || t.heldCounts[kButtonD] > 0)) {
        t.NextPart();
        return;
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareSpell(t, {-60.0f, 147.0f}, DeclareOrder::kFreezeFirst);
    if (PartStarted(t, 1)) {
        const float params[3] = {0.0f, 0.0f, 3.0f};
        t.CreateObject(kObjectSteeredUnit, t.x + 30.0f * t.facing, t.y + 130.0f, t.facing,
                       kLayerFront, params, 3);
    }
}

void EnterWalkerStream(Pennoc& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
}

// Every third frame a walker dropping in at its own pace; the 31st comes straight down.
void SendStreamWalker(Pennoc& t) {
    std::int16_t& sent = t.actionCounters[0];
    float params[3];
    if (sent < kLastWalker) {
        const float across = Roll(40);
        const float rise = Roll(20);
        params[0] = across * 0.1f + 3.0f;
        params[1] = rise * 0.1f + 1.0f;
        params[2] = kFirstWalkerPart;
    } else {
        const float across = Roll(20);
        const float rise = Roll(20);
        params[0] = across * 0.1f + 1.0f;
        params[1] = rise * 0.1f + 3.0f;
        params[2] = kLastWalkerPart;
    }
    t.CreateObject(kObjectSpellWalker, t.x, t.y + 50.0f, t.facing, kLayerBack, params, 3);
    if (sent == kLastWalker) t.PlayCharacterSound(kOwnSoundLastWalker);
    ++sent;
}

void UpdateWalkerStream(Pennoc& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1) {
        if (t.partTicks % 3 == 0 && t.actionCounters[0] <= kLastWalker) SendStreamWalker(t);
        if (t.partTicks % 5 != 0) t.PlayCharacterSound(kOwnSoundWalkerStream);
        if (t.partTicks >= kWalkerStreamFrames) t.NextPart();
    }
    if (StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) DeclareAtHand(t);
}

constexpr Pennoc::Entry kPennocSteeredSpellEntries[] = {
    {608, 608, EnterSteering, UpdateSteering},
    {611, 611, EnterWalkerStream, UpdateWalkerStream},
};

}  // namespace

namespace pennoc {

std::span<const Pennoc::Entry> SteeredSpellActions() {
    return kPennocSteeredSpellEntries;
}

}  // namespace pennoc
