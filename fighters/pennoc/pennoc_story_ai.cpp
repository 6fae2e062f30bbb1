// Pennoc as a story opponent: no buttons of its own; the front pattern card picks the program
// that starts the story actions directly. A hit sends the program back to its opening step;
// patterns 248-255 hand the fighter to its CPU play. Patterns 0-3 alternate single shots
// (a volley whenever the timer ran out) with hops toward the stage's middle; patterns 4-7
// alternate charged rings of units (while fewer units than the difficulty's cap live) with
// lower hops; patterns 8-11 start the airborne barrage, which repeats by itself; patterns
// 12-15 send two large units once and then, on a rhythm, tell them to attack (beam and
// needles by turns) while the fighter hops toward the middle now and then; patterns 16-19
// leap to the middle and declare the clock card, which ends the stage when its time is up.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc_story.h"

namespace {

using namespace pennoc;

constexpr std::uint16_t kShotPatternLast = 3;
constexpr std::uint16_t kRingPatternLast = 7;
constexpr std::uint16_t kBarragePatternLast = 11;
constexpr std::uint16_t kLargeUnitPatternLast = 15;
constexpr std::uint16_t kClockPatternLast = 19;
constexpr std::uint16_t kCpuPatternFirst = 248;
constexpr std::uint16_t kCpuPatternLast = 255;

bool StoryFree(const Pennoc& t) {
    return t.action == kStand || t.action == kStoryStand;
}

bool StoryOpponentStanding(const Pennoc& t) {
    return t.target && t.target->hp > 0;
}

// Step 1 or, on a draw above 50 of 100, step 2.
std::int16_t StepOneOrTwo() {
    return static_cast<std::int16_t>(fighter_kit::RollSigned(100) > 50 ? 2 : 1);
}

// The hops toward the stage's middle: after a shot, among the rings, among the large units.
constexpr StoryHop kShotHop{.speedBase = 8.0f, .speedSpread = 8, .riseBase = 7.0f, .gravity = 0.5f};
constexpr StoryHop kRingHop{.speedBase = 4.0f, .speedSpread = 4, .riseBase = 8.0f, .gravity = 0.3f};
constexpr StoryHop kLargeUnitHop{
    .speedBase = 6.0f, .speedSpread = 3, .riseBase = 10.0f, .gravity = 0.3f};

// Patterns 0-3.
void ShotPattern(Pennoc& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = StepOneOrTwo();
        t.aiTimer() = 300;
    }
    if (!StoryFree(t)) return;
    if (t.aiStep() == 0 && !t.storyFlag) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = StepOneOrTwo();
        return;
    }
    if (!StoryOpponentStanding(t)) return;
    if (t.aiStep() == 1) {
        if (t.aiTimer() <= 0) {
            t.aiTimer() = static_cast<std::int16_t>(fighter_kit::RollSigned(180) + 600);
            t.aiStep() = 2;
            t.SetAction(kStoryVolley);
        } else {
            t.aiStep() = 2;
            t.SetAction(kStoryOneShot);
        }
        return;
    }
    if (t.aiStep() == 2) {
        HopTowardCentre(t, kShotHop);
        t.aiStep() = 1;
    }
}

// Patterns 4-7. A ring is sent only while fewer ring units than the cap live; otherwise the
// fighter hops at once and waits a while before it tries again.
void RingPattern(Pennoc& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = StepOneOrTwo();
        t.aiTimer() = 0;
    }
    if (!StoryFree(t)) return;
    if (t.aiStep() == 0 && !t.storyFlag) {
        t.aiTimer() = 60;
        t.SetAction(kStoryDeclaration);
        t.aiStep() = 1;
        return;
    }
    if (!StoryOpponentStanding(t)) return;
    if (t.aiStep() == 1 && t.aiTimer() <= 0) {
        t.aiStep() = 2;
        if (t.storyObjectCount < fighter_kit::ByDifficulty<std::int16_t>({8, 19, 26, 36})) {
            t.SetAction(kStoryRingShot);
            return;
        }
        t.aiTimer() = static_cast<std::int16_t>(fighter_kit::RollSigned(120) + 60);
    }
    if (t.aiStep() == 2) {
        HopTowardCentre(t, kRingHop);
        t.aiStep() = 1;
    }
}

// The opening of the barrage and the clock: a hit while the card is declared goes back to
// step 1; a free fighter at step 0 without its card starts `opening`. True when the call
// ends here.
bool OpenOnce(Pennoc& t, std::int16_t opening) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = 1;
        t.aiTimer() = 180;
    }
    if (!StoryFree(t)) return true;
    if (t.aiStep() != 0 || t.storyFlag) return false;
    t.aiTimer() = 0;
    t.SetAction(opening);
    t.aiStep() = 1;
    return true;
}

// Patterns 8-11: 730 and 731 pass the fighter back and forth until a hit stops them.
void BarragePattern(Pennoc& t) {
    if (OpenOnce(t, kStoryDeclaration)) return;
    if (t.aiStep() == 1 && StoryOpponentStanding(t)) {
        t.FaceOpponent();
        t.SetAction(kStoryBarrage);
        t.aiTimer() = 60;
    }
}

// The word to the large units (`actionCounters`[0]): each switch of `actionCounters`[1]
// between beam (1) and needles (2) holds for 60 frames, then the word is 0 until the next.
void LargeUnitRhythm(Pennoc& t) {
    std::int16_t& switchCountdown = t.aiFrameRoll();
    std::int16_t& wordCountdown = t.aiIdleRoll();
    --switchCountdown;
    --wordCountdown;
    if (switchCountdown <= 0) {
        t.actionCounters[1] = static_cast<std::int16_t>(t.actionCounters[1] == 1 ? 2 : 1);
        t.actionCounters[0] = t.actionCounters[1];
        wordCountdown = 60;
        switchCountdown = fighter_kit::ByDifficulty<std::int16_t>({420, 380, 340, 300});
    }
    if (wordCountdown <= 0) t.actionCounters[0] = 0;
}

// Patterns 12-15.
void LargeUnitPattern(Pennoc& t) {
    if (t.storyFlag && t.IsInHitStun()) {
        t.aiStep() = 1;
        t.aiTimer() = 60;
    }
    if (t.aiStep() == 0 && !t.storyFlag && StoryFree(t)) {
        t.aiTimer() = 600;
        t.SetAction(kStoryDeclarationInPlace);
        t.actionCounters[0] = t.actionCounters[1] = 0;
        t.aiStep() = StepOneOrTwo();
        return;
    }
    if (t.aiStep() == 1 && StoryFree(t)) {
        t.aiStep() = 2;
        t.SetAction(kStoryLargeUnits);
        return;
    }
    LargeUnitRhythm(t);
    if (t.aiStep() == 2 && StoryFree(t) && StoryOpponentStanding(t) && t.aiTimer() <= 0) {
        t.aiTimer() = static_cast<std::int16_t>(fighter_kit::RollSigned(120) + 60);
        HopTowardCentre(t, kLargeUnitHop);
    }
}

// Patterns 16-19: the leap, once. A hit takes the fighter out of the clock card 751, which
// alone ends the stage when the time is up; back on its feet after the time ran out, the
// fighter ends it then, or the stage would go on until it is beaten.
void ClockPattern(Pennoc& t) {
    if (OpenOnce(t, kStoryLeapToCentre)) return;
    if (t.storyFlag && t.cardDeclared && t.displayNumber < 1) t.SetAction(kStoryCardCleared);
}

}  // namespace

void Pennoc::UpdateStoryAI() {
    fighter_kit::OpenStoryFrame(*this, fighter_kit::StoryKnockOut::kEndsPhase);
    if (hand.empty()) return;
    const std::uint16_t pattern = hand.front().cardId;
    if (pattern <= kShotPatternLast) {
        ShotPattern(*this);
    } else if (pattern <= kRingPatternLast) {
        RingPattern(*this);
    } else if (pattern <= kBarragePatternLast) {
        BarragePattern(*this);
    } else if (pattern <= kLargeUnitPatternLast) {
        LargeUnitPattern(*this);
    } else if (pattern <= kClockPatternLast) {
        ClockPattern(*this);
    } else if (pattern >= kCpuPatternFirst && pattern <= kCpuPatternLast) {
        if (action == kStoryStand) SetAction(kStand);
        UpdateAI();
    }
}
