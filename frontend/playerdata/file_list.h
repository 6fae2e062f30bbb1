#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/render/texture_handle.h"
#include "engine/sprite/tile.h"

// The base of the menus' scrolling name lists: the entries of a folder that match a
// pattern (with the subfolders first when browsing), their shown names rendered into
// text textures of 16 rows each, drawn one row at a time. Derived lists change what is
// listed (Refresh) and how a name is shown (AppendDisplayName).
class CFileList {
  public:
    static constexpr int kRowsPerTexture = 16;

    CFileList();
    // The row textures are given back only by Release.
    virtual ~CFileList();
    CFileList(const CFileList&) = delete;
    CFileList& operator=(const CFileList&) = delete;

    // Lists the entries again, then renders their rows.
    virtual void Refresh();
    virtual void BuildTextures();
    // Releases the row textures and empties the list.
    virtual void Release();
    // Appends the entry's shown name to out and gives its length in bytes.
    virtual int AppendDisplayName(std::string* out, int index);

    int GetCount() const { return static_cast<int>(entries.size()); }
    // The entry's name; null past the end.
    const char* GetName(int index) const;
    const std::string& GetFolder() const { return currentFolder; }
    bool IsDirectory(int index) const;
    // Steps into a folder entry; the caller refreshes.
    void EnterFolder(int index);
    // True at the root folder (nothing changes); else drops the last folder and gives false.
    bool GoUp();
    // The first entry equal to the text ignoring case; -1 when none.
    int FindByName(const std::string& text) const;
    bool Contains(const std::string& text) const;
    // Drops the extension characters, then cuts to the length limit on a character
    // boundary.
    void TrimName(std::string* text) const;
    // Draws the row of the entry with its top-left corner at (x, y).
    void DrawRow(float x, float y, int index);

  protected:
    // Lists the entries again, without rendering them.
    void ListEntries();

    std::deque<std::string> entries;
    std::deque<uint8_t> folderFlags;  // 1 folder, 0 file; empty when folders are not listed
    std::deque<TextureHandle> rowTextures;
    std::deque<CTile> rowTiles;
    std::string pattern;          // "*.rep", or with its folder, "profile/*.pf"
    std::string rootFolder;       // where browsing starts; GoUp stops there
    std::string currentFolder;    // "/"-separated, no trailing "/"
    int32_t lengthLimit = 0;      // bytes of a shown name, 0 no limit
    int32_t extensionLength = 4;  // characters trimmed off the end before showing a name
    uint8_t listFolders = 0;      // 1: subfolders and the pattern inside the current folder

  private:
    void ReleaseTextures();
};
