#include "frontend/playerdata/file_list.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"
#include "frontend/playerdata/menu_text_style.h"
#include "frontend/playerdata/shift_jis_cut.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRowHeight = 16;
// 16 rows of 16 pixels, and one more: the renderer drops a glyph that reaches the bottom
// of its texture, and the 16th row's glyphs reach 256 with their rounded bottoms.
constexpr int kRowTextureHeight = 256 + kRowHeight;
constexpr int kPixelsPerByte = 7;
constexpr int kRowMargin = 4;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

// "*" any run of bytes, "?" one byte, letters in either case.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0;
    size_t p = 0;
    size_t star = std::string_view::npos;
    size_t resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// The names in a folder that match a pattern ("folder/pattern" or a bare pattern for the
// current folder), folders or files only. Sorted by name ignoring case, as the game's
// original file system enumerated them, so every run lists the same order.
std::vector<std::string> FindEntries(std::string_view search, bool folders) {
    const size_t slash = search.rfind('/');
    const std::string folder =
        slash == std::string_view::npos ? "." : std::string(search.substr(0, slash));
    const std::string_view pattern =
        slash == std::string_view::npos ? search : search.substr(slash + 1);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind_error;
        if (it->is_directory(kind_error) != folders) continue;
        std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto less = [](char x, char y) {
            return static_cast<unsigned char>(Lower(x)) < static_cast<unsigned char>(Lower(y));
        };
        if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
        if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less))
            return false;
        return a < b;
    });
    return names;
}

}  // namespace

CFileList::CFileList() = default;

CFileList::~CFileList() = default;

void CFileList::Refresh() {
    ListEntries();
    BuildTextures();
}

void CFileList::ListEntries() {
    entries.clear();
    folderFlags.clear();
    if (listFolders) {
        // "*" matches "." and "..": the iterator never yields them.
        for (std::string& name : FindEntries(currentFolder + "/*", true)) {
            entries.push_back(std::move(name));
            folderFlags.push_back(1);
        }
        for (std::string& name : FindEntries(currentFolder + "/" + pattern, false)) {
            entries.push_back(std::move(name));
            folderFlags.push_back(0);
        }
    } else {
        for (std::string& name : FindEntries(pattern, false)) entries.push_back(std::move(name));
    }
}

void CFileList::ReleaseTextures() {
    for (TextureHandle texture : rowTextures) GetTextureManager()->ReleaseTexture(texture);
    rowTextures.clear();
    rowTiles.clear();
}

void CFileList::BuildTextures() {
    ReleaseTextures();
    // Lines 16 pixels apart (14 high plus 2), so that entry i of a texture lies exactly in
    // cell row i of its tile; with no spacing the lower rows would show the wrong names.
    TextStyle style = MakeMenuTextStyle(14, 160, 160, 255);
    style.line_spacing = kRowHeight - style.height;
    CTextRenderer renderer;
    renderer.SetStyle(style);
    for (int first = 0; first < GetCount(); first += kRowsPerTexture) {
        std::string text;
        int longest = 0;
        for (int index = first; index < std::min(first + kRowsPerTexture, GetCount()); ++index) {
            longest = std::max(longest, AppendDisplayName(&text, index));
            text += "<br>";
        }
        const int width = kPixelsPerByte * longest + kRowMargin;
        TextureHandle texture = 0;
        GetTextureManager()->CreateTextTexture(&texture, text.c_str(), &renderer, width,
                                               kRowTextureHeight, nullptr, nullptr);
        rowTextures.push_back(texture);
        rowTiles.emplace_back().SetupTopLeft(texture, 0, 0, width, kRowHeight);
    }
}

void CFileList::Release() {
    ReleaseTextures();
    entries.clear();
    folderFlags.clear();
}

int CFileList::AppendDisplayName(std::string* out, int index) {
    const char* name = GetName(index);
    if (!name) return 0;
    std::string shown = name;
    TrimName(&shown);
    *out += shown;
    return static_cast<int>(shown.size());
}

const char* CFileList::GetName(int index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return entries[static_cast<size_t>(index)].c_str();
}

bool CFileList::IsDirectory(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= folderFlags.size()) return false;
    return folderFlags[static_cast<size_t>(index)] != 0;
}

void CFileList::EnterFolder(int index) {
    if (!IsDirectory(index) || index >= GetCount()) return;
    currentFolder += "/" + entries[static_cast<size_t>(index)];
}

bool CFileList::GoUp() {
    if (currentFolder == rootFolder) return true;
    const size_t slash = currentFolder.rfind('/');
    // A folder with no "/" left outside the root: go back to the root.
    currentFolder = slash == std::string::npos ? rootFolder : currentFolder.substr(0, slash);
    return false;
}

int CFileList::FindByName(const std::string& text) const {
    for (int index = 0; index < GetCount(); ++index) {
        if (EqualIgnoringCase(entries[static_cast<size_t>(index)], text)) return index;
    }
    return -1;
}

bool CFileList::Contains(const std::string& text) const {
    return FindByName(text) >= 0;
}

void CFileList::TrimName(std::string* text) const {
    if (extensionLength > 0) {
        text->resize(text->size() - std::min(text->size(), static_cast<size_t>(extensionLength)));
    }
    if (lengthLimit > 0) CutShiftJisText(text, static_cast<size_t>(lengthLimit));
}

void CFileList::DrawRow(float x, float y, int index) {
    if (index < 0 || index >= GetCount()) return;
    const auto tile = static_cast<size_t>(index / kRowsPerTexture);
    if (tile >= rowTiles.size()) return;
    rowTiles[tile].DrawCell(x, y, 0, index % kRowsPerTexture);
}
