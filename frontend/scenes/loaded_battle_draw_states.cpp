#include "frontend/scenes/loaded_battle_draw_states.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

#include "battle/character/character.h"
#include "battle/manager/character_manager.h"
#include "battle/session/battle_session.h"
#include "battle/stage/background_manager.h"
#include "battle/stage/current_stage_id.h"
#include "battle/weather/weather_manager.h"
#include "engine/render/base_effect.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/effect_sprite.h"

namespace {

using platform::DrawStateSet;

constexpr int kNoTexture = -1;  // a size class: nothing bound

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

// The stage's draws, one set for each mix of states and texture shape among them: the tinted
// ones tinted and plain (a stage draws them plain while the weather gives no colour), the
// others plain.
void AddStageDraws(platform::DeviceEffect* sprite, CBackgroundManager& stage,
                   std::vector<DrawStateSet>* sets) {
    std::vector<TintedDraw> tinted, plain;
    const auto add = [&](const BackgroundBase& background) {
        background.AddTintedDraws(&tinted);
        background.AddPlainDraws(&plain);
    };
    stage.ForEachLive(add);
    // The next match's scenery, which a route builds ahead.
    stage.ForPrepared(add);
    // The texture shape, blend, filter, clamp on u and v, depth test, and whether tinted.
    std::set<std::tuple<int, uint32_t, uint32_t, bool, bool, bool, bool>> mixes;
    for (const bool is_tinted : {true, false}) {
        for (const TintedDraw& draw : is_tinted ? tinted : plain) {
            mixes.insert({SizeClass(draw.texture), draw.blendMode, draw.filter, draw.clampU,
                          draw.clampV, draw.depthTested, is_tinted});
        }
    }
    for (const auto& [size_class, blend_mode, filter, clamp_u, clamp_v, depth, is_tinted] : mixes) {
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
        if (!is_tinted || !sprite) continue;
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

// A fighter drawn through the keyed passes: its own draw (depth written, always passing) over
// its sheets, the keyed picture on stage 1, plain, tinted or greyed.
void AddKeyedDraws(const Character& fighter, platform::DeviceEffect* sprite,
                   std::vector<DrawStateSet>* sets) {
    const TextureHandle keyed = fighter.KeyedPicture();
    if (!sprite || keyed == 0 || !fighter.textureList) return;
    std::set<int> sheets;
    AddClasses(*fighter.textureList, &sheets);
    for (int size_class : sheets) {
        for (int pass :
             {CEffectSprite::kKeyPass, CEffectSprite::kKeyMaskPass, CEffectSprite::kKeyGreyPass}) {
            DrawStateSet set = EffectPass(sprite, pass, size_class);
            set.second_size_class = SizeClass(keyed);
            set.z_test = true;
            sets->push_back(set);
        }
    }
}

// The effect passes a match of two fighters meets over their pictures: time stops grey the
// fighters and their objects, statuses and hits tint them, objects are drawn through a mask,
// and either fighter's backdrop picture may lie on either stage of the spell backdrop (or
// none, for a spell without one).
void AddMatchDraws(const std::array<const Character*, 2>& fighters, platform::DeviceEffect* sprite,
                   platform::DeviceEffect* backdrop, std::vector<DrawStateSet>* sets) {
    std::set<int> sheets, backdrops;
    for (const Character* fighter : fighters) {
        if (!fighter) continue;
        if (fighter->textureList) AddClasses(*fighter->textureList, &sheets);
        AddClasses(fighter->spellBackgrounds, &backdrops);
        AddKeyedDraws(*fighter, sprite, sets);
    }
    if (sprite) {
        for (int size_class : sheets) {
            for (int pass : {CEffectSprite::kGreyPass, CEffectSprite::kMaskPass}) {
                sets->push_back(EffectPass(sprite, pass, size_class));
            }
        }
    }
    for (int size_class : sheets) AddMaskedDraws(size_class, sets);
    if (!backdrop) return;
    sets->push_back(EffectPass(backdrop, 0, kNoTexture));
    for (int first : backdrops) {
        for (int second : backdrops) {
            sets->push_back(EffectPass(backdrop, 0, first));
            sets->back().second_size_class = second;
        }
    }
}

// A slot's fighter once it is built; a slot still loading is the loader's.
const Character* ReadyFighter(CCharacterManager& characters, int slot) {
    if (characters.GetSlotState(slot) != CharacterSlotState::kReady) return nullptr;
    return characters.GetCharacter(slot);
}

}  // namespace

std::vector<DrawStateSet> LoadedBattleDrawStates() {
    std::vector<DrawStateSet> sets;
    platform::DeviceEffect* sprite = GetSpriteEffect()->GetEffect();
    CBackgroundManager* stage = GetBackgroundManager();
    platform::DeviceEffect* backdrop = stage ? stage->Backdrop().Effect() : nullptr;
    if (CCharacterManager* characters = GetCharacterManager()) {
        const Character* player = ReadyFighter(*characters, 0);
        AddMatchDraws({player, ReadyFighter(*characters, 1)}, sprite, backdrop, &sets);
        // The next match keeps player 1 and meets the opponent the route loaded.
        if (const Character* next = ReadyFighter(*characters, kNextOpponentSlot)) {
            AddMatchDraws({player, next}, sprite, backdrop, &sets);
        }
    }
    if (stage) AddStageDraws(sprite, *stage, &sets);
    if (const CWeatherManager* weather = GetWeatherManager()) AddSkyDraws(*weather, &sets);
    // The two matches share player 1's pictures: each set once.
    std::vector<DrawStateSet> distinct;
    for (const DrawStateSet& set : sets) {
        if (std::find(distinct.begin(), distinct.end(), set) == distinct.end()) {
            distinct.push_back(set);
        }
    }
    return distinct;
}

LoadedBattleContents ReadLoadedBattleContents() {
    LoadedBattleContents contents;
    if (CCharacterManager* characters = GetCharacterManager()) {
        for (int slot : {0, 1, kNextOpponentSlot}) {
            contents.fighters[static_cast<size_t>(slot)] = ReadyFighter(*characters, slot);
        }
    }
    if (CBackgroundManager* stage = GetBackgroundManager()) {
        const auto add = [&](const BackgroundBase& background) {
            contents.backgrounds.push_back(&background);
        };
        stage->ForEachLive(add);
        stage->ForPrepared(add);
        contents.prepared_stage = stage->PreparedStage();
        contents.stage = GetCurrentStageId();
    }
    return contents;
}
