#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frontend/playerdata/player_file_saves.h"

class CInputManager;
class CTextRenderer;
class MessageWindow;
class MenuGears;
class Profile;

// The resources every menu shares, loaded once by the system start-up and released at
// shutdown: the menu text renderer, the gear frame and the sliding doors behind every
// open menu, the two players' name plates, the cursor bar with its two little gears, the
// message window, the profile list with its cursor and the list of newly won cards.
// Game thread only. A missing picture or layout simply draws nothing.

// Loads everything and binds the kit's cursors to the menu input (the merged input of
// every device).
void InitMenuKit(const CInputManager* menuInput);
// Uploads the kit's pictures and the profiles' name pictures, which every menu draws:
// at their first draw they took 40-90 ms of the frame that opened the first menu.
void UploadMenuKitPictures();
// Closes the visible menus and releases everything.
void ShutdownMenuKit();

// The text renderer of every message and list text of the menus.
CTextRenderer* GetMenuTextRenderer();
MessageWindow* GetMessageWindow();
MenuGears* GetMenuGears();

// Once per frame (the menu stack does it): the gears turn.
void StepMenuGears();
// The doors and the gears slide in as alpha rises to 255 and out as it falls to 0.
void DrawMenuDoors(uint8_t alpha);
void DrawMenuGears(uint8_t alpha);
// The two players' name plates at the alpha; the names are the profiles', or the two
// netplay names when netplayNames is set and a netplay session exists.
void DrawMenuNamePlates(uint8_t alpha, bool netplayNames);
// The cursor bar stretched to width pixels with its top-left corner 7 pixels left of
// (x, y), and its two turning gears. Menus put it on the anchor of the selected row.
void DrawMenuCursor(float x, float y, float width);

// The shared profile list: refreshes it and puts its cursor (16 rows) on the first
// entry; gives the number of profiles.
int OpenProfileList();
// Once per frame: moves the cursor (left and right page); 1 with the chosen file name and
// its display name when confirmed, 2 when cancelled, else 0 (always 0 while a listed
// profile is still being written).
int PollProfileList(std::string* fileName, std::string* displayName);
void DrawProfileList(bool withCursor);
// A profile's edit plate with its name, the plate's top-left corner moved by (x, y).
void DrawProfilePlate(Profile* profile, float x, float y);

// Where the cards won and not yet added come from: fills the text (the card names, one a
// row, rows joined by "<br>") and gives the number of cards. The card awards install it;
// without one the list is empty.
using PendingCardCollector = std::function<int(std::string* text)>;
void SetPendingCardCollector(PendingCardCollector collector);
// Renders the pending cards as list rows, then writes the progress file; the write's
// outcome, for the menu that tells the player when it failed.
SaveTicket BuildNewCardList();
// Two columns of 16 rows.
void DrawNewCardList();
// An empty list (count 0); the progress file is not touched.
void ClearNewCardList();
int GetNewCardCount();
