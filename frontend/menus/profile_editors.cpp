/*
 * Opens the key-configuration and deck editors through replaceable makers, each kept in a
 * function-local static that its setter assigns and its Make function calls.
 */
#include "frontend/menus/profile_editors.h"

#include <utility>

#include "frontend/menus/menu.h"
#include "frontend/menus/profile_character_select.h"
#include "frontend/menus/profile_key_config.h"

namespace {

std::unique_ptr<Menu> MakeProfileKeyConfig(Profile* profile, int player) {
    return std::make_unique<CProfileKeyConfig>(profile, player);
}

// Returned by reference so that the setter can assign to it. The static is built on first use,
// already holding the game's editor, so no set-up call is needed.
KeyConfigMenuMaker& KeyConfigMaker() {
    static KeyConfigMenuMaker maker = MakeProfileKeyConfig;
    return maker;
}

std::unique_ptr<Menu> MakeProfileDeckEditor(Profile* profile) {
    return std::make_unique<CProfileCharacterSelect>(profile);
}

DeckEditorMenuMaker& DeckEditorMaker() {
    static DeckEditorMenuMaker maker = MakeProfileDeckEditor;
    return maker;
}

}  // namespace

// An empty maker puts the default back, so the stored one stays callable.
void SetKeyConfigMenuMaker(KeyConfigMenuMaker maker) {
    KeyConfigMaker() = maker ? std::move(maker) : KeyConfigMenuMaker(MakeProfileKeyConfig);
}

std::unique_ptr<Menu> MakeKeyConfigMenu(Profile* profile, int player) {
    return KeyConfigMaker() ? KeyConfigMaker()(profile, player) : nullptr;
}

void SetDeckEditorMenuMaker(DeckEditorMenuMaker maker) {
    DeckEditorMaker() = maker ? std::move(maker) : DeckEditorMenuMaker(MakeProfileDeckEditor);
}

std::unique_ptr<Menu> MakeDeckEditorMenu(Profile* profile) {
    return DeckEditorMaker() ? DeckEditorMaker()(profile) : nullptr;
}
