#pragma once

#include "frontend/playerdata/file_list.h"

// The profile files ("profile/*.pf"), shown without ".pf" and cut to 24 bytes. When the
// folder holds none, the two default profiles are made and listed.
class CProfileList : public CFileList {
  public:
    CProfileList();

    void Refresh() override;
};

// The one list of profiles, shared by the menus.
CProfileList* GetProfileList();
