/*
 * Provides what the battle HUDs share: registration as the current HUD, loading and release of the
 * effects and combo layout, creation of banners, and the slide-out offset. The upper and lower
 * layouts are cleared here but loaded by the derived class. A derived Draw calls BeginDraw first
 * and moves its own parts by the offset it returns.
 */
#include "battle/hud/info_manager_base.h"

#include "battle/battle_globals.h"
#include "battle/frontend_services.h"
#include "battle/manager/battle_host.h"
#include "battle/manager/battle_system.h"
#include "engine/core/cos_table.h"
#include "engine/render/renderer.h"
#include "engine/sprite/sprite.h"

namespace {

constexpr float kBannerX = 320.0f;
constexpr float kBannerY = 240.0f;
constexpr float kMusicBannerX = 2000.0f;
constexpr float kHudSlideDistance = 200.0f;
constexpr float kScreenWidth = 640.0f;

}  // namespace

void SetInfoManager(CInfoManagerBase* hud) {
    GetBattleGlobals().installed.hud = hud;
}

CInfoManagerBase* GetInfoManager() {
    // The cast relies on SetInfoManager being the one writer of this pointer.
    return static_cast<CInfoManagerBase*>(GetBattleGlobals().installed.hud);
}

CInfoManagerBase::CInfoManagerBase() {
    for (auto& banner : cardBanners) banner = GetFrontEndServices().CreateCardBanner();
}

CInfoManagerBase::~CInfoManagerBase() {
    CInfoManagerBase::Release();
    // Unregisters only itself, so a HUD installed before this one is destroyed stays current.
    if (GetInfoManager() == this) SetInfoManager(nullptr);
}

void CInfoManagerBase::Load() {
    effects.Load(kEffectPattern, 0);
    comboLayout.Load();
}

void CInfoManagerBase::Release() {
    upperLayout.Clear();
    lowerLayout.Clear();
    comboLayout.Clear();
    comboLayout.bonusLabels.fill(nullptr);
    // These point at objects of the upper layout cleared above and would dangle if kept.
    weatherNumbers.fill(nullptr);
    effects.Unload();
}

void CInfoManagerBase::ResetComboCounter(std::uint8_t side) {
    if (side < comboCounters.size()) comboCounters[side].Reset();
}

void CInfoManagerBase::ShowCardBanner(std::int32_t side, std::uint16_t card, std::int32_t frames) {
    if (side < 0 || side > 1 || !cardBanners[side]) return;
    cardBanners[side]->Show(card, frames);
}

void CInfoManagerBase::ShowEffectAt(std::int32_t effect, float x, float y) {
    // Layer 1 places the effect below the layer 0 banners.
    CreateEffect(effect, x, y, 1, 1);
}

InfoEffectObject* CInfoManagerBase::CreateEffect(std::int32_t effect, float x, float y,
                                                 std::int8_t facing, std::int8_t layer) {
    return effects.Create(effect, x, y, facing, layer, nullptr);
}

InfoEffectObject* CInfoManagerBase::ShowBanner(std::int32_t effect) {
    return CreateEffect(effect, kBannerX, kBannerY, 1, 0);
}

// Returns null when the current music has no entry in the map. The banner is created at x 2000,
// far beyond the 640-wide screen, so it starts out of sight.
InfoEffectObject* CInfoManagerBase::ShowMusicBanner(float y) {
    const auto& banners = GetMusicBannerMap();
    const auto found = banners.find(GetBattleHost().GetCurrentMusicHash());
    if (found == banners.end()) return nullptr;
    return CreateEffect(found->second, kMusicBannerX, y, 1, 0);
}

float CInfoManagerBase::SlideOffset() const {
    // Three degrees per step make 30 steps a quarter turn, so the HUD starts slowly and speeds up:
    // step 10 gives about 27, step 20 gives 100 and step 30 the full 200.
    return kHudSlideDistance * (1.0f - CosDegInt(3 * slideOut));
}

float CInfoManagerBase::BeginDraw() {
    if (CRenderer* renderer = GetRenderer()) {
        renderer->SetCullMode(1);
        renderer->SetBlendMode(1);
    }
    const float f = SlideOffset();
    // The faces are drawn by copy: the HUD leaves the fighters' sprites as they are.
    if (faces[0]) CSprite(*faces[0]).Draw(0.0f, -f);
    // The second face is placed from the right screen edge, the first from the left.
    if (faces[1]) CSprite(*faces[1]).Draw(kScreenWidth, -f);
    return f;
}

void CInfoManagerBase::DrawCardBanners() {
    for (const auto& banner : cardBanners) {
        if (banner) banner->Draw();
    }
}
