#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/battle_hud.h"
#include "battle/card_banner.h"
#include "battle/hud/combo_counter.h"
#include "battle/hud/info_effect_object.h"
#include "effects/animation_object.h"
#include "effects/effect_manager.h"
#include "engine/layout/design_base.h"

class CDesignNumber;
class CSprite;
class Character;

// What every battle HUD has: its information effects (banners and flashes), the upper and
// lower layouts, the combo counters and their layout, the card-name banners, the faces, the
// weather timer numbers and the slide-out. The versus HUD (CInfoManager) and the story HUD
// derive from it; the battle system reaches the current one through GetInfoManager.
class CInfoManagerBase : public Environment, public IBattleHud {
  public:
    static constexpr std::int32_t kMaxSlideOut = 30;
    static constexpr const char* kEffectPattern = "data/infoEffect/effect.pat";

    CInfoManagerBase();
    // Releases what Load loaded.
    virtual ~CInfoManagerBase();
    CInfoManagerBase(const CInfoManagerBase&) = delete;
    CInfoManagerBase& operator=(const CInfoManagerBase&) = delete;

    // The information effects' pattern file and the combo layout.
    virtual void Load();
    // The layouts cleared and the effects unloaded.
    virtual void Release();
    // The battle manager's calls: the fighters of the match, one frame, drawing.
    virtual void BindCharacters(Character* fighter1, Character* fighter2) {
        (void)fighter1;
        (void)fighter2;
    }
    virtual void Update() {}
    virtual void Draw() {}
    // A new combo of a side starts: its counter hides and slides in again.
    virtual void ResetComboCounter(std::uint8_t side);
    void ShowCardBanner(std::int32_t side, std::uint16_t card, std::int32_t frames) override;
    void ShowEffectAt(std::int32_t effect, float x, float y) override;
    bool IsSlidOut() const override { return slideOut != 0; }
    // An information effect at a screen position, without a parent (null when the pool is
    // full).
    virtual InfoEffectObject* CreateEffect(std::int32_t effect, float x, float y,
                                           std::int8_t facing, std::int8_t layer);

    // A banner at the screen centre (round calls, knock-out and game banners).
    InfoEffectObject* ShowBanner(std::int32_t effect);
    // The now-playing banner of the music that plays, when it has one, at height `y`.
    InfoEffectObject* ShowMusicBanner(float y);
    // Every information effect ends at once.
    void ClearEffects() { effects.ClearObjects(); }
    // How far the upper and lower parts are moved off screen: 0 at slide-out 0, 200 at 30.
    float SlideOffset() const;

    CEffectManager<InfoEffectObject> effects;
    CDesignBase upperLayout;
    CDesignBase lowerLayout;
    ComboLayout comboLayout;
    std::array<ComboCounter, 2> comboCounters;
    std::array<std::unique_ptr<ICardBanner>, 2> cardBanners;
    std::array<const CSprite*, 2> faces{};
    // The weather timer / 10 (versus HUD only), shown by the upper layout's numbers 100, 101.
    float weatherValue = 0.0f;
    std::array<CDesignNumber*, 2> weatherNumbers{};
    // 0 shows the HUD in place, 30 has it moved fully off screen (the battle managers move
    // it; information effects and fighter objects follow it).
    std::int32_t slideOut = 0;

  protected:
    // What every HUD's Draw starts with: the HUD's render state and both faces, which slide
    // off with the upper layout. Returns SlideOffset().
    float BeginDraw();
    void DrawCardBanners();
};

// The current battle's HUD (BattleGlobals::hud, which only SetInfoManager writes).
void SetInfoManager(CInfoManagerBase* hud);
CInfoManagerBase* GetInfoManager();
