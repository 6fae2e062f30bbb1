/*
 * Draws a card list as a grid with two card banners and writes it as one PNG. RenderCards refuses
 * bad arguments before it opens the device, loads the cards, then steps the banners to their final
 * places, which must happen before CellTops because the grid is laid out around them. DrawCardGrid
 * then paints one screen-high slice at a time, and the slices are joined into the full picture.
 */
#include "tools/render/card_render.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "engine/render/renderer.h"
#include "frontend/playerdata/battle_deck.h"
#include "frontend/playerdata/card_banner.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/system/system_tables.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"

namespace {

constexpr int kColumns = 4;
constexpr int kCellWidth = 160;
constexpr int kCellHeight = 52;
constexpr int kCellGap = 4;
// What a cell draws reaches this far below its top: the picture at half size (30 rows)
// and the name row from 16 down.
constexpr int kCellInkHeight = 16 + kCardNameRowHeight;
// The right banner shows this card in every picture, the left one only for the common list.
constexpr std::uint16_t kBannerSystemCard = 3;

// The top of each card's cell, in list order: rows of four from below the right banner,
// skipping the band of the left one so that no name lies under it. Past the screen's
// height the picture grows.
std::vector<int> CellTops(std::size_t cards, const CardBanner& left, const CardBanner& right) {
    const int grid_top =
        static_cast<int>(right.y) + static_cast<int>(right.barSprite.height) + kCellGap;
    const int band_top = static_cast<int>(left.y);
    const int band_bottom = band_top + static_cast<int>(left.barSprite.height) + kCellGap;
    std::vector<int> tops;
    int row_top = grid_top;
    for (std::size_t index = 0; index < cards; ++index) {
        // Index 0 keeps grid_top; indices 4, 8 and so on open a new row.
        if (index % kColumns == 0 && index > 0) row_top += kCellHeight;
        // True when the row's ink overlaps the banner's band. For a band from 200 to 240, a row at
        // 190 moves to 240 and the next full row starts at 292. Later cells of a moved row fail
        // the first test, so the row stays level.
        if (row_top < band_bottom && row_top + kCellInkHeight > band_top) row_top = band_bottom;
        tops.push_back(row_top);
    }
    return tops;
}

// The grid as it lies `scroll` pixels down the picture.
void DrawCardGrid(const CardList& list, const std::vector<int>& tops, int scroll) {
    GetRenderer()->SetBlendMode(kBlendAlpha);
    int width = 0;
    int height = 0;
    GetCardPictureSize(&width, &height);
    std::size_t index = 0;
    for (const auto& [id, card] : list.cards) {
        // Index 5 falls in column 1, so x is 1 * 160 + 4 = 164.
        const float x = static_cast<float>(static_cast<int>(index % kColumns) * kCellWidth + 4);
        const float y = static_cast<float>(tops[index] - scroll);
        // Advanced before the skip below, so that cells outside this slice still count and tops
        // stays matched to the cards.
        ++index;
        // A cell across a slice's edge is drawn in both slices: on a 480-row screen, a top of 460
        // is drawn at 460 and then at -20, each showing its part.
        if (y + kCellHeight <= 0.0f || y >= RenderDevice::kHeight) continue;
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
    }
}

}  // namespace

int RenderCards(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("cards", "FOLDER OUT.png", {}, words, &line)) return code;
    const std::string& folder = line.operands[0];
    const std::string& out_path = line.operands[1];
    const bool common = folder == kCommonCardFolder;
    const CharacterId character = FindCharacterId(folder);
    // The id is turned back into a folder name and must match what was typed, which catches a
    // folder that FindCharacterId does not know.
    if (!common && GetCharacterFolderName(static_cast<int>(character)) != folder) {
        return RefuseValue(kRenderTool, "FOLDER", folder,
                           "no character folder (a fighter's folder or \"common\")");
    }
    if (int code = ProtectBuiltArchives()) return code;
    if (int code = CheckOutputFile(kRenderTool, "OUT.png", out_path)) return code;
    RenderDevice device;
    std::string error;
    if (!device.Open(&error) || !MountBuiltArchives(&error)) return Fail(error);
    InitCommonCards(255, 96, 96);
    BattleDeck deck;
    const CardList* list = &GetCommonCardList();
    std::uint16_t first_card = kBannerSystemCard;
    if (!common) {
        // This table serves only to collect the ids for the deck. It dies with the block, so list
        // points at the deck's cards instead.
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
    const std::vector<int> tops = CellTops(list->cards.size(), left, right);
    // At least one screen high, even for an empty list. A last top of 500 gives 552 rows.
    const int picture_height =
        std::max(RenderDevice::kHeight, tops.empty() ? 0 : tops.back() + kCellHeight);
    // The screen is drawn once for each screen's height of the picture, scrolled down.
    std::vector<uint32_t> picture;
    bool drawn = true;
    for (int scroll = 0; drawn && scroll < picture_height; scroll += RenderDevice::kHeight) {
        std::vector<uint32_t> pixels;
        drawn = device.DrawFrame(
            [&] {
                DrawCardGrid(*list, tops, scroll);
                // The banners belong to the first screen only; without this test they would repeat
                // in each slice.
                if (scroll == 0) {
                    left.Draw();
                    right.Draw();
                }
            },
            &pixels);
        // The last slice keeps only the rows that remain: for 552 rows, the slice at 480 gives 72.
        const int rows = std::min(RenderDevice::kHeight, picture_height - scroll);
        // The copy is capped at the pixels received, so a failed frame that returned fewer is not
        // read past its end.
        picture.insert(
            picture.end(), pixels.begin(),
            pixels.begin() + std::min<std::size_t>(pixels.size(), static_cast<std::size_t>(rows) *
                                                                      RenderDevice::kWidth));
    }
    // The cards are released before drawn is tested, so a failed drawing frees them too. Nothing
    // may use list after this.
    deck.ClearCards();
    ReleaseCommonCards();
    if (!drawn) return Fail("drawing failed");
    if (!WritePng(out_path, picture.data(), RenderDevice::kWidth, picture_height,
                  RenderDevice::kWidth, &error)) {
        return Fail(error);
    }
    return 0;
}
