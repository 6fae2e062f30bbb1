// Kestal's story actions: the blade lines 710, the dash with the star bombs or the mine
// layer 720, the runner 730 and the held blade 731, the turret 740 (the companion's), the
// pattern's declaration 770, the drop 795 and the entrances from the right 797 and 798.
#include <algorithm>

#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/kestal/kestal.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_spell_steps.h"
#include "fighters/kestal/kestal_story.h"

namespace {

using namespace fighter_kit;
using namespace kestal;

constexpr int kStoryBackdrop = 2;
constexpr int kSoundLanding = 30;
constexpr int kSoundRun = 31;

void EnterStoryAttack(Kestal& t) {
    t.hitResult = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionCounters[2] = 0;
}

// Eight pieces of debris round (x, y), a random turn off each eighth.
void Debris(Kestal& t, float x, float y) {
    for (int i = 0; i < 8; ++i) {
        const float a = 45.0f * i + 22.5f + static_cast<float>(RandomInt(18));
        const bool behind = a > 180.0f || a < 0.0f;
        Spawn(t, kObjectBladeLine, x, y, behind ? kLayerBack : kLayerFront, {a, 20.0f, 5.0f});
    }
}

// 710: the standing lines on 0:7 (a second one at difficulty 3), fired from their tips on
// 1:5.
void UpdateBladeLines(Kestal& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStoryStand)) return;
    const float tipX = t.x + 140.0f * t.facing;
    if (FrameStarted(t, 0, 7)) {
        Spawn(t, kObjectBladeLine, tipX, t.y + 20.0f, kLayerFront, {-120.0f, 0, 0});
        if (StoryCpuDifficulty() == 3) {
            Spawn(t, kObjectBladeLine, tipX, t.y + 20.0f, kLayerFront, {-95.0f, 0, 0});
        }
        t.PlayCharacterSound(12);
        Debris(t, tipX, t.y);
    }
    if (FrameStarted(t, 1, 5)) {
        t.actionCounters[0] = 1;
        t.PlayCharacterSound(15);
        Debris(t, t.x, t.y);
    }
}

// The dash that 720 and 740 start on 0:7, stretched through frame 7.
void StoryDash(Kestal& t) {
    if (FrameStarted(t, 0, 7)) {
        t.vx = 30.0f;
        DashCutFlash(t);
        t.PlayCharacterSound(50);
    }
    StretchAlongDash(t, 0, 7, -1, -1);
}

// 720: the dash, then the mine layer (part 1) or the star bombs (part 2, half the time),
// turning back as part 3 begins.
constexpr std::int16_t kBombInterval = 10;
constexpr std::int16_t kBombCount = 20;
void TurnBack(Kestal& t) {
    BrakeForward(t, 1.0f);
    if (t.partTicks <= 269) return;
    t.GotoPart(3);
    t.facing = static_cast<std::int8_t>(-t.facing);
    t.vx = 25.0f;
}
void UpdateStarBombs(Kestal& t) {
    const bool grounded = (t.part == 0 && t.frame < 7) || (t.part == 3 && t.frame >= 1);
    if (grounded && t.FollowFloor()) return;
    if (t.part == 1) {
        if (t.partTicks == 30 && t.target) {
            Spawn(t, kObjectStarBomb, t.target->x, t.target->y + 100.0f, kLayerFront,
                  {0, 20.0f, 6.0f});
        }
        TurnBack(t);
    } else if (t.part == 2) {
        std::int16_t& dropped = t.actionCounters[0];
        const std::int16_t interval = std::max<std::int16_t>(1, t.actionCounters[1]);
        if (t.partTicks > 59 && t.partTicks % interval == 0 && dropped < t.actionCounters[2]) {
            const auto a = static_cast<float>(RandomInt(360));
            const float y = static_cast<float>(RandomInt(640)) + 100.0f;
            const float x = static_cast<float>(RandomInt(1200)) + 40.0f;
            Spawn(t, kObjectStarBomb, x, y, kLayerFront, {a, 20.0f, 8.0f});
            ++dropped;
        }
        TurnBack(t);
    } else if (t.part == 3) {
        if (t.frame == 0) {
            t.scaleX = std::max(1.0f, t.scaleX - 0.2f);
            t.scaleY = std::min(1.0f, t.scaleY + 0.2f);
        }
        if (t.frame >= 2) BrakeForward(t, 0.5f);
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (t.part == 0) StoryDash(t);
    if (PartStarted(t, 1) && RandomInt(100) <= 50) {
        // The bombs come one every 10 frames, 20 of them, at every difficulty.
        t.actionCounters[1] = kBombInterval;
        t.actionCounters[2] = kBombCount;
        t.GotoPart(2);
    }
    if (FrameStarted(t, 3, 1)) t.ResetDrawParams();
    if (PartStarted(t, 4)) t.SetAction(kStoryStand);
}

// 730 and 731: the runner or the held blade sent out ahead.
void RunSendOut(Kestal& t, int frame, float up, float speedOrLife, float part, int sound) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStoryStand)) return;
    if (!FrameStarted(t, 0, frame)) return;
    Spawn(t, kObjectRunner, t.x + 100.0f * t.facing, t.y + up, kLayerFront, {0, speedOrLife, part});
    t.PlayCharacterSound(sound);
    ShakeCamera(10.0f);
}
void UpdateRunner(Kestal& t) {
    RunSendOut(t, 11, 0.0f, 10.0f, 5.0f, 52);
}
void UpdateHeldBlade(Kestal& t) {
    RunSendOut(t, 6, -20.0f, 120.0f, 6.0f, 55);
}

// 740: the dash calls the companion to its turret; the fighter flies to (640, 350) and
// holds there.
float Clamp30(float v) {
    return std::clamp(v, -30.0f, 30.0f);
}
void UpdateTurret(Kestal& t) {
    if (StepEndsIn(t, kStand)) return;
    if (t.part == 0) {
        StoryDash(t);
        if (FrameStarted(t, 0, 7)) t.companionOrder = kOrderTurret;
    } else if (t.part == 1) {
        if (t.partTicks == 0) t.ResetDrawParams();
        t.vx = Clamp30(t.facing * (640.0f - t.x) / 30.0f);
        t.vy = Clamp30((350.0f - t.y) / 30.0f);
        if (t.partTicks > 119) t.NextPart();
    } else if (t.part == 2) {
        t.x = 640.0f;
        t.y = 350.0f;
    }
}

// 770: the pattern's card declared on 0:7.
void UpdateDeclaration(Kestal& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) DeclareStoryPattern(t, kStoryBackdrop);
}

// 795: the drop into the scene, landing with a thud.
void UpdateDrop(Kestal& t) {
    UpdateStoryDrop(t, true);
}

// 797 and 798: in from the right at 17.5, landing into part 1 and slowing to its line.
void EnterFromRight(Kestal& t) {
    t.StopMotion();
    PlayCommonSound(kSoundRun);
    t.vx = 17.5f;
    t.actionCounters[0] = 0;
    t.vy = 0.0f;
    t.gravity = 1.2f;
}
void RunEntrance(Kestal& t, bool toLeftLine) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            PlayCommonSound(kSoundLanding);
            t.GotoPart(1);
            PutOnFloor(t);
            t.vy = 0.0f;
        }
    } else if (t.part == 1) {
        t.vx = std::max(0.0f, t.vx - 0.2f);
        if (toLeftLine && t.x > 480.0f) {
            t.x = 480.0f;
            t.vx = 0.0f;
        } else if (!toLeftLine && t.x < 800.0f) {
            t.x = 800.0f;
            t.vx = 0.0f;
        }
    }
    StepEndsIn(t, toLeftLine ? kStand : kStoryStand);
}
void UpdateEnterLeft(Kestal& t) {
    RunEntrance(t, true);
}
void UpdateEnterRight(Kestal& t) {
    RunEntrance(t, false);
}

constexpr Kestal::Entry kStoryActionEntries[] = {
    {kStoryBladeLines, kStoryBladeLines, EnterStoryAttack, UpdateBladeLines},
    {kStoryStarBombs, kStoryStarBombs, EnterStoryAttack, UpdateStarBombs},
    {kStoryRunner, kStoryRunner, EnterStoryAttack, UpdateRunner},
    {kStoryHeldBlade, kStoryHeldBlade, nullptr, UpdateHeldBlade},
    {kStoryTurret, kStoryTurret, nullptr, UpdateTurret},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryDrop, kStoryDrop, nullptr, UpdateDrop},
    {kStoryEnterLeft, kStoryEnterLeft, EnterFromRight, UpdateEnterLeft},
    {kStoryEnterRight, kStoryEnterRight, EnterFromRight, UpdateEnterRight},
};

}  // namespace

std::span<const Kestal::Entry> kestal::StoryActions() {
    return kStoryActionEntries;
}
