// Spell objects of Qolbey and Vindra hitting a standing Tavren in a headless battle: the
// hit that the stagger rule says staggers puts the opponent into a ground hit reaction on
// that frame. Stagger builds up: a hit whose stagger is 100 or more staggers a fresh
// opponent at once, a smaller one (Vindra's knives, 80) on the hit that passes 100.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"
#include "battle/collision/hit_result.h"
#include "battle/manager/character_manager.h"
#include "battle/object/character_object.h"
#include "devtools/battle/sim_run.h"
#include "devtools/battle/sim_script.h"
#include "support/temp_dir.h"

namespace {
namespace spell_object_hits_test_local {

constexpr std::uint32_t kTavren = 0;
constexpr std::uint32_t kQolbey = 1;
constexpr std::uint32_t kVindra = 2;

struct SpellCase {
    std::uint32_t fighter;
    std::uint16_t card;
    std::int16_t object;
    int walkFrames;         // side 1 walks in for these frames before the card (0: none)
    bool firstHitStaggers;  // the object's stagger is 100 or more
};

// One object of each of Qolbey's spell data files that hits from a standing cast, and
// Vindra's knives.
constexpr SpellCase kCases[] = {
    {kQolbey, 204, 854, 0, true},    // the ring of stars' beams
    {kQolbey, 207, 857, 0, true},    // the sweep's striking companion
    {kQolbey, 208, 858, 0, true},    // the fan's stars
    {kQolbey, 209, 859, 0, true},    // the big star and its blast
    {kQolbey, 211, 861, 0, true},    // the aimed shot
    {kQolbey, 212, 862, 0, true},    // the row of bombs
    {kQolbey, 200, 850, 120, true},  // the held beam
    {kVindra, 200, 850, 120, false}, {kVindra, 211, 861, 120, false},
};

struct HitRecord {
    int hits = 0;
    int staggered = 0;
    int staggeredWithoutReaction = 0;
    std::int32_t firstResult = kHitNone;
};

HitRecord CastOnAStandingTavren(const SpellCase& c) {
    TempDir dir;
    std::ofstream script_file(dir.File("cast.txt"));
    if (c.walkFrames > 0) script_file << "0 1 8\n" << c.walkFrames << " 1 0\n";
    script_file << "220 1 200\n224 1 0\n";  // the card button with the stick neutral
    script_file.close();
    SimScript script;
    std::string error;
    EXPECT_TRUE(script.Load(dir.File("cast.txt"), &error)) << error;
    SimOptions options;
    options.dataDir = std::filesystem::current_path().string();
    options.fighters[0] = SimFighter{false, c.fighter};
    options.fighters[1] = SimFighter{false, kTavren};
    options.seed = 5;
    options.frames = 700;
    options.hand = {c.card};
    HitRecord record;
    std::map<const CharacterObject*, std::int16_t> lastHitStop;
    options.afterFrame = [&](std::int64_t) {
        Character* caster = GetCharacterManager()->GetCharacter(0);
        const Character* standing = GetCharacterManager()->GetCharacter(1);
        if (!caster || !standing) return;
        for (CharacterObject* object : caster->objects->GetObjectList()) {
            // A contact this frame: the object's hit-stop starts with it.
            std::int16_t& before = lastHitStop[object];
            const bool contact = object->hitStop > before;
            before = object->hitStop;
            if (object->action != c.object || !contact) continue;
            if (object->hitResult != kHitStaggered && object->hitResult != kHitNoStagger) continue;
            if (record.hits++ == 0) record.firstResult = object->hitResult;
            if (object->hitResult == kHitStaggered) {
                ++record.staggered;
                if (standing->action < 50 || standing->action > 69)
                    ++record.staggeredWithoutReaction;
            }
        }
    };
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunSimulation(options, script), 0);
    testing::internal::GetCapturedStdout();
    return record;
}

TEST(SpellObjectHits, AHitThatStaggersMakesTheStandingOpponentReel) {
    for (const SpellCase& c : kCases) {
        SCOPED_TRACE("fighter " + std::to_string(c.fighter) + " card " + std::to_string(c.card) +
                     " object " + std::to_string(c.object));
        const HitRecord record = CastOnAStandingTavren(c);
        ASSERT_GT(record.hits, 0) << "no contact of the object (a hit starts its hit-stop)";
        EXPECT_GT(record.staggered, 0);
        EXPECT_EQ(record.staggeredWithoutReaction, 0);
        EXPECT_EQ(record.firstResult, c.firstHitStaggers ? kHitStaggered : kHitNoStagger);
    }
}

}  // namespace spell_object_hits_test_local
}  // namespace
