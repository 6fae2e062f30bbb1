#include "tools/render/card_render.h"

#include <deque>
#include <vector>

#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/card_banner.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/system/system_tables.h"
#include "tools/render/render_device.h"

namespace {

constexpr int kColumns = 4;
constexpr int kCellWidth = 160;
constexpr int kCellHeight = 52;
constexpr int kGridTop = 96;
constexpr int kMaxCards = 24;
constexpr std::uint16_t kBannerSystemCard = 3;

void DrawCardGrid(const CardList& list) {
    GetRenderer()->SetBlendMode(kBlendAlpha);
    int width = 0;
    int height = 0;
    GetCardPictureSize(&width, &height);
    int index = 0;
    for (const auto& [id, card] : list.cards) {
        if (index == kMaxCards) break;
        const float x = static_cast<float>(index % kColumns * kCellWidth + 4);
        const float y = static_cast<float>(kGridTop + index / kColumns * kCellHeight);
        if (card.picture != 0) {
            CSprite picture;
            picture.SetupTopLeft(card.picture, 0, 0, width, height);
            picture.scale_x = picture.scale_y = 0.5f;
            picture.Draw(x, y);
        }
        if (card.nameTexture != 0) {
            CSprite name;
            name.SetupTopLeft(card.nameTexture, 0, card.nameRow, kCellWidth - 40,
                              kCardNameRowHeight);
            name.Draw(x + 36, y + 16);
        }
        ++index;
    }
}

}  // namespace

int RenderCards(const std::string& folder, const std::string& out_path) {
    const bool common = folder == kCommonCardFolder;
    const CharacterId character = FindCharacterId(folder);
    if (!common && GetCharacterFolderName(static_cast<int>(character)) != folder) {
        return Fail("no character folder " + folder);
    }
    RenderDevice device;
    std::string error;
    if (!device.Open(&error) || !MountBuiltArchives(&error)) return Fail(error);
    InitCommonCards(255, 96, 96);
    BattleDeck deck;
    const CardList* list = &GetCommonCardList();
    std::uint16_t first_card = kBannerSystemCard;
    if (!common) {
        CardList table;
        table.Load(static_cast<int>(character), false, false);
        std::deque<std::uint16_t> ids;
        for (const auto& entry : table.cards)
            ids.push_back(static_cast<std::uint16_t>(entry.first));
        if (ids.empty()) return Fail("the card table of " + folder + " holds no card");
        deck.SetDeck(&ids);
        deck.LoadCards(character, false, true);
        list = &deck.Cards();
        first_card = ids.back();
    }
    CardBanner left;
    CardBanner right;
    left.Init(&deck, 0);
    right.Init(&deck, 1);
    left.Show(first_card, 60);
    right.Show(kBannerSystemCard, 60);
    for (int frame = 0; frame < 80; ++frame) {
        if (frame < 30) left.Update();
        right.Update();
    }
    std::vector<uint32_t> pixels;
    const bool drawn = device.DrawFrame(
        [&] {
            DrawCardGrid(*list);
            left.Draw();
            right.Draw();
        },
        &pixels);
    deck.ClearCards();
    ReleaseCommonCards();
    if (!drawn) return Fail("drawing failed");
    if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}
