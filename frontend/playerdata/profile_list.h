#pragma once

#include <string>
#include <vector>

#include "frontend/playerdata/file_list.h"

// The profile files ("profile/*.pf"), shown without ".pf" and cut to 24 bytes. When the
// folder holds none, the two default profiles are made on the saving thread and listed at
// once.
class CProfileList : public CFileList {
  public:
    CProfileList();

    void Refresh() override;
    // True while a listed profile's file is still being written (a default profile listed
    // before it reached the disk): a menu takes no choice from the list until then.
    bool IsWriting();

  private:
    std::vector<std::string> writing_;  // the paths of those files
};

// The one list of profiles, shared by the menus.
CProfileList* GetProfileList();
