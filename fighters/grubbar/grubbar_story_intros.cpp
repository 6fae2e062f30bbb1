// Grubbar's story declarations and entrances: 770 opens the patterns 0-15 (the break gauge and
// the story aura with it), 771 the final pattern (its 60-second countdown and, once done, the
// keeper 949 that counts it); the fall from the sky 780, the drop 795, the run-ins 797/798,
// the scripted dash 707, back hop 708 and landing slide 709, and the set-ups of the common
// story moves.
#include "battle/character/story_phase.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/fighter_kit/story_moves.h"
#include "battle/object/common_object_ids.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "fighters/grubbar/grubbar_story.h"

namespace {
namespace grubbar_story_intros_local {

using namespace grubbar;
using namespace fighter_kit;

constexpr std::int32_t kDeclarationTick = 20;
constexpr std::int32_t kDeclarationDoneTick = 110;
constexpr std::int32_t kFinalDeclarationTick = 80;
constexpr std::int32_t kFinalDeclarationDoneTick = 170;
constexpr std::int16_t kCountdownSeconds = 60;
constexpr std::int16_t kFramesASecond = 60;
constexpr int kSoundRunIn = 50;
constexpr int kSoundLandingShared = 30;
constexpr float kRightRunInLine = 800.0f;

void StopUnlessSliding(Grubbar& t) {
    if (!t.momentumFlag) t.StopMotion();
}
void Stop(Grubbar& t) {
    t.StopMotion();
}

// 770: the pattern declared at part tick 20 (full health, the break gauge and the aura);
// done from part tick 110 on, or into the story stand when its sequence ends first.
void UpdateDeclaration(Grubbar& t) {
    if (t.partTicks == kDeclarationTick) {
        StartStoryPhase(t, kSpellBackdrop.picture);
    }
    if (t.partTicks >= kDeclarationDoneTick) {
        t.SetAction(kStand);
        return;
    }
    StepEndsIn(t, kStoryStand);
}

// 771: the final pattern declared at part tick 80 with its countdown (no break gauge, the
// phase left as it was); from part tick 170 on the stand and the keeper 949.
void UpdateFinalDeclaration(Grubbar& t) {
    if (t.partTicks == kFinalDeclarationTick) {
        DeclareStoryPattern(t, kSpellBackdrop.picture);
        t.damageTaken = 0;
        t.storyFlag = 1;
        t.moduleCounter = kStoryShowsRunning;
        t.displayNumber = kCountdownSeconds;
        t.displayAux = kFramesASecond;
        const float display[3] = {0.0f, 0.0f, 0.0f};
        t.CreateObject(kObjectCounter, 180.0f, 130.0f, 1, 2, display, 3);
    }
    if (t.partTicks >= kFinalDeclarationDoneTick) {
        t.SetAction(kStand);
        Spawn(t, kObjectCountdownKeeper, t.x, t.y, kLayerBack, {0.0f, 0.0f, 0.0f});
        return;
    }
    StepEndsIn(t, kStoryStand);
}

// 780: falls fast and crashes down with debris flung from the sky.
void UpdateDropFromSky(Grubbar& t) {
    if (t.part == 0) {
        t.vy -= 1.25f;
        if (t.IsLanding()) {
            CrashLanding(t, kObjectShockDebris);
            for (int i = 0; i < 6; ++i) {
                const float angle = -static_cast<float>(RollSigned(140)) - 20.0f;
                const float speed = Roll(80) * 0.1f + 10.0f;
                const float kind = Roll(100) < 50 ? 4.0f : 5.0f;
                Spawn(t, kObjectSkyDebris, t.x, t.y, kLayerFront, {angle, speed, kind});
            }
            Spray(t, kObjectSkyDebris, 12);
            t.NextPart();
            ShakeCamera(10.0f);
            return;
        }
    }
    StepEndsIn(t, kStoryStand);
}

void UpdateDash(Grubbar& t) {
    UpdateStoryDash(t);
}
void UpdateHopBack(Grubbar& t) {
    UpdateStoryHopBack(t);
}

void UpdateDropIn(Grubbar& t) {
    UpdateStoryDrop(t, true);
}

void EnterRunIn(Grubbar& t) {
    StoryCounter(t, 0) = 0;
    t.PlayCharacterSound(kSoundRunIn);
}

// 797 and 798 fall in parts 0 and 1 and land into part 2; 798 then slides back to its
// line at x 800.
void UpdateRunIn(Grubbar& t) {
    if (t.part <= 1) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(2);
            PlayCommonSound(kSoundLandingShared);
            PutOnFloor(t);
            t.vy = 0.0f;
            return;
        }
    } else if (t.action == kStoryEnterRight) {
        t.vx -= 0.75f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.x = kRightRunInLine;
        }
        if (t.x < kRightRunInLine) t.x = kRightRunInLine;
    }
    StepEndsIn(t, kStoryStand);
}

void EnterBackHop(Grubbar& t) {
    t.vx = 0.0f;
    StoryCounter(t, 0) = 0;
}
void EnterLandingSlide(Grubbar& t) {
    StoryCounter(t, 0) = 0;
}

// 709: lands from the story fall, slides to a stop, hops back once and lands again.
void UpdateLandingSlide(Grubbar& t) {
    if (t.part == 0) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.NextPart();
            PutOnFloor(t);
            t.vy = 0.0f;
            return;
        }
    } else if (t.part == 1) {
        t.vx -= 0.75f;
        if (t.vx <= 0.0f) {
            t.vx = 0.0f;
            if (++StoryCounter(t, 0) >= 2) {
                t.NextPart();
                t.vx = -5.0f;
                t.vy = 5.0f;
                return;
            }
        }
    } else if (t.part <= 3) {
        t.vy -= 0.25f;
        if (t.IsLanding()) {
            t.StopMotion();
            PutOnFloor(t);
            t.NextPart();
            return;
        }
    }
    StepEndsIn(t, kStoryStand);
}

constexpr Grubbar::Entry kStoryIntroEntries[] = {
    {701, 703, StopUnlessSliding, nullptr},
    {704, 704, Stop, nullptr},
    {705, 705, [](Grubbar& t) { t.vx = 6.0f; }, nullptr},
    {706, 706, [](Grubbar& t) { t.vx = -6.0f; }, nullptr},
    {707, 707, Stop, UpdateDash},
    {708, 708, EnterBackHop, UpdateHopBack},
    {709, 709, EnterLandingSlide, UpdateLandingSlide},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryFinalDeclaration, kStoryFinalDeclaration, nullptr, UpdateFinalDeclaration},
    {kStoryDropFromSky, kStoryDropFromSky, nullptr, UpdateDropFromSky},
    {kStoryDropIn, kStoryDropIn, nullptr, UpdateDropIn},
    {kStoryEnterLeft, kStoryEnterRight, EnterRunIn, UpdateRunIn},
};

}  // namespace grubbar_story_intros_local
using namespace grubbar_story_intros_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> StoryIntroActions() {
    return kStoryIntroEntries;
}

}  // namespace grubbar
