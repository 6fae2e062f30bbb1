/*
 * Runs the HUD's short-lived effects and banners, each driven by the program its id selects.
 * EnterAction sets the starting look and UpdateAction runs the program's step, both finding it
 * through FindProgram; ApplyTransform then adds the slide of the whole HUD. Programs keep their
 * progress in partTicks and `state`, and start companion effects through Spawn. A program whose
 * fade reports that the effect died must return at once and not step the animation again.
 */
#include "battle/hud/info_effect_object.h"

#include <cmath>

#include "battle/hud/info_manager_base.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_manager_base.h"
#include "effects/common_sound.h"
#include "effects/weather_globals.h"
#include "engine/core/cos_table.h"

namespace {

constexpr int kSoundBannerHit = 44;
constexpr int kSoundOrbRestored = 47;
constexpr std::int32_t kStoryMode = 0;
constexpr std::int32_t kEventWeather = 20;
constexpr float kSlideDistance = 200.0f;

using Enter = void (*)(InfoEffectObject&);
using Update = void (*)(InfoEffectObject&);

// Both ends of the id range are included. In the weather table the ids are places 0 to 5, and the
// table is indexed by place and not searched.
struct InfoProgram {
    std::int32_t firstId;
    std::int32_t lastId;
    Enter enter;    // null keeps the defaults
    Update update;  // null: no program
};

int Age(const InfoEffectObject& e) {
    return e.partTicks;
}

void StepOrDie(InfoEffectObject& e) {
    // StepAnimation returning true ends the effect, so a program built on this lasts no longer
    // than its animation.
    if (e.StepAnimation()) e.Die();
}

// Loses `step` of alpha, or dies when the alpha is below `threshold` (at or below it with
// `inclusive`). True when it died.
bool FadeOrDie(InfoEffectObject& e, std::uint32_t step, std::uint32_t threshold, bool inclusive) {
    const std::uint32_t alpha = e.Alpha();
    // Alpha is unsigned, so the threshold must not be smaller than the step or the subtraction
    // would wrap; the callers pass the same number for both. With 15 and 15, an alpha of 15 drops
    // to 0 first and dies on the next call, while the inclusive form dies at 15 straight away.
    if (inclusive ? alpha <= threshold : alpha < threshold) {
        e.Die();
        return true;
    }
    e.SetAlpha(alpha - step);
    return false;
}

void RaiseAlpha(InfoEffectObject& e, std::uint32_t step) {
    const std::uint32_t alpha = e.Alpha() + step;
    // The cap keeps the value within a byte: 250 raised by 10 becomes 255.
    e.SetAlpha(alpha > 255 ? 255 : alpha);
}

void Grow(InfoEffectObject& e, float amount) {
    e.scaleX += amount;
    e.scaleY += amount;
}

void ShrinkToOne(InfoEffectObject& e) {
    // Stops exactly at 1; a title that starts at 4 needs about 30 updates.
    e.SetScale(e.scaleX - 0.1f < 1.0f ? 1.0f : e.scaleX - 0.1f);
}

void Spawn(std::int32_t id, float atX, float atY, std::int8_t layer) {
    InfoEffectObject::SpawnInfoEffect(id, atX, atY, 1, layer);
}

// The weather a banner id belongs to and its place in the weather's six banners; false for
// ids outside the weather banners.
bool WeatherBanner(std::int32_t id, std::int32_t* weather, std::int32_t* offset) {
    std::int32_t w = -1;
    std::int32_t rest = 0;
    // Ten ids belong to each weather: 143 is weather 4, place 3, and 215 is weather 10, place 5.
    // Ids 200 to 209 match neither range and leave w at -1.
    if (id >= 100 && id < 200) {
        w = (id - 100) / 10;
        rest = (id - 100) % 10;
    } else if (id >= 210 && id < 330) {
        w = 10 + (id - 210) / 10;
        rest = (id - 210) % 10;
    }
    // Places 6 to 9 are no banners. The outputs stay untouched on failure, so callers must set
    // them beforehand.
    if (w < 0 || rest > 5) return false;
    *weather = w;
    *offset = rest;
    return true;
}

std::int32_t BannerWeather(const InfoEffectObject& e) {
    // Stays the answer when the action is not a weather banner.
    std::int32_t weather = kNoWeather;
    std::int32_t offset = 0;
    WeatherBanner(e.action, &weather, &offset);
    return weather;
}

// --- set-ups -------------------------------------------------------------------------------

void EnterRoundCall(InfoEffectObject& e) {
    e.SetScale(2.0f);
}
void EnterSmallBanner(InfoEffectObject& e) {
    e.SetScale(0.5f);
}
void EnterRoundFlash(InfoEffectObject& e) {
    e.SetAlpha(128);
}
void EnterGameRing(InfoEffectObject&) {
    // Played in the set-up, so it sounds once for each ring.
    PlayCommonSound(kSoundBannerHit);
}
void EnterInvisible(InfoEffectObject& e) {
    e.SetAlpha(0);
}
void EnterFrontCardHighlight(InfoEffectObject& e) {
    e.pivotX = 20.0f;
    e.pivotY = -33.0f;
}
void EnterWeatherName(InfoEffectObject& e) {
    e.SetAlpha(0);
    // State 0 means the weather is still wanted; the name and title programs set it to 1 for good
    // when the weather changes, and from then on the banner can only fade.
    e.state = 0.0f;
}
void EnterWeatherBurst(InfoEffectObject& e) {
    e.state = 0.0f;
}
void EnterWeatherTitle(InfoEffectObject& e) {
    e.SetScale(4.0f);
    e.SetAlpha(0);
    e.state = 0.0f;
}
void EnterWeatherDescription(InfoEffectObject& e) {
    // Here state 0 is the shrinking phase; from 1 on it counts the frames since the banner reached
    // its size.
    e.state = 0.0f;
    e.SetAlpha(0);
    e.SetScale(5.0f);
}

// --- programs ------------------------------------------------------------------------------

void UpdateOrbBroken(InfoEffectObject& e) {
    Grow(e, 0.2f);
    StepOrDie(e);
}

void UpdateOrbRestored(InfoEffectObject& e) {
    if (Age(e) == 0) PlayCommonSound(kSoundOrbRestored);
    StepOrDie(e);
}

// Shrinks from 2 to 1 over 15 frames, then hands over to the fight-start banner at 90.
void UpdateRoundCall(InfoEffectObject& e) {
    const int age = Age(e);
    if (age == 0) Spawn(20, e.x, e.y, 1);
    // Tested before the animation is stepped, so the next banner and its ring start at this
    // banner's place in the same frame in which it dies.
    if (age == 90) {
        Spawn(kInfoFightStart, e.x, e.y, 1);
        Spawn(21, e.x, e.y, 1);
        e.Die();
        return;
    }
    if (age < 15) {
        // Cosine easing: 2 at age 0, 1.5 at age 10 and 1 at age 15, where the slow shrink below
        // takes over without a jump.
        e.SetScale(1.0f + CosDeg(6.0f * static_cast<float>(age)));
    } else {
        Grow(e, -0.001f);
    }
    StepOrDie(e);
}

// Grows to `limit` quickly, then slowly; from `fadeAge` it bursts out and fades.
bool GrowThenBurst(InfoEffectObject& e, float limit, int fadeAge) {
    // Growth goes on during the burst too, on top of the 0.5 added below.
    Grow(e, e.scaleX <= limit ? 0.2f : 0.001f);
    if (Age(e) < fadeAge) return false;
    // True tells the caller that the effect is dead and must not be stepped. From an alpha of 255
    // the fade takes 17 updates to reach 0 and dies on the next.
    if (FadeOrDie(e, 15, 15, false)) return true;
    Grow(e, 0.5f);
    return false;
}

void UpdateFightStart(InfoEffectObject& e) {
    // The battle is marked ready at the same age at which the banner starts to burst.
    if (Age(e) == 30) SetBattleReady(1);
    if (GrowThenBurst(e, 1.5f, 30)) return;
    StepOrDie(e);
}

// 16 sounds, the story's 18 is silent.
void UpdateRoundOver(InfoEffectObject& e) {
    if (Age(e) == 0) {
        Spawn(22, e.x, e.y, 1);
        if (e.action == kInfoRoundOver) PlayCommonSound(kSoundBannerHit);
    }
    if (GrowThenBurst(e, 1.5f, 60)) return;
    StepOrDie(e);
}

void UpdateMatchOver(InfoEffectObject& e) {
    if (Age(e) == 0) Spawn(22, e.x, e.y, 1);
    if (GrowThenBurst(e, 2.0f, 120)) return;
    StepOrDie(e);
}

void UpdateRoundFlash(InfoEffectObject& e) {
    Grow(e, 0.001f);
    // Ends the flash at 90 even if its animation would run longer.
    if (Age(e) == 90) {
        e.Die();
        return;
    }
    StepOrDie(e);
}

void UpdateRing(InfoEffectObject& e) {
    Grow(e, 0.3f);
    if (FadeOrDie(e, 15, 15, false)) return;
    StepOrDie(e);
}

// A pulse of 30 frames that runs until someone ends it; it counts its own age.
void UpdatePulse(InfoEffectObject& e) {
    // The wave starts at 0, peaks at 254 at age 15 and is back at 0 at age 30.
    const float wave = 127.0f - 127.0f * CosDeg(12.0f * static_cast<float>(Age(e)));
    e.SetAlpha(static_cast<std::uint32_t>(static_cast<std::int32_t>(wave)) & 0xFF);
    // This program does not call StepAnimation, so it moves partTicks on itself to drive the wave.
    ++e.partTicks;
}

void UpdatePlain(InfoEffectObject& e) {
    StepOrDie(e);
}

// Whether the weather's description comes up with its name: weathers that act at once
// when they are in force, and weathers 0, 10 and 19 once shown outside story mode.
bool ComesIntoForce(std::int32_t weather) {
    const WeatherGlobals& w = GetWeatherGlobals();
    if (weather == 0 || weather == 10 || weather == 19) {
        // For these three, some weather must be in force, but not necessarily this one.
        return w.DisplayedWeather == weather && w.ActiveWeather != kNoWeather &&
               GetBattleHost().GetGameMode() != kStoryMode;
    }
    return w.ActiveWeather == weather;
}

void UpdateWeatherName(InfoEffectObject& e) {
    const std::int32_t weather = BannerWeather(e);
    const int age = Age(e);
    // Once set, this is not taken back: if the same weather returns, the old name still fades out.
    if (GetWeatherGlobals().DisplayedWeather != weather) e.state = 1.0f;
    if (age == 0) {
        // Place 3 is the title and place 5 the description of the same weather, so the offsets
        // hold for name banners alone.
        Spawn(e.action + 3, e.x, e.y - 10.0f, 1);
        if (ComesIntoForce(weather)) Spawn(e.action + 5, 320.0f, 120.0f, 1);
    }
    if (e.state == 0.0f) {
        RaiseAlpha(e, 10);
        // A pulse lives for 60 frames, so the next one starts as the last one ends.
        if (age % 60 == 0) Spawn(e.action + 1, e.x, e.y, 2);
    } else if (FadeOrDie(e, 10, 10, true)) {
        return;
    }
    StepOrDie(e);
}

// Weather 20's name: no state of its own, it follows the displayed weather both ways.
void UpdateEventWeatherName(InfoEffectObject& e) {
    const int age = Age(e);
    if (age == 0) Spawn(e.action + 3, e.x, e.y - 10.0f, 1);
    // Nothing is latched here: a name that is fading brightens again if the weather comes back
    // before it dies.
    if (GetWeatherGlobals().DisplayedWeather == kEventWeather) {
        RaiseAlpha(e, 10);
        if (age % 60 == 0) Spawn(e.action + 1, e.x, e.y, 2);
    } else if (FadeOrDie(e, 10, 10, true)) {
        return;
    }
    StepOrDie(e);
}

void UpdateWeatherPulse(InfoEffectObject& e) {
    const int age = Age(e);
    // Half a sine wave over the pulse's life: 0 at age 0, 255 at age 30 and back to about 0 at age
    // 60, when it dies.
    const float wave = 255.0f * SinDeg(3.0f * static_cast<float>(age));
    // The conversion goes through a signed integer because turning a negative float straight into
    // an unsigned one is undefined.
    e.SetAlpha(static_cast<std::uint32_t>(static_cast<std::int32_t>(wave)) & 0xFF);
    Grow(e, 0.01f);
    if (age == 60) {
        e.Die();
        return;
    }
    StepOrDie(e);
}

void UpdateWeatherBurst(InfoEffectObject& e) {
    if (FadeOrDie(e, 10, 10, true)) return;
    // Holding the age at 30 keeps the sine at its peak, so the burst cannot shrink again. The
    // scale is 11 at age 10 and 21 at age 30.
    if (e.partTicks > 30) e.partTicks = 30;
    e.SetScale(1.0f + 20.0f * SinDeg(3.0f * static_cast<float>(Age(e))));
    StepOrDie(e);
}

// The title (+3) follows the displayed weather, the forecast (+4) the forecast weather.
void UpdateWeatherTitle(InfoEffectObject& e) {
    const std::int32_t weather = BannerWeather(e);
    const WeatherGlobals& w = GetWeatherGlobals();
    // The last digit is the place, as in WeatherBanner: 103 and 213 are titles, 104 a forecast.
    const bool title = (e.action % 10) == 3;
    if ((title ? w.DisplayedWeather : w.ForecastWeather) != weather) e.state = 1.0f;
    ShrinkToOne(e);
    if (e.state == 0.0f) {
        RaiseAlpha(e, 10);
    } else if (FadeOrDie(e, 20, 20, true)) {
        return;
    }
    StepOrDie(e);
}

void UpdateWeatherDescription(InfoEffectObject& e) {
    if (e.state == 0.0f) {
        // From 5 down to 1 in steps of 0.25 takes 16 updates.
        e.SetScale(e.scaleX - 0.25f);
        if (e.scaleX <= 1.0f) {
            e.SetScale(1.0f);
            RaiseAlpha(e, 15);
            e.state = 1.0f;
        }
    } else {
        e.state += 1.0f;
        // After about 90 frames at full size the text is squeezed flat and widened while it fades.
        if (e.state >= 90.0f) {
            e.scaleY *= 0.95f;
            e.scaleX += 0.1f;
            if (FadeOrDie(e, 15, 15, true)) return;
        }
    }
    // This also runs during the closing fade: while the weather is still displayed, each frame
    // loses 15 and regains 10, a net 5; after it has changed, each frame loses 35.
    if (GetWeatherGlobals().DisplayedWeather == BannerWeather(e)) {
        RaiseAlpha(e, 10);
    } else if (FadeOrDie(e, 20, 20, true)) {
        return;
    }
    StepOrDie(e);
}

void UpdateNoWeatherName(InfoEffectObject& e) {
    if (Age(e) == 0) {
        // This banner is just a trigger: it starts the title and dies in its first update without
        // having been visible.
        Spawn(323, e.x, e.y - 10.0f, 1);
        e.Die();
    }
}

void UpdateNoWeatherTitle(InfoEffectObject& e) {
    const WeatherGlobals& w = GetWeatherGlobals();
    // Both must be absent, so a mere forecast is enough to fade this title out.
    if (w.DisplayedWeather == kNoWeather && w.ForecastWeather == kNoWeather) {
        RaiseAlpha(e, 15);
    } else if (FadeOrDie(e, 20, 20, true)) {
        return;
    }
    StepOrDie(e);
}

void UpdateNoForecast(InfoEffectObject& e) {
    ShrinkToOne(e);
    if (GetWeatherGlobals().ForecastWeather == kNoWeather) {
        RaiseAlpha(e, 10);
    } else if (FadeOrDie(e, 20, 20, true)) {
        return;
    }
    StepOrDie(e);
}

// Slides in from the right over 30 frames of its frame, fades after 150.
void UpdateMusicBanner(InfoEffectObject& e) {
    if (e.frameTimer < 30) {
        // Eases towards 640: x is 1120 at 0, 880 at 10, and from 30 on it is no longer written.
        e.x = 640.0f + 480.0f * (1.0f - SinDeg(3.0f * static_cast<float>(e.frameTimer)));
    }
    if (e.frameTimer > 150) {
        const std::uint32_t alpha = e.Alpha();
        // Tested before subtracting, so the unsigned alpha cannot wrap below 0.
        if (alpha <= 5) {
            e.SetAlpha(0);
            e.Die();
            return;
        }
        e.SetAlpha(alpha - 5);
    }
    StepOrDie(e);
}

// Fixed ids first; the weather banners are found by their place among their weather's six.
constexpr InfoProgram kPrograms[] = {
    {1, 1, nullptr, UpdateOrbBroken},
    {2, 2, nullptr, UpdateOrbRestored},
    {10, 13, EnterRoundCall, UpdateRoundCall},
    {15, 15, EnterSmallBanner, UpdateFightStart},
    {16, 16, EnterSmallBanner, UpdateRoundOver},
    {17, 17, EnterSmallBanner, UpdateMatchOver},
    {18, 18, EnterSmallBanner, UpdateRoundOver},
    {20, 20, EnterRoundFlash, UpdateRoundFlash},
    {21, 21, nullptr, UpdateRing},
    {22, 22, EnterGameRing, UpdateRing},
    {30, 31, EnterInvisible, UpdatePulse},
    {32, 32, EnterFrontCardHighlight, UpdatePlain},
    {33, 33, nullptr, UpdatePlain},
    {310, 310, EnterWeatherName, UpdateEventWeatherName},
    {320, 320, EnterInvisible, UpdateNoWeatherName},
    {323, 323, EnterInvisible, UpdateNoWeatherTitle},
    {394, 394, nullptr, UpdateNoForecast},
    {900, 922, nullptr, UpdateMusicBanner},
    {930, 935, nullptr, UpdateMusicBanner},
    {940, 943, nullptr, UpdateMusicBanner},
};

// By place among a weather's banners: name, pulse, burst, title, forecast, description.
constexpr InfoProgram kWeatherPrograms[] = {
    {0, 0, EnterWeatherName, UpdateWeatherName},
    {1, 1, EnterWeatherName, UpdateWeatherPulse},
    {2, 2, EnterWeatherBurst, UpdateWeatherBurst},
    {3, 3, EnterWeatherTitle, UpdateWeatherTitle},
    {4, 4, EnterWeatherTitle, UpdateWeatherTitle},
    {5, 5, EnterWeatherDescription, UpdateWeatherDescription},
};

const InfoProgram* FindProgram(std::int32_t id) {
    // The fixed table must be searched first, since 310, 320 and 323 also lie in the weather range
    // and would get the ordinary weather programs. An id such as 313 is not listed and falls
    // through to the weather title.
    for (const InfoProgram& program : kPrograms) {
        if (id >= program.firstId && id <= program.lastId) return &program;
    }
    std::int32_t weather = 0;
    std::int32_t offset = 0;
    if (WeatherBanner(id, &weather, &offset)) return &kWeatherPrograms[offset];
    // An unknown id gets no program, so EnterAction leaves its defaults and UpdateAction does
    // nothing.
    return nullptr;
}

float SlideDirectionOf(std::int32_t id) {
    // The sign says which way an effect moves when the HUD slides out. Ids 10 to 29 and those from
    // 900 on get 0 and stay in place.
    if (id < 10 || (id >= 30 && id <= 99)) return 1.0f;
    if (id >= 100 && id <= 899) return -1.0f;
    return 0.0f;
}

}  // namespace

void SetBattleReady(std::int32_t flag) {
    if (CBattleManagerBase* manager = GetBattleManager()) manager->readyFlag = flag;
}

InfoEffectObject* InfoEffectObject::SpawnInfoEffect(std::int32_t id, float atX, float atY,
                                                    std::int8_t atFacing, std::int8_t atLayer) {
    CInfoManagerBase* hud = GetInfoManager();
    // Null when there is no HUD, so callers must be ready for no effect at all.
    return hud ? hud->CreateEffect(id, atX, atY, atFacing, atLayer) : nullptr;
}

void InfoEffectObject::EnterAction() {
    slideDirection = SlideDirectionOf(action);
    screenSpace = true;
    const InfoProgram* program = FindProgram(action);
    if (program && program->enter) program->enter(*this);
}

void InfoEffectObject::UpdateAction() {
    const InfoProgram* program = FindProgram(action);
    if (program && program->update) program->update(*this);
}

void InfoEffectObject::ApplyTransform() {
    // The base must go first, because the slide is added on top of the transform it sets.
    EffectObjectBase::ApplyTransform();
    if (!currentFrame || slideDirection == 0.0f) return;
    const CInfoManagerBase* hud = GetInfoManager();
    const std::int32_t slide = hud ? hud->slideOut : 0;
    // Eased like the other slides: a slideOut of 0 moves nothing, 20 moves 100 and 30 the full
    // 200, in the direction chosen by EnterAction.
    const float dy = (1.0f - CosDegInt(3 * slide)) * kSlideDistance * slideDirection;
    sprite.Translate(0.0f, dy, 0.0f);
}
