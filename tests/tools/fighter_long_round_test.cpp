// Every fighter module in long rounds with both sides' health refilled after every frame, so
// that no round ends by a knock-out: no object of the fighter lives on for ever.
// - Under the CPU against a still opponent (the test fighter): objects that stay by design (a
//   companion that keeps to its fighter) are as many at the round's end as at its half; an
//   object that never ends (a looping part with no end of its own) makes the long-lived ones
//   more.
// - As the story opponent holding each of its story card groups, at every difficulty, against
//   a player who holds nothing: no object lives longer than an object with no end of its own may
//   (far past the stage's edges or kLoopingPartLifetime frames after its creation), unless it is
//   named below with the later end its design gives it, and held to that end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/character_manager.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/character_object.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "fighters/fighter_descriptor.h"
#include "support/address_sanitized.h"
#include "support/story_pattern_groups.h"

namespace {
namespace fighter_long_round_test_local {

// Long enough that every object that never ended before its mend showed in each fighter's
// round (the first came after about 2,800 frames); each fighter's round costs well under a
// second.
constexpr std::int64_t kRoundFrames = 40000;
constexpr std::int64_t kLongLived = kRoundFrames / 4;

// The fighter's objects by handle (a handle names one object from its creation to its end)
// with the frame each was first seen alive.
class ObjectAges {
  public:
    // Takes the objects alive after `frame`.
    void See(ICharacterObjectManager& objects, std::int64_t frame) {
        std::unordered_map<std::uint32_t, std::int64_t> now;
        for (const CharacterObject* object : objects.GetObjectList()) {
            const auto known = born_.find(object->handle);
            now[object->handle] = known == born_.end() ? frame : known->second;
        }
        born_.swap(now);
    }

    // The objects alive at `frame` that were already alive `age` frames before, by action
    // and part ("action.part").
    std::map<std::string, int> OlderThan(ICharacterObjectManager& objects, std::int64_t frame,
                                         std::int64_t age) const {
        std::map<std::string, int> old;
        for (const CharacterObject* object : objects.GetObjectList()) {
            const auto known = born_.find(object->handle);
            if (known == born_.end() || frame - known->second <= age) continue;
            ++old[std::to_string(object->action) + "." + std::to_string(object->part)];
        }
        return old;
    }

  private:
    std::unordered_map<std::uint32_t, std::int64_t> born_;
};

int Total(const std::map<std::string, int>& counts) {
    int total = 0;
    for (const auto& [kind, count] : counts) total += count;
    return total;
}

std::string Listed(const std::map<std::string, int>& counts) {
    std::string text;
    for (const auto& [kind, count] : counts) text += " " + kind + " x" + std::to_string(count);
    return text;
}

class FighterLongRound : public testing::TestWithParam<const FighterDescriptor*> {};

TEST_P(FighterLongRound, NoObjectLivesOnForEver) {
    // The objects' ends are the same in the sanitizer tree, where the round costs much more.
    if (kAddressSanitized) GTEST_SKIP() << "the plain tree plays these rounds";
    SimOptions options;
    options.dataDir = std::filesystem::current_path().string();
    options.fighters[0] = SimFighter{false, GetParam()->characterId};
    options.fighters[1] = SimFighter{};  // the test fighter: it stands still
    options.seed = 1;
    options.cpuLevel = 3;
    options.frames = kRoundFrames;
    ObjectAges ages;
    std::map<std::string, int> oldAtHalf, oldAtEnd;
    std::int64_t last = -1;
    options.afterFrame = [&](std::int64_t frame) {
        last = frame;
        for (int slot = 0; slot < 2; ++slot) {
            Character* side = GetCharacterManager()->GetCharacter(slot);
            if (side) side->hp = side->maxHp;
        }
        ICharacterObjectManager& objects = *GetCharacterManager()->GetCharacter(0)->objects;
        ages.See(objects, frame);
        if (frame == kRoundFrames / 2 - 1) oldAtHalf = ages.OlderThan(objects, frame, kLongLived);
        if (frame == kRoundFrames - 1) oldAtEnd = ages.OlderThan(objects, frame, kLongLived);
    };
    testing::internal::CaptureStdout();
    const int status = RunSimulation(options, SimScript());
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    ASSERT_EQ(last, kRoundFrames - 1) << "the round ended early";
    EXPECT_LE(Total(oldAtEnd), Total(oldAtHalf))
        << "objects older than " << kLongLived << " frames, at the half:" << Listed(oldAtHalf)
        << "; at the end:" << Listed(oldAtEnd);
}

INSTANTIATE_TEST_SUITE_P(EveryModule, FighterLongRound, testing::ValuesIn(FighterDescriptors()),
                         [](const testing::TestParamInfo<const FighterDescriptor*>& row) {
                             return std::string(row.param->folder);
                         });

// ---- Story card groups ----------------------------------------------------------------

constexpr std::uint32_t kTavren = 0;
constexpr int kDifficulties = 4;
// Long enough for every group to run its patterns many times over and for the latest object
// end named below (the clock of Pennoc's final, about 4,300 frames) to come.
constexpr std::int64_t kStoryRoundFrames = 5000;
// The longest an object with no end of its own lives.
constexpr std::int64_t kEndlessObjectLimit = object_kit::kLoopingPartLifetime;
// Frames an object may take to fade out once what held it is gone.
constexpr std::int64_t kEndingGrace = 60;

// How a named object outlives kEndlessObjectLimit, and what holds it to that.
enum class Lives {
    // A companion of its owner for the whole round: at most `bound` of them are that old at once.
    kWithItsOwner,
    // Until its owner is hit: it ends within kEndingGrace frames of the owner's hit.
    kUntilItsOwnerIsHit,
    // While its owner is in `action`: it ends within kEndingGrace frames of its owner leaving it.
    kWhileItsOwnerIsIn,
    // To an end of its own that may come later: it is never older than `bound` frames.
    kToItsOwnEnd,
};

struct LongLivedObject {
    std::string_view fighter;  // the module's folder; empty for every fighter
    std::int16_t object;
    std::int16_t firstPart;
    std::int16_t lastPart;
    Lives lives;
    std::int32_t bound;   // kWithItsOwner: how many at once; kToItsOwnEnd: the oldest age
    std::int16_t action;  // kWhileItsOwnerIsIn
    std::string_view reason;
};

constexpr LongLivedObject WithItsOwner(std::string_view fighter, std::int16_t object,
                                       std::int16_t firstPart, std::int16_t lastPart, int most,
                                       std::string_view reason) {
    return {fighter, object, firstPart, lastPart, Lives::kWithItsOwner, most, -1, reason};
}
constexpr LongLivedObject UntilItsOwnerIsHit(std::string_view fighter, std::int16_t object,
                                             std::int16_t firstPart, std::int16_t lastPart,
                                             std::string_view reason) {
    return {fighter, object, firstPart, lastPart, Lives::kUntilItsOwnerIsHit, 0, -1, reason};
}
constexpr LongLivedObject WhileItsOwnerIsIn(std::string_view fighter, std::int16_t object,
                                            std::int16_t firstPart, std::int16_t lastPart,
                                            std::int16_t action, std::string_view reason) {
    return {fighter, object, firstPart, lastPart, Lives::kWhileItsOwnerIsIn, 0, action, reason};
}
constexpr LongLivedObject ToItsOwnEnd(std::string_view fighter, std::int16_t object,
                                      std::int16_t firstPart, std::int16_t lastPart,
                                      std::int32_t oldest, std::string_view reason) {
    return {fighter, object, firstPart, lastPart, Lives::kToItsOwnEnd, oldest, -1, reason};
}

constexpr LongLivedObject kLongLivedObjects[] = {
    WithItsOwner("", 1201, 0, 2, 2,
                 "the story opponent's screen gauge (frame and bar) shows its health all round"),
    WithItsOwner("", 1202, 1, 6, 2,
                 "the marker above the story opponent and its shadow stay while its module "
                 "counter shows"),
    WithItsOwner("", 1203, 0, 6, 3,
                 "a final's countdown display (frame, tens, units) stays until the count runs out"),
    WithItsOwner(
        "pennoc", 1250, 0, 0, 1,
        "the clock card's closing picture is shown with a hold of 0, which holds for ever"),
    WithItsOwner("cradda", 949, 0, 0, 1, "the final's countdown keeper never ends by itself"),
    WithItsOwner("grubbar", 949, 0, 0, 1, "the final's countdown keeper never ends by itself"),
    WithItsOwner("cradda", 970, 5, 10, 6,
                 "the final's scenery: the spouts' source and the water levels, which stand still "
                 "once risen"),
    WithItsOwner("cradda", 990, 0, 8, 2,
                 "the pond surface (front and back half) follows the fighter all round"),
    WithItsOwner("kestal", 899, 0, 12, 1, "the companion floats beside the fighter all round"),
    WithItsOwner("pirrel", 847, 0, 0, 2,
                 "the mirror images copy the fighter while its mirror hold lasts"),
    WithItsOwner("vossel", 990, 0, 1, 2,
                 "the companion orb and its glow follow the fighter all round"),
    WithItsOwner("wirrac", 960, 0, 7, 8,
                 "the eight floor segments of 740 hold the raised floor while the floor flag "
                 "stands"),
    WithItsOwner("wirrac", 961, 0, 7, 8,
                 "the eight floor segments of 720 hold the raised floor while the floor flag "
                 "stands"),
    UntilItsOwnerIsHit("pennoc", 910, 0, 4,
                       "the ring units keep to their centre, which ends only when the fighter is "
                       "hit"),
    UntilItsOwnerIsHit("pennoc", 910, 9, 9,
                       "the ring's centre dashes, drifts and aims again until the fighter is hit"),
    UntilItsOwnerIsHit("pennoc", 930, 5, 11,
                       "the large units orbit and attack until the fighter is hit"),
    WhileItsOwnerIsIn("gorra", 903, 4, 5, 740,
                      "the glows held to the fighter while it stands in 740"),
    WhileItsOwnerIsIn("halmet", 922, 0, 0, 731,
                      "the final form's aura stays while the fighter is in 731"),
    WhileItsOwnerIsIn("vossel", 910, 0, 4, 720,
                      "the orbiting orbs, the hand glow and the rush flame stay while the fighter "
                      "is in 720"),
    WhileItsOwnerIsIn("wirrac", 940, 0, 0, 750,
                      "the final's core stays while the fighter is in 750"),
    ToItsOwnEnd("pennoc", 940, 5, 11, 4400,
                "the card clock runs the final's 60 seconds and 8 more of explosions"),
    ToItsOwnEnd("cradda", 911, 0, 3, 1600,
                "the ring bounces as often as its bounce count allows before it can fly off"),
    ToItsOwnEnd("grubbar", 920, 0, 1, 1700,
                "the slowest rock (1 a frame, no gravity) crosses the stage's area before it "
                "shatters"),
    ToItsOwnEnd("gorra", 902, 1, 2, 800,
                "the walker keeps walking up to 600 frames at difficulty 3"),
    ToItsOwnEnd("heltor", 900, 0, 0, 800,
                "a seeker that never locks on slows to 2 a frame and leaves the stage's area"),
    ToItsOwnEnd("morvath", 900, 0, 3, 800,
                "the thrown core brakes, then flies back until it is far off the stage; its "
                "emitters fade"),
    ToItsOwnEnd("nebbit", 920, 7, 7, 800,
                "the slowest shots of the field's rings (2 a frame) leave the stage"),
    ToItsOwnEnd("qolbey", 900, 0, 3, 3000,
                "a released star flies on at its orbit's tangential speed, slow for small "
                "orbits, until it leaves the stage"),
    ToItsOwnEnd("qolbey", 910, 0, 0, 1000,
                "the bouncing star bounces up to four times before it bursts or flies off"),
    ToItsOwnEnd("vindra", 900, 0, 2, 1100,
                "a ring knife flies until it leaves the knife area (x -400..1680, y -160..1000); "
                "one slowed to 3 a frame by its first turn that turns again at the view's far "
                "side takes about 1,000 frames"),
    ToItsOwnEnd("vindra", 856, 3, 4, 1100, "a ring knife's glow follows its knife to its end"),
    ToItsOwnEnd("vindra", 901, 0, 3, 700,
                "the holding ring holds for up to 600 frames, then fades"),
    ToItsOwnEnd("vindra", 920, 0, 3, 1500,
                "the wall's knives hang through the time stop, then fly at the opponent and on "
                "across the knife area (x -500..1780) at 3 to 6 a frame"),
    ToItsOwnEnd("vindra", 930, 0, 3, 1500,
                "the circle's knives hang through the time stop, then fly at 3 a frame across "
                "the knife area (x -500..1780)"),
    ToItsOwnEnd("vossel", 920, 0, 0, 1000,
                "a released satellite's ring centre sinks 1 a frame to the floor, where it "
                "bursts"),
    ToItsOwnEnd("vossel", 920, 8, 8, 1000,
                "a thrown star flies until it leaves x -300..1580, y -600..1280"),
    ToItsOwnEnd("vossel", 930, 1, 2, 900,
                "the ring's satellites spiral out 1 a frame until their radius reaches 960, "
                "then burst"),
    ToItsOwnEnd("vossel", 930, 5, 5, 900,
                "the marker sits on the ring's first satellite until it bursts"),
    ToItsOwnEnd("wirrac", 940, 2, 2, 1000,
                "a slow ring bullet flies until it leaves the stage or meets the floor"),
    ToItsOwnEnd("tavren", 930, 0, 0, 1200,
                "the anchored orb holds while 740 charges, then flies at 3 a frame out of its "
                "wide box"),
    ToItsOwnEnd("tavren", 931, 0, 1, 1200,
                "the large orb holds while 740 charges, then flies at 2 a frame out of its wide "
                "box"),
    ToItsOwnEnd("tavren", 932, 0, 1, 1200,
                "the large orb holds while 740 charges, then flies at 2 a frame out of its wide "
                "box"),
    ToItsOwnEnd("tavren", 933, 0, 1, 1200,
                "the large orb holds while 740 charges, then flies at 2 a frame out of its wide "
                "box"),
};

// One object of the story opponent: when it was first seen, and the last frame that what
// holds a named object still held it.
struct SeenObject {
    std::int64_t born = 0;
    std::int64_t lastHeld = 0;
};

// The faults of one round, by what outlived its end ("action.part: why"), each with the
// oldest age seen.
class StoryObjectWatch {
  public:
    explicit StoryObjectWatch(std::string_view fighter) {
        for (const LongLivedObject& named : kLongLivedObjects) {
            if (named.fighter.empty() || named.fighter == fighter) named_.push_back(&named);
        }
    }

    void See(const Character& owner, std::int64_t frame) {
        now_.clear();
        std::map<std::int16_t, int> companions;
        for (const CharacterObject* object : owner.objects->GetObjectList()) {
            const auto known = seen_.find(object->handle);
            SeenObject seen = known == seen_.end() ? SeenObject{frame, frame} : known->second;
            const LongLivedObject* named = Find(*object);
            if (named && Holds(*named, owner)) seen.lastHeld = frame;
            now_[object->handle] = seen;
            const std::int64_t age = frame - seen.born;
            if (age <= kEndlessObjectLimit) continue;
            const std::string kind =
                std::to_string(object->action) + "." + std::to_string(object->part);
            if (!named) {
                Fault(kind + " has no end", age);
            } else if (named->lives == Lives::kWithItsOwner) {
                if (++companions[named->object] > named->bound)
                    Fault(kind + " more companions than " + std::to_string(named->bound), age);
            } else if (named->lives == Lives::kToItsOwnEnd) {
                if (age > named->bound)
                    Fault(kind + " older than its end (" + std::string(named->reason) + ")", age);
            } else if (frame - seen.lastHeld > kEndingGrace) {
                Fault(kind + " outlived what held it (" + std::string(named->reason) + ")", age);
            }
        }
        seen_.swap(now_);
    }

    const std::map<std::string, std::int64_t>& Faults() const { return faults_; }

  private:
    const LongLivedObject* Find(const CharacterObject& object) const {
        for (const LongLivedObject* named : named_) {
            if (named->object == object.action && object.part >= named->firstPart &&
                object.part <= named->lastPart) {
                return named;
            }
        }
        return nullptr;
    }

    static bool Holds(const LongLivedObject& named, const Character& owner) {
        if (named.lives == Lives::kUntilItsOwnerIsHit) return !owner.IsInHitStun();
        if (named.lives == Lives::kWhileItsOwnerIsIn) return owner.action == named.action;
        return true;
    }

    void Fault(const std::string& what, std::int64_t age) {
        std::int64_t& oldest = faults_[what];
        oldest = std::max(oldest, age);
    }

    std::vector<const LongLivedObject*> named_;  // those of this fighter and of every one
    std::unordered_map<std::uint32_t, SeenObject> seen_;
    std::unordered_map<std::uint32_t, SeenObject> now_;
    std::map<std::string, std::int64_t> faults_;
};

class StoryLongRound : public testing::TestWithParam<const FighterDescriptor*> {};

TEST_P(StoryLongRound, NoStoryObjectOutlivesItsEnd) {
    if (kAddressSanitized) GTEST_SKIP() << "the plain tree plays these rounds";
    const FighterDescriptor* module = GetParam();
    const std::uint32_t character = module->characterId;
    // The story-only boss has no CPU play to be the player with: Tavren plays it.
    const std::uint32_t player = module->storyOnly ? kTavren : character;
    const auto groups = story_pattern_groups::StoryPatternGroups(character);
    ASSERT_FALSE(groups.empty()) << "no story card table";
    for (const auto& group : groups) {
        // The CPU patterns hand the fighter to its CPU play, which the CPU rounds above cover.
        if (group.first >= story_pattern_groups::kFirstCpuPattern) continue;
        for (int d = 0; d < kDifficulties; ++d) {
            const auto card = static_cast<std::uint16_t>(group.first + d);
            SimOptions options;
            options.dataDir = std::filesystem::current_path().string();
            options.fighters[0] = SimFighter{false, player};
            options.fighters[1] = SimFighter{false, character};
            options.storyHand = {card};
            options.storyDifficulty = d;
            // Side 1 holds nothing (neither script nor CPU), so the story opponent is never hurt:
            // beaten with its health refilled, its armour would break at full health, and the
            // break's gauge, which ends as the health runs out, would stay.
            options.seed = 7;
            options.frames = kStoryRoundFrames;
            StoryObjectWatch watch(module->folder);
            options.afterFrame = [&](std::int64_t frame) {
                CCharacterManager* characters = GetCharacterManager();
                for (int slot = 0; slot < 2; ++slot) {
                    Character* side = characters->GetCharacter(slot);
                    if (side) side->hp = side->maxHp;
                }
                if (const Character* story = characters->GetCharacter(1)) watch.See(*story, frame);
            };
            testing::internal::CaptureStdout();
            const int status = RunSimulation(options, SimScript());
            testing::internal::GetCapturedStdout();
            ASSERT_EQ(status, 0);
            for (const auto& [what, age] : watch.Faults()) {
                ADD_FAILURE() << "--p1 " << player << " --p2 " << character << " --story-hand "
                              << card << " --difficulty " << d << " --seed 7: " << what << ", "
                              << age << " frames old";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, StoryLongRound, testing::ValuesIn(FighterDescriptors()),
                         [](const testing::TestParamInfo<const FighterDescriptor*>& row) {
                             return std::string(row.param->folder);
                         });

}  // namespace fighter_long_round_test_local
}  // namespace
