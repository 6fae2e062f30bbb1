#pragma once

#include <deque>
#include <string>

#include "frontend/playerdata/file_list.h"

// The music room's list: one row per piece of the music table (the limited table in
// limited-data mode), its title once the player has heard it, else grey question marks.
class MusicList : public CFileList {
  public:
    MusicList();
    ~MusicList() override;

    void Refresh() override;

    // The music file of the row; empty past the end.
    const std::string& GetPath(int index) const;

  private:
    std::deque<std::string> paths_;
    std::deque<std::string> unused_;
};
