/*
 * Repeats the mark inside one pair of colour tags; zero marks leave them empty.
 */
#include "frontend/title_menus/grey_unknown_row.h"

#include "frontend/title_menus/title_menu_texts.h"

std::string GreyUnknownRow(int marks) {
    std::string row = "<color 808080>";
    for (int mark = 0; mark < marks; ++mark) row += kTextUnknownMark;
    return row + "</color>";
}
