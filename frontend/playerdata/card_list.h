#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "battle/battle_deck.h"
#include "engine/render/texture_handle.h"

// Names rendered into one name texture: 16 rows of 16 pixels, with room below the last.
// The text renderer drops a glyph whose bottom reaches the texture's edge, and a descender
// of the sixteenth name reaches the bottom of its row. The height stays a power of two so
// that row edges stay exact texture coordinates: the banner's name is drawn on half pixels.
constexpr int kCardNamesPerTexture = 16;
constexpr int kCardNameRowHeight = 16;
constexpr int kCardNameTextureWidth = 512;
constexpr int kCardNameTextureHeight = 512;

// The cards of one card table by id, with the textures loaded for them (card pictures and
// rendered names). Clear must run before the list goes, to release the textures.
class CardList {
  public:
    // Every texture this list loaded.
    std::deque<TextureHandle> textures;
    std::map<std::int32_t, CardData> cards;

    void Clear();
    // The character's "storySpell.csv" (story) or "spellcard.csv", with pictures and names
    // when withImages.
    bool Load(int character, bool story, bool withImages);
    // The same table, only the deck's cards, always with pictures and names.
    bool LoadForDeck(int character, bool story, const std::deque<std::uint16_t>& deck);
    // The card in this list, else in the common list; null when neither has it.
    const CardData* FindCard(std::int32_t id) const;
};

// Reads a card table into the map; the first row of an id is the card, and a row without
// an id is no card (so a missing or empty table gives none). With textures, each card's
// picture "data/card/FOLDER/cardNNN.bmp" is loaded and the names are rendered 16 to a
// texture; every handle is appended to textures. Rows that are damaged are reported.
void LoadCardTable(const std::string& folder, const std::string& path,
                   std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards);
// As LoadCardTable with textures, but a row whose id is not in the deck is skipped
// entirely.
void LoadDeckCardTable(const std::string& folder, const std::string& path,
                       std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards,
                       const std::deque<std::uint16_t>& deck);

constexpr char kCommonCardFolder[] = "common";
constexpr char kCommonCardTable[] = "data/csv/common/spellcard.csv";

// The path of a character's card table.
std::string CardTablePath(int character, bool story);
