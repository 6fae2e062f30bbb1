#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/stage/background_base.h"
#include "battle/stage/stage_background_table.h"
#include "effects/battle_camera.h"
#include "engine/render/renderer.h"
#include "engine/sprite/effect_sprite.h"
#include "support/recording_draw_backend.h"

namespace {

// Every path loads as a texture of its own; each quad drawn through the tint pass keeps the
// renderer's blend mode, filter and depth test of its draw.
class TintRecordingBackend : public RecordingDrawBackend {
  public:
    using Draw = std::tuple<TextureHandle, uint32_t, uint32_t, bool>;

    TextureHandle LoadTexture(const char* path) override {
        const auto texture = static_cast<TextureHandle>(1000 + loaded_paths.size());
        loaded_paths.push_back(path);
        SetTextureSize(texture, 256, 256);
        return texture;
    }
    void DrawQuad(TextureHandle texture, const SpriteVertex* vertices,
                  uint32_t vertex_format) override {
        RecordingDrawBackend::DrawQuad(texture, vertices, vertex_format);
        const CRenderer* renderer = GetRenderer();
        const Draw draw{texture, renderer->GetBlendMode(), renderer->GetFilter(),
                        renderer->GetZTest()};
        if (quads.back().effect_pass == CEffectSprite::kMaskPass) tinted.insert(draw);
        if (quads.back().effect_pass < 0) plain.insert(draw);
    }

    std::set<Draw> tinted;
    std::set<Draw> plain;  // drawn untinted under the weather's colour
};

// A stage lists the draws it makes through the tint pass and those it makes only untinted,
// so that the loading screen can prepare them: every stage class, drawn with the weather's
// colour over a loop of its animations, draws each of its pictures, tinted or not, in a
// blend mode, filter and depth test it listed for that picture as such.
TEST(StageTintedDraws, EveryDrawOfAStageIsAmongThoseItLists) {
    const BattleCamera savedCamera = GetBattleCamera();
    BattleCamera& camera = GetBattleCamera();
    camera.currentX = 640.0f;
    camera.currentY = 0.0f;
    camera.zoom = 1.0f;
    camera.shakeX = camera.shakeY = 0.0f;
    for (int stage : {0, 2, 4, 12, 16, 33, 34, 36, 37, 38}) {
        SCOPED_TRACE(stage);
        TintRecordingBackend backend;
        std::unique_ptr<BackgroundBase> background = MakeStageBackground(stage);
        for (float& channel : background->maskColor) channel = 0.25f;
        CRenderer* renderer = GetRenderer();
        for (int frame = 0; frame < 200; ++frame) {
            background->Update();
            background->offsetY = static_cast<float>(frame * 8);
            for (auto layer : {&BackgroundBase::DrawBack, &BackgroundBase::DrawMiddle,
                               &BackgroundBase::DrawFront}) {
                // As the battle leaves them before each layer.
                renderer->SetBlendMode(kBlendAlpha);
                renderer->SetFilter(platform::filter::kPoint);
                ((*background).*layer)();
            }
        }
        std::vector<TintedDraw> listed;
        background->AddTintedDraws(&listed);
        std::set<TintRecordingBackend::Draw> prepared;
        for (const TintedDraw& draw : listed) {
            prepared.insert({draw.texture, draw.blendMode, draw.filter, draw.depthTested});
        }
        EXPECT_FALSE(backend.tinted.empty());
        for (const auto& [texture, blend, filter, depth] : backend.tinted) {
            EXPECT_TRUE(prepared.count({texture, blend, filter, depth}))
                << "texture " << backend.loaded_paths[texture - 1000] << " blend " << blend
                << " filter " << filter << " depth " << depth;
        }
        // What it draws untinted under the weather's colour it lists as drawn plain.
        std::vector<TintedDraw> listedPlain;
        background->AddPlainDraws(&listedPlain);
        std::set<TintRecordingBackend::Draw> preparedPlain;
        for (const TintedDraw& draw : listedPlain) {
            preparedPlain.insert({draw.texture, draw.blendMode, draw.filter, draw.depthTested});
        }
        for (const auto& [texture, blend, filter, depth] : backend.plain) {
            EXPECT_TRUE(preparedPlain.count({texture, blend, filter, depth}))
                << "untinted texture " << backend.loaded_paths[texture - 1000] << " blend " << blend
                << " filter " << filter << " depth " << depth;
        }
    }
    camera = savedCamera;
}

}  // namespace
