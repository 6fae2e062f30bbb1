/*
 * Fills a menu text style and returns it by value, so a caller can adjust its own copy.
 */
#include "frontend/playerdata/menu_text_style.h"

#include <cstring>

TextStyle MakeMenuTextStyle(int height, uint8_t r, uint8_t g, uint8_t b) {
    TextStyle style;
    std::memcpy(style.face, kInterfaceFontFace, sizeof(kInterfaceFontFace));
    style.red_top = style.green_top = style.blue_top = 255;
    style.red_bottom = r;
    style.green_bottom = g;
    style.blue_bottom = b;
    style.height = height;
    style.weight = 300;
    style.italic = 0;
    style.edge = 1;
    style.wrap = 0;
    style.limit = 100000;
    style.character_spacing = 0;
    // CFileList::BuildTextures overrides this: rows 16 apart minus height 14 gives 2.
    style.line_spacing = 0;
    style.start_x = 0;
    style.start_y = 2;
    return style;
}
