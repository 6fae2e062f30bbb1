/*
 * Holds the pictures, layouts, text renderer and cursors that the menus share, in one object made
 * on first use. InitMenuKit fills it, UploadMenuKitPictures hands its textures over together, and
 * ShutdownMenuKit closes the menus before releasing what they draw with. Between those calls the
 * draw functions place doors, gears, plates and cursor from an alpha or a position. The profile
 * list and the new card list keep their state here too: OpenProfileList must come before polling,
 * and BuildNewCardList before drawing the cards.
 */
#include "frontend/menus/menu_kit.h"

#include <memory>
#include <vector>

#include "engine/layout/design_base.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/tile.h"
#include "engine/text/text_renderer.h"
#include "frontend/menus/menu_cursor.h"
#include "frontend/menus/menu_gears.h"
#include "frontend/menus/menu_input.h"
#include "frontend/menus/menu_stack.h"
#include "frontend/menus/message_window.h"
#include "frontend/playerdata/menu_text_style.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/profile_list.h"
#include "frontend/system/deferred_services.h"
#include "frontend/system/network_session.h"
#include "frontend/system/player_records.h"
#include "frontend/system/system_sound.h"

namespace {

constexpr float kScreenWidth = 640.0f;
constexpr float kDoorSlide = 400.0f;
constexpr uint32_t kDoorColor = 0xFF808080;
constexpr float kNameLeft = 88.0f;
constexpr float kNameTop = 10.0f;
constexpr int32_t kPlateAnchors[2] = {100, 101};
constexpr int32_t kEditPlateAnchor = 100;
constexpr float kCursorBarWidth = 512.0f;
constexpr float kCursorGearPivot = 9.5f;
constexpr int kProfileRows = 16;
constexpr float kListSeatX = 352.0f;
constexpr float kListSeatY = 88.0f;
constexpr float kListCursorX = 388.0f;
constexpr float kListRowX = 392.0f;
constexpr float kListRowY = 128.0f;
constexpr float kListCursorWidth = 256.0f;
constexpr float kRowHeight = 16.0f;
constexpr int kNewCardTextureSize = 512;
constexpr int kNewCardRowsPerColumn = 16;
constexpr int kNewCardMaxRows = 32;
constexpr float kNewCardLeft = 60.0f;
constexpr float kNewCardColumnWidth = 260.0f;
constexpr float kNewCardTop = 125.0f;

// A picture of the kit with its sprite.
struct KitImage {
    TextureHandle texture = 0;
    CSprite sprite;
    int width = 0;
    int height = 0;

    // LoadTexture fills in the width and height that the sprite setup needs, so it has to run
    // first.
    void Load(const char* path) {
        GetTextureManager()->LoadTexture(&texture, path, &width, &height);
        sprite.SetupTopLeft(texture, 0, 0, width, height);
    }
    // Both handles are zeroed, so a second call does nothing and the sprite keeps no handle to a
    // released texture.
    void Release() {
        if (texture) GetTextureManager()->ReleaseTexture(texture);
        texture = 0;
        sprite.texture = 0;
    }
};

// The getters hand out pointers to members, and the message window is given the address of the
// text renderer, so this object must never move or be copied over.
struct MenuKit {
    const CInputManager* input = nullptr;
    CTextRenderer text;
    MenuGears gears;
    CDesignBase plates;
    CDesignObjectBase* plateAnchors[2] = {};
    MessageWindow messageWindow;
    CDesignBase editPlate;
    CDesignObjectBase* editPlateAnchor = nullptr;
    KitImage doorLeft;
    KitImage doorRight;
    KitImage cursorBar;
    KitImage cursorGears[2];
    KitImage listSeat;
    MenuCursor listCursor;
    // A choice made while a listed profile was still being written, taken once it is on disk.
    bool listChoiceHeld = false;
    TextureHandle newCardTexture = 0;
    CTile newCardTile;
    int newCardCount = 0;
    // Fills the string with the text of the list and returns its number of rows. It may be unset.
    PendingCardCollector collectPendingCards;
};

MenuKit& Kit() {
    static MenuKit* kit = new MenuKit;  // lives to the end: scenes may draw until then
    return *kit;
}

TextStyle KitTextStyle() {
    TextStyle style = MakeMenuTextStyle(14, 160, 160, 255);
    style.line_spacing = 2;
    style.start_x = 0;
    style.start_y = 0;
    return style;
}

void ShowAll(CDesignBase& layout) {
    for (size_t i = 0; i < layout.GetObjectCount(); ++i) layout.GetObjectAt(i)->visible = 1;
}

void LoadShown(CDesignBase& layout, const char* path) {
    layout.Load(path);
    ShowAll(layout);
}

// A layout without the anchor counts as position 0, so the name is still drawn, at its fixed
// offset alone.
float AnchorX(const CDesignObjectBase* anchor) {
    return anchor ? anchor->position_x + anchor->offset_x : 0.0f;
}

float AnchorY(const CDesignObjectBase* anchor) {
    return anchor ? anchor->position_y + anchor->offset_y : 0.0f;
}

// Dropping the count along with the texture makes DrawNewCardList and GetNewCardCount agree that
// there is no list.
void ReleaseNewCardList() {
    MenuKit& kit = Kit();
    if (kit.newCardTexture) GetTextureManager()->ReleaseTexture(kit.newCardTexture);
    kit.newCardTexture = 0;
    kit.newCardTile.texture = 0;
    kit.newCardCount = 0;
}

// The name sprite a plate shows for the player.
CSprite* PlateName(int player, bool netplayNames) {
    // With a session and netplay names wanted, the session's answer is final, even when it is
    // null. Without a session the local profile's name is used.
    INetworkSession* session = GetNetworkSession();
    if (session && netplayNames) return session->GetPlayerNameSprite(player);
    Profile* profile = GetProfile(player);
    return profile ? &profile->nameSprite : nullptr;
}

// The choice under the list's cursor once every listed profile is on disk (a default
// profile is listed while the saving thread still writes it): 1 with its names; else 0,
// and the choice stays held with the list deaf, as a menu waiting for a save is.
int TakeHeldChoice(std::string* fileName, std::string* displayName) {
    MenuKit& kit = Kit();
    CProfileList* list = GetProfileList();
    if (list->IsWriting()) return 0;
    kit.listChoiceHeld = false;
    // The cursor cannot have moved since the confirm, because PollProfileList returns before
    // stepping while a choice is held. An entry without a name gives two empty strings but still
    // counts as chosen.
    const char* name = list->GetName(kit.listCursor.index);
    *fileName = name ? name : "";
    *displayName = *fileName;
    list->TrimName(displayName);
    return 1;
}

}  // namespace

void InitMenuKit(const CInputManager* menuInput) {
    MenuKit& kit = Kit();
    kit.input = menuInput;
    kit.text.SetStyle(KitTextStyle());
    kit.gears.Load("data/menu/gear/gearUpper.dat", "data/menu/gear/gearLower.dat");
    LoadShown(kit.plates, "data/menu/menuProfile.dat");
    for (int player = 0; player < 2; ++player) {
        kit.plates.GetObject(&kit.plateAnchors[player], kPlateAnchors[player]);
    }
    kit.messageWindow.Load("data/menu/menuWindow.dat", menuInput, &kit.text);
    LoadShown(kit.editPlate, "data/menu/menuProfileEdit.dat");
    kit.editPlate.GetObject(&kit.editPlateAnchor, kEditPlateAnchor);
    kit.doorLeft.Load("data/menu/door_l.bmp");
    kit.doorRight.Load("data/menu/door_r.bmp");
    // Load has set the pivot to the top-left corner. This second setup moves it to the top-right
    // one, so the door can be placed by its right edge. It needs the width that Load found.
    kit.doorRight.sprite.Setup(kit.doorRight.texture, 0, 0, kit.doorRight.width,
                               kit.doorRight.height, kit.doorRight.width, 0);
    kit.cursorBar.Load("data/menu/cursor.bmp");
    const char* gearPaths[2] = {"data/menu/cursor3.bmp", "data/menu/cursor4.bmp"};
    for (int i = 0; i < 2; ++i) {
        KitImage& gear = kit.cursorGears[i];
        gear.Load(gearPaths[i]);
        // The pivot is set after Load, whose sprite setup puts it in the corner; the gear has to
        // turn about its middle.
        gear.sprite.centre_x = kCursorGearPivot;
        gear.sprite.centre_y = kCursorGearPivot;
    }
    kit.listSeat.Load("data/menu/profile_list_seat.bmp");
    // The list has no entries until OpenProfileList binds the cursor again with the real count.
    kit.listCursor.InitVertical(menuInput, 0, kProfileRows);
}

// Collects the handles as they are at the moment of the call, so it belongs after InitMenuKit and
// after the profiles whose names should be included. A player without a profile is left out.
void UploadMenuKitPictures() {
    MenuKit& kit = Kit();
    std::vector<TextureHandle> pictures;
    const CDesignBase* layouts[] = {&kit.gears.Upper(), &kit.gears.Lower(), &kit.plates,
                                    &kit.editPlate, &kit.messageWindow.layout()};
    for (const CDesignBase* layout : layouts) {
        const std::vector<TextureHandle>& textures = layout->GetTextures();
        pictures.insert(pictures.end(), textures.begin(), textures.end());
    }
    for (const KitImage* image : {&kit.doorLeft, &kit.doorRight, &kit.cursorBar,
                                  &kit.cursorGears[0], &kit.cursorGears[1], &kit.listSeat}) {
        pictures.push_back(image->texture);
    }
    for (int player = 0; player < 2; ++player) {
        if (Profile* profile = GetProfile(player)) pictures.push_back(profile->nameTexture);
    }
    GetTextureManager()->UploadWaitingTextures(pictures);
}

void ShutdownMenuKit() {
    MenuKit& kit = Kit();
    // With the hidden count at 0 no menu counts as hidden, so the next call closes the whole
    // stack. This comes first because menus may still use the kit's pictures and windows.
    GetMenuStack()->hiddenCount = 0;
    CloseVisibleMenus();
    GetProfileList()->Release();
    kit.gears.Clear();
    kit.plates.Clear();
    // The anchors point into the layout just cleared and would dangle otherwise.
    kit.plateAnchors[0] = kit.plateAnchors[1] = nullptr;
    kit.messageWindow.Release();
    kit.editPlate.Clear();
    kit.editPlateAnchor = nullptr;
    for (KitImage* image : {&kit.doorLeft, &kit.doorRight, &kit.cursorBar, &kit.cursorGears[0],
                            &kit.cursorGears[1], &kit.listSeat}) {
        image->Release();
    }
    ReleaseNewCardList();
}

CTextRenderer* GetMenuTextRenderer() {
    return &Kit().text;
}

MessageWindow* GetMessageWindow() {
    return &Kit().messageWindow;
}

MenuGears* GetMenuGears() {
    return &Kit().gears;
}

void StepMenuGears() {
    Kit().gears.Step();
}

// Alpha only moves the doors and never fades them. At 255 the left door starts at 0 and the right
// one ends at 640; at 0 they stand at -400 and 1040. At 128 each is about 99 pixels out.
void DrawMenuDoors(uint8_t alpha) {
    MenuKit& kit = Kit();
    const float k = MenuGears::SlideOut(alpha);
    kit.doorLeft.sprite.SetColor(kDoorColor);
    kit.doorRight.sprite.SetColor(kDoorColor);
    kit.doorLeft.sprite.Draw(-kDoorSlide * k, 0.0f);
    kit.doorRight.sprite.Draw(kScreenWidth + kDoorSlide * k, 0.0f);
}

void DrawMenuGears(uint8_t alpha) {
    Kit().gears.Draw(alpha);
}

void DrawMenuNamePlates(uint8_t alpha, bool netplayNames) {
    MenuKit& kit = Kit();
    // Alpha goes into the top byte over white: 128 gives 0x80FFFFFF.
    const uint32_t color = static_cast<uint32_t>(alpha) << 24 | 0xFFFFFF;
    kit.plates.SetColor(color);
    kit.plates.Draw();
    for (int player = 0; player < 2; ++player) {
        CSprite* name = PlateName(player, netplayNames);
        if (!name) continue;
        name->SetColor(color);
        name->Draw(AnchorX(kit.plateAnchors[player]) + kNameLeft,
                   AnchorY(kit.plateAnchors[player]) + kNameTop);
        // The sprite belongs to the profile or the session and is drawn elsewhere too.
        // DrawProfilePlate sets no colour of its own, so a faded one left here would show there.
        name->SetColor(0xFFFFFFFF);
    }
}

void DrawMenuCursor(float x, float y, float width) {
    MenuKit& kit = Kit();
    const float m = kit.gears.GetMasterAngle();
    // The bar picture is stretched to the wanted width: the profile list asks for 256, which gives
    // a scale of 0.5.
    kit.cursorBar.sprite.scale_x = width / kCursorBarWidth;
    kit.cursorBar.sprite.Draw(x - 7.0f, y);
    CRenderer* renderer = GetRenderer();
    renderer->SetFilter(platform::filter::kLinear);
    // The two gears turn against each other at four times the master speed: at a master angle of
    // 10 degrees they stand at 40 and -40. They follow the angle of the large gears, so they stop
    // whenever StepMenuGears is not called.
    kit.cursorGears[0].sprite.rotation = 4.0f * m;
    kit.cursorGears[0].sprite.Draw(x - 7.0f, y + 8.0f);
    kit.cursorGears[1].sprite.rotation = -4.0f * m;
    kit.cursorGears[1].sprite.Draw(x - 21.0f, y - 1.0f);
    renderer->SetFilter(platform::filter::kPoint);
}

int OpenProfileList() {
    MenuKit& kit = Kit();
    CProfileList* list = GetProfileList();
    // The count is read only after the refresh, so the cursor wraps at the end of the current
    // list. Binding again also puts the selection back on the first entry.
    list->Refresh();
    kit.listCursor.InitVertical(kit.input, list->GetCount(), kProfileRows);
    kit.listChoiceHeld = false;
    return list->GetCount();
}

int PollProfileList(std::string* fileName, std::string* displayName) {
    MenuKit& kit = Kit();
    MenuCursor& cursor = kit.listCursor;
    CProfileList* list = GetProfileList();
    // While a choice is held, no input is read at all, so neither moving nor cancelling can change
    // it.
    if (kit.listChoiceHeld) return TakeHeldChoice(fileName, displayName);
    const int32_t horizontal = MenuHorizontal();
    // Only the first frame of a press turns the page; holding left or right does not repeat as up
    // and down do in Step. A page turn also takes the place of a vertical step in the same frame.
    if (horizontal == 1) {
        PlaySoundEffect(kSoundMenuCursor);
        cursor.PageDown();
    } else if (horizontal == -1) {
        PlaySoundEffect(kSoundMenuCursor);
        cursor.PageUp();
    } else if (cursor.Step()) {
        PlaySoundEffect(kSoundMenuCursor);
    }
    // An empty list has nothing to choose.
    if (IsMenuConfirmPressed() && cursor.index < list->GetCount()) {
        PlaySoundEffect(kSoundMenuConfirm);
        // The flag is set before asking, so that TakeHeldChoice can clear it when the answer is
        // ready at once. Otherwise it stays set and later polls ask again.
        kit.listChoiceHeld = true;
        return TakeHeldChoice(fileName, displayName);
    }
    // Confirm is tested first, so when both are pressed in one frame the choice wins, unless the
    // list is empty.
    if (IsMenuCancelPressed()) {
        PlaySoundEffect(kSoundMenuCancel);
        return 2;
    }
    return 0;
}

void DrawProfileList(bool withCursor) {
    MenuKit& kit = Kit();
    const MenuCursor& cursor = kit.listCursor;
    kit.listSeat.sprite.Draw(kListSeatX, kListSeatY);
    if (withCursor) {
        // The bar follows the row inside the window, not the entry number: index 20 with top 5 is
        // row 15, at 128 + 16 x 15 = 368.
        DrawMenuCursor(kListCursorX,
                       kListRowY + kRowHeight * static_cast<float>(cursor.index - cursor.top),
                       kListCursorWidth);
    }
    CProfileList* list = GetProfileList();
    for (int row = 0; row < kProfileRows; ++row) {
        const int entry = cursor.top + row;
        // A list shorter than the window leaves its lower rows blank.
        if (entry < 0 || entry >= list->GetCount()) continue;
        list->DrawRow(kListRowX, kListRowY + kRowHeight * static_cast<float>(row), entry);
    }
}

void DrawProfilePlate(Profile* profile, float x, float y) {
    MenuKit& kit = Kit();
    kit.editPlate.DrawAt(x, y);
    if (!profile) return;
    // The anchor is relative to the layout, so the plate's own position is added to keep the name
    // on it wherever it is drawn.
    profile->nameSprite.Draw(x + AnchorX(kit.editPlateAnchor) + kNameLeft,
                             y + AnchorY(kit.editPlateAnchor) + kNameTop);
}

// Replaces the previous collector. It is called only from BuildNewCardList, so it has to be set
// before that.
void SetPendingCardCollector(PendingCardCollector collector) {
    Kit().collectPendingCards = std::move(collector);
}

SaveTicket BuildNewCardList() {
    MenuKit& kit = Kit();
    // The old texture must go first, since its handle is about to be overwritten.
    ReleaseNewCardList();
    std::string text;
    // Without a collector the text stays empty and the count is 0, but the score file is still
    // written below.
    int count = kit.collectPendingCards ? kit.collectPendingCards(&text) : 0;
    GetTextureManager()->CreateTextTexture(&kit.newCardTexture, text.c_str(), &kit.text,
                                           kNewCardTextureSize, kNewCardTextureSize, nullptr,
                                           nullptr);
    // Each cell is one line of text, as wide as the texture and 16 pixels high, so the texture
    // holds 512 / 16 = 32 lines, the most DrawNewCardList shows.
    kit.newCardTile.SetupTopLeft(kit.newCardTexture, 0, 0, kNewCardTextureSize,
                                 static_cast<int>(kRowHeight));
    kit.newCardCount = count < 0 ? 0 : count;
    // The collector has run by now, so the write comes after any change it made. The caller gets
    // the ticket of that write.
    return WriteScoreFile();
}

void DrawNewCardList() {
    MenuKit& kit = Kit();
    if (!kit.newCardTexture) return;
    for (int i = 0; i < kit.newCardCount && i < kNewCardMaxRows; ++i) {
        // Integer division picks the column and the remainder the row: entry 17 is column 1, row
        // 1, at x 60 + 260 = 320 and y 125 + 16 = 141.
        const float x =
            kNewCardLeft + kNewCardColumnWidth * static_cast<float>(i / kNewCardRowsPerColumn);
        const float y = kNewCardTop + kRowHeight * static_cast<float>(i % kNewCardRowsPerColumn);
        kit.newCardTile.DrawCell(x, y, 0, i);
    }
}

void ClearNewCardList() {
    ReleaseNewCardList();
}

// This is the collector's full count, which can be higher than the 32 rows drawn.
int GetNewCardCount() {
    return Kit().newCardCount;
}
