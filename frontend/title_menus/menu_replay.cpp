/*
 * Runs the replay menu as a small state machine. mode_ tells whether input goes to the three items
 * or to the file list, to play or to delete, and deleteStep_ whether a question or notice is up in
 * front of the list. Update picks the handler for the frame from these two. The list, its cursor
 * and the path line belong together, so RefreshList runs after a folder is entered or left and
 * after a deletion. Playing reads the file here and then only requests the loading scene.
 */
#include "frontend/title_menus/menu_replay.h"

#include <cstdio>
#include <string>

#include "battle/replay/replay_recorder.h"
#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/menu_text_style.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/title_menus/title_menu_texts.h"
#include "platform/key_codes.h"

namespace {

constexpr char kReplayLayoutPath[] = "data/menu/replay/replay.dat";
constexpr char kReplaySeatPath[] = "data/menu/replay/replay_list_seat.bmp";
constexpr int32_t kReplayItemIds[CMenuReplay::kItemCount] = {100, 101, 102};
constexpr int kReplayItemGuide = 5;
constexpr int kReplayListGuide = 11;

constexpr uint32_t kReplayWhite = 0xFFFFFFFFu;
constexpr uint32_t kReplayGrey = 0xFF808080u;

constexpr float kReplaySeatX = 40.0f;
constexpr float kReplaySeatY = 88.0f;
constexpr float kReplayListX = 304.0f;
constexpr float kReplayListY = 128.0f;
constexpr float kReplayRowHeight = 16.0f;
constexpr float kReplayListCursorWidth = 256.0f;
constexpr float kReplayItemCursorDrop = 5.0f;
constexpr float kReplayItemCursorWidth = 128.0f;
constexpr float kReplayPathX = 72.0f;
constexpr float kReplayPathY = 376.0f;
constexpr int kReplayPathTextureWidth = 512;
constexpr int kReplayPathTextureHeight = 32;
constexpr int kReplayPathShownWidth = 480;
// The path line leaves out the root folder, "replay/".
constexpr size_t kReplayRootPrefixLength = 7;
// The replay last loaded is scrolled to the top of the window from this index on.
constexpr int kReplayScrollToLastFrom = 16;

bool ReplayEscJustPressed() {
    return IsKeyJustPressed(platform::kKeyEscape, false, false, false);
}

// The file name part of the recorder's last loaded path.
std::string ReplayLastLoadedReplayName() {
    const std::string& path = GetReplayRecorder()->GetFilePath();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

CMenuReplay::CMenuReplay() {
    SceneRequest* request = GetSceneRequest();
    // Clears the scene request; UpdateBrowsing sets it once a replay has been read.
    request->scene = kNoSceneRequest;
    request->mode = kGameModeVersusPlayer;
    renderer_.SetStyle(MakeMenuTextStyle(14, 160, 160, 255));
    layout_.Load(kReplayLayoutPath);
    for (int item = 0; item < kItemCount; ++item) {
        // An item the layout lacks is skipped here, and ColourItems and Draw test the pointer
        // before using it.
        if (layout_.GetObject(&items_[item], kReplayItemIds[item])) items_[item]->visible = 1;
    }
    itemCursor_.InitVertical(&GetMenuInputCounters(), kItemCount, 0);
    // The count of 1 is provisional: RefreshList below puts in the real one, and keeps 1 for an
    // empty folder so that the cursor still has a row.
    listCursor_.InitVertical(&GetMenuInputCounters(), 1, kVisibleRows);
    itemGuide_.Load(kReplayItemGuide);
    listGuide_.Load(kReplayListGuide);
    // Needs the cursor and the text style set above, since it moves the cursor and builds the path
    // line's texture.
    RefreshList();
    int width = 0, height = 0;
    GetTextureManager()->LoadTexture(&seatTexture_, kReplaySeatPath, &width, &height);
    seat_.SetupTopLeft(seatTexture_, 0, 0, width, height);
}

CMenuReplay::~CMenuReplay() {
    if (seatTexture_) GetTextureManager()->ReleaseTexture(seatTexture_);
    if (pathTexture_) GetTextureManager()->ReleaseTexture(pathTexture_);
    list_.Release();
    layout_.Clear();
}

void CMenuReplay::OnResume() {
    GetSceneRequest()->scene = kNoSceneRequest;
}

void CMenuReplay::RefreshList() {
    const int kept = listCursor_.index;
    list_.Refresh();
    const int count = list_.GetCount();
    if (count > 0) {
        listCursor_.count = count;
        listCursor_.visibleRows = kVisibleRows;
        listCursor_.index = 0;
        listCursor_.top = 0;
        const int last = list_.FindByName(ReplayLastLoadedReplayName());
        if (last >= 0) {
            listCursor_.index = last;
            if (last >= kReplayScrollToLastFrom) listCursor_.top = last;
        }
    } else {
        listCursor_.count = 1;
        listCursor_.index = 0;
        listCursor_.top = 0;
    }
    // An index from before the refresh that still fits replaces the choice above and becomes the
    // top row. After the last of 5 entries is deleted, index 4 no longer fits a count of 4, and
    // the choice above stands.
    if (kept < count) {
        listCursor_.index = kept;
        listCursor_.top = kept;
    }
    RefreshPathText();
}

void CMenuReplay::RefreshPathText() {
    // An empty folder has no entry to name, so the line built before stays.
    if (list_.GetCount() == 0) return;
    if (pathTexture_) GetTextureManager()->ReleaseTexture(pathTexture_);
    // The released handle must not linger: Draw and the destructor act on any value other than 0.
    pathTexture_ = 0;
    const std::string full = ChosenPath();
    // "replay/old/x" is shown as "old/x". The size check matters because substr throws when it
    // starts past the end of the string.
    pathText_ = full.size() > kReplayRootPrefixLength ? full.substr(kReplayRootPrefixLength)
                                                      : std::string();
    GetTextureManager()->CreateTextTexture(&pathTexture_, pathText_.c_str(), &renderer_,
                                           kReplayPathTextureWidth, kReplayPathTextureHeight,
                                           nullptr, nullptr);
    pathLine_.SetupTopLeft(pathTexture_, 0, 0, kReplayPathShownWidth, kReplayPathTextureHeight);
}

std::string CMenuReplay::ChosenPath() const {
    const char* name = list_.GetName(listCursor_.index);
    // An index without a name gives the folder and a slash alone, never a null pointer added to
    // the string.
    return list_.GetFolder() + "/" + (name ? name : "");
}

void CMenuReplay::ColourItems(uint32_t play, uint32_t erase, uint32_t back) {
    const uint32_t colours[kItemCount] = {play, erase, back};
    for (int item = 0; item < kItemCount; ++item) {
        // Kept for each item, even one without a layout object.
        itemColours_[item] = colours[item];
        if (items_[item]) items_[item]->SetColor(colours[item]);
    }
}

bool CMenuReplay::Update() {
    itemGuide_.UpdateFade();
    listGuide_.UpdateFade();
    // Both flags follow the mode in every frame, so exactly one of the two guides is shown.
    itemGuide_.shown = mode_ == kItems ? 1 : 0;
    listGuide_.shown = mode_ == kItems ? 0 : 1;
    // Esc leaves from anywhere, even with a question up, and says nothing.
    if (ReplayEscJustPressed()) return false;
    if (mode_ == kItems) return UpdateItems();
    if (deleteStep_ != kChoosing) {
        UpdateQuestionOrNotice();
        return true;
    }
    return UpdateBrowsing();
}

bool CMenuReplay::UpdateItems() {
    if (itemCursor_.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        const bool empty = list_.GetCount() == 0;
        switch (itemCursor_.index) {
            case kPlayItem:
                // With nothing listed, play and delete only make the confirm sound and the menu
                // stays on its items.
                if (empty) break;
                mode_ = kChoosingToPlay;
                ColourItems(kReplayWhite, kReplayGrey, kReplayGrey);
                break;
            case kDeleteItem:
                if (empty) break;
                mode_ = kChoosingToDelete;
                // Browsing must start without a question or notice up, or Update would poll the
                // message window instead.
                deleteStep_ = kChoosing;
                ColourItems(kReplayGrey, kReplayWhite, kReplayGrey);
                break;
            default:
                return false;  // back
        }
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    return true;
}

void CMenuReplay::MoveListCursor() {
    const int32_t horizontal = MenuHorizontal();
    bool moved = false;
    if (horizontal == 1) {
        PlaySoundEffect(kSoundMenuCursor);
        listCursor_.PageDown();
        moved = true;
    } else if (horizontal == -1) {
        PlaySoundEffect(kSoundMenuCursor);
        listCursor_.PageUp();
        moved = true;
    }
    // Choosing what to delete also steps while paging; choosing what to play pages or steps.
    if (mode_ == kChoosingToDelete || !moved) {
        if (listCursor_.Step()) {
            PlaySoundEffect(kSoundMenuCursor);
            moved = true;
        }
    }
    // A refresh releases one texture and creates another, so frames in which the cursor stays put
    // skip it.
    if (moved && mode_ == kChoosingToPlay) RefreshPathText();
}

bool CMenuReplay::UpdateBrowsing() {
    MoveListCursor();
    // Read after the move, so a confirm in the same frame acts on the row just reached.
    const int index = listCursor_.index;
    if (IsMenuConfirmPressed()) {
        if (list_.IsDirectory(index)) {
            PlaySoundEffect(kSoundMenuConfirm);
            // Remembered before RefreshList can change the cursor; cancel takes it back when it
            // leaves the folder.
            folderHistory_.push_back(index);
            list_.EnterFolder(index);
            RefreshList();
        } else if (list_.GetName(index) && mode_ == kChoosingToPlay) {
            // A file the game cannot play stays listed; the reader says why on standard
            // error. One listed as playable (not grey) is damaged: the player is told, where
            // nothing happened on screen.
            if (ReadReplayFile(ChosenPath())) {
                PlaySoundEffect(kSoundMenuConfirm);
                // The menu only asks for the scene: Update still returns true after this.
                GetSceneRequest()->scene = kSceneLoading;
            } else if (list_.HasPlayableStamp(index)) {
                GetMessageWindow()->ShowInfo(kTextReplayDamaged);
                // deleteStep_ serves the play mode here too: while it is not kChoosing, Update
                // polls the window and leaves the list alone.
                deleteStep_ = kNoticeUp;
            }
        } else if (list_.GetName(index) && mode_ == kChoosingToDelete) {
            PlaySoundEffect(kSoundMenuConfirm);
            GetMessageWindow()->Ask(kTextAskDelete, false);
            // Nothing is deleted yet. UpdateQuestionOrNotice works the path out again on a yes,
            // which is the same file because the cursor cannot move while the question is up.
            deleteStep_ = kQuestionUp;
        }
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        // True ends browsing and returns to the items; on false the list is read again for the
        // folder above.
        if (list_.GoUp()) {
            mode_ = kItems;
            ColourItems(kReplayWhite, kReplayWhite, kReplayWhite);
        } else {
            if (!folderHistory_.empty()) {
                // Must come before RefreshList, which takes the cursor's index as the one to keep:
                // the cursor lands on the folder just left.
                listCursor_.index = folderHistory_.back();
                folderHistory_.pop_back();
            }
            RefreshList();
        }
    }
    return true;
}

void CMenuReplay::UpdateQuestionOrNotice() {
    MessageWindow* window = GetMessageWindow();
    if (deleteStep_ == kQuestionUp) {
        switch (window->PollAnswer()) {
            case MessageWindow::kCancelled:
            case MessageWindow::kNo:
                deleteStep_ = kChoosing;
                break;
            case MessageWindow::kYes:
                // std::remove returns 0 on success, and only then is the list read again. The path
                // is taken before that refresh, as the cursor may stand on another file
                // afterwards.
                if (std::remove(ChosenPath().c_str()) == 0) {
                    window->ShowInfo(kTextDeleted);
                    RefreshList();
                } else {
                    window->ShowInfo(kTextDeleteFailed);
                }
                // Set on success and failure alike, so the player closes the notice before
                // browsing goes on.
                deleteStep_ = kNoticeUp;
                break;
            default:
                break;
        }
        return;
    }
    // Any answer closes the notice and gives the list its input back.
    if (window->PollInfo() != MessageWindow::kNoAnswer) deleteStep_ = kChoosing;
}

void CMenuReplay::Draw() {
    if (seatTexture_) seat_.Draw(kReplaySeatX, kReplaySeatY);
    if (mode_ != kItems) {
        if (pathTexture_) pathLine_.Draw(kReplayPathX, kReplayPathY);
        // The bar stands on the row within the window: index 20 with top 16 is row 4, at y 128 +
        // 16 x 4 = 192.
        DrawMenuCursor(kReplayListX,
                       kReplayListY + kReplayRowHeight *
                                          static_cast<float>(listCursor_.index - listCursor_.top),
                       kReplayListCursorWidth);
    } else if (CDesignObjectBase* item = items_[itemCursor_.index]) {
        DrawMenuCursor(item->position_x, item->position_y + kReplayItemCursorDrop,
                       kReplayItemCursorWidth);
    }
    if (list_.GetCount() > 0) {
        for (int row = 0; row < kVisibleRows; ++row) {
            // All the window's rows are asked for, even when fewer entries remain, so DrawRow has
            // to accept indexes past the end.
            list_.DrawRow(kReplayListX, kReplayListY + kReplayRowHeight * static_cast<float>(row),
                          listCursor_.top + row);
        }
    }
    layout_.Draw();
    itemGuide_.Draw();
    listGuide_.Draw();
    // Drawn last so that a question or notice lies over the rest of the menu.
    GetMessageWindow()->Draw();
}
