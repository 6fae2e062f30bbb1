/*
 * Chooses a sky picture from the stage and the shown weather and crossfades to it, and owns the
 * pool of weather effects. UpdateSky puts each new picture at the front of a queue at full alpha;
 * StepSkyFade lowers the layers behind it and advances the effects; DrawSky paints the front first
 * and the fading ones over it. The layers point into the sprite list, so the queue must be emptied
 * before the sprites go. LoadWeather fills the sprites and the table first and ends with Reset,
 * which queues the first sky.
 */
#include "battle/weather/weather_manager.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/battle_globals.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_atmosphere.h"
#include "effects/battle_camera.h"
#include "engine/io/csv_table.h"
#include "engine/render/draw_backend.h"
#include "engine/render/renderer.h"

namespace {

constexpr char kEffectPattern[] = "data/weather/effect/effect.pat";
constexpr char kSkyTable[] = "data/csv/background/sky.csv";
constexpr std::int8_t kNoPicture = -1;
// Differs from kNoPicture so that the first UpdateSky after a reset queues a layer even on a stage
// without a sky.
constexpr std::int8_t kSkyNeverSet = -2;
// Divides 255 exactly: 17 steps reach 0. A step that did not would wrap the byte past 0, and
// StepSkyFade would miss its test for 0.
constexpr std::uint8_t kSkyFadeStep = 15;
constexpr float kSkyScale = 3.0f;
constexpr float kSkyLift = -100.0f;

}  // namespace

CWeatherManager* GetWeatherManager() {
    return static_cast<CWeatherManager*>(GetBattleGlobals().installed.weatherSky);
}

CWeatherManager::CWeatherManager() {
    GetBattleGlobals().installed.weatherSky = this;
}

CWeatherManager::~CWeatherManager() {
    Release();
    IWeatherSky*& current = GetBattleGlobals().installed.weatherSky;
    // Clears the slot only if it still holds this manager, so one registered later stays in place.
    if (current == this) current = nullptr;
}

void CWeatherManager::LoadWeather() {
    effects.Load(kEffectPattern, 0);
    IDrawBackend& backend = GetDrawBackend();
    pictures.assign(kPictureCount, 0);
    sprites.assign(kPictureCount, CEffectSprite{});
    for (int i = 0; i < kPictureCount; ++i) {
        char path[32];
        std::snprintf(path, sizeof(path), "data/weather/%02d.bmp", i);
        const TextureHandle texture = backend.LoadTexture(path);
        int width = 0, height = 0;
        if (texture != 0) backend.GetTextureSize(texture, &width, &height);
        pictures[static_cast<std::size_t>(i)] = texture;
        sprites[static_cast<std::size_t>(i)].Setup(texture, 0, 0, width, height, width / 2, height);
    }
    CCsvTable table;
    if (table.Load(kSkyTable)) {
        ReadSkyRows(table);
    } else {
        std::fprintf(stderr, "%s could not be read: no stage shows a sky\n", kSkyTable);
    }
    // Comes last because Reset looks up the sky; before the table and sprites are filled it would
    // queue a layer without a picture.
    Reset();
}

void CWeatherManager::ParseSkyTable(std::string_view text) {
    CCsvTable table;
    table.Parse(text);
    ReadSkyRows(table);
}

void CWeatherManager::ReadSkyRows(CCsvTable& table) {
    do {
        std::string stageCell;
        table.ReadString(&stageCell);
        // In this loop `continue` jumps to the NextRow test, so a blank row is passed over and
        // reading goes on.
        if (stageCell.empty()) continue;  // a blank row, or a table without rows
        const auto stage = static_cast<std::int8_t>(std::atoi(stageCell.c_str()));
        SkyRow row{};
        for (std::int8_t& picture : row) picture = static_cast<std::int8_t>(table.ReadInt());
        // emplace leaves an existing entry alone, also one from an earlier parse, since the table
        // is not cleared here.
        skyTable.emplace(stage, row);
    } while (table.NextRow());
}

void CWeatherManager::Release() {
    skyTable.clear();
    skyQueue.clear();
    IDrawBackend& backend = GetDrawBackend();
    for (TextureHandle& texture : pictures) {
        if (texture != 0) backend.ReleaseTexture(texture);
        texture = 0;
    }
    pictures.clear();
    sprites.clear();
    effects.Unload();
}

void CWeatherManager::Reset() {
    effects.ClearObjects();
    skyPicture = kSkyNeverSet;
    skyWeather = 21;
    ResetAtmosphereState();
    atmosphereScale = 1.0f;
    // Emptied before UpdateSky, so the new sky stands alone at full alpha and nothing fades over
    // it.
    skyQueue.clear();
    UpdateSky(GetCurrentStageId());
    atmosphereTargets[0] = atmosphereTargets[1] = atmosphereTargets[2] = 0.0f;
}

void CWeatherManager::SetWeather(std::int32_t weather) {
    if (weather == skyWeather) return;
    skyWeather = weather;
    UpdateSky(GetCurrentStageId());
}

std::int8_t CWeatherManager::SkyPictureFor(std::int32_t stage, std::int32_t weather) const {
    const auto found = skyTable.find(static_cast<std::int8_t>(stage));
    // The range test on the weather guards the index into the row below.
    if (found == skyTable.end() || weather < 0 || weather >= kPictureCount) return kNoPicture;
    const std::int8_t picture = found->second[static_cast<std::size_t>(weather)];
    return picture >= kPictureCount ? kNoPicture : picture;
}

void CWeatherManager::UpdateSky(std::int32_t stage) {
    const std::int8_t picture = SkyPictureFor(stage, skyWeather);
    // Weathers that share a picture cause no fade between them.
    if (picture == skyPicture) return;
    skyPicture = picture;
    CEffectSprite* sprite = nullptr;
    if (picture >= 0 && static_cast<std::size_t>(picture) < sprites.size()) {
        sprite = &sprites[static_cast<std::size_t>(picture)];
    }
    skyQueue.push_front({255, sprite});
}

void CWeatherManager::StepSkyFade() {
    // Starts at the second layer, as the front one stays opaque; the empty test keeps the iterator
    // from stepping past the end. A layer reaches 0 after 17 calls and is erased on the 18th.
    // Quick changes can leave several layers fading at once.
    for (auto it = skyQueue.begin() + (skyQueue.empty() ? 0 : 1); it != skyQueue.end();) {
        if (it->alpha == 0) {
            it = skyQueue.erase(it);
        } else {
            it->alpha = static_cast<std::uint8_t>(it->alpha - kSkyFadeStep);
            ++it;
        }
    }
    effects.UpdateAll();
}

void CWeatherManager::DrawSky() {
    CRenderer* renderer = GetRenderer();
    renderer->SetBlendMode(kBlendAlpha);
    renderer->SetFilter(platform::filter::kLinear);
    // Clamped so that linear filtering at the top and bottom edges does not blend in the opposite
    // edge; wrapping is restored after the loop.
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV, platform::address::kClamp);
    bool front = true;
    for (SkyLayer& layer : skyQueue) {
        const std::uint32_t color = static_cast<std::uint32_t>(layer.alpha) << 24;
        if (layer.sprite) {
            CEffectSprite& sprite = *layer.sprite;
            // Scaling and moving change the sprite's corners, so each draw starts afresh. One
            // sprite can also stand in two layers, as when the sky goes from A to B and quickly
            // back to A.
            sprite.ResetCorners();
            sprite.ScaleX(kSkyScale);
            sprite.ScaleY(kSkyScale);
            sprite.ScaleZ(kSkyScale);
            sprite.Translate(0.0f, kSkyLift, 0.0f);
            GetBattleCamera().ApplyParallaxToSprite(sprite, 1.0f, 1.0f);
            sprite.SetColor(color | 0x00FFFFFFu);
            // A fading layer without a picture is a black rectangle over the new sky, so that sky
            // emerges from black. In front, such a layer draws nothing.
            sprite.Draw();
        } else if (!front) {
            renderer->DrawRect(0.0f, 0.0f, 640.0f, 480.0f, color, true);
        }
        front = false;
    }
    renderer->SetSamplerState(0, platform::SamplerState::kAddressV, platform::address::kWrap);
    renderer->SetFilter(platform::filter::kPoint);
}

// The action is not checked against the weather here; an effect that does not fit starts leaving
// at its first update.
WeatherEffectObject* CWeatherManager::CreateEffect(std::int32_t action, float x, float y,
                                                   std::int8_t facing, std::int8_t layer) {
    return effects.Create(action, x, y, facing, layer, nullptr);
}

void CWeatherManager::DrawEffects(std::int8_t layer) {
    effects.DrawLayer(layer);
}
