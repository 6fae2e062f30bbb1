#include "frontend/menus/profile_editors.h"

#include <utility>

#include "frontend/menus/menu.h"
#include "frontend/menus/profile_key_config.h"

namespace {

std::unique_ptr<Menu> MakeProfileKeyConfig(Profile* profile, int player) {
    return std::make_unique<CProfileKeyConfig>(profile, player);
}

KeyConfigMenuMaker& KeyConfigMaker() {
    static KeyConfigMenuMaker maker = MakeProfileKeyConfig;
    return maker;
}

DeckEditorMenuMaker& DeckEditorMaker() {
    static DeckEditorMenuMaker maker;
    return maker;
}

}  // namespace

void SetKeyConfigMenuMaker(KeyConfigMenuMaker maker) {
    KeyConfigMaker() = maker ? std::move(maker) : KeyConfigMenuMaker(MakeProfileKeyConfig);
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
