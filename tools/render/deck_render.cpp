#include "tools/render/deck_render.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "devtools/io/argument_refusal.h"
#include "devtools/io/path_argument.h"
#include "engine/image/png_writer.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/score_data.h"
#include "frontend/system/system_tables.h"
#include "tools/render/menu_session.h"
#include "tools/render/render_command_line.h"
#include "tools/render/render_device.h"
#include "tools/render/render_output.h"

namespace {

// One copy of every card of both tables, so that every row and every card's information
// shows.
void OwnEveryCard(const CProfileDeckEdit& editor) {
    ScoreData* score = GetScoreData();
    for (const auto& entry : GetCommonCardList().cards) score->commonCardCounts[entry.first] = 1;
    for (const auto& entry : editor.cards.cards) {
        score->characterCardCounts[editor.character][entry.first] = 1;
    }
}

// The cursor on a row of the list, the list scrolled as the player's steps would leave it.
void SelectRow(CProfileDeckEdit* editor, int index) {
    editor->listCursor.index = index;
    editor->listCursor.top = std::max(0, index - CProfileDeckEdit::kListRows + 1);
    editor->RefreshCardInfo();
}

int DrawLists(RenderDevice* device, int character, const std::vector<int>& modes,
              const std::filesystem::path& out_dir) {
    Profile profile;
    profile.SetDefaults();
    CProfileDeckEdit editor(&profile, character, nullptr);
    OwnEveryCard(editor);
    for (int mode : modes) {
        editor.SetListMode(mode);
        for (size_t row = 0; row < editor.list.size(); ++row) {
            SelectRow(&editor, static_cast<int>(row));
            std::vector<uint32_t> pixels;
            if (!device->DrawFrame([&] { editor.Draw(); }, &pixels)) {
                return Fail("drawing failed");
            }
            const std::string out_path =
                (out_dir / (std::to_string(editor.list[row]->first) + ".png")).string();
            std::string error;
            if (!WritePng(out_path, pixels.data(), RenderDevice::kWidth, RenderDevice::kHeight,
                          RenderDevice::kWidth, &error)) {
                return Fail(error);
            }
        }
    }
    return 0;
}

}  // namespace

int RenderDeck(const std::vector<std::string>& words) {
    RenderCommandLine line;
    if (int code = ParseRenderCommandLine("deck", "FOLDER OUT_DIR", {}, words, &line)) return code;
    const std::string& folder = line.operands[0];
    const bool common = folder == kCommonCardFolder;
    // The common list is the same in every fighter's editor: the first fighter's shows it.
    const int character = common ? 0 : static_cast<int>(FindCharacterId(folder));
    // Profiles keep decks for the playable fighters only: the story boss has no editor.
    const bool playable = character < kPlayableCharacterCount &&
                          GetCharacterFolderName(character) == std::string_view(folder);
    if (!common && !playable) {
        return RefuseValue(kRenderTool, "FOLDER", folder,
                           "no deck editor (a playable fighter's folder or \"common\")");
    }
    if (int code = ProtectBuiltArchives()) return code;
    // Each picture is named after its card: "<card id>.png".
    if (int code =
            CheckOutputFolder(kRenderTool, "OUT_DIR", line.operands[1], NumberedPictureNames(""))) {
        return code;
    }
    const std::filesystem::path out_dir = line.operands[1];
    std::string error;
    MenuSession session;
    if (!session.Open(&error)) return Fail(error);
    if (!MakeOutputFolder(out_dir, &error)) return Fail(error);
    const std::vector<int> modes = common ? std::vector<int>{kDeckListCommon}
                                          : std::vector<int>{kDeckListSkill, kDeckListSpell};
    return DrawLists(session.Device(), character, modes, out_dir);
}
