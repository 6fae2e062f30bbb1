#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "battle/weather/weather_effect_object.h"
#include "battle/weather_sky.h"
#include "effects/effect_manager.h"
#include "engine/sprite/effect_sprite.h"

// The battle's weather presenter: one sky picture per weather for every stage, drawn behind
// the scenery with a crossfade whenever the shown weather or the stage changes, the pool of
// weather effect objects, and the atmosphere targets that the background manager eases its
// mask colour toward. It shows the displayed weather, not necessarily the one in force.
class CWeatherManager : public IWeatherSky {
  public:
    static constexpr int kPictureCount = 22;
    using SkyRow = std::array<std::int8_t, kPictureCount>;

    // A sky picture at some alpha; no sprite for a layer without a picture.
    struct SkyLayer {
        std::uint8_t alpha;
        CEffectSprite* sprite;
    };

    // Registers itself as the current battle world's weather manager.
    CWeatherManager();
    ~CWeatherManager() override;
    CWeatherManager(const CWeatherManager&) = delete;
    CWeatherManager& operator=(const CWeatherManager&) = delete;

    // The effect patterns, the 22 sky pictures and the sky table, then a reset.
    void LoadWeather();
    void Release();
    void Reset();
    void SetWeather(std::int32_t weather) override;
    void UpdateSky(std::int32_t stage);
    void StepSkyFade();
    void DrawSky();
    WeatherEffectObject* CreateEffect(std::int32_t action, float x, float y, std::int8_t facing,
                                      std::int8_t layer);
    void DrawEffects(std::int8_t layer);

    // Reads the sky table text (one row per stage: the stage id and 22 picture indices);
    // the first row of a stage wins.
    void ParseSkyTable(std::string_view text);
    // The sky picture of a weather on a stage; -1 (none) for a stage without a row and for
    // an entry that names no picture.
    std::int8_t SkyPictureFor(std::int32_t stage, std::int32_t weather) const;

    std::int32_t skyWeather = 21;
    std::int8_t skyPicture = -2;
    std::vector<TextureHandle> pictures;
    std::vector<CEffectSprite> sprites;
    std::deque<SkyLayer> skyQueue;
    std::map<std::int8_t, SkyRow> skyTable;
    CEffectManager<WeatherEffectObject> effects;
    float atmosphereScale = 1.0f;
    float atmosphereTargets[3] = {0.0f, 0.0f, 0.0f};

  private:
    void ReadSkyRows(class CCsvTable& table);
};

// The battle's weather manager, or null before it exists.
// The weather manager of the current battle world (BattleGlobals::weatherSky, which only the
// weather manager writes); null without one.
CWeatherManager* GetWeatherManager();
