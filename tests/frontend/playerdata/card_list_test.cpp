/*
 * Loads card tables from CSV files written into a temporary directory and checks the parsed cards,
 * the lookup that falls back to the shared common list, and the textures made for pictures and
 * names. The first fixture needs no renderer and loads without images; the second has an offscreen
 * renderer, draws names and reads the pixels back. The relative data paths resolve because each
 * test runs inside its own directory, and files have to be written before the load that reads
 * them. The common list outlives a single CardList, so both fixtures release it after each test.
 */
#include "frontend/playerdata/card_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/sprite.h"
#include "frontend/playerdata/card_banner.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "support/fake_front_end.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

constexpr int kCharacter = 4;

std::string Folder() {
    return GetCharacterFolderName(kCharacter);
}

std::string TablePath() {
    return "data/csv/" + Folder() + "/spellcard.csv";
}

// A 32-bit picture of the given size.
std::vector<uint8_t> Picture(uint32_t width, uint32_t height) {
    ImageData image;
    image.depth = 32;
    // The rows carry no padding, so the stride equals the width and the buffer holds width *
    // height * 4 bytes: 10240 for 40 by 64.
    image.width = image.stride = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height * 4, 0xFF);
    return EncodeBmpImage(image, nullptr);
}

class CardListTest : public ::testing::Test {
  protected:
    void TearDown() override { ReleaseCommonCards(); }

    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
};

// The related ids and chance classes alternate in the row: 105,1,109,2,113,3 gives relatedCards
// 105, 109, 113 and chanceClasses 1, 2, 3. The header line adds no card, and the second row of 101
// is dropped, so three cards remain.
TEST_F(CardListTest, ReadsEveryColumnAndTheFirstRowOfAnIdWins) {
    dir_.Write(TablePath(),
               "# id,name,type,cost,text,timer,rarity,r1,c1,r2,c2,r3,c3,key,order\n"
               "101,Hop,1,2,Jumps,40,3,105,1,109,2,113,3,7,12\n"
               "101,Second row,0,9,Other,0,5,0,0,0,0,0,0,0,0\n"
               "210,Storm,0,4,Rains,77,5,0,0,0,0,0,0,0,1\n"
               "5,Short\n");
    CardList list;
    ASSERT_TRUE(list.Load(kCharacter, false, false));
    ASSERT_EQ(list.cards.size(), 3u);
    const CardData& hop = list.cards.at(101);
    EXPECT_EQ(hop.name, "Hop");
    EXPECT_EQ(hop.type, kCardTypeSkill);
    EXPECT_EQ(hop.value, 2);
    EXPECT_EQ(hop.description, "Jumps");
    EXPECT_EQ(hop.timer, 40);
    EXPECT_EQ(hop.rarity, 3);
    EXPECT_EQ(hop.relatedCards[0], 105);
    EXPECT_EQ(hop.relatedCards[2], 113);
    EXPECT_EQ(hop.chanceClasses[1], 2);
    EXPECT_EQ(hop.key, 7);
    EXPECT_EQ(hop.listOrder, 12);
    EXPECT_EQ(list.cards.at(210).timer, 0) << "spell cards have no timer";
    EXPECT_EQ(list.cards.at(5).rarity, 0) << "missing cells read as 0";
    EXPECT_TRUE(list.textures.empty());
}

TEST_F(CardListTest, MissingOrEmptyTablesHoldNoCardAndDamagedRowsAreReported) {
    CardList list;
    list.Load(kCharacter, false, false);
    EXPECT_TRUE(list.cards.empty()) << "a missing table gives no phantom card 0";
    dir_.Write(TablePath(), "");
    list.Load(kCharacter, false, false);
    EXPECT_TRUE(list.cards.empty());
    dir_.Write(TablePath(), "\n\n");
    list.Load(kCharacter, false, false);
    EXPECT_TRUE(list.cards.empty());

    // Four rows are damaged: no id, trailing text after 12, 70000 above the 16-bit limit of 65535,
    // and -1. Cut to 16 bits, 70000 would pass as card 4464. The blank line is skipped without
    // being counted.
    dir_.Write(TablePath(),
               "100,Good,1,0\n"
               ",No id,1,0\n"
               "12x,Bad id,0,1\n"
               "70000,Too big,0,1\n"
               "-1,Negative,0,1\n"
               "\n"
               "101,Also good,1,1\n");
    testing::internal::CaptureStderr();
    list.Load(kCharacter, false, false);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(list.cards.size(), 2u);
    EXPECT_TRUE(list.cards.count(100) && list.cards.count(101));
    // One newline means one line for the whole table, not one for each bad row; it names the file,
    // the count and the first bad row, counted from 1.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_NE(report.find(TablePath()), std::string::npos) << report;
    EXPECT_NE(report.find("4 damaged rows"), std::string::npos) << report;
    EXPECT_NE(report.find("row 2"), std::string::npos) << report;
}

TEST_F(CardListTest, FindCardFallsBackToTheCommonList) {
    dir_.Write("data/csv/common/spellcard.csv", "3,Swift Step,0,1\n100,Common copy,0,1\n");
    dir_.Write(TablePath(), "100,Own card,1,0\n");
    InitCommonCards(255, 96, 96);
    CardList list;
    list.Load(kCharacter, false, false);
    ASSERT_NE(list.FindCard(3), nullptr);
    EXPECT_EQ(list.FindCard(3)->name, "Swift Step");
    EXPECT_EQ(list.FindCard(100)->name, "Own card") << "the own list comes first";
    EXPECT_EQ(list.FindCard(4), nullptr);
    EXPECT_EQ(GetCommonCardList().FindCard(100)->name, "Common copy");
    ReleaseCommonCards();
    // FindCard asks the common list at the time of the lookup rather than keeping its cards, which
    // is why card 3 is gone once ReleaseCommonCards has run.
    EXPECT_EQ(list.FindCard(3), nullptr);
}

TEST_F(CardListTest, StoryListsComeFromTheStoryTable) {
    dir_.Write(TablePath(), "100,Normal,1,0\n");
    dir_.Write("data/csv/" + Folder() + "/storySpell.csv", "10,Pattern,255,4000,Text,90\n");
    CardList list;
    list.Load(kCharacter, true, false);
    // Only the story table is read: card 100 of the normal table is absent. Unlike a spell card, a
    // story pattern keeps its timer.
    ASSERT_EQ(list.cards.size(), 1u);
    EXPECT_EQ(list.cards.at(10).type, kCardTypeStoryPattern);
    EXPECT_EQ(list.cards.at(10).timer, 90);
}

class CardListImagesTest : public OffscreenRendererTest {
  protected:
    // The common cards go first, so that any textures they hold are released before the base class
    // tears its part down.
    void TearDown() override {
        ReleaseCommonCards();
        OffscreenRendererTest::TearDown();
    }

    // Pixels of two name rows of the back buffer that differ, and the lit ones of the first.
    struct RowDifference {
        int lit = 0;
        int differing = 0;
    };
    static RowDifference CompareRows(const std::vector<uint32_t>& pixels, int ax, int ay, int bx,
                                     int by, int width) {
        RowDifference result;
        for (int y = 0; y < kCardNameRowHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t a = At(pixels, ax + x, ay + y);
                // The mask leaves out alpha, so a pixel counts as lit if any colour shows. The
                // tolerance of 8 lets small rounding differences in drawing pass as equal.
                result.lit += (a & 0xFFFFFF) != 0;
                result.differing += !ColorsNear(a, At(pixels, bx + x, by + y), 8);
            }
        }
        return result;
    }

    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
};

TEST_F(CardListImagesTest, NamesAreRenderedSixteenToATexture) {
    std::string table;
    for (int id = 100; id < 140; ++id) {
        table += std::to_string(id) + ",Card " + std::to_string(id) + ",0,1\n";
        dir_.Write("data/card/" + Folder() + "/card" + std::to_string(id) + ".bmp",
                   Picture(id == 139 ? 48 : 40, 64));
    }
    dir_.Write(TablePath(), table);
    CardList list;
    list.Load(kCharacter, false, true);
    ASSERT_EQ(list.cards.size(), 40u);
    std::set<TextureHandle> pictures;
    std::set<TextureHandle> names;
    for (const auto& [id, card] : list.cards) {
        EXPECT_NE(card.picture, 0u) << id;
        pictures.insert(card.picture);
        names.insert(card.nameTexture);
        // Names fill a texture from the top in id order, 16 pixels a row: card 115 is at 15 * 16 =
        // 240, card 116 starts the next texture at 0. Forty names need three textures, which with
        // the 40 pictures makes 43.
        EXPECT_EQ(card.nameRow, (id - 100) % 16 * 16) << id;
    }
    EXPECT_EQ(pictures.size(), 40u);
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(list.cards.at(100).nameTexture, list.cards.at(115).nameTexture);
    EXPECT_NE(list.cards.at(115).nameTexture, list.cards.at(116).nameTexture);
    EXPECT_EQ(list.cards.at(139).nameRow, 16 * 7);
    EXPECT_EQ(list.textures.size(), 43u);
    int width = 0;
    int height = 0;
    GetCardPictureSize(&width, &height);
    EXPECT_EQ(width, 48) << "the last picture loaded sets the size";
    EXPECT_EQ(height, 64);

    // Clear releases every texture.
    const TextureHandle first = list.cards.at(100).picture;
    list.Clear();
    EXPECT_TRUE(list.textures.empty());
    // Releasing the saved handle again must fail, which shows that Clear gave the texture back and
    // did not just empty its list.
    EXPECT_FALSE(GetTextureManager()->ReleaseTexture(first));
}

// A descender of the sixteenth name reaches the bottom of its row. Sixteen alike names
// must draw alike from every row, straight and through the banner (which sits on half
// pixels, so a row edge that is no exact texture coordinate shows a line of the next row).
TEST_F(CardListImagesTest, EveryRowDrawsItsNameWhole) {
    std::string table;
    for (int id = 100; id < 116; ++id) table += std::to_string(id) + ",Heavy Unit,0,1\n";
    dir_.Write(TablePath(), table);
    CardList list;
    list.Load(kCharacter, false, true);
    ASSERT_EQ(list.cards.at(115).nameRow, 15 * kCardNameRowHeight);
    int clears = 0;
    // The copies hold the same texture handles as the list, so the list has to stay loaded until
    // the last draw.
    const std::map<uint16_t, CardData> deckCards(list.cards.begin(), list.cards.end());
    FakeBattleDeck deck(&deckCards, &clears);
    CardBanner banner;
    banner.Init(&deck, 0);

    constexpr int kWidth = 80;  // the banner's width for a name of ten bytes
    constexpr int kLeft = 200;
    constexpr int kFirstTop = 20;
    // Settled, the left banner's name starts at pixel (10, 66), y and x on half pixels.
    constexpr int kBannerLeft = 10;
    constexpr int kBannerTop = 66;
    for (int row = 0; row < kCardNamesPerTexture; ++row) {
        SCOPED_TRACE(row);
        const CardData& first = list.cards.at(100);
        const CardData& card = list.cards.at(100 + row);
        // The pixel positions hold only for a settled banner, so each pass runs the whole slide-in
        // after Show before drawing.
        banner.Show(static_cast<uint16_t>(100 + row), 60);
        for (int frame = 0; frame < CardBanner::kSlideInFrames; ++frame) banner.Update();
        ASSERT_TRUE(GetRenderer()->BeginScene());
        GetRenderer()->Clear();
        GetRenderer()->SetBlendMode(kBlendAlpha);
        for (const auto& [shown, top] :
             {std::pair(&first, kFirstTop), std::pair(&card, kBannerTop)}) {
            CSprite name;
            name.SetupTopLeft(shown->nameTexture, 0, shown->nameRow, kWidth, kCardNameRowHeight);
            name.Draw(kLeft, top);
        }
        banner.Draw();
        GetRenderer()->EndScene();
        const std::vector<uint32_t> pixels = ReadBack();

        const RowDifference straight =
            CompareRows(pixels, kLeft, kFirstTop, kLeft, kBannerTop, kWidth);
        // Two blank areas would also compare equal; asking for lit pixels rules that out.
        EXPECT_GT(straight.lit, 50) << "the first row shows the name";
        EXPECT_EQ(straight.differing, 0) << "this row draws the name as the first does";
        const RowDifference banners =
            CompareRows(pixels, kLeft, kBannerTop, kBannerLeft, kBannerTop, kWidth);
        EXPECT_EQ(banners.differing, 0) << "the banner shows this row, no line above or below";
    }
    list.Clear();
}

TEST_F(CardListImagesTest, ADeckListHoldsOnlyTheDecksOwnCards) {
    std::string table;
    for (int id = 100; id < 116; ++id) table += std::to_string(id) + ",Skill,1,0\n";
    for (int id = 200; id < 206; ++id) table += std::to_string(id) + ",Spell,0,2\n";
    dir_.Write(TablePath(), table);
    dir_.Write("data/csv/common/spellcard.csv", "0,Charm,0,1\n3,Step,0,1\n");
    for (int id : {100, 101, 104, 200, 201}) {
        dir_.Write("data/card/" + Folder() + "/card" + std::to_string(id) + ".bmp",
                   Picture(40, 64));
    }
    InitCommonCards(255, 96, 96);
    // Twenty cards: system cards 0 and 3 twice each, and sixteen of the character's with
    // repeats, five different ids in all.
    const std::deque<uint16_t> deck = {0,   0,   3,   3,   100, 100, 100, 100, 101, 101,
                                       101, 101, 104, 104, 104, 104, 200, 200, 201, 201};
    CardList list;
    // The table lists 22 cards and the deck names seven ids, yet five cards load: repeats count
    // once, and 0 and 3 are not in the character's table.
    list.LoadForDeck(kCharacter, false, deck);
    EXPECT_EQ(list.cards.size(), 5u);
    for (const auto& [id, card] : list.cards) {
        EXPECT_NE(card.picture, 0u) << id;
        EXPECT_NE(card.nameTexture, 0u) << id;
    }
    // Rows are given by place among the loaded cards, not by id: 201 comes fifth after 100, 101,
    // 104 and 200, so it gets row 4. One name texture and five pictures make six.
    EXPECT_EQ(list.cards.at(201).nameRow, 16 * 4);
    EXPECT_EQ(list.textures.size(), 6u);
    ASSERT_NE(list.FindCard(3), nullptr) << "the deck's system cards come from the common list";
    EXPECT_EQ(list.FindCard(3)->name, "Step");
    list.Clear();
}

}  // namespace
