#include "frontend/playerdata/common_cards.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/menu_text_style.h"

namespace {

constexpr char kCardBarPath[] = "data/battle/cardbar.bmp";
constexpr int kCardNameHeight = 14;
// The colour card names shade to while nobody has chosen one.
constexpr std::uint8_t kDefaultNameRed = 255;
constexpr std::uint8_t kDefaultNameGreen = 96;
constexpr std::uint8_t kDefaultNameBlue = 96;

CardList commonList;
TextureHandle cardBar = 0;
std::atomic<int> pictureWidth{0};
std::atomic<int> pictureHeight{0};

// The card-name renderer is shared by the loader thread (battle decks) and the game
// thread (the deck editor's reloads).
struct NameRenderer {
    std::mutex lock;
    std::unique_ptr<CTextRenderer> renderer;

    void SetStyle(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        if (!renderer) renderer = std::make_unique<CTextRenderer>();
        TextStyle style = MakeMenuTextStyle(kCardNameHeight, r, g, b);
        // Our renderer advances a line by the font height; card names sit a row apart,
        // each inside its own row, so the sixteenth name still fits the texture.
        style.line_spacing = kCardNameRowHeight - kCardNameHeight;
        style.start_y = 0;
        renderer->SetStyle(style);
    }
};

NameRenderer& Names() {
    static NameRenderer names;
    return names;
}

}  // namespace

bool InitCommonCards(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    ReleaseCommonCards();
    int width = 0;
    int height = 0;
    GetTextureManager()->LoadTexture(&cardBar, kCardBarPath, &width, &height);
    {
        NameRenderer& names = Names();
        std::lock_guard<std::mutex> hold(names.lock);
        names.SetStyle(r, g, b);
    }
    LoadCardTable(kCommonCardFolder, kCommonCardTable, &commonList.textures, &commonList.cards);
    return true;
}

void ReleaseCommonCards() {
    commonList.Clear();
    if (cardBar != 0) GetTextureManager()->ReleaseTexture(cardBar);
    cardBar = 0;
}

const CardList& GetCommonCardList() {
    return commonList;
}

TextureHandle GetCardBarTexture() {
    return cardBar;
}

void GetCardPictureSize(int* width, int* height) {
    *width = pictureWidth.load();
    *height = pictureHeight.load();
}

void SetCardPictureSize(int width, int height) {
    pictureWidth.store(width);
    pictureHeight.store(height);
}

TextureHandle RenderCardNames(const char* text) {
    NameRenderer& names = Names();
    std::lock_guard<std::mutex> hold(names.lock);
    if (!names.renderer) names.SetStyle(kDefaultNameRed, kDefaultNameGreen, kDefaultNameBlue);
    TextureHandle texture = 0;
    int width = 0;
    int height = 0;
    GetTextureManager()->CreateTextTexture(&texture, text, names.renderer.get(),
                                           kCardNameTextureWidth, kCardNameTextureHeight, &width,
                                           &height);
    return texture;
}
