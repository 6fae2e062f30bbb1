#pragma once

#include <string>

class CCsvTable;

// Whether a story's stage table can be played: the stage count, then for every stage its
// header (unused, the opponent's folder, the number of pattern rows, at least one) and that
// many pattern rows (a card for each difficulty and the stage value), every number a number.
// False with the table's row (1-based, comment lines not counted) and what is wrong in
// *problem. The table's cursor is left anywhere.
bool CheckStoryTable(CCsvTable& table, std::string* problem);
