#include "frontend/scenes/loaded_battle_draw_states.h"

#include <set>
#include <tuple>

#include "battle/character/character.h"
#include "battle/manager/character_manager.h"
#include "battle/stage/background_manager.h"
#include "battle/weather/weather_manager.h"
#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/effect_sprite.h"

namespace {

using platform::DrawStateSet;

int SizeClass(TextureHandle texture) {
    int width = 0, height = 0;
    GetTextureManager()->GetTextureSize(texture, &width, &height);
    return platform::TextureSizeClass(width, height);
}

template <typename Textures>
void AddClasses(const Textures& textures, std::set<int>* classes) {
    for (TextureHandle texture : textures) {
        if (texture != 0) classes->insert(SizeClass(texture));
    }
}

DrawStateSet EffectPass(platform::DeviceEffect* effect, int pass, int size_class) {
    DrawStateSet set;
    set.effect = effect;
    set.pass = static_cast<unsigned>(pass);
    set.size_class = size_class;
    return set;
}

// Blended and, where alpha blending lets the device draw a large opaque picture without it,
// also opaque.
void AddPlain(DrawStateSet set, std::vector<DrawStateSet>* sets) {
    sets->push_back(set);
    if (set.destination_blend != platform::blend::kInvSrcAlpha) return;
    set.opaque = true;
    sets->push_back(set);
}

// The stage's tinted draws, one set for each mix of states and texture shape among them,
// tinted and plain (a stage draws them plain while the weather gives no colour).
void AddStageDraws(platform::DeviceEffect* sprite, CBackgroundManager& stage,
                   std::vector<DrawStateSet>* sets) {
    std::vector<TintedDraw> draws;
    stage.ForEachLive([&](BackgroundBase& background) { background.AddTintedDraws(&draws); });
    std::set<std::tuple<int, uint32_t, uint32_t, bool, bool, bool>> mixes;
    for (const TintedDraw& draw : draws) {
        mixes.insert({SizeClass(draw.texture), draw.blendMode, draw.filter, draw.clampU,
                      draw.clampV, draw.depthTested});
    }
    for (const auto& [size_class, blend_mode, filter, clamp_u, clamp_v, depth] : mixes) {
        DrawStateSet set;
        set.size_class = size_class;
        if (blend_mode == kBlendAdditive) set.destination_blend = platform::blend::kOne;
        set.filter = filter;
        set.address = clamp_u ? platform::address::kClamp : platform::address::kWrap;
        set.address_v = clamp_v ? platform::address::kClamp : platform::address::kWrap;
        set.z_test = depth;
        set.z_write = false;
        set.z_func = platform::compare::kGreater;
        AddPlain(set, sets);
        if (!sprite) continue;
        set.effect = sprite;
        set.pass = CEffectSprite::kMaskPass;
        sets->push_back(set);
    }
}

// An object drawn through a stencil mask (MaskSprite): the mask, which fails the depth test
// to set the stencil, and the object, where the stencil is greater, blended or added.
void AddMaskedDraws(int size_class, std::vector<DrawStateSet>* sets) {
    DrawStateSet mask;
    mask.size_class = size_class;
    mask.z_test = true;
    mask.z_write = false;
    mask.z_func = platform::compare::kNever;
    mask.stencil_func = platform::compare::kAlways;
    sets->push_back(mask);
    DrawStateSet masked;
    masked.size_class = size_class;
    masked.stencil_func = platform::compare::kGreater;
    sets->push_back(masked);
    masked.destination_blend = platform::blend::kOne;
    sets->push_back(masked);
}

// The skies, alpha-blended, filtered and clamped along v; opaque while none fades.
void AddSkyDraws(const CWeatherManager& weather, std::vector<DrawStateSet>* sets) {
    std::set<int> skies;
    AddClasses(weather.pictures, &skies);
    for (int size_class : skies) {
        DrawStateSet set;
        set.size_class = size_class;
        set.filter = platform::filter::kLinear;
        set.address_v = platform::address::kClamp;
        AddPlain(set, sets);
    }
}

}  // namespace

std::vector<DrawStateSet> LoadedBattleDrawStates() {
    std::set<int> sheets, backdrops;
    if (CCharacterManager* characters = GetCharacterManager()) {
        for (int slot = 0; slot < 2; ++slot) {
            const Character* fighter = characters->GetCharacter(slot);
            if (!fighter) continue;
            if (fighter->textureList) AddClasses(*fighter->textureList, &sheets);
            AddClasses(fighter->spellBackgrounds, &backdrops);
        }
    }
    std::vector<DrawStateSet> sets;
    platform::DeviceEffect* sprite = GetSpriteEffect()->GetEffect();
    if (sprite) {
        // Time stops grey the fighters and their objects; statuses and hits tint them.
        for (int size_class : sheets) {
            for (int pass : {CEffectSprite::kGreyPass, CEffectSprite::kMaskPass}) {
                sets.push_back(EffectPass(sprite, pass, size_class));
            }
        }
    }
    for (int size_class : sheets) AddMaskedDraws(size_class, &sets);
    CBackgroundManager* stage = GetBackgroundManager();
    if (stage) AddStageDraws(sprite, *stage, &sets);
    if (const CWeatherManager* weather = GetWeatherManager()) AddSkyDraws(*weather, &sets);
    // Either fighter's picture may lie on either stage of the backdrop.
    platform::DeviceEffect* backdrop = stage ? stage->Backdrop().Effect() : nullptr;
    if (backdrop) {
        for (int first : backdrops) {
            for (int second : backdrops) {
                sets.push_back(EffectPass(backdrop, 0, first));
                sets.back().second_size_class = second;
            }
        }
    }
    return sets;
}
