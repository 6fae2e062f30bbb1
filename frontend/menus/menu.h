#pragma once

// The contract of every menu of the game. Menus live on the menu stack (menu_stack.h),
// which owns and deletes them; only the top menu is updated and drawn. A menu never
// changes the scene itself: it posts a SceneRequest (game_system.h) that the scenes carry
// out, and stays open, not updated, until one does.
class Menu {
  public:
    // Constructing or destroying any menu withdraws a pending scene request.
    Menu();
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // The menu is the visible top again after the stack was hidden.
    virtual void OnResume() {}
    // Once per frame while on top; false asks to close.
    virtual bool Update() = 0;
    // Once per frame while on top, over the shared doors, gears and name plates.
    virtual void Draw() = 0;
};
