// The objects of skill slot 3: the block 820 grown in the hand and thrown (it leaves a
// field of spikes where it lands), the floating mine 821 that bursts into shards near the
// opponent, and the grab 822 that locks the opponent in a block and is kicked away with it.
#include <algorithm>

#include "battle/fighter_kit/skill_frame.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "effects/common_sound.h"
#include "effects/mask_sprite.h"
#include "engine/core/cos_table.h"
#include "fighters/ostlin/ostlin.h"
#include "fighters/ostlin/ostlin_ids.h"
#include "fighters/ostlin/ostlin_object.h"
#include "fighters/ostlin/ostlin_object_kinds.h"
#include "fighters/ostlin/ostlin_skill_bursts.h"

namespace {
namespace skill_objects_slot3 {

using namespace ostlin;
using namespace ostlin::kinds;
using namespace ostlin::bursts;
using namespace object_kit;
using Object = OstlinObject;

constexpr int kSoundBreak = 10;
constexpr int kSoundMineBurst = 15;
constexpr Shatter kHeldShatter{12, 8.0f, 13.0f, 100.0f, 8};
constexpr Shatter kThrownShatter{8, 8.0f, 13.0f, 100.0f, 6};

// Both ends of the range count: OwnerIn(o, 540, 544) is still true in action 544 and false in 545.
bool OwnerIn(const Object& o, int first, int last) {
    return o.Owner().action >= first && o.Owner().action <= last;
}
int CardLevel(const Object& o, int cardIndex) {
    return fighter_kit::SkillLevel(o.Owner(), cardIndex);
}

// 820 ---------------------------------------------------------------------------------
constexpr std::int16_t kBlock = 5;
constexpr std::int16_t kField = 10;
constexpr std::int16_t kSpike = 11;
constexpr int kBlockCard = 2;

// The start part picks the role. Parts 5, 10 and 11 are the block, the field and the spike;
// whatever else arrives becomes a burst piece and is run by RunBurst in UpdateThrownBlock.
void EnterThrownBlock(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kBlockCard;
    o.hitsLeft = 1;
    const int level = CardLevel(o, kBlockCard);
    switch (o.part) {
        case kBlock:
            // Levels 0 and 1 keep the frame the part starts on, 2 and 3 use frame 1, and 4 uses
            // frame 2.
            if (level >= 2) o.SetFrame(level >= 4 ? 2 : 1);  // bigger blocks
            // Takes back the hit set above. The count stays 0 while the block is in the hand, and
            // RunHeldBlock sets it to 1 at the throw.
            o.hitsLeft = 0;
            // RunHeldBlock adds 0.08 per update up to 1.0, so growth from 0.25 is complete on the
            // tenth update.
            SetScale(o, 0.25f);
            break;
        case kSpike:
            o.CreateMaskSprite(995);
            // The spike also works without a mask. When there is one, it is set once, at floor
            // height, while RunSpike moves the spike itself.
            if (o.mask) {
                o.mask->scaleX = o.mask->scaleY = 10.0f;
                o.mask->x = o.x;
                o.mask->y = o.GetFloorHeight();
            }
            SetScale(o, DrawF(20) / 100.0f + 0.8f);
            break;
        case kField:
            break;
        default:
            EnterBurst(o, kMixedChips);
            break;
    }
}

// Grows in the hand; thrown on frame 1 of the owner's part 2 with the frame's own speeds.
bool RunHeldBlock(Object& o) {
    // Growth comes before the exit checks, so a block thrown early keeps the size it has reached;
    // RunFlyingBlock does not scale it further.
    SetScale(o, std::min(1.0f, o.scaleX + 0.08f));
    // The owner left the throwing actions with the block still in the hand, so it breaks there and
    // leaves no field.
    if (!OwnerIn(o, 540, 544)) {
        ShatterInto(o, kHeldShatter);
        Die(o);
        return true;
    }
    const Ostlin& owner = o.Owner();
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.x = hand.x;
    o.y = hand.y;
    // The throw speeds are read from the owner's current frame, hence the null check on
    // characterFrame. Setting counters[0] to 1 makes RunBlock use RunFlyingBlock from the next
    // update. Returning true skips the moves of this update, so the block leaves from the hand
    // point.
    if (owner.part == 2 && owner.frame == 1 && owner.characterFrame) {
        o.counters[0] = 1;
        o.vx = owner.characterFrame->frameParams[1];
        o.vy = owner.characterFrame->frameParams[2];
        o.hitsLeft = 1;
        return true;
    }
    return false;
}

bool RunFlyingBlock(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 4, 3)) return true;
    o.CheckGrazed(0);
    o.CheckBulletClash(2);
    o.vy -= 0.5f;
    // Kept in a local because two decisions use it: floor or contact breaks the block, but the
    // field needs the floor. A block that hits something in the air leaves chips and no field.
    const bool landed = OnFloor(o);
    if (landed || o.hitResult != 0) {
        ShakeCamera(5.0f);
        o.PlayCharacterSound(kSoundBreak);
        if (landed) {
            // The 0.35 arrives as params[1] of the field, where RunField uses it as the first
            // growth step.
            Spawn(o, kObjectThrownBlock, o.x, o.GetFloorHeight(), o.facing, kLayerBack, 0.0f, 0.35f,
                  kField);
        }
        ShatterInto(o, kThrownShatter);
        Die(o);
        return true;
    }
    return false;
}

// counters[0] is the state: 0 in the hand, 1 thrown. A true result means the update is finished,
// so both the extra Move here and the common tail are skipped.
bool RunBlock(Object& o) {
    if (o.counters[0] == 0) {
        if (RunHeldBlock(o)) return true;
    } else if (RunFlyingBlock(o)) {
        return true;
    }
    if (o.partTicks % 2 == 0) ParticleOnCircle(o, 50.0f);
    Move(o);  // the common tail moves it again
    return false;
}

// Spike pairs by level: none at level 0, 2 at levels 1-2, 3 at 3, 4 at 4.
int LastSpikePair(int level) {
    // The result is compared with the number of pairs already spawned, so it is one less than the
    // pairs wanted. Level 3 gives 2, which lets the counts 0, 1 and 2 through; -1 lets none
    // through.
    if (level <= 0) return -1;
    return level <= 2 ? 1 : level - 1;
}

bool RunField(Object& o) {
    if (o.partTicks % 5 == 0 && o.counters[0] <= LastSpikePair(CardLevel(o, kBlockCard))) {
        // The count goes up before it is used, so the first pair stands at 70 + 25 = 95 units plus
        // the draw and the second at 165 plus the draw. The draw is made once per side, so the two
        // spikes of a pair are not exact mirrors.
        const int c = ++o.counters[0];
        for (int side : {1, -1}) {
            const float out = 70.0f * c + DrawF(10) + 25.0f;
            // The spike starts 150 below the field, and 25 is its first rise step, kept in
            // params[1].
            Spawn(o, kObjectThrownBlock, o.x + side * o.facing * out, o.y - 150.0f, o.facing,
                  kLayerFront, 0.0f, 25.0f, kSpike);
        }
    }
    ScaleUp(o, o.params[1]);
    // The growth step shrinks by a tenth per update, 0.35, 0.315, 0.2835, so the field spreads
    // fast and then settles.
    o.params[1] *= 0.9f;
    // FadeOut is not called before tick 20, so the field keeps its opacity while the pairs come
    // up.
    return o.partTicks > 19 && FadeOut(o, 15);
}

bool RunSpike(Object& o) {
    // The rise steps 25, 22.5, 20.25 and so on add up to about 142 after eight updates and 153
    // after nine. A spike that began 150 under its floor therefore arrives on the ninth, and the
    // minimum stops it at floor height.
    o.y = std::min(o.y + o.params[1], o.GetFloorHeight());
    o.params[1] *= 0.9f;
    const bool spent = o.hitResult == 8 || o.hitResult == 4 || o.hitResult == 6;
    if (o.partTicks > 14 || spent) {
        // Cleared again on each fading update, so the fading spike has no hit left to give.
        o.hitsLeft = 0;
        o.scaleX -= 0.001f;
        o.scaleY -= 0.005f;
        return FadeOut(o, 10);
    }
    return false;
}

// The part handlers return true when they have dealt with the object for this update, often
// because it has died. CommonTail must then not run on it.
void UpdateThrownBlock(Object& o) {
    bool over = false;
    switch (o.part) {
        case kBlock:
            over = RunBlock(o);
            break;
        case kField:
            over = RunField(o);
            break;
        case kSpike:
            over = RunSpike(o);
            break;
        default:
            if (!RunBurst(o, kMixedChips)) CommonTail(o);
            return;
    }
    if (!over) CommonTail(o);
}

// 821 ---------------------------------------------------------------------------------
constexpr std::int16_t kMine = 0;
constexpr std::int16_t kRing = 1;
constexpr std::int16_t kAura = 2;
constexpr std::int16_t kShard = 3;
constexpr std::int16_t kChip = 4;
constexpr std::int16_t kChipB = 5;
constexpr std::int16_t kMote = 6;
constexpr int kMineCard = 6;
// The square of 180, so RunMine can compare squared distances without a root.
constexpr float kBurstRadiusSquared = 32400.0f;

// The spawn parameters are the heading, the speed and the start part, in that order. For the aura
// the second one is the scale it grows to instead of a speed.
void EnterMine(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kMineCard;
    switch (o.part) {
        case kMine:
            HeadingVelocity(o);
            break;
        case kRing:
            o.rotationZ = o.params[0];
            break;
        case kAura:
            SetScale(o, 0.1f);
            o.rotationZ = o.params[0];
            break;
        case kShard:
            o.rotationZ = o.params[0];
            HeadingVelocity(o);
            o.hitsLeft = 1;
            break;
        case kChip:
        case kChipB:
            HeadingVelocity(o);
            o.rotationZ = DrawF(360);
            // Spin per update, added to rotationZ by RunChip; a draw of 5 gives -5, so chips can
            // turn either way.
            o.values[0] = DrawF(20) - 10.0f;
            o.counters[0] = static_cast<std::int16_t>(Draw(10));
            SetScale(o, DrawF(80) / 100.0f + 0.8f);
            break;
        case kMote:
            EnterFadeShard(o);
            break;
        default:
            break;
    }
}

int ShardCount(int level) {
    if (level >= 4) return 16;
    if (level == 3) return 15;
    return level == 2 ? 14 : 12;
}

void BurstMine(Object& o, int level) {
    o.PlayCharacterSound(kSoundMineBurst);
    const int n = ShardCount(level);
    for (int i = 0; i < n; ++i) {
        // Both divisions are whole-number ones. Twelve shards start at 15 and step by 30; sixteen
        // start at 11 and step by 22, the last one at 341.
        const float heading = static_cast<float>(i * (360 / n) + 180 / n);
        Spawn(o, kObjectMine, o.x, o.y, o.facing, kLayerFront, heading, 25.0f, kShard);
    }
    Die(o);
}

bool RunMine(Object& o) {
    // A new angle on each update makes the sprite flicker. The flight is not affected, because the
    // heading is kept in params[0].
    o.rotationZ = DrawF(360);
    if (OwnerHitCancel(o, 3, 2)) return true;
    const std::int32_t tick = o.partTicks;
    if (tick % 10 == 0) {
        // Headings turn the other way from the position angle, so -90 points up. A draw of 90 puts
        // the mote 50 above the mine with heading -90, flying away from it.
        const float a = -DrawF(360);
        Spawn(o, kObjectMine, o.x + o.facing * 50.0f * CosDeg(-a), o.y + 50.0f * SinDeg(-a),
              o.facing, kLayerFront, a, 0.0f, kMote);
    }
    if (tick % 2 == 0) {
        // Auras and rings are spawned as children so that FollowParent can find the mine through
        // parentObject; the motes are free objects.
        const float heading = DrawF(360);
        SpawnChild(o, kObjectMine, o.x, o.y, o.facing, kLayerFront, heading,
                   DrawF(50) / 100.0f + 0.75f, kAura);
    }
    if (tick % 15 == 0) {
        const float heading = DrawF(360);
        SpawnChild(o, kObjectMine, o.x, o.y, o.facing, kLayerFront, heading, 0.0f, kRing);
    }
    const int level = CardLevel(o, kMineCard);
    // The mine cannot burst during its first twenty ticks, nor without a target. The distance is
    // taken to a point 100 above the target's position: with the target at (500, 0) and the mine
    // at (600, 200), dx and dy are both 100, and 20000 is under the limit.
    if (o.target && tick > 19) {
        const float dx = o.x - o.target->x;
        const float dy = o.y - o.target->y - 100.0f;
        if (dx * dx + dy * dy < kBurstRadiusSquared) {
            BurstMine(o, level);
            return true;
        }
    }
    // Without a burst the mine dies quietly, with no shards: after 105 ticks at level 0 and 165 at
    // level 4.
    if (tick >= (level + 7) * 15) {
        Die(o);
        return true;
    }
    // Speed drops by 2 percent per update but not under 1, so the mine keeps drifting.
    // HeadingVelocity has to follow, since it turns the new speed into vx and vy.
    o.params[1] = std::max(1.0f, o.params[1] * 0.98f);
    HeadingVelocity(o);
    return false;
}

// The ring and the aura ride on the mine.
void FollowParent(Object& o) {
    const auto* mine = static_cast<const Object*>(o.parentObject);
    if (!mine) return;
    o.x = mine->x + mine->facing * mine->vx;
    o.y = mine->y + mine->vy;
}

// Unlike the aura, a ring that has lost its mine goes on growing and fading on the spot.
bool RunRing(Object& o) {
    FollowParent(o);
    o.scaleX += 0.15f;
    o.scaleY = o.scaleX;
    return FadeOut(o, 13);
}

// Two phases, told apart by counters[0]: it grows evenly to the scale in params[1], then widens
// slowly while it flattens and fades. It dies at once when the mine is gone.
bool RunAura(Object& o) {
    if (!o.parentObject) {
        Die(o);
        return true;
    }
    FollowParent(o);
    if (o.counters[0] == 0) {
        o.scaleX += 0.1f;
        if (o.scaleX >= o.params[1]) {
            o.scaleX = o.params[1];
            o.counters[0] = 1;
        }
        o.scaleY = o.scaleX;
        return false;
    }
    o.scaleX += 0.005f;
    o.scaleY *= 0.99f;
    return FadeOut(o, 13);
}

bool RunShard(Object& o) {
    if (Overpowered(o) || OwnerHitCancel(o, 0, 2)) return true;
    // The shard flies on until it touches something or its time is up, 10 ticks at level 0 and 18
    // at level 4. Either way it then splits into four chips sent upward.
    if (o.hitResult == 0 && o.partTicks < 2 * CardLevel(o, kMineCard) + 10) return false;
    for (int i = 0; i < 4; ++i) {
        const float heading = -DrawF(180);
        const float speed = DrawF(5) + 5.0f;
        const float part = Draw(10) > 5 ? kChipB : kChip;
        Spawn(o, kObjectMine, o.x, o.y, o.facing, kLayerFront, heading, speed, part);
    }
    Die(o);
    return true;
}

bool RunChip(Object& o) {
    o.vy -= 0.5f;
    o.rotationZ += o.values[0];
    if (FadeAtOrBelow(o, 10)) return true;
    // The bounce needs a falling chip. After it vy is positive, so a chip still touching the floor
    // on the next update is not turned back down. A fall of -8 becomes a rise of 6, and vx is
    // halved.
    if (o.vy < 0.0f && OnFloor(o)) {
        o.vy *= -0.75f;
        o.vx *= 0.5f;
    }
    return false;
}

void UpdateMine(Object& o) {
    bool over = false;
    switch (o.part) {
        case kMine:
            over = RunMine(o);
            break;
        case kRing:
            over = RunRing(o);
            break;
        case kAura:
            over = RunAura(o);
            break;
        case kShard:
            over = RunShard(o);
            break;
        case kChip:
        case kChipB:
            over = RunChip(o);
            break;
        case kMote:
            // RunDriftShard does the whole update of a mote, so this case returns past the common
            // tail.
            RunDriftShard(o, 0.1f);
            return;
        default:
            break;
    }
    if (!over) CommonTail(o);
}

// 822 ---------------------------------------------------------------------------------
constexpr std::int16_t kGrabBox = 0;
constexpr std::int16_t kHold = 5;
constexpr int kGrabCard = 10;
constexpr std::int16_t kActionLocked = 102;
constexpr std::int16_t kActionDropped = 71;
constexpr std::int16_t kActionFlung = 77;
constexpr std::int32_t kEffectKick = 4;
constexpr int kSoundKick = 3;
constexpr std::int16_t kNoAirRecovery = 6000;

void EnterGrab(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = kGrabCard;
    if (o.part == kGrabBox) {
        o.hitsLeft = 1;
        HeadingVelocity(o);
    } else if (o.part == kHold) {
        // A small hop: FallToFloor takes 0.5 off per update in the air, so the 4 is used up after
        // eight of them.
        o.vy = 4.0f;
        for (int k = 0; k < 360; k += 60) {
            const float heading = static_cast<float>(k) + DrawF(40);
            Spawn(o, kObjectCloud, o.x, o.y, o.facing, kLayerFront, heading, DrawF(10) + 5.0f,
                  3.0f);
        }
        // The target is locked once here, and RunHold then carries it along. Without a target the
        // block still enters this part, and RunHold removes it on its first update.
        if (o.target) {
            o.target->SetAction(kActionLocked);
            o.target->StopMotion();
        }
    } else {
        EnterBurst(o, kMixedChips);
    }
}

void GrabSparks(Object& o) {
    const float heading = DrawF(360);
    Spawn(o, kObjectGrab, o.x, o.y, o.facing, kLayerFront, heading, DrawF(3), 2.0f);
    // The draws go into locals because C++ leaves the order of evaluating call arguments open.
    // Drawing inside the call could hand the same random numbers to different values.
    const float second = DrawF(360);
    const float speed = DrawF(6);
    const float dy = DrawF(100) - 50.0f;
    const float dx = DrawF(100) - 50.0f;
    Spawn(o, kObjectGrab, o.x + dx, o.y + dy, o.facing, kLayerFront, second, speed, 3.0f);
}

int GrabLife(int level) {
    if (level >= 3) return 13;
    return level == 2 ? 11 : 10;
}

bool RunGrabBox(Object& o) {
    Ostlin& owner = o.Owner();
    if (owner.action != 550) {
        Die(o);
        return true;
    }
    o.CheckGrazed(0);
    // Leaves the contact as a mark on the owner, and just while the owner is still in part 0 of
    // the action.
    if (o.hitResult == 1 && owner.part == 0) owner.actionCounter() = 1;
    GrabSparks(o);
    if (o.partTicks >= GrabLife(CardLevel(o, kGrabCard))) {
        Die(o);
        return true;
    }
    return false;
}

// The block's rubble: twelve pieces and six smaller ones (angle, speed, piece, then y and x).
void Debris(Object& o) {
    for (int i = 0; i < 18; ++i) {
        const bool big = i < 12;
        const float heading = DrawF(360);
        const float speed = big ? DrawF(6) + 5.0f : DrawF(4) + 3.0f;
        const float part = Draw(100) > 50 ? 9.0f : 8.0f;
        const float dy = DrawF(big ? 250 : 200);
        const float dx = big ? 50.0f - DrawF(100) : 30.0f - DrawF(60);
        Spawn(o, kObjectGrab, o.x + dx, o.y + dy, o.facing, kLayerFront, heading, speed, part);
    }
}

// Falls to the floor and stays on it.
void FallToFloor(Object& o) {
    const float floor = o.GetFloorHeight();
    // On the floor nothing is changed, not even vy, so the upward speed given in EnterGrab can
    // lift the block off.
    if (o.y <= floor) return;
    o.vy -= 0.5f;
    // Looks one step ahead. With the floor at 0, y at 3 and vy at -4, the block is put on 0 and
    // stopped, so the move that follows cannot carry it under the floor.
    if (o.y + o.vy <= floor) {
        o.y = floor;
        o.vy = 0.0f;
    }
}

// The way out when the owner leaves the action before the kick: the target drops from the broken
// block, and no damage is dealt here.
void Release(Object& o, Character& target) {
    Debris(o);
    target.knockbackX = 5.0f;
    target.knockbackY = 12.5f;
    o.PlayCharacterSound(kSoundBreak);
    target.SetAction(kActionDropped);
    target.hitStun = kNoAirRecovery;
    Die(o);
}

void Smash(Object& o, Character& target) {
    Ostlin& owner = o.Owner();
    Debris(o);
    target.knockbackX = -3.0f;
    target.knockbackY = 17.5f;
    target.comboLimit = 100;
    target.SetAction(kActionFlung);
    ShakeCamera(8.0f);
    o.PlayCharacterSound(kSoundBreak);
    o.CreateEffect(kEffectKick, o.x, o.y + 125.0f, o.facing, kLayerFront);
    // Each level adds a tenth of the base. At level 4 the 1000 becomes 1400, and the 1250 used in
    // weather 4 becomes 1750.
    const float base = owner.weather == 4 ? 1250.0f : 1000.0f;
    const float level = static_cast<float>(CardLevel(o, kGrabCard));
    owner.DealDirectDamage(static_cast<std::int32_t>(base * (level * 0.1f + 1.0f)), 750, 1, true);
    Die(o);
}

// counters[0] is 0 while the block stands and 2 once it has been kicked. In both states the target
// is placed 20 above the block's position on each update.
bool RunHold(Object& o) {
    SetScale(o, std::min(1.5f, o.scaleX + 0.1f));
    Character* target = o.target;
    if (!target) {
        Die(o);
        return true;
    }
    Ostlin& owner = o.Owner();
    if (o.counters[0] == 0) {
        target->x = o.x;
        target->y = o.y + 20.0f;
        FallToFloor(o);
        // The zero frameTimer picks the first tick of the frame, and the new state keeps the kick
        // from being played again.
        if (owner.part == 2 && owner.frame == 6 && owner.frameTimer == 0) {
            const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
            owner.CreateEffect(kEffectKick, hand.x, hand.y, o.facing, kLayerFront);
            PlayCommonSound(kSoundKick);
            o.counters[0] = 2;
        }
        // Tested in the standing state alone, so a kicked block flies on whatever the owner does
        // next.
        if (owner.action != 550) {
            Release(o, *target);
            return true;
        }
        return false;
    }
    if (o.partTicks % 2 == 0) GrabSparks(o);
    target->x = o.x;
    target->y = o.y + 20.0f;
    o.vx = -25.0f;
    FallToFloor(o);
    // The block counts as 40 wide to either side, so it breaks at x 40 or less and at 1240 or
    // more. Ground higher than the block breaks it too, because FallToFloor does not lift it.
    const bool wall = o.x - 40.0f <= 0.0f || o.x + 40.0f >= 1280.0f;
    if (wall || o.y < o.GetFloorHeight()) {
        Smash(o, *target);
        return true;
    }
    return false;
}

void UpdateGrab(Object& o) {
    bool over = false;
    switch (o.part) {
        case kGrabBox:
            over = RunGrabBox(o);
            break;
        case kHold:
            over = RunHold(o);
            break;
        default:
            if (!RunBurst(o, kMixedChips)) CommonTail(o);
            return;
    }
    if (!over) CommonTail(o);
}

constexpr Object::Entry kSlot3Objects[] = {
    {kObjectThrownBlock, kObjectThrownBlock, EnterThrownBlock, UpdateThrownBlock},
    {kObjectMine, kObjectMine, EnterMine, UpdateMine},
    {kObjectGrab, kObjectGrab, EnterGrab, UpdateGrab},
};

}  // namespace skill_objects_slot3
}  // namespace

namespace ostlin {

// The span points at a constexpr array with static lifetime, so callers may keep it.
std::span<const OstlinObject::Entry> SkillSlot3Objects() {
    return skill_objects_slot3::kSlot3Objects;
}

}  // namespace ostlin
