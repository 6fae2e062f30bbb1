#pragma once

#include "frontend/playerdata/file_list.h"

// The replay files of the browser: "*.rep" below "replay", subfolders listed, names shown
// without ".rep" and cut to 36 bytes; a file this game cannot play shows in grey.
class CReplayList : public CFileList {
  public:
    CReplayList();

    int AppendDisplayName(std::string* out, int index) override;
    // Whether the file entry carries a stamp this game plays (else it shows in grey); false
    // for a folder, a file that cannot be opened and past the end.
    bool HasPlayableStamp(int index) const;
};
