#pragma once

// The third button of the title's lists: the confirm sound, then the profile menu pushed
// over the list (nothing more while the profile menu has no maker).
void OpenProfileMenu();
