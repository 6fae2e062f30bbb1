#include "frontend/menus/profile_editors.h"

#include <utility>

#include "frontend/menus/menu.h"

namespace {

KeyConfigMenuMaker& KeyConfigMaker() {
    static KeyConfigMenuMaker maker;
    return maker;
}

DeckEditorMenuMaker& DeckEditorMaker() {
    static DeckEditorMenuMaker maker;
    return maker;
}

}  // namespace

void SetKeyConfigMenuMaker(KeyConfigMenuMaker maker) {
    KeyConfigMaker() = std::move(maker);
}

std::unique_ptr<Menu> MakeKeyConfigMenu(Profile* profile, int player) {
    return KeyConfigMaker() ? KeyConfigMaker()(profile, player) : nullptr;
}

void SetDeckEditorMenuMaker(DeckEditorMenuMaker maker) {
    DeckEditorMaker() = std::move(maker);
}

std::unique_ptr<Menu> MakeDeckEditorMenu(Profile* profile) {
    return DeckEditorMaker() ? DeckEditorMaker()(profile) : nullptr;
}
