// Orvane's story drops: 720 sinks into a gap, travels under the opponent and bursts up out of
// the floor there (a shower of rocks from difficulty 1); 721 rises at a random height and
// drops from there, its drop throwing rocks as it waits.
#include "battle/object/actions/object_program_kit.h"
#include "effects/common_sound.h"
#include "fighters/orvane/orvane_skill_steps.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace fighter_kit;

constexpr int kOwnSoundSinks = 1;
constexpr int kOwnSoundDropGapRises = 5;
constexpr float kSunkDepth = 135.0f;
constexpr float kDropBelow = 250.0f;
constexpr std::int16_t kDropOfTheOpponent = 9;
constexpr std::int16_t kDropOfTheHeight = 10;

bool OnOpponent(const Orvane& t) {
    return t.action == kStoryDropOnOpponent;
}

void DropGap(Orvane& t, float x, float y, std::int8_t layer, float p1, float part) {
    Spawn(t, kObjectStoryDropGap, x, y, layer, {0.0f, p1, part});
}

// The gap's pieces and the drop that will carry the fighter out.
void OpenDrop(Orvane& t, std::int16_t dropPart) {
    DropGap(t, t.x, t.y, kLayerBack, 0.5f, 4.0f);
    DropGap(t, t.x, t.y, kLayerBack, 0.25f, 4.0f);
    DropGap(t, t.x, t.y - kDropBelow, kLayerFront, 0.0f, dropPart);
    t.PlayCharacterSound(kOwnSoundSinks);
}

void EnterDrop(Orvane& t) {
    t.StopMotion();
    StoryCounter(t, 0) = 0;
    if (OnOpponent(t)) {
        StoryCounter(t, 4) = 0;
        t.hitsLeft = 1;
    } else {
        t.momentumFlag = 0;
        t.hitsLeft = 10;
    }
    t.hitResult = 0;
}

// 720's travel: to the opponent's x in 60 ticks, then the wait (90, 70, 70 or 60 ticks of
// the part by difficulty) before it comes up.
void TravelToOpponent(Orvane& t) {
    if (t.frame != 0) return;
    if (t.frameTimer == 60) t.vx = 0.0f;
    if (t.partTicks >= ByDifficulty<std::int32_t>({90, 70, 70, 60})) {
        t.NextFrame();
        t.vx = 0.0f;
    }
}

// 721's rise: forward at 7 for its first ticks; its drop waits through frame 1.
void RiseAtRandom(Orvane& t) {
    if (t.frame == 0 && t.frameTimer <= 10) t.vx = 7.0f;
    if (t.frame == 1) ReArmAfter(t, 5);
}

// 720's shower of rocks as it comes out (13, 18 or 23 from difficulty 1 on, none at 0).
void RockShower(Orvane& t) {
    if (StoryCounter(t, 4) != 0) return;
    StoryCounter(t, 4) = 1;
    struct Shower {
        int count;
        std::int32_t headingSpread, headingFrom;
        std::int32_t speedDraw;
        float speedFrom;
    };
    constexpr Shower kShowers[] = {{0, 0, 0, 0, 0.0f},
                                   {13, 60, -60, 70, 5.0f},
                                   {18, 80, -50, 80, 8.0f},
                                   {23, 100, -40, 100, 10.0f}};
    const Shower& s = kShowers[StoryCpuDifficulty()];
    for (int i = 0; i < s.count; ++i) {
        const float heading = static_cast<float>(s.headingFrom - RollSigned(s.headingSpread));
        const float speed = Roll(static_cast<std::uint32_t>(s.speedDraw)) * 0.1f + s.speedFrom;
        const float x = t.x + 100.0f - static_cast<float>(RollSigned(200));
        Spawn(t, kObjectStoryDropGap, x, t.y, kLayerFront, {heading, speed, 12.0f});
    }
}

// Out of the floor: the fall with its spin and re-arm, landing into part 3.
void ComeOut(Orvane& t) {
    if (OnOpponent(t)) RockShower(t);
    t.vy -= t.gravity;
    if (t.partTicks % 12 == 0) PlayCommonSound(kSoundStrike);
    t.rotationZ -= 40.0f;
    ReArmAfter(t, 5);
    if (!t.IsLanding()) return;
    t.ResetDrawParams();
    PutOnFloor(t);
    t.StopMotion();
    t.NextPart();
}

void UpdateDrop(Orvane& t) {
    if (t.part == 3 && t.FollowFloor()) return;
    if (t.part == 1 && !OnOpponent(t)) RiseAtRandom(t);
    if (t.part == 2) {
        ComeOut(t);
        if (t.part != 2) return;
    }
    if (StepEndsIn(t, kStoryStance)) return;
    if (t.part == 1 && OnOpponent(t)) TravelToOpponent(t);
    if (FrameStarted(t, 0, 1)) {
        t.pivotX = 0.0f;
        t.pivotY = kSunkDepth;
        DropGap(t, t.x, t.y, kLayerBack, 0.0f, 1.0f);
        DropGap(t, t.x, t.y, kLayerBack, 0.5f, 4.0f);
        DropGap(t, t.x, t.y, kLayerBack, 0.25f, 4.0f);
        t.PlayCharacterSound(kOwnSoundSinks);
    }
    if (FrameStarted(t, 0, 5)) {
        DropGap(t, t.x, t.y, kLayerFront, 0.0f, 5.0f);
        t.PlayCharacterSound(kOwnSoundDropGapRises);
    }
    if (FrameStarted(t, 1, 0)) {
        t.vy = 0.0f;
        if (OnOpponent(t)) {
            t.vx = t.target ? t.facing * (t.target->x - t.x) / 60.0f : 0.0f;
        } else {
            t.y = 200.0f * static_cast<float>(RollSigned(3));
        }
        DropGap(t, t.x, t.y, kLayerFront, 0.0f, 6.0f);
    }
    if (OnOpponent(t) && FrameStarted(t, 1, 1)) {
        t.vx = 6.0f;
        OpenDrop(t, kDropOfTheOpponent);
    }
    if (!OnOpponent(t) && t.part == 1 && t.frame == 0 && t.frameTimer == 10) {
        OpenDrop(t, kDropOfTheHeight);
    }
}

constexpr Orvane::Entry kStoryDropEntries[] = {
    {kStoryDropOnOpponent, kStoryDropAtRandom, EnterDrop, UpdateDrop},
};

}  // namespace

namespace orvane {

std::span<const Orvane::Entry> StoryDropActions() {
    return kStoryDropEntries;
}

}  // namespace orvane
