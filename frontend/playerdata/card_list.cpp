/*
 * A card table is read row by row into a map from id to card, optionally with a picture per card
 * and names rendered in batches. Both public loaders run through LoadTable, where a null deck
 * means every card and null textures means data only. CardList owns the resulting handles, and the
 * cards hold copies of them, so the two are always emptied together. Lookups try the list's own
 * cards first and then the common list.
 */
#include "frontend/playerdata/card_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/io/csv_table.h"
#include "engine/render/texture_manager.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"

namespace {

// Ids from this one up are spell cards, whose timer column is not read.
constexpr std::int32_t kFirstUntimedCard = 200;

// Damaged rows of one table: counted, and the first one described, for a single line.
struct RowProblems {
    int count = 0;
    std::string first;

    // Only the first problem is kept as text; later ones just raise the count that Report prints.
    void Add(int row, const char* what) {
        if (count++ == 0) first = "row " + std::to_string(row) + " " + what;
    }
    void Report(const std::string& path) const {
        if (count == 0) return;
        std::fprintf(stderr, "velmora: card table \"%s\": %d damaged row%s skipped (%s)\n",
                     path.c_str(), count, count == 1 ? "" : "s", first.c_str());
    }
};

// The id cell of a row: false for a blank row (nothing reported) and for a damaged one.
bool ReadCardId(CCsvTable* table, int row, RowProblems* problems, std::int32_t* id) {
    std::string cell;
    table->ReadString(&cell);
    if (cell.empty()) {
        // The name tells an empty row from a damaged one: a row with a name but no id is reported,
        // one with neither passes silently.
        std::string name;
        table->ReadString(&name);
        if (!name.empty()) problems->Add(row, "has no card id");
        return false;
    }
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an old value would make a
    // good id look damaged.
    errno = 0;
    const long value = std::strtol(cell.c_str(), &end, 10);
    // The end check refuses trailing text such as "12a", and the range keeps the id within the 16
    // bits that decks use.
    if (*end != '\0' || errno != 0 || value < 0 || value > UINT16_MAX) {
        problems->Add(row, "has no card id of 0 to 65535");
        return false;
    }
    *id = static_cast<std::int32_t>(value);
    return true;
}

// Columns 2 to 15 of a row (the id already read).
CardData ReadCardColumns(CCsvTable* table, std::int32_t id) {
    CardData card;
    table->ReadString(&card.name);
    card.type = static_cast<std::uint8_t>(table->ReadInt());
    card.value = static_cast<std::uint16_t>(table->ReadInt());
    table->ReadString(&card.description);
    // Read for every card, even when the value is dropped, because each read moves on to the next
    // cell; skipping it would shift all later columns.
    const std::int32_t timer = table->ReadInt();
    if (id < kFirstUntimedCard) card.timer = static_cast<std::uint16_t>(timer);
    card.rarity = static_cast<std::uint8_t>(table->ReadInt());
    for (int k = 0; k < CardData::kRelatedCount; ++k) {
        card.relatedCards[k] = static_cast<std::uint16_t>(table->ReadInt());
        card.chanceClasses[k] = static_cast<std::uint8_t>(table->ReadInt());
    }
    card.key = table->ReadInt();
    card.listOrder = static_cast<std::uint16_t>(table->ReadInt());
    return card;
}

// Card names waiting to be rendered into one name texture.
class NameBatch {
  public:
    int Size() const { return static_cast<int>(ids_.size()); }
    // The name's row in the batch's texture; the id gets the texture when it is the card
    // this row inserted.
    std::int32_t Add(const std::string& name, std::int32_t id, bool inserted) {
        // The row is a pixel offset taken before the name is added: the third name of a batch gets
        // 2 * 16 = 32.
        const auto row = static_cast<std::int32_t>(names_.size()) * kCardNameRowHeight;
        text_ += name + "<br>";
        // A repeated id still takes up a line of the text, so it must be counted here or the rows
        // of later names would be wrong.
        names_.push_back(id);
        if (inserted) ids_.push_back(id);
        return row;
    }
    void Flush(std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards) {
        if (!names_.empty()) {
            const TextureHandle texture = RenderCardNames(text_.c_str());
            if (texture != 0) textures->push_back(texture);
            // The cards must already be in the map, since indexing a missing id would create an
            // empty record. When rendering fails they get texture 0.
            for (std::int32_t id : ids_) (*cards)[id].nameTexture = texture;
        }
        text_.clear();
        names_.clear();
        ids_.clear();
    }
    bool Full() const { return static_cast<int>(names_.size()) >= kCardNamesPerTexture; }

  private:
    std::string text_;
    std::vector<std::int32_t> names_;  // every name in the batch
    std::vector<std::int32_t> ids_;    // the cards whose record this batch made
};

void LoadTable(const std::string& folder, const std::string& path,
               std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards,
               const std::deque<std::uint16_t>* deck) {
    CCsvTable table;
    if (!table.Load(path)) return;
    RowProblems problems;
    NameBatch batch;
    int row = 0;
    bool more = true;
    while (more) {
        ++row;
        std::int32_t id = 0;
        // The id is checked before the deck filter, so damaged rows are reported even when only a
        // deck's cards are wanted.
        const bool has_id = ReadCardId(&table, row, &problems, &id);
        const bool wanted =
            has_id && (!deck || std::find(deck->begin(), deck->end(),
                                          static_cast<std::uint16_t>(id)) != deck->end());
        CardData card;
        if (wanted) card = ReadCardColumns(&table, id);
        if (wanted) {
            if (textures) {
                char picture[96];
                // The id is padded to at least three digits: card 7 reads card007.bmp, card 1234
                // reads card1234.bmp.
                std::snprintf(picture, sizeof picture, "data/card/%s/card%03d.bmp", folder.c_str(),
                              id);
                int width = 0;
                int height = 0;
                GetTextureManager()->LoadTexture(&card.picture, picture, &width, &height);
                if (card.picture != 0) {
                    SetCardPictureSize(width, height);
                    textures->push_back(card.picture);
                }
                // Looked up before the insert, because the name batch has to know whether this row
                // makes the record, and nameRow must be set before the card is moved into the map.
                const bool inserted = cards->count(id) == 0;
                card.nameRow = batch.Add(card.name, id, inserted);
                if (inserted) {
                    cards->emplace(id, std::move(card));
                } else if (card.picture != 0) {
                    // The first row keeps the card; a picture loaded for a later row goes.
                    GetTextureManager()->ReleaseTexture(card.picture);
                    // The picture was the last handle appended, so removing the back entry keeps
                    // the released texture from being released again by Clear.
                    textures->pop_back();
                }
            } else {
                cards->emplace(id, std::move(card));
            }
        }
        more = table.NextRow();
        // Flushed after the row's card is in the map, and also at the end of the table, so a last
        // batch of fewer than 16 names is rendered too.
        if (textures && (batch.Full() || !more)) batch.Flush(textures, cards);
    }
    problems.Report(path);
}

}  // namespace

void LoadCardTable(const std::string& folder, const std::string& path,
                   std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards) {
    LoadTable(folder, path, textures, cards, nullptr);
}

void LoadDeckCardTable(const std::string& folder, const std::string& path,
                       std::deque<TextureHandle>* textures, std::map<std::int32_t, CardData>* cards,
                       const std::deque<std::uint16_t>& deck) {
    LoadTable(folder, path, textures, cards, &deck);
}

// Character 2 with story gives "data/csv/vindra/storySpell.csv".
std::string CardTablePath(int character, bool story) {
    return std::string("data/csv/") + GetCharacterFolderName(character) +
           (story ? "/storySpell.csv" : "/spellcard.csv");
}

// Pointers returned by FindCard into this list and texture handles copied from its cards are no
// longer valid afterwards.
void CardList::Clear() {
    for (TextureHandle texture : textures) GetTextureManager()->ReleaseTexture(texture);
    textures.clear();
    cards.clear();
}

bool CardList::Load(int character, bool story, bool withImages) {
    // Loading keeps the first record of an id, so cards left from an earlier load would win over
    // the new table's. The result is true even when the table gives no cards.
    Clear();
    LoadCardTable(GetCharacterFolderName(character), CardTablePath(character, story),
                  withImages ? &textures : nullptr, &cards);
    return true;
}

bool CardList::LoadForDeck(int character, bool story, const std::deque<std::uint16_t>& deck) {
    Clear();
    LoadDeckCardTable(GetCharacterFolderName(character), CardTablePath(character, story), &textures,
                      &cards, deck);
    return true;
}

// A character's own card hides a common one with the same id. The pointer refers into the map, so
// it lasts only until that list is cleared or reloaded.
const CardData* CardList::FindCard(std::int32_t id) const {
    if (const auto own = cards.find(id); own != cards.end()) return &own->second;
    const CardList& common = GetCommonCardList();
    // The common list has just been searched as the own list, so a second search would find
    // nothing new.
    if (this == &common) return nullptr;
    const auto shared = common.cards.find(id);
    return shared == common.cards.end() ? nullptr : &shared->second;
}
