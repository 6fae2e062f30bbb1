// The card pictures "data/card/FOLDER/cardNNN.bmp", one for every card of every card table
// below data/csv/, and the card bar of the card-name banners.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/io/csv_table.h"
#include "tools/databuild/data_set_builder.h"
#include "tools/databuild/picture_canvas.h"

namespace {

// The battle HUD shows the front card at this size in its first card slot and the others at
// the slots' smaller scale, so the slots of data/battle/battleUnder.csv share these sizes.
constexpr int kCardWidth = 40;
constexpr int kCardHeight = 60;
constexpr int kBarWidth = 200;
constexpr int kBarHeight = 48;
constexpr char kCardTables[][16] = {"spellcard.csv", "storySpell.csv"};
constexpr uint32_t kFrame = 0xFF202020;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The rarity shows as the card's colour: from a quiet green to red.
uint32_t RarityColour(int rarity) {
    constexpr int kHues[] = {150, 200, 270, 40, 0};
    return HueColour(kHues[std::clamp(rarity, 1, 5) - 1]);
}

std::vector<uint8_t> CardPicture(int id, int type, int rarity) {
    PictureCanvas canvas(kCardWidth, kCardHeight, kFrame);
    const uint32_t colour = RarityColour(rarity);
    canvas.FillRect(2, 2, kCardWidth - 4, kCardHeight - 4, 0xFF000000u | (colour & 0xFEFEFE) >> 1);
    canvas.FillRect(4, 4, kCardWidth - 8, 32, colour);
    // The mark tells the kind: a diamond for a skill card, a ring for a spell, a dot for
    // a system card.
    const int mark_y = 20;
    if (type == 1) {
        canvas.FillDiamond(kCardWidth / 2, mark_y, 12, kWhite);
    } else if (id >= 200) {
        canvas.FillRing(kCardWidth / 2, mark_y, 13, 8, kWhite);
    } else {
        canvas.FillCircle(kCardWidth / 2, mark_y, 8, kWhite);
    }
    canvas.DrawNumber(id, kCardWidth / 2, 45, 2, kWhite);
    for (int pip = 0; pip < rarity && pip < 5; ++pip) {
        canvas.FillRect(6 + pip * 6, 54, 4, 3, kWhite);
    }
    return canvas.ToBmp(false);
}

// A dark strip fading out to the right, with a light edge along its top.
std::vector<uint8_t> CardBar() {
    PictureCanvas canvas(kBarWidth, kBarHeight, 0);
    for (int x = 0; x < kBarWidth; ++x) {
        const auto alpha = static_cast<uint32_t>(224 - 160 * x / kBarWidth);
        canvas.FillRect(x, 14, 1, 26, alpha << 24 | 0x101830);
        canvas.FillRect(x, 12, 1, 2, alpha << 24 | 0xE0E8FF);
        canvas.FillRect(x, 40, 1, 2, alpha << 24 | 0xE0E8FF);
    }
    return canvas.ToBmp(true);
}

}  // namespace

// csv/FOLDER/spellcard.csv and storySpell.csv: a picture for each card id, coloured by
// rarity and marked by kind.
bool DataSetBuilder::BuildCardPictures(std::vector<BuiltFile>* out, std::string* error) const {
    namespace fs = std::filesystem;
    std::vector<std::string> folders;
    std::error_code code;
    for (fs::directory_iterator it(data_dir_ + "/csv", code), end; !code && it != end;
         it.increment(code)) {
        if (it->is_directory(code)) folders.push_back(it->path().filename().string());
    }
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
        std::set<int> made;
        for (const char* file : kCardTables) {
            const std::string name = "csv/" + folder + "/" + file;
            if (!fs::exists(data_dir_ + "/" + name, code)) continue;
            std::string text;
            if (!ReadSource(name, &text, error)) return false;
            CCsvTable table;
            table.Parse(text);
            int row = 0;
            do {
                ++row;
                std::string cell;
                table.ReadString(&cell);
                if (cell.empty()) continue;
                char* end = nullptr;
                const long id = std::strtol(cell.c_str(), &end, 10);
                if (*end != '\0' || id < 0 || id > 65535) {
                    *error = name + ": row " + std::to_string(row) + ": \"" + cell +
                             "\" is not a card id";
                    return false;
                }
                std::string skip;
                table.ReadString(&skip);  // name
                const int type = table.ReadInt();
                table.ReadInt();          // cost or slot
                table.ReadString(&skip);  // description
                table.ReadInt();          // timer
                const int rarity = table.ReadInt();
                if (!made.insert(static_cast<int>(id)).second) continue;
                char picture[96];
                std::snprintf(picture, sizeof picture, "data/card/%s/card%03ld.bmp", folder.c_str(),
                              id);
                out->push_back({picture, CardPicture(static_cast<int>(id), type, rarity)});
            } while (table.NextRow());
        }
    }
    out->push_back({"data/battle/cardbar.bmp", CardBar()});
    return true;
}
