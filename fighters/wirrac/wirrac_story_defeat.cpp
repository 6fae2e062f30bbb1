// The story opponent's defeat, run in the prologue of every frame (also in hit-stop): knocked
// out in a pattern, it takes the story weather off the display and lets its floor segments
// fall; beaten on the final battle's last card, it throws up the marker 997, whose landing
// starts the floor's break, as the music fades out over two seconds.
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/manager/battle_host.h"
#include "effects/weather_globals.h"
#include "fighters/wirrac/wirrac.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_story.h"

namespace {
namespace wirrac_story_defeat_local {

constexpr std::int16_t kFirstKnockDown = 70;
constexpr std::int16_t kLastHitReaction = 149;
constexpr std::uint32_t kMusicFadeMs = 2000;

}  // namespace wirrac_story_defeat_local
}  // namespace

void wirrac::RunStoryDefeat(Wirrac& t) {
    using namespace wirrac_story_defeat_local;
    if (!t.IsStoryOpponent() || t.hp > 0) return;
    const std::int32_t pattern = FrontPattern(t);
    if (t.action >= kFirstKnockDown && t.action <= kLastHitReaction) {
        constexpr std::int32_t kLastPattern = 15;
        constexpr std::int32_t kFirstCpuCard = 248;
        if (pattern >= 0 && (pattern <= kLastPattern || pattern >= kFirstCpuCard)) {
            ShowWeatherBanner(kNoWeather);
        }
        t.floorSegmentsUp = 0;
    }
    const bool finalCard =
        t.hand.size() == 1 && pattern >= kFirstFinalPattern && pattern <= kLastFinalPattern;
    if (!finalCard || t.storyDefeatStage != 0) return;
    t.storyDefeatStage = kDefeatMarkerFlying;
    fighter_kit::Spawn(t, kObjectDefeatMarker, t.x, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 0.0f});
    GetBattleHost().FadeMusicVolume(kMusicFadeMs, 0);
}
