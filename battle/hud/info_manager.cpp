/*
 * Loads, updates and draws the HUD of a two-sided battle. Load ties the gauges and weather numbers
 * to objects in the two layouts, BindCharacters then attaches the fighters, and Update refreshes
 * the shown values before Draw paints them. The slide-out becomes one offset, subtracted from
 * upper heights and added to lower ones, so the two halves leave the screen in opposite
 * directions.
 */
#include "battle/hud/info_manager.h"

#include <string>

#include "battle/character/character.h"
#include "battle/hud/layout_objects.h"
#include "battle/manager/battle_host.h"
#include "battle/replay/replay_recorder.h"
#include "effects/weather_globals.h"
#include "engine/layout/design_number.h"
#include "engine/render/renderer.h"
#include "engine/sprite/number_value.h"
#include "engine/sprite/sprite.h"

namespace {

constexpr float kNameCentre[2] = {175.0f, 461.0f};
constexpr float kNameTop = 8.0f;

}  // namespace

CInfoManager::CInfoManager() {
    // A virtual call made during construction cannot reach a more derived override; the qualified
    // name makes that plain.
    CInfoManager::Load();
}

CInfoManager::~CInfoManager() {
    // This body runs before the base destructor unloads the effects, so the gauge sets end their
    // highlights while the effect manager they were given still exists.
    for (GaugeSet& gauges : gaugeSets) gauges.EndHighlights();
}

void CInfoManager::Load() {
    CInfoManagerBase::Load();
    const bool upper = upperLayout.Load(kUpperLayout);
    // Both files are tried even if the first fails. The gauges need both layouts, while the
    // weather numbers further down need just the upper one.
    const bool lower = lowerLayout.Load(kLowerLayout);
    // A missing file is quiet like every missing data file; a file that lacks objects is
    // reported object by object.
    if (upper && lower) {
        for (std::uint8_t side = 0; side < 2; ++side) {
            gaugeSets[side].BindDesigns(side, upperLayout, kUpperLayout, lowerLayout, kLowerLayout,
                                        &effects);
        }
    }
    const std::int32_t numberIds[2] = {kWeatherIdleNumber, kWeatherActiveNumber};
    for (int i = 0; i < 2; ++i) {
        weatherNumbers[i] =
            upper ? FetchLayoutObject<CDesignNumber>(upperLayout, kUpperLayout, numberIds[i])
                  : nullptr;
        if (weatherNumbers[i]) {
            // The number reads weatherValue through this pointer, so Update only has to write the
            // field for the display to change.
            weatherNumbers[i]->number.value_source =
                std::make_unique<TNumberValue<float>>(&weatherValue);
        }
    }
    slideOut = 0;
}

// Starts a match with the HUD in place and no leftover effects. Either fighter may be null: its
// face is then null too, which BeginDraw skips. The face pointer refers to a sprite inside the
// fighter, so bind again before drawing if a fighter is replaced.
void CInfoManager::BindCharacters(Character* fighter1, Character* fighter2) {
    slideOut = 0;
    ClearEffects();
    Character* fighters[2] = {fighter1, fighter2};
    for (int side = 0; side < 2; ++side) {
        Character* fighter = fighters[side];
        comboCounters[side].Bind(&comboLayout, fighter);
        gaugeSets[side].BindCharacter(fighter);
        if (cardBanners[side] && fighter) {
            cardBanners[side]->Init(fighter->deck.get(), static_cast<std::uint8_t>(side));
        }
        faces[side] = fighter ? &fighter->faceSprite : nullptr;
    }
}

void CInfoManager::Update() {
    for (int side = 0; side < 2; ++side) {
        gaugeSets[side].Update();
        comboCounters[side].Update();
        if (cardBanners[side]) cardBanners[side]->Update();
    }
    // The cast comes before the division to keep the tenths: a timer of 125 shows as 12.5.
    weatherValue = static_cast<float>(GetWeatherGlobals().WeatherTimer) / 10.0f;
    const bool weatherActive = GetWeatherGlobals().ActiveWeather != kNoWeather;
    // One of the two numbers shows at a time, the first without weather and the second during it;
    // SetVisible skips a missing one.
    SetVisible(weatherNumbers[0], !weatherActive);
    SetVisible(weatherNumbers[1], weatherActive);
    effects.UpdateAll();
}

void CInfoManager::ShowPlayerEffect(std::int32_t effect, std::int32_t side, std::int32_t element) {
    if (side < 0 || side > 1) return;
    gaugeSets[side].ShowEffectAt(effect, element);
}

// Call order is depth order: what is drawn later covers what came before. Effect layer 2 therefore
// lies under the counters, hands and card banners, layer 1 above those, and layer 0, which
// ShowBanner uses, on top of everything.
void CInfoManager::Draw() {
    const float f = BeginDraw();
    CRenderer* renderer = GetRenderer();
    upperLayout.DrawAtUntil(0.0f, -f, kUpperSplitId);
    DrawPlayerNames(f);
    lowerLayout.DrawAt(0.0f, f);
    effects.DrawLayer(2);
    // Set again after an effect layer so that the following draws do not depend on the blend mode
    // the effects leave behind.
    if (renderer) renderer->SetBlendMode(1);
    comboCounters[0].Draw();
    comboCounters[1].Draw();
    gaugeSets[0].DrawHand(f);
    gaugeSets[1].DrawHand(f);
    DrawCardBanners();
    effects.DrawLayer(1);
    if (renderer) renderer->SetBlendMode(1);
    upperLayout.DrawAt(0.0f, -f);
    effects.DrawLayer(0);
}

void CInfoManager::DrawPlayerNames(float f) {
    IBattleHost& host = GetBattleHost();
    const bool network = host.HasNetworkSession();
    // Replay playback and spectating show no profile names.
    if (!network && host.GetReplayMode() == kReplayModePlayback) return;
    for (int side = 0; side < 2; ++side) {
        const Character* fighter = gaugeSets[side].fighter;
        if (!fighter || fighter->controllerKind != kControllerHuman) continue;
        std::string name;
        const CSprite* sprite = network ? host.GetSessionPlayerName(side, &name)
                                        : host.GetProfilePlayerName(side, &name);
        if (!sprite) continue;
        // The width is estimated from the length of the name, not measured. Ten characters give
        // 70, so the left name starts at 175 - 35 = 140; from 16 characters on the width stays at
        // 112.
        int width = kNameCharWidth * static_cast<int>(name.size());
        if (width > kMaxNameWidth) width = kMaxNameWidth;
        CSprite(*sprite).Draw(kNameCentre[side] - static_cast<float>(width / 2), kNameTop - f);
    }
}
