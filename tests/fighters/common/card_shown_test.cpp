// The system card 0 display shared by the fighters' action 695: its sound once, three glows
// in front at the chest, the back glow there and the floor glow behind, all facing as the
// fighter does.
#include "fighters/common/card_shown.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/character/test_fighter.h"
#include "effects/battle_effects.h"
#include "effects/common_sound.h"
#include "support/fake_front_end.h"

namespace {

namespace card_shown_test_local {

struct Shown {
    std::int32_t id;
    float x;
    float y;
    std::int8_t facing;
    std::int8_t layer;
    bool operator==(const Shown&) const = default;
};

TEST(CardShownTest, ShowsItsSoundAndFiveGlowsAboutTheFighter) {
    FakeFrontEnd frontEnd;
    TestFighter fighter(PlayerSettings{}, nullptr);
    fighter.ResetForRound();
    fighter.x = 300.0f;
    fighter.y = 20.0f;
    fighter.facing = -1;
    SetBattleEffects(std::make_unique<CEffectManager<EffectObject>>());
    std::vector<int> sounds;
    SetCommonSoundPlayer([&sounds](int id) { sounds.push_back(id); });

    card_shown::Show(fighter);

    SetCommonSoundPlayer(nullptr);
    std::vector<Shown> shown;
    for (const auto& e : GetBattleEffects()->live) {
        shown.push_back({e->action, e->x, e->y, e->facing, e->layer});
    }
    SetBattleEffects(nullptr);
    EXPECT_EQ(sounds, std::vector<int>{55});
    const std::int8_t back = -1;
    const std::vector<Shown> expected = {
        {140, 300.0f, 120.0f, -1, 1},   {140, 300.0f, 120.0f, -1, 1},
        {140, 300.0f, 120.0f, -1, 1},   {141, 300.0f, 120.0f, -1, back},
        {142, 300.0f, 20.0f, -1, back},
    };
    EXPECT_EQ(shown, expected);
}

}  // namespace card_shown_test_local

}  // namespace
