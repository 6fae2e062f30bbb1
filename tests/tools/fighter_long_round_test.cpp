// Every fighter module under the CPU in one long round against a still opponent (the test
// fighter), both sides' health refilled after every frame so that the round never ends: no
// object of the fighter lives on for ever. Objects that stay by design (a companion that
// keeps to its fighter) are as many at the round's end as at its half; an object that never
// ends (a looping part with no end of its own) makes the long-lived ones more.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/manager/character_manager.h"
#include "battle/object/character_object.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "fighters/fighter_descriptor.h"
#include "support/address_sanitized.h"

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

}  // namespace fighter_long_round_test_local
}  // namespace
