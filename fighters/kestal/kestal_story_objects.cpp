// The story opponent's objects: the blade lines 900 (standing lines that fire from their
// tips, flying lines, ring bullets, debris), the star bombs and mine layer 901, the runner
// and held blade 902, the turret's bullets and sweeping cuts 930, and the scene prop 999
// that carries the fighter. Most end as soon as the owner is knocked out, so nothing of a
// pattern outlives the story opponent's defeat.
#include <algorithm>

#include "battle/fighter_kit/action_steps.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/kestal/kestal_ids.h"
#include "fighters/kestal/kestal_object_steps.h"

namespace {

using namespace kestal;
using fighter_kit::ByDifficulty;
using fighter_kit::StoryCpuDifficulty;
using object_kit::Die;
using object_kit::EnsureParams;
using object_kit::FloorUnder;
using object_kit::InsideStageArea;
using object_kit::Move;
using object_kit::ScaleBy;
using object_kit::ScaleUp;
using object_kit::SetScale;
using Object = KestalObject;

// The shared end test of the file: the strikes, flights and flash timers below poll it each tick,
// so an object winds down by itself when the owner's hp drops under 1.
bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// A bullet's flight on its frame 0 (ending its flight on contact or the owner's defeat),
// then shrinking and fading; true when it ended.
bool RunStoryBullet(Object& o, bool accelerates) {
    // Leaving frame 0 is the mark that the flight is over; from then on the bullet no longer moves
    // and this branch runs until the fade reports the end.
    if (o.frame != 0) {
        ScaleUp(o, -0.01f);
        return FadeToBlue(o, 15);
    }
    // A spent bullet gives up its hit at once but is not removed: false keeps it alive so the next
    // ticks can play the shrink and fade.
    if (OwnerDown(o) || o.hitResult != 0) {
        o.NextFrame();
        o.hitsLeft = 0;
        return false;
    }
    // params[1] is the speed that HeadingMotion turns into velocity, so it must change first. An
    // accelerating bullet starting at 5 flies at 6 after 100 ticks; a slowing one starting at 5
    // loses 2% a tick and rests on the floor of 1 after about 80.
    if (accelerates) {
        o.params[1] += 0.01f;
    } else {
        o.params[1] = std::max(1.0f, o.params[1] * 0.98f);
    }
    if (EndedOutsideStage(o)) return true;
    HeadingMotion(o);
    Move(o);
    return false;
}

// The strike of the lines and the held blade: grazes and clashes counted, struck again
// every `after` + 1 frames.
void StrikeAgain(Object& o, std::int32_t after) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    // The count in counters[1] advances only after a contact, because the left test fails first
    // otherwise. With `after` 9 the tenth frame re-arms the hit; hitResult must be cleared too, or
    // the count would start again without a new contact. Callers must leave counters[1] to this
    // function.
    if (o.hitResult != 0 && ++o.counters[1] > after) {
        o.counters[1] = 0;
        o.hitsLeft = 1;
        o.hitResult = 0;
    }
}

// 900 --------------------------------------------------------------------------------
void EnterBladeLine(Object& o) {
    EnsureParams(o, 3);
    // The third spawn value is the part to begin in, so one object id covers lines, bullets,
    // flashes and debris; the switch below depends on that part being set already.
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 1:
            // The standing and flying lines get no hit here: RunLine arms them when they have
            // unfolded. The bullet of part 2 is armed from its first tick.
            o.vy = 0.0f;
            o.rotationZ = o.Param(0);
            break;
        case 2:
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            break;
        case 5:
            o.rotationZ = Turn(360);
            // If Turn(50) gives 25, the piece has scale 1.0 and no spin; lower and higher turns
            // make it smaller or larger and spin it one way or the other.
            SetScale(o, Turn(50) * 0.01f + 0.75f);
            o.values[1] = Turn(50) * 0.1f - 2.5f;
            break;
        default:
            break;
    }
}
void LineBox(Object& o) {
    // The length follows scaleX, which grows every tick, so the box has to be set again each tick
    // of the strike. At scaleX 1.5 it reaches 495 along the line's angle.
    o.SetExtraAttackBox(0, 10, static_cast<std::int32_t>(330.0f * o.scaleX), -10,
                        static_cast<std::int16_t>(o.Param(0)), 0, 0);
}
// The line's tip fires at the opponent: a flying line, two flashes and, above difficulty
// 0, a ring of bullets.
void FireFromTip(Object& o) {
    // Latches the shot: the owner's signal stays at 1 for the rest of its action, and without this
    // the line would fire again each tick.
    o.counters[2] = 1;
    // The tip is 300 units out at scale 1, with the drawn angle negated for the y-up stage. For
    // angle -120 and scaleX 1 it lies 150 behind the line's origin and about 260 above it.
    const float reach = o.scaleX * 300.0f;
    const float tipX = o.x + o.facing * reach * CosDeg(-o.Param(0));
    const float tipY = o.y + reach * SinDeg(-o.Param(0));
    // Aims at a point 100 above the opponent's position. The horizontal distance is multiplied by
    // facing because headings are measured from the way the object faces; a point 300 ahead and
    // 300 below gives 45. Without a target the shot goes straight ahead.
    const float a =
        o.target ? -Atan2Deg((o.target->y + 100.0f) - tipY, o.facing * (o.target->x - tipX)) : 0.0f;
    SpawnHere(o, kObjectBladeLine, tipX, tipY, kLayerFront, {a, 2.0f, 1.0f});
    SpawnHere(o, kObjectBladeLine, tipX, tipY, kLayerFront, {a, 0.5f, 4.0f});
    SpawnHere(o, kObjectBladeLine, tipX, tipY, kLayerFront, {a, 0.75f, 4.0f});
    if (StoryCpuDifficulty() == 0) return;
    // One random offset turns the whole ring, so its gaps are not in the same place each time
    // while the spacing stays even.
    o.values[1] = Turn(9);
    // Both counts divide 360 exactly, so the integer division loses nothing: 10 bullets stand 36
    // degrees apart, 18 stand 20 apart.
    const int count = StoryCpuDifficulty() == 1 ? 10 : 18;
    float heading = 0.0f;
    for (int i = 0; i < count; ++i) {
        heading = static_cast<float>(i * 360 / count) + o.values[1];
        SpawnHere(o, kObjectBladeLine, tipX, tipY, kLayerFront, {heading, 5.0f, 2.0f});
    }
    // The closing flash reuses the heading of the last bullet, which is why heading is declared
    // outside the loop.
    SpawnHere(o, kObjectBladeLine, tipX, tipY, kLayerFront, {heading, 5.0f, 3.0f});
}
// Parts 0 and 1: the line unfolds (c0 0), strikes (1) and fades (2); true when it ended.
bool RunLine(Object& o, bool standing) {
    std::int16_t& state = o.counters[0];
    if (state == 0) {
        // An owner beaten while the line is still unfolding sends it straight to the fade, so it
        // never gets a hit.
        if (OwnerDown(o)) {
            state = 2;
            return false;
        }
        o.scaleY += standing ? 0.1f : 0.2f;
        // The hit is armed only at full thickness, which gives the opponent the unfolding time as
        // warning. The clamp removes any overshoot of the last step.
        if (o.scaleY >= 1.0f) {
            state = 1;
            o.scaleY = 1.0f;
            o.hitsLeft = 1;
        }
        return false;
    }
    if (state == 1) {
        // partTicks is not restarted when the state changes, so the 90 ticks include the
        // unfolding.
        if (OwnerDown(o) || o.partTicks > 89) {
            state = 2;
            return false;
        }
        LineBox(o);
        if (standing) {
            StrikeAgain(o, 9);
            const Kestal& owner = o.Owner();
            // UpdateBladeLines raises actionCounters[0] on 1:5 as the signal to fire. The action
            // has to be tested as well, since 720 counts its dropped bombs in the same counter and
            // would pass through 1.
            if (o.counters[2] == 0 && owner.action == 710 && owner.actionCounters[0] == 1) {
                FireFromTip(o);
            }
        } else {
            // A flying line hits once: the first contact takes its hit away and starts the fade,
            // where the standing line is re-armed.
            o.CheckGrazed(0);
            o.CheckBulletClash(0);
            if (o.hitResult != 0) {
                state = 2;
                o.hitsLeft = 0;
            }
        }
        return false;
    }
    o.hitsLeft = 0;
    o.scaleY *= standing ? 0.98f : 0.99f;
    return FadeBy(o, standing ? 15 : 5);
}
void UpdateBladeLine(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            // Growth comes before RunLine so that the attack box set there already has this tick's
            // length.
            o.scaleX += 0.01f;
            ended = RunLine(o, true);
            break;
        case 1:
            o.scaleX += 0.1f;
            ended = RunLine(o, false);
            // RunLine may have ended the object, so it is moved only while it still lives.
            if (!ended) {
                HeadingMotion(o);
                Move(o);
            }
            break;
        case 2:
            ended = RunStoryBullet(o, true);
            break;
        case 3:
            ScaleBy(o, 0.95f);
            ended = FadeToBlue(o, 15);
            break;
        case 4:
            // The growth step shrinks by 5% a tick, so the flash swells fast and then settles:
            // steps starting at 0.5 can add no more than 10 in all, and steps starting at 0.75 no
            // more than 15.
            ScaleUp(o, o.Param(1));
            o.params[1] *= 0.95f;
            ended = FadeToBlue(o, 10);
            break;
        case 5:
            // The speed falls by 0.5 a tick down to 0.5, so a start of 20 takes 39 ticks. Position
            // is added here instead of through Move because the vertical part is quartered, which
            // flattens the ring of debris into an ellipse round the ground point.
            HeadingMotion(o);
            o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
            o.x += o.facing * o.vx;
            o.y += o.vy * 0.25f;
            o.rotationZ += o.values[1];
            ScaleUp(o, 0.02f);
            ended = FadeUnder(o, 6, 5, false);
            break;
        default:
            break;
    }
    // An ended object must not be stepped again, so the animation advances only for a living one.
    if (!ended) StepEnds(o);
}

// 901 --------------------------------------------------------------------------------
void EnterStarBomb(Object& o) {
    EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 1:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(10) * 0.1f + 0.5f);
            // The debris gets its velocity once here; its update then bends vx and vy directly, so
            // HeadingMotion must not be called again or the fall would be lost.
            HeadingMotion(o);
            o.values[0] = 3.0f - Turn(6);
            break;
        case 2:
            o.rotationZ = o.Param(0);
            break;
        case 3:
        case 4:
            o.rotationX = (Turn(80) - 40.0f) * o.facing;
            o.rotationY = Turn(80) - 40.0f;
            // The blast ring can hit from its first tick, at a random tilt of up to 40 degrees on
            // two axes.
            o.hitsLeft = 1;
            break;
        case 6:
            // counters[1] is the gap between bombs and counters[2] their number. The lists go
            // together by position: 4 bombs 30 ticks apart span 90 ticks from first to last, 12
            // bombs 15 apart span 165.
            o.counters[1] = static_cast<std::int16_t>(ByDifficulty<int>({30, 25, 20, 15}));
            o.counters[2] = static_cast<std::int16_t>(ByDifficulty<int>({4, 7, 10, 12}));
            break;
        case 7:
            o.hitsLeft = 1;
            o.rotationZ = o.Param(0);
            break;
        default:
            break;
    }
}
// The burst of a star bomb: a flash, debris, a blast ring and (part 5, or part 8 at
// difficulty 3) four bullets.
void Burst(Object& o) {
    SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        const float a = Turn(360);
        const float b = Turn(50) * 0.1f + 10.0f;
        SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {a, b, 1.0f});
    }
    // The ring's part only records which kind of bomb burst; both parts enter and update alike.
    SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {0, 0.5f, o.part == 8 ? 4.0f : 3.0f});
    SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {0, 0.5f, 1.0f});
    // Part 5 bombs come from the mine layer and throw bullets at every difficulty; part 8 bombs
    // are the ones 720 scatters itself, and need difficulty 3.
    if (o.part == 5 || StoryCpuDifficulty() == 3) {
        for (int i = 0; i < 4; ++i) {
            const float a = Turn(360);
            const float b = Turn(50) * 0.1f + 5.0f;
            SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {a, b, 7.0f});
        }
    }
    o.Owner().PlayCharacterSound(4);
    // Comes last because all the spawns above read this object's position and part.
    Die(o);
}
// Parts 5 and 8: a star bomb throws eight blades round itself, then bursts after p1 ticks.
bool RunStarBomb(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return true;
    }
    constexpr float kTurns[8] = {90.0f, -90.0f, 0.0f, 180.0f, 45.0f, 135.0f, -45.0f, -135.0f};
    // One blade every second tick, so all eight are out within 16 ticks, ahead of the burst at 20
    // that both spawners ask for.
    if (o.partTicks % 2 == 0 && o.counters[0] < 8) {
        const float b = o.Param(0) + kTurns[o.counters[0]];
        if (o.counters[0] % 2 == 0) o.Owner().PlayCharacterSound(1);
        // Each blade starts 100 from the bomb at angle b and heads at b + 90, at right angles to
        // the spoke. With Param(0) 0 the first turn gives b 90: the blade starts 100 below and
        // heads 180.
        SpawnHere(o, kObjectStarBomb, o.x + o.facing * CosDeg(-b) * 100.0f,
                  o.y + SinDeg(-b) * 100.0f, kLayerFront, {b + 90.0f, 0.5f, 2.0f});
        ++o.counters[0];
    }
    if (o.partTicks < o.Param(1)) return false;
    Burst(o);
    return true;
}
// Part 6: the mine layer heads for the point above the opponent, dropping bombs.
bool RunMineLayer(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return true;
    }
    // The floor of 1 keeps the remainder below from dividing by zero.
    const std::int16_t interval = std::max<std::int16_t>(1, o.counters[1]);
    if (o.partTicks % interval == 0 && o.counters[0] < o.counters[2]) {
        SpawnHere(o, kObjectStarBomb, o.x, o.y, kLayerFront, {Turn(360), 20.0f, 5.0f});
        // The layer goes with its last bomb, so counters[2] also decides how long it lives.
        if (++o.counters[0] >= o.counters[2]) {
            Die(o);
            return true;
        }
    }
    // The heading is turned before HeadingMotion derives the velocity from it, so the correction
    // counts in this tick's move.
    o.TurnTowardTarget(0.0f, 360.0f, 100.0f);
    HeadingMotion(o);
    Move(o);
    return false;
}
void UpdateStarBomb(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.35f);
            ended = FadeBy(o, 15);
            break;
        case 1:
            o.vy -= 0.2f;
            o.vx *= 0.98f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            ScaleUp(o, 0.001f);
            ended = FadeBy(o, 5);
            if (!ended) Move(o);
            break;
        case 2:
            HeadingMotion(o);
            Move(o);
            o.scaleX += 0.1f;
            o.scaleY *= 0.98f;
            // The tick test comes first, so FadeBy is not called for the first ten ticks and the
            // blade stays at full strength until then.
            ended = o.partTicks >= 10 && FadeBy(o, 20);
            break;
        case 3:
        case 4:
            ScaleUp(o, o.Param(1));
            o.params[1] *= 0.95f;
            o.CheckGrazed(0);
            ended = FadeBy(o, 10);
            break;
        case 5:
        case 8:
            ended = RunStarBomb(o);
            break;
        case 6:
            ended = RunMineLayer(o);
            break;
        case 7:
            ended = RunStoryBullet(o, false);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

// 902 --------------------------------------------------------------------------------
void EnterRunner(Object& o) {
    EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case 1:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(100) * 0.01f + 0.5f);
            HeadingMotion(o);
            o.values[0] = 3.0f - Turn(6);
            o.hitsLeft = 1;
            break;
        case 2:
            o.rotationZ = o.Param(0);
            // values[0] is the streak's thickening per tick; losing 5% each time, it adds no more
            // than 4 in all.
            o.values[0] = 0.2f;
            o.scaleX = Turn(15) * 0.1f + 0.5f;
            o.scaleY = Turn(5) * 0.1f + 0.1f;
            AttachCutMask(o);
            break;
        case 4:
        case 6:
            o.hitsLeft = 1;
            break;
        case 10:
            o.rotationZ = Turn(360);
            SetScale(o, Turn(100) * 0.01f + 0.5f);
            HeadingMotion(o);
            o.hitsLeft = 1;
            o.values[0] = 5.0f - Turn(10);
            break;
        default:
            break;
    }
}
// Part 5: the runner along the floor, leaving streaks, flashes and rising cuts.
bool RunRunner(Object& o) {
    if (OwnerDown(o)) {
        Die(o);
        return true;
    }
    if (o.partTicks % 4 == 0) {
        const float a = 10.0f - Turn(45);
        const float y = o.y + 20.0f - Turn(40);
        o.values[0] = y;
        // The streak is scattered up to 50 to either side and 20 up or down. One at or below the
        // runner's height is drawn in front of it and a higher one behind, which gives the trail
        // depth.
        const float x = o.x + Turn(100) - 50.0f;
        SpawnHere(o, kObjectRunner, x, y, y <= o.y ? kLayerFront : kLayerBack, {a, 0, 2.0f});
    }
    if (o.partTicks % 5 == 0) {
        // Entry arms part 4 but not the runner's own part 5, so each of these flashes carries a
        // hit of its own along the path.
        SpawnHere(o, kObjectRunner, o.x, o.y, kLayerFront, {0, 0, 4.0f});
        const float dy = Turn(200);
        const float dx = Turn(200);
        // This part 0 flash in turn throws three pieces of debris when its frame 1 begins, in
        // UpdateRunnerObject.
        SpawnHere(o, kObjectRunner, o.x + 100.0f - dx, o.y + dy, kLayerFront, {0, 0, 0});
    }
    if (o.partTicks % 10 == 0) {
        const float a = Turn(15) * 0.01f + 0.2f;
        const float dx = Turn(200);
        SpawnHere(o, kObjectRunner, o.x + 100.0f - dx, o.y, kLayerFront, {0, a, 3.0f});
    }
    HeadingMotion(o);
    Move(o);
    // The runner has no time limit: it lives until it passes either bound or the owner falls.
    if (o.x >= -100.0f && o.x <= 1380.0f) return false;
    Die(o);
    return true;
}
// Parts 6-8: the held blade strikes every 15 frames until it lets go (p1 ticks).
void RunHeldBlade(Object& o) {
    if (o.part <= 7) {
        // A separate count rather than partTicks, so the flash's beat of 20 ticks carries over
        // from part 6 to part 7.
        if (o.counters[0] % 20 == 0) {
            SpawnHere(o, kObjectRunner, o.x + 110.0f * o.facing, o.y, kLayerFront, {0, 0, 9.0f});
        }
        ++o.counters[0];
    }
    StrikeAgain(o, 14);
    if (o.part != 7) return;
    if (o.partTicks % 5 == 0) {
        const float a = Turn(20) - 90.0f;
        const float b = Turn(15) + 20.0f;
        const float dx = Turn(150);
        SpawnHere(o, kObjectRunner, o.x + o.facing * (dx + 25.0f), o.y + 50.0f, kLayerFront,
                  {a, b, 10.0f});
    }
    // The hold is timed in part 7 alone; the story action asks for 120 ticks. Clearing the hit
    // before the next part keeps the released blade from striking as it leaves.
    if (o.partTicks >= o.Param(1) || OwnerDown(o)) {
        o.hitsLeft = 0;
        o.NextPart();
    }
}
bool RunRunnerSpark(Object& o) {
    o.vy = std::max(-3.0f, o.vy - 0.4f);
    o.vx *= 0.99f;
    // The spin fades by 2% a tick but is held at 0.5 or more in its own direction: 0.5 becomes
    // 0.49 and is lifted back here on the next tick, so a spark never stops turning.
    if (o.values[0] >= 0.0f && o.values[0] < 0.5f) o.values[0] = 0.5f;
    if (o.values[0] < 0.0f && o.values[0] > -0.5f) o.values[0] = -0.5f;
    o.rotationZ += o.values[0];
    o.values[0] *= 0.98f;
    if (o.partTicks > 299 || o.hitsLeft < 1 || OwnerDown(o)) {
        // With the hit cleared, the test above stays true on the following ticks and the fade runs
        // on. The spark keeps drifting meanwhile, as Move below is skipped only once the fade has
        // ended.
        o.hitsLeft = 0;
        if (FadeBy(o, 5)) return true;
    }
    Move(o);
    return false;
}
void UpdateRunnerObject(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.2f);
            ended = o.frame >= 1 && FadeBy(o, 15);
            break;
        case 1:
            o.vy -= 0.1f;
            o.vx *= 0.98f;
            o.rotationZ += o.values[0];
            o.values[0] *= 0.98f;
            ScaleUp(o, 0.001f);
            // The debris of part 1 holds full strength for 120 ticks unless its hit is used up
            // earlier.
            if (o.partTicks > 119 || o.hitsLeft < 1) ended = FadeBy(o, 5);
            if (!ended) Move(o);
            break;
        case 2:
            o.scaleY += o.values[0];
            o.values[0] *= 0.95f;
            o.scaleX *= 0.98f;
            ended = o.partTicks >= 5 && FadeBy(o, 5);
            break;
        case 3:
            o.scaleX += o.Param(1);
            o.params[1] *= 0.95f;
            o.scaleY *= 0.99f;
            ended = o.partTicks >= 10 && FadeBy(o, 10);
            break;
        case 4:
            o.CheckGrazed(0);
            ScaleUp(o, 0.2f);
            ended = FadeBy(o, 10);
            break;
        case 5:
            ended = RunRunner(o);
            break;
        case 6:
        case 7:
        case 8:
            RunHeldBlade(o);
            break;
        case 9:
            ScaleUp(o, 0.2f);
            ended = FadeBy(o, 15);
            break;
        case 10:
            ended = RunRunnerSpark(o);
            break;
        default:
            break;
    }
    if (ended) return;
    if (StepEnds(o, {9})) return;
    // Tested after StepEnds has advanced the animation, and with frameTimer 0, so the debris comes
    // once, on the tick frame 1 begins. The angles run from -45 to -135, which sends it upward.
    if (o.part == 0 && o.frame == 1 && o.frameTimer == 0) {
        for (int i = 0; i < 3; ++i) {
            const float a = -Turn(90) - 45.0f;
            const float b = Turn(70) * 0.1f + 10.0f;
            SpawnHere(o, kObjectRunner, o.x, o.y, kLayerFront, {a, b, 1.0f});
        }
    }
}

// 930 --------------------------------------------------------------------------------
void EnterTurretShot(Object& o) {
    EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    if (o.part == 0) {
        o.rotationZ = o.Param(0);
        // The warning begins as a very long hair-thin line; RunWarningLine widens it slowly and
        // then jumps it to full thickness.
        o.scaleX = 20.0f;
        o.scaleY = 0.1f;
    } else if (o.part == 2 || o.part == 3) {
        o.rotationZ = o.Param(0);
        // Fragments and ring bullets fly straight: their velocity is fixed here and their updates
        // only call Move.
        HeadingMotion(o);
        o.hitsLeft = 1;
    } else if (o.part == 6) {
        o.values[0] = 0.5f;
    }
}
// Part 0: a warning line at the opponent that becomes the sweeping cut after 60 ticks.
bool RunWarningLine(Object& o) {
    // counters[0] becomes 1 only if the owner falls during the warning; the line then fades below
    // without ever becoming a cut.
    if (o.counters[0] == 0) {
        if (OwnerDown(o)) {
            o.counters[0] = 1;
            return false;
        }
        o.scaleX += 0.2f;
        o.scaleY += 0.005f;
        if (o.partTicks > 59) {
            // The flash copies the warning's angle, and this same object becomes the cut: by now
            // scaleY has crept from 0.1 to about 0.4, and it jumps to 3 as the hit is armed and
            // part 1 begins.
            SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {o.rotationZ, 0, 6.0f});
            o.Owner().PlayCharacterSound(51);
            o.scaleY = 3.0f;
            o.hitsLeft = 1;
            o.NextPart();
        }
        return false;
    }
    o.scaleY *= 0.99f;
    return FadeBy(o, 15);
}
// Part 1: the cut sweeps; while it is fresh the ring bullets it passes burst.
bool RunCut(Object& o) {
    Kestal& owner = o.Owner();
    o.vy *= 0.9f;
    o.vx *= 0.98f;
    if (o.partTicks < 10 && owner.hp > 0) {
        // The cut and the ring bullets never refer to each other; they meet through these fields
        // on the owner. Position and angle are renewed each tick because the cut moves, and the
        // flag is lowered after ten ticks or when the owner falls.
        owner.sweepActive = 1;
        owner.sweepX = o.x;
        owner.sweepY = o.y;
        owner.sweepAngle = o.rotationZ;
        return false;
    }
    owner.sweepActive = 0;
    return FadeBy(o, 15);
}
// Called every tick once a fragment or ring bullet is finished: it stops dead, cannot hit, and
// shrinks while it fades. True means it is gone.
bool Spent(Object& o) {
    o.hitsLeft = 0;
    ScaleBy(o, 0.95f);
    o.vx = o.vy = 0.0f;
    return FadeBy(o, 5);
}
bool LeftTurretArea(Object& o) {
    if (InsideStageArea(o, -200.0f)) return false;
    // The object is already ended here, so a caller that gets true must return without touching it
    // further.
    Die(o);
    return true;
}
// Part 2: a fragment of a burst ring bullet.
bool RunFragment(Object& o) {
    if (o.frame != 0) return Spent(o);
    if (o.partTicks > 299 || o.hitsLeft < 1 || OwnerDown(o)) {
        o.NextFrame();
        o.hitsLeft = 0;
        return false;
    }
    if (LeftTurretArea(o)) return true;
    Move(o);
    return false;
}
// Within 50 of the cut's line.
bool OnTheCut(const Object& o) {
    const Kestal& owner = o.Owner();
    const float dx = o.x - owner.sweepX;
    const float dy = o.y - owner.sweepY;
    const float along = CosDeg(owner.sweepAngle) * dx + SinDeg(owner.sweepAngle) * dy;
    // Squared distance from the cut's line by Pythagoras, so no root is needed; 2500 is 50
    // squared. At angle 0, an offset of (300, 40) leaves 1600 and counts, while (300, 60) leaves
    // 3600 and does not. The line has no ends for this test.
    return dx * dx + dy * dy - along * along <= 2500.0f;
}
// Part 3: a ring bullet; above difficulty 0 the cut bursts it into fragments.
bool RunRingBullet(Object& o) {
    if (o.counters[0] != 0) return Spent(o);
    const int difficulty = StoryCpuDifficulty();
    // The cut is tested before the normal ending, so a bullet that it crosses on its last tick
    // still bursts. At difficulty 0 the bullets pass through it unchanged.
    if (difficulty != 0 && o.Owner().sweepActive && OnTheCut(o)) {
        SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {0, 0, 4.0f});
        const int fragments = difficulty == 1 ? 3 : difficulty == 2 ? 5 : 7;
        for (int i = 0; i < fragments; ++i) {
            const float heading = Turn(360);
            const float speed = Turn(20) * 0.1f + 3.0f;
            SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {heading, speed, 2.0f});
        }
        Die(o);
        return true;
    }
    if (o.partTicks > 299 || o.hitsLeft < 1 || OwnerDown(o)) {
        SpawnHere(o, kObjectTurretShot, o.x, o.y, kLayerFront, {0, 0, 4.0f});
        // Marks the bullet spent, so the flash above appears once and Spent takes over from the
        // next tick, starting at double size.
        o.counters[0] = 1;
        SetScale(o, 2.0f);
    }
    if (LeftTurretArea(o)) return true;
    Move(o);
    return false;
}
void UpdateTurretShot(Object& o) {
    bool ended = false;
    switch (o.part) {
        case 0:
            ended = RunWarningLine(o);
            break;
        case 1:
            ended = RunCut(o);
            break;
        case 2:
            ended = RunFragment(o);
            break;
        case 3:
            ended = RunRingBullet(o);
            break;
        case 4:
            ScaleUp(o, 0.2f);
            ended = FadeBy(o, 10);
            break;
        case 6:
            // The cut's flash shows from its first frame and fades by 5.
            o.scaleX += 0.5f;
            o.scaleY += o.values[0];
            o.values[0] *= 0.95f;
            ended = FadeBy(o, 5);
            break;
        case 7:
            ScaleUp(o, 0.2f);
            ended = FadeBy(o, 15);
            break;
        default:
            break;
    }
    if (!ended) StepEnds(o);
}

// 999 --------------------------------------------------------------------------------
// Carrying the fighter (0-2), the drop (3), landed (4), the wait for the scene (5), and the
// flight away (7).
void EnterSceneProp(Object& o) {
    EnsureParams(o, 3);
    object_kit::GotoStartPart(o);
    if (o.part == 0) {
        // Here the first two spawn values are a velocity, not the heading and speed that the other
        // objects take.
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    }
    if (o.part == 3) o.vy = -3.0f;
}
void UpdateSceneProp(Object& o) {
    Kestal& owner = o.Owner();
    if (o.part <= 2) {
        // The fighter is tied to the prop only horizontally, and before Move, so it stands where
        // the prop was at the start of this tick.
        owner.x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            Die(o);
            return;
        }
        if (o.part >= 1) o.vy -= o.gravity;
    } else if (o.part == 3) {
        o.vy -= 0.1f;
        // Looks one step ahead and lands early, so the prop is never moved below the floor.
        // scriptLanded on the owner is how the landing is made known outside this object.
        if (o.y + o.vy <= FloorUnder(o)) {
            owner.scriptLanded = 1;
            o.y = FloorUnder(o);
            o.vx = o.vy = 0.0f;
            o.gravity = 0.0f;
            o.GotoPart(4);
            return;
        }
    } else if (o.part == 5) {
        // The prop waits in part 5 until the owner's scriptResume is 1, then turns to facing 1 for
        // the flight away.
        if (owner.scriptResume == 1) {
            o.NextPart();
            o.facing = 1;
            return;
        }
    } else if (o.part == 7) {
        o.vy -= o.gravity;
    }
    Move(o);
    if (object_kit::StepOrDie(o)) return;
    // Checked after the animation step, so the launch speeds are in place before the next Move.
    // Rising at 15 against a gravity of 0.2, the prop would peak after 75 ticks; the later flight,
    // 14 against 0.05, climbs for 280.
    if (object_kit::PartJustBegun(o, 1)) {
        o.vx = 17.5f;
        o.vy = 15.0f;
        o.gravity = 0.2f;
    }
    if (object_kit::PartJustBegun(o, 7)) {
        o.vx = 10.0f;
        o.vy = 14.0f;
        o.gravity = 0.05f;
    }
}

// Each row gives the same id twice, a range of one action, followed by its enter and update
// functions.
constexpr Object::Entry kStoryObjectEntries[] = {
    {kObjectBladeLine, kObjectBladeLine, EnterBladeLine, UpdateBladeLine},
    {kObjectStarBomb, kObjectStarBomb, EnterStarBomb, UpdateStarBomb},
    {kObjectRunner, kObjectRunner, EnterRunner, UpdateRunnerObject},
    {kObjectTurretShot, kObjectTurretShot, EnterTurretShot, UpdateTurretShot},
    {kObjectSceneProp, kObjectSceneProp, EnterSceneProp, UpdateSceneProp},
};

}  // namespace

std::span<const KestalObject::Entry> kestal::StoryObjects() {
    // The span refers to a constant table with static lifetime, so callers may keep it.
    return kStoryObjectEntries;
}
