/*
 * Runs the connect menu as a state machine held in two members: mode_ says which entry of the main
 * list is open, and step_ how far that entry has got. Hosting goes from port entry through the
 * question about watchers to waiting for a peer. The joining modes differ only in how they fill
 * addressText_ and port_, then share the play-or-watch question, the link wait and the notices.
 * Success is reported through the shared scene request, after which the step stays at done. The
 * message window is shared by the steps, so each change of step also sets or hides its text.
 */
#include "frontend/connect/connect_menu.h"

#include <cstdio>

#include "engine/layout/design_object_base.h"
#include "engine/render/texture_manager.h"
#include "engine/text/clipboard_text.h"
#include "frontend/connect/connect_address.h"
#include "frontend/connect/connect_start.h"
#include "frontend/connect/connect_texts.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/config_data.h"
#include "frontend/playerdata/profile.h"
#include "frontend/scenes/scene_ids.h"
#include "frontend/system/game_system.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_input.h"
#include "frontend/system/system_sound.h"
#include "frontend/system/system_startup.h"

namespace {

constexpr char kConnectLayoutPath[] = "data/menu/connect/connect.dat";
constexpr char kConnectAddressFileName[] = "address.txt";
constexpr int32_t kConnectFirstEntryId = 100;
constexpr int kConnectGuideImages[] = {8, 11, 0, 2, 1, 2, 5, 10};
constexpr int kConnectSoundPlayerJoined = 57;
constexpr size_t kConnectClipboardBytes = 1024;

// The joining side's link states the menu acts on.
constexpr int32_t kConnectLinkConnected = 0;
constexpr int32_t kConnectLinkFailed = 6;
constexpr int32_t kConnectLinkRejected = 9;
constexpr uint32_t kConnectRefusedPlaying = 0;
constexpr uint32_t kConnectRefusedWatchInstead = 1;

constexpr uint32_t kConnectWhite = 0xFFFFFFFFu;
constexpr uint32_t kConnectGrey = 0xFF808080u;
constexpr float kConnectCursorDrop = 5.0f;
constexpr float kConnectCursorWidth = 256.0f;

// The digit sheet: 16-pixel rows of digits (cells 14 wide from x 1), the cursor, the
// address background.
constexpr int kConnectSheetSize = 256;
constexpr int kConnectRowHeight = 16;
constexpr int kConnectDigitWidth = 14;

}  // namespace

CMenuConnect::CMenuConnect() {
    GetSceneRequest()->scene = kNoSceneRequest;
    layout_.Load(kConnectLayoutPath);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        // The entries have consecutive layout ids, 100 for the first. One that the layout lacks
        // leaves its pointer unset, which is why the code tests entries_ before using it.
        if (layout_.GetObject(&entries_[entry], kConnectFirstEntryId + entry)) {
            entries_[entry]->visible = 1;
        }
    }
    GetTextureManager()->CreateTextTexture(&digitTexture_, kTextDigitSheet, GetMenuTextRenderer(),
                                           kConnectSheetSize, kConnectSheetSize, nullptr, nullptr);
    digits_.Setup(digitTexture_, 1, 0, 1 + kConnectDigitWidth, kConnectRowHeight, 10, 0.0f,
                  kPortDigits, 0, false);
    // The sheet is cut by rows of 16 pixels: digits at y 0, the digit cursor at 16 and the address
    // background at 32.
    digitCursor_.SetupTopLeft(digitTexture_, 0, kConnectRowHeight, kConnectRowHeight,
                              kConnectRowHeight);
    addressRow_.SetupTopLeft(digitTexture_, 0, 2 * kConnectRowHeight, kConnectSheetSize,
                             kConnectRowHeight);
    mainCursor_.InitVertical(&GetMenuInputCounters(), kEntryCount, 0);
    listCursor_.InitVertical(&GetMenuInputCounters(), 1, 1);
    GetMessageWindow()->Hide();
    OpenProfileList();
    config_ = GetConfigData();
    for (int guide = 0; guide < kGuideCount; ++guide)
        guides_[guide].Load(kConnectGuideImages[guide]);
    ColourEntries();
}

// Releases the textures and the layout but leaves the network session alone, since a scene
// requested after a connection was made still depends on it.
CMenuConnect::~CMenuConnect() {
    if (digitTexture_) GetTextureManager()->ReleaseTexture(digitTexture_);
    if (listTexture_) GetTextureManager()->ReleaseTexture(listTexture_);
    layout_.Clear();
}

// The old scene request is cleared so that it is not acted on a second time. step_ needs no reset
// here, because confirming a main entry sets it.
void CMenuConnect::OnResume() {
    mode_ = kModeMain;
    GetMessageWindow()->Hide();
    GetSceneRequest()->scene = kNoSceneRequest;
}

// Returns false when the menu is to close, which only the main list can cause; the open modes
// return true even on the frame they are cancelled.
bool CMenuConnect::Update() {
    for (GuideBar& guide : guides_) {
        guide.UpdateFade();
        // Cleared each frame so that only the guide asked for by the step that runs below is
        // shown. The fade above has already used last frame's value.
        guide.shown = 0;
    }
    ColourEntries();
    switch (mode_) {
        case kModeMain:
            return UpdateMain();
        case kModeHost:
            UpdateHosting();
            return true;
        case kModeProfile:
            UpdateProfile();
            return true;
        default:
            UpdateJoining();
            return true;
    }
}

void CMenuConnect::ShowGuide(Guide guide) {
    guides_[guide].shown = 1;
}

void CMenuConnect::ColourEntries() {
    for (int entry = 0; entry < kEntryCount; ++entry) {
        // While the profile list is open, the entries other than the selected one are greyed. This
        // runs before the mode is handled, so a change of mode shows in the colours on the next
        // update.
        const bool grey = mode_ == kModeProfile && entry != mainCursor_.index;
        entryColours_[entry] = grey ? kConnectGrey : kConnectWhite;
        if (entries_[entry]) entries_[entry]->SetColor(entryColours_[entry]);
    }
}

// A null octet pointer means that only the port is edited. The result depends on mode_, so mode_
// must be set before digit entry begins.
DigitEntryFields CMenuConnect::Fields() {
    return {mode_ == kModeTyped ? octets_ : nullptr, &port_};
}

bool CMenuConnect::UpdateMain() {
    ShowGuide(kGuideMain);
    if (mainCursor_.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return false;
    }
    if (!IsMenuConfirmPressed()) return true;
    PlaySoundEffect(kSoundMenuConfirm);
    // Set before the switch because the clipboard entry may replace it with the refused step.
    step_ = kStepEntry;
    switch (mainCursor_.index) {
        case kEntryHost:
            // The remainder keeps the stored number within the five digits of the port field:
            // 110800 would be shown as 10800. The octets below are cut to three digits in the same
            // way.
            port_ = static_cast<int32_t>(config_->hostPort % 100000);
            mode_ = kModeHost;
            BeginDigitEntry();
            break;
        case kEntryTyped:
            for (int i = 0; i < 4; ++i) octets_[i] = config_->address[i] % 1000;
            port_ = static_cast<int32_t>(config_->port % 100000);
            mode_ = kModeTyped;
            BeginDigitEntry();
            break;
        case kEntryFile: {
            std::deque<std::string> lines;
            // A missing or empty file leaves the menu on the main list. OpenList must not be given
            // an empty list, since confirming reads the entry under the cursor.
            if (ReadAddressFile(kConnectAddressFileName, &lines)) OpenList(lines, kModeFile);
            break;
        }
        case kEntryHistory:
            if (!config_->connectionHistory.empty()) {
                OpenList(config_->connectionHistory, kModeHistory);
            }
            break;
        case kEntryClipboard:
            ChooseClipboard();
            break;
        case kEntryProfile:
            mode_ = kModeProfile;
            break;
        default:
            return false;  // back
    }
    return true;
}

void CMenuConnect::BeginDigitEntry() {
    const DigitEntryFields fields = Fields();
    positionCursor_.InitHorizontal(&GetMenuInputCounters(), DigitPositionCount(fields), 0);
    valueCursor_.InitVertical(&GetMenuInputCounters(), 10, 0);
    // The value cursor runs against the digits: index 0 stands for 9 and index 9 for 0, so digit 3
    // puts it at 6. Changes are turned back with the same 9 - index.
    valueCursor_.index = 9 - GetEntryDigit(fields, 0);
    GetMessageWindow()->ShowInfo(mode_ == kModeTyped ? kTextEnterAddress : kTextEnterPort);
}

// Returns 1 on confirm, -1 on cancel and 0 while editing goes on. A digit changed on the same
// frame as the confirm is written first, so the caller reads the new value.
int CMenuConnect::UpdateDigitEntry() {
    ShowGuide(kGuideDigits);
    const DigitEntryFields fields = Fields();
    // Moving to another position takes precedence over changing the value, and reloads the value
    // cursor from the digit now under it.
    if (positionCursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        valueCursor_.index = 9 - GetEntryDigit(fields, positionCursor_.index);
    } else if (valueCursor_.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
        SetEntryDigit(fields, positionCursor_.index, 9 - valueCursor_.index);
    }
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        return 1;
    }
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return -1;
    }
    return 0;
}

void CMenuConnect::OpenList(const std::deque<std::string>& entries, int mode) {
    // The member keeps its own copy because the caller's list may be a local, as with the address
    // file, and the entries are read again when one is confirmed.
    listEntries_ = entries;
    std::string text;
    for (const std::string& entry : listEntries_) {
        if (!text.empty()) text += "<br>";
        text += entry;
    }
    if (listTexture_) GetTextureManager()->ReleaseTexture(listTexture_);
    listTexture_ = 0;
    // One entry takes one row, so the cursor index is also the row to draw. The 16 lines an
    // address file may give, at 16 pixels each, exactly fill the 256-pixel sheet.
    GetTextureManager()->CreateTextTexture(&listTexture_, text.c_str(), GetMenuTextRenderer(),
                                           kConnectSheetSize, kConnectSheetSize, nullptr, nullptr);
    listRows_.SetupTopLeft(listTexture_, 0, 0, kConnectSheetSize, kConnectRowHeight);
    listCursor_.InitVertical(&GetMenuInputCounters(), static_cast<int>(listEntries_.size()), 1);
    mode_ = static_cast<uint8_t>(mode);
    GetMessageWindow()->ShowInfo(kTextChooseAddress);
}

void CMenuConnect::ChooseClipboard() {
    char text[kConnectClipboardBytes] = {};
    PasteClipboardText(text, sizeof text);
    ConnectAddress address;
    if (!MatchClipboardAddress(text, &address)) return;
    // The mode is set before the address is judged, so that the refusal notice is handled by the
    // joining update. Text that does not match returns above with the main list still open.
    mode_ = kModeClipboard;
    addressText_ = address.host;
    port_ = address.port;
    // The pattern lets octets of 256 to 999 through; such an address is refused, not sent.
    if (!IsValidIpv4(address.host)) {
        step_ = kStepRefused;
        GetMessageWindow()->ShowInfo(kTextBadAddress);
        return;
    }
    // step_ is still at entry here, and that step polls this answer when the mode is the
    // clipboard.
    GetMessageWindow()->Ask((std::string(text) + kTextConnectTo).c_str(), true);
}

// The way back once a join or host attempt may have begun, because it also drops the session.
// Cancels made before that point only change the mode and hide the window.
void CMenuConnect::ReturnToMain() {
    mode_ = kModeMain;
    GetMessageWindow()->Hide();
    DeleteNetworkSession();
}

// Shows the text and waits for it to be dismissed. The session stays until UpdateNotice returns to
// the main list. Callers set their own step first, because this replaces it.
void CMenuConnect::Fail(const char* text) {
    GetMessageWindow()->ShowInfo(text);
    step_ = kStepNotice;
}

void CMenuConnect::UpdateHosting() {
    MessageWindow* window = GetMessageWindow();
    switch (step_) {
        case kStepEntry: {
            const int entered = UpdateDigitEntry();
            if (entered < 0) {
                mode_ = kModeMain;
                window->Hide();
            } else if (entered > 0) {
                config_->hostPort = static_cast<uint32_t>(port_);
                step_ = kStepAsk;
                window->Ask(kTextAllowWatching, true);
            }
            break;
        }
        case kStepAsk: {
            ShowGuide(kGuideQuestion);
            const int answer = window->PollAnswer();
            if (answer == MessageWindow::kCancelled) {
                // Going back to the port entry keeps port_ as typed, since BeginDigitEntry reads
                // the digits from it instead of from the config.
                step_ = kStepEntry;
                BeginDigitEntry();
            } else if (answer == MessageWindow::kYes || answer == MessageWindow::kNo) {
                // Both answers start hosting; they only decide whether watchers are let in.
                spectating_ = answer == MessageWindow::kYes ? 1 : 0;
                step_ = kStepHostWaiting;
                window->ShowInfo(kTextWaitingForPlayer);
                // The transport's port here is the low 16 bits of the number entered.
                if (!StartHosting(static_cast<uint16_t>(port_), spectating_ != 0)) {
                    Fail(kTextConnectFailed);
                }
            }
            break;
        }
        case kStepHostWaiting: {
            ShowGuide(kGuideWaiting);
            INetworkSession* session = GetNetworkSession();
            // The peer is tested before cancel, so a cancel pressed on the frame the peer joins
            // has no effect.
            if (session && session->IsPeerJoined()) {
                PlaySoundEffect(kConnectSoundPlayerJoined);
                SceneRequest* request = GetSceneRequest();
                request->scene = kSceneSelectHost;
                request->mode = kGameModeNetworkHost;
                // The done step has no case of its own, so the menu does nothing more while the
                // scene request waits to be taken.
                step_ = kStepDone;
            } else if (IsMenuCancelPressed()) {
                PlaySoundEffect(kSoundMenuCancel);
                window->Hide();
                DeleteNetworkSession();
                // Cancelling the wait returns to the port entry, not to the main list, so the
                // session is deleted here instead of through ReturnToMain.
                step_ = kStepEntry;
                BeginDigitEntry();
            }
            break;
        }
        case kStepNotice:
            UpdateNotice();
            break;
        default:
            break;
    }
}

void CMenuConnect::UpdateChoosing() {
    ShowGuide(kGuideList);
    if (listCursor_.Step()) PlaySoundEffect(kSoundMenuCursor);
    if (IsMenuConfirmPressed()) {
        PlaySoundEffect(kSoundMenuConfirm);
        // The entry may be a host name as well as an IPv4 address, and no octet check is made for
        // it. One without a port gets 10800. A host that cannot be used is reported when the join
        // starts.
        const ConnectAddress address = ParseHostPort(listEntries_[listCursor_.index]);
        addressText_ = address.host;
        port_ = address.port;
        step_ = kStepAsk;
    } else if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        mode_ = kModeMain;
        GetMessageWindow()->Hide();
    }
}

// Serves the typed, file, history and clipboard modes. They differ only in the entry step; from
// the ask step on, addressText_ and port_ are set and the path is the same.
void CMenuConnect::UpdateJoining() {
    MessageWindow* window = GetMessageWindow();
    switch (step_) {
        case kStepEntry:
            if (mode_ == kModeTyped) {
                const int entered = UpdateDigitEntry();
                if (entered < 0) {
                    mode_ = kModeMain;
                    window->Hide();
                } else if (entered > 0 && !IsValidIpv4(octets_)) {
                    step_ = kStepRefused;
                    window->ShowInfo(kTextBadAddress);
                } else if (entered > 0) {
                    addressText_ = FormatOctets(octets_);
                    // The config takes the typed address only after it has passed the check, so a
                    // refused one does not replace the stored one.
                    for (int i = 0; i < 4; ++i) config_->address[i] = octets_[i];
                    config_->port = static_cast<uint32_t>(port_);
                    step_ = kStepAsk;
                }
            } else if (mode_ == kModeClipboard) {
                ShowGuide(kGuideQuestion);
                const int answer = window->PollAnswer();
                if (answer == MessageWindow::kYes) {
                    step_ = kStepAsk;
                } else if (answer != MessageWindow::kNoAnswer) {
                    mode_ = kModeMain;
                    window->Hide();
                }
            } else {
                UpdateChoosing();
            }
            break;
        case kStepAsk:
            // This step lasts one frame: it opens the question, and the answer is first polled on
            // the next update, not on the one that confirmed the address.
            window->Ask(kTextAskPlay, true);
            step_ = kStepAnswer;
            break;
        case kStepAnswer: {
            ShowGuide(kGuideQuestion);
            const int answer = window->PollAnswer();
            if (answer == MessageWindow::kCancelled) {
                mode_ = kModeMain;
                window->Hide();
            } else if (answer == MessageWindow::kYes || answer == MessageWindow::kNo) {
                // Yes joins to play and no joins to watch; only cancel gives up.
                StartJoin(answer == MessageWindow::kYes);
            }
            break;
        }
        case kStepJoiningToPlay:
        case kStepJoiningToWatch:
            UpdateLink(step_ == kStepJoiningToPlay);
            break;
        case kStepAskWatch: {
            ShowGuide(kGuideQuestion);
            const int answer = window->PollAnswer();
            if (answer == MessageWindow::kYes) {
                // The host refused a player but offered watching, so the same address is tried
                // again as a spectator.
                StartJoin(false);
            } else if (answer != MessageWindow::kNoAnswer) {
                ReturnToMain();
            }
            break;
        }
        case kStepNotice:
        case kStepRefused:
            UpdateNotice();
            break;
        default:
            break;
    }
}

void CMenuConnect::StartJoin(bool play) {
    play_ = play ? 1 : 0;
    // Set before the join is started, because Fail replaces it with the notice step when
    // StartJoining returns false.
    step_ = play ? kStepJoiningToPlay : kStepJoiningToWatch;
    GetMessageWindow()->ShowInfo(kTextConnecting);
    // An address that neither parses nor resolves is told at once, not waited on.
    if (!StartJoining(addressText_, port_, play)) Fail(kTextConnectFailed);
}

void CMenuConnect::UpdateLink(bool toPlay) {
    ShowGuide(kGuideWaiting);
    // Cancel is looked at before the link state, so it wins even on the frame the connection is
    // made.
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        ReturnToMain();
        return;
    }
    INetworkSession* session = GetNetworkSession();
    // Having no session counts as a failed link. The rejected state can therefore only come from
    // an existing session, which makes the plain session-> in that branch valid.
    const int32_t link = session ? session->GetLinkState() : kConnectLinkFailed;
    if (link == kConnectLinkConnected) {
        PlaySoundEffect(kSoundMenuConfirm);
        SceneRequest* request = GetSceneRequest();
        request->scene = toPlay ? kSceneSelectClient : kSceneLoadingWatch;
        request->mode = toPlay ? kGameModeNetworkClient : kGameModeSpectator;
        // Only an address that was reached enters the history, with the port as entered, so 70000
        // is kept as 70000.
        AddToConnectionHistory(&config_->connectionHistory, {addressText_, port_});
        step_ = kStepDone;
    } else if (link == kConnectLinkFailed) {
        Fail(kTextConnectFailed);
    } else if (link == kConnectLinkRejected) {
        const uint32_t code = session->GetJoinCode();
        // The refusal code means different things depending on what was asked: 0 is "already
        // playing" to a player and "watching refused" to a spectator, while 1 offers a player to
        // watch and tells a spectator there is no match. Other codes give the general failure
        // text.
        if (toPlay && code == kConnectRefusedPlaying) {
            Fail(kTextAlreadyPlaying);
        } else if (toPlay && code == kConnectRefusedWatchInstead) {
            GetMessageWindow()->Ask(kTextAlreadyPlayingWatch, true);
            step_ = kStepAskWatch;
        } else if (!toPlay && code == 0) {
            Fail(kTextWatchingRefused);
        } else if (!toPlay && code == 1) {
            Fail(kTextNoMatchToWatch);
        } else {
            Fail(kTextConnectFailed);
        }
    }
}

// Shared by hosting and joining. A refused typed address goes back to its digits; every other
// notice ends on the main list with the session deleted.
void CMenuConnect::UpdateNotice() {
    ShowGuide(kGuideNotice);
    if (GetMessageWindow()->PollInfo() == MessageWindow::kNoAnswer) return;
    if (step_ == kStepRefused && mode_ == kModeTyped) {
        // The digits stay as typed, so the wrong octet can be put right.
        step_ = kStepEntry;
        BeginDigitEntry();
        return;
    }
    ReturnToMain();
}

void CMenuConnect::UpdateProfile() {
    ShowGuide(kGuideProfile);
    std::string fileName;
    std::string displayName;
    const int result = PollProfileList(&fileName, &displayName);
    if (result == 2) {
        mode_ = kModeMain;
        return;
    }
    Profile* profile = GetProfile(0);
    // Without a choice, or when the chosen profile does not load, the list stays open and the
    // config is not saved.
    if (result != 1 || !profile->Load(fileName)) return;
    profile->RenderName(160, 160, 255);
    SaveConfig();
    mode_ = kModeMain;
}

// The order sets what covers what: the cursor bar lies under the menu layout, the message window
// over both, and the entry widgets on top of the window they belong to.
void CMenuConnect::Draw() {
    DrawProfileList(mode_ == kModeProfile);
    const CDesignObjectBase* entry = entries_[mainCursor_.index];
    if (mode_ != kModeProfile && entry) {
        DrawMenuCursor(entry->position_x, entry->position_y + kConnectCursorDrop,
                       kConnectCursorWidth);
    }
    layout_.Draw();
    GetMessageWindow()->Draw();
    // The range test relies on the order of the mode constants. A mode placed between these two
    // would also draw widgets, as a list unless DrawEntryWidgets handles it.
    if (step_ == kStepEntry && mode_ >= kModeHost && mode_ <= kModeHistory) DrawEntryWidgets();
    for (GuideBar& guide : guides_) guide.Draw();
}

void CMenuConnect::DrawEntryWidgets() {
    const CDesignObjectBase* frame = nullptr;
    // The widgets are placed relative to object 21 of the message window's layout, or to the
    // screen origin when the layout has no such object.
    GetMessageWindow()->layout().GetObject(&frame, 21);
    const float x = frame ? frame->position_x : 0.0f;
    const float y = frame ? frame->position_y : 0.0f;
    const int p = positionCursor_.index;
    if (mode_ == kModeHost) {
        // Numbers are placed by their right edge; the cursor sits under the digit.
        digits_.DrawInt(port_, x + 192, y + 32, kPortDigits, false);
        // Five cells of 14 pixels end at x + 192, so position 0 puts the cursor at x + 122 and
        // position 4 at x + 178.
        digitCursor_.Draw(x + 192 - kConnectDigitWidth * (5 - p), y + 48);
    } else if (mode_ == kModeTyped) {
        // The row's separators fall between the fields: each field is three 14-pixel
        // cells and a 7-pixel dot, and the numbers are placed by their right edge.
        addressRow_.Draw(x, y + 32);
        for (int i = 0; i < 4; ++i) {
            // Three digits are 42 pixels and a dot 7, so the octets end at x + 42, 91, 140 and
            // 189. The port starts after four such fields, at 196, and its five digits end at 266.
            digits_.DrawInt(octets_[i], x + 42 + 49 * i, y + 32, kOctetDigits, false);
        }
        digits_.DrawInt(port_, x + 266, y + 32, kPortDigits, false);
        // Counts in 7-pixel halves of a digit: two for each digit passed and one for each
        // separator. Position 3, the second octet's first digit, gives 7 and lands at x + 49;
        // position 12, the port's first, gives 28 and lands at x + 196.
        const int cells = 2 * p + (p > 2) + (p > 5) + (p > 8) + (p > 11);
        digitCursor_.Draw(x + 14 + 7 * cells - kConnectDigitWidth, y + 48);
    } else if (listTexture_) {
        // Only the row under the cursor is drawn, at a fixed place, so moving the cursor swaps the
        // address shown.
        listRows_.DrawCell(x + 44, y + 40, 0, listCursor_.index);
    }
}
