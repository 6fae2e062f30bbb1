#include "frontend/playerdata/profile_list.h"

#include "frontend/playerdata/profile.h"

CProfileList::CProfileList() {
    pattern = std::string(kProfileFolder) + "/*.pf";
    listFolders = 0;
    lengthLimit = static_cast<int32_t>(kProfileDisplayNameLimit);
    extensionLength = 3;
}

void CProfileList::Refresh() {
    CFileList::Refresh();
    if (GetCount() != 0) return;
    EnsureDefaultProfiles();
    CFileList::Refresh();
}

CProfileList* GetProfileList() {
    static CProfileList list;
    return &list;
}
