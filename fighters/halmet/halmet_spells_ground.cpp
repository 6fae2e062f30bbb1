// The ground spells that declare and release their objects: the spirals 600 and 603, the
// wave shower 601, the soul drain 602 and the haunting spirits 605, the great spirit 604, the
// butterfly volley 606 and the closing spiral 608.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace halmet;

// Runs the ground spells frame by frame. Each update first calls GroundSpellStep and returns at
// once when it reports true; otherwise it declares at one point of the animation and releases its
// objects with a sound at a later one. Timing comes from the animation's part and frame, except
// that the returning spirals also keep a frame count and a size that grows from burst to burst.
// The table at the end ties action numbers to these functions, and GroundSpellActions hands it
// out.
constexpr int kOwnSoundSpiral = 50;
constexpr int kOwnSoundShower = 51;
constexpr int kOwnSoundDrain = 52;
constexpr int kOwnSoundGreatSpirit = 54;
constexpr int kOwnSoundGroundVolley = 10;
constexpr int kOwnSoundClosing = 13;

// Ground spells follow the floor, show the backdrop and stand when the animation ends.
bool GroundSpellStep(Halmet& t) {
    // StepEndsSpell runs only when BeginSpellFrame returns false, so a frame the first call claims
    // cannot also end the spell here.
    return BeginSpellFrame(t, true) || StepEndsSpell(t);
}

void UpdateSpiralSpell(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) {
        FireSpiral(t, kObjectSpiral, 4.0f, 7.0f);
        t.PlayCharacterSound(kOwnSoundSpiral);
    }
    HoldReached(t, 2, 72);
}

void UpdateWaveShower(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, -40.0f, 150.0f);
    if (PartStarted(t, 1)) {
        SpawnAt(t, kObjectWaveShower, 105.0f, 146.0f, {0.0f, 0.0f, 4.0f});
        t.PlayCharacterSound(kOwnSoundShower);
    }
    HoldReached(t, 1, 48);
}

// 602 and 605: the bullet that settles on the opponent.
template <std::int16_t kObject>
void UpdateSoulShot(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (AtFrame(t, 2)) Declare(t, -80.0f, 145.0f);
    if (AtFrame(t, 7)) {
        SpawnAt(t, kObject, 85.0f, 140.0f, {0.0f, 25.0f, 0.0f});
        t.PlayCharacterSound(kOwnSoundDrain);
    }
}

// 603: two bursts of returning spirals, 30 frames apart.
std::int16_t& BurstFrames(Halmet& t) {
    return t.actionCounters[1];
}
float& BurstSize(Halmet& t) {
    // Borrows the flight angle slot to hold a size, so nothing else may write flightAngle while
    // 603 runs.
    return t.flightAngle();
}

void EnterReturningSpirals(Halmet& t) {
    EnterSpell(t);
    BurstSize(t) = 0.0f;
}

void UpdateReturningSpirals(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) t.actionCounters[0] = 1;
    // The counter is a latch: once part 0 has set it, the bursts go on through the later parts,
    // whatever frame the animation shows.
    if (t.actionCounters[0] != 1) return;
    // With the count starting at 0, the first burst passes 4 and 7 and raises the size to 5; at
    // count 30 the second passes 9 and 12 and raises it to 10. At 60 the size is no longer below
    // 6, so no third burst follows.
    if (BurstFrames(t) % 30 == 0 && BurstSize(t) < 6.0f) {
        FireSpiral(t, kObjectReturningSpiral, BurstSize(t) + 4.0f, BurstSize(t) + 7.0f);
        t.PlayCharacterSound(kOwnSoundSpiral);
        BurstSize(t) += 5.0f;
    }
    ++BurstFrames(t);
    // The 120 frames are counted from the first burst, not from the start of part 2, so a part 2
    // reached late is left sooner.
    if (t.part == 2 && BurstFrames(t) >= 120) t.NextPart();
}

void UpdateGreatSpiritSpell(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 1)) Declare(t, 10.0f, 130.0f);
    if (PartStarted(t, 1)) {
        Spawn(t, kObjectGreatSpirit, t.target ? t.target->x : t.x, 0.0f, kLayerFront,
              {0.0f, 0.0f, 4.0f});
        t.PlayCharacterSound(kOwnSoundGreatSpirit);
    }
    HoldReached(t, 1, 24);
}

void UpdateButterflyVolley(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 2)) Declare(t, 0.0f, 125.0f);
    if (FrameStarted(t, 0, 4)) {
        FireRing(t, kObjectButterflyVolley, 12, 4.0f, 12.0f);
        t.PlayCharacterSound(kOwnSoundGroundVolley);
    }
    HoldReached(t, 2, 48);
}

void UpdateClosingSpiralSpell(Halmet& t) {
    if (GroundSpellStep(t)) return;
    if (FrameStarted(t, 0, 4)) Declare(t, 0.0f, 150.0f);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundClosing);
        t.hitResult = 1;
        const float x = t.target ? t.target->x : t.x;
        const float y = (t.target ? t.target->y : t.y) + 100.0f;
        // All nine share one position and differ only in the first parameter, which runs 0, 40, 80
        // up to 320.
        for (int i = 0; i < 9; ++i) {
            Spawn(t, kObjectClosingSpiral, x, y, kLayerFront,
                  {40.0f * static_cast<float>(i), 600.0f, 1.0f});
        }
    }
    HoldReached(t, 2, 32);
}

constexpr Halmet::Entry kHalmetGroundSpells[] = {
    {600, 600, EnterSpell, UpdateSpiralSpell},
    {601, 601, EnterSpell, UpdateWaveShower},
    {602, 602, EnterSpell, UpdateSoulShot<kObjectSoulDrain>},
    {603, 603, EnterReturningSpirals, UpdateReturningSpirals},
    {604, 604, EnterSpell, UpdateGreatSpiritSpell},
    {605, 605, EnterSpell, UpdateSoulShot<kObjectHaunting>},
    {606, 606, EnterSpell, UpdateButterflyVolley},
    {608, 608, EnterSpell, UpdateClosingSpiralSpell},
};

}  // namespace

namespace halmet {

std::span<const Halmet::Entry> GroundSpellActions() {
    return kHalmetGroundSpells;
}

}  // namespace halmet
