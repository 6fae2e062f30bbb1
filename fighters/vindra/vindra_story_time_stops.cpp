// Vindra's story time stops: 730 stops time for 60 frames and, as part 3 starts, raises two
// walls of knives 920 that wait out the stop; 740 stops it and closes a circle of knives 930
// around the opponent (a second, wider one at difficulties 2 and 3).
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_spell_steps.h"
#include "fighters/vindra/vindra_story.h"

namespace {
namespace story_time_stops {

using namespace vindra;
using namespace fighter_kit;

constexpr std::uint32_t kColourGrey = 1;

// The stop: the timer, the opponent grey at once, the overlay 854 over the stage.
void StopTime(Vindra& t) {
    t.PlayCharacterSound(kOwnSoundStop);
    t.vindraTimeStopTimer = kStoryStopFrames;
    if (t.target) t.target->colorMode = kColourGrey;
    SpawnOverlay(t, kObjectStopOverlay);
}

void EnterKnifeWalls(Vindra& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
}

// The two rows of a wall: n knives from height yA 30 apart, m from yB.
struct KnifeWall {
    int n;
    float yA;
    int m;
    float yB;
};
constexpr KnifeWall kWalls[kStoryDifficultyCount] = {
    {6, 0.0f, 5, 15.0f}, {6, 0.0f, 5, 15.0f}, {8, -30.0f, 7, -15.0f}, {8, -30.0f, 7, -15.0f}};

// One wall knife; its draws come in the order speed, height, place.
void RaiseWallKnife(Vindra& t, float left, float bottom, int k, float kind) {
    const float speed = 3.0f + 0.1f * Roll(30);
    const float y = bottom + 30.0f * static_cast<float>(k) + Roll(20);
    const float x = left + Roll(200);
    Spawn(t, kObjectWallKnife, x, y, kLayerFront, {0.0f, speed, kind});
}

void RaiseWalls(Vindra& t) {
    const KnifeWall& wall = kWalls[StoryCpuDifficulty()];
    const float kind = StoryCpuDifficulty() == 3 ? 0.0f : 1.0f;
    for (int k = 0; k < wall.n; ++k) RaiseWallKnife(t, t.x - 100.0f, t.y + wall.yA, k, kind);
    for (int k = 0; k < wall.m; ++k) RaiseWallKnife(t, t.x - 50.0f, t.y + wall.yB, k, kind);
    t.PlayCharacterSound(kOwnSoundKnifeWalls);
}

// 730: time stops at part 1's 40th tick; part 1 holds 100 ticks, part 4 75.
void UpdateKnifeWalls(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1) {
        if (t.partTicks == 40) StopTime(t);
        if (t.partTicks >= 100) {
            t.NextPart();
            return;
        }
    } else if (t.part == 4 && t.partTicks >= 75) {
        t.NextPart();
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 3)) RaiseWalls(t);
}

// 740: the count of circle knives thrown is work value 1.
void EnterKnifeCircle(Vindra& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionValues[0] = 0.0f;
    t.actionCounters[1] = 0;
    t.actionCounters[3] = 0;
}

float& CircleKnivesThrown(Vindra& t) {
    return t.actionValues[0];
}

void PlaceCircleKnife(Vindra& t, float angle, float radius, float kind) {
    const float centreX = t.target ? t.target->x : t.x;
    const float centreY = (t.target ? t.target->y : t.y) + 100.0f;
    const float x = centreX + t.facing * radius * CosDeg(180.0f - angle);
    const float y = centreY + radius * SinDeg(180.0f - angle);
    Spawn(t, kObjectCircleKnife, x, y, kLayerFront, {angle, 3.0f, kind});
}

// Every other tick of part 3 one knife of the twenty 18 degrees apart on the circle of 350
// round the opponent, and at difficulties 2 and 3 one between them on the circle of 400.
void CloseCircle(Vindra& t) {
    if (t.partTicks % 2 != 0 || CircleKnivesThrown(t) >= 20.0f) return;
    const float angle = 18.0f * CircleKnivesThrown(t);
    const float kind = ByDifficulty<float>({2.0f, 1.0f, 1.0f, 0.0f});
    PlaceCircleKnife(t, angle, 350.0f, kind);
    t.PlayCharacterSound(kOwnSoundVolley);
    if (StoryCpuDifficulty() >= 2) PlaceCircleKnife(t, angle + 9.0f, 400.0f, kind);
    CircleKnivesThrown(t) += 1.0f;
}

void UpdateKnifeCircle(Vindra& t) {
    if (t.FollowFloor()) return;
    if (t.part == 1 && t.partTicks == ByDifficulty<std::int32_t>({70, 70, 70, 60})) {
        t.NextPart();
        StopTime(t);
        return;
    }
    if (t.part == 3) {
        if (t.partTicks >= 60) {
            t.NextPart();
        } else {
            CloseCircle(t);
        }
    } else if (t.part == 4 && t.partTicks >= 8) {
        t.NextPart();
    }
    StepEndsIn(t, kStoryStand);
}

constexpr Vindra::Entry kStoryTimeStopEntries[] = {
    {kStoryKnifeWalls, kStoryKnifeWalls, EnterKnifeWalls, UpdateKnifeWalls},
    {kStoryKnifeCircle, kStoryKnifeCircle, EnterKnifeCircle, UpdateKnifeCircle},
};

}  // namespace story_time_stops
}  // namespace

namespace vindra {

std::span<const Vindra::Entry> StoryTimeStopActions() {
    return story_time_stops::kStoryTimeStopEntries;
}

}  // namespace vindra
