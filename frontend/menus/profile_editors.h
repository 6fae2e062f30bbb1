#pragma once

#include <functional>
#include <memory>

class Menu;
class Profile;

// The two editors that menus open over a profile: the deck editor (its character grid first)
// and the key-configuration editor. Tests install stand-ins; null puts back the game's own
// editor.

// Player index 0 or 1 rebinds that seated player's input after a save; -1 rebinds no one.
using KeyConfigMenuMaker = std::function<std::unique_ptr<Menu>(Profile* profile, int player)>;
void SetKeyConfigMenuMaker(KeyConfigMenuMaker maker);
// Null without an installed editor.
std::unique_ptr<Menu> MakeKeyConfigMenu(Profile* profile, int player);

using DeckEditorMenuMaker = std::function<std::unique_ptr<Menu>(Profile* profile)>;
void SetDeckEditorMenuMaker(DeckEditorMenuMaker maker);
std::unique_ptr<Menu> MakeDeckEditorMenu(Profile* profile);
