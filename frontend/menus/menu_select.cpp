/*
 * Runs a column of eight entries in two modes that share one Update and Draw. In list mode the
 * vertical cursor picks an entry, and confirming it hands over to the profile choice, pushes an
 * editor on top of this menu, requests the title scene or closes the menu. In profile mode the
 * input goes to the shared profile list instead, and a loaded profile leads back to list mode. The
 * constructor refreshes that list before the first Draw, and either mode relights its own guide
 * bar each frame.
 */
#include "frontend/menus/menu_select.h"

#include <string>

#include "engine/layout/design_object_base.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/profile_editors.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_startup.h"

namespace {

constexpr char kLayoutPathSelect[] = "data/menu/select/select.dat";
// Entry i of the menu is layout object 100 + 10 * i: the first profile row is 100 and the title
// row, entry 6, is 160.
constexpr int32_t kFirstItemIdSelect = 100;
constexpr int32_t kItemIdStep = 10;
constexpr int kListGuideImage = 5;
constexpr int kProfileGuideImage = 11;
constexpr float kCursorDropSelect = 5.0f;
constexpr float kCursorWidthSelect = 256.0f;
constexpr uint32_t kWhiteSelect = 0xFFFFFFFF;
constexpr uint32_t kGreySelect = 0xFF808080;

struct NameColour {
    uint8_t r, g, b;
};
// The colours the players' names are rendered in, by player.
constexpr NameColour kNameColours[2] = {{160, 160, 255}, {255, 128, 128}};

}  // namespace

CMenuSelect::CMenuSelect() {
    layout.Load(kLayoutPathSelect);
    for (int i = 0; i < kItemCount; ++i) {
        // An entry whose object the layout lacks stays null; it can still be chosen, but is
        // neither coloured nor given a cursor bar.
        if (layout.GetObject(&items[i], kFirstItemIdSelect + kItemIdStep * i))
            items[i]->visible = 1;
    }
    itemCursor.InitVertical(&GetMenuInputCounters(), kItemCount, 0);
    OpenProfileList();
    listGuide.Load(kListGuideImage);
    profileGuide.Load(kProfileGuideImage);
}

CMenuSelect::~CMenuSelect() {
    layout.Clear();
}

bool CMenuSelect::Update() {
    // Both flags are cleared here and the mode that runs this frame sets its own again, so a
    // change of mode needs no clean-up.
    for (GuideBar* bar : {&listGuide, &profileGuide}) {
        bar->UpdateFade();
        bar->shown = 0;
    }
    if (mode == kModeList) return UpdateList();
    UpdateProfileChoice();
    return true;
}

bool CMenuSelect::UpdateList() {
    listGuide.shown = 1;
    for (CDesignObjectBase* item : items) {
        if (item) item->SetColor(kWhiteSelect);
    }
    if (itemCursor.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        return Choose(itemCursor.index);
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    return true;
}

bool CMenuSelect::Choose(int item) {
    std::unique_ptr<Menu> editor;
    switch (item) {
        case kProfile1:
        case kProfile2:
            player = static_cast<uint8_t>(item - kProfile1);
            mode = kModeChooseProfile;
            return true;
        case kDecks1:
        case kDecks2:
            editor = MakeDeckEditorMenu(GetProfile(item - kDecks1));
            break;
        case kKeys1:
            editor = MakeKeyConfigMenu(GetProfile(0), 0);
            break;
        case kKeys2:
            // Only a second local player has an input of their own to bind again.
            editor =
                MakeKeyConfigMenu(GetProfile(1), GetGameMode() == kGameModeVersusPlayer ? 1 : -1);
            break;
        case kToTitle:
            // The selection scene acts on the request and deals with the open menus.
            GetSceneRequest()->scene = kSceneTitle;
            return true;
        // kClose comes here: the false result sets the stack's closing flag.
        default:
            return false;
    }
    if (editor) PushMenu(std::move(editor));
    return true;
}

void CMenuSelect::UpdateProfileChoice() {
    profileGuide.shown = 1;
    for (int i = 0; i < kItemCount; ++i) {
        // The other rows are greyed while the profile list has the input; UpdateList turns them
        // white again.
        if (items[i]) items[i]->SetColor(i == itemCursor.index ? kWhiteSelect : kGreySelect);
    }
    std::string fileName;
    std::string displayName;
    const int result = PollProfileList(&fileName, &displayName);
    if (result == 2) {
        mode = kModeList;
        return;
    }
    Profile* profile = GetProfile(player);
    // When the file does not load, the steps below are skipped and the list stays open for another
    // choice.
    if (result != 1 || !profile->Load(fileName)) return;
    const NameColour& colour = kNameColours[player];
    profile->RenderName(colour.r, colour.g, colour.b);
    UnbindPlayerInput(player);
    AssignInputDevice(player, player == 1);
    SaveConfig();
    mode = kModeList;
}

void CMenuSelect::Draw() {
    if (mode == kModeChooseProfile) {
        DrawProfileList(true);
    } else {
        DrawProfileList(false);
        const CDesignObjectBase* item = items[itemCursor.index];
        if (item)
            DrawMenuCursor(item->position_x, item->position_y + kCursorDropSelect,
                           kCursorWidthSelect);
    }
    layout.Draw();
    listGuide.Draw();
    profileGuide.Draw();
}
