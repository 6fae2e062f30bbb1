/*
 * Cuts a path after its last slash or backslash: "C:\a\b.txt" gives "\a\" and "b.txt", and a bare
 * name gives an empty directory.
 */
#include "engine/io/file_name.h"

void SplitFileName(std::string_view path, std::string* directory, std::string* name) {
    if (path.size() >= 2 && path[1] == ':') path.remove_prefix(2);
    const size_t cut = path.find_last_of("/\\");
    const size_t name_at = cut == std::string_view::npos ? 0 : cut + 1;
    if (directory) directory->assign(path.substr(0, name_at));
    if (name) name->assign(path.substr(name_at));
}
