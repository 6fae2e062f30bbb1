#include "frontend/playerdata/profile_list.h"

#include "frontend/playerdata/player_file_saves.h"
#include "frontend/playerdata/profile.h"

CProfileList::CProfileList() {
    pattern = std::string(kProfileFolder) + "/*.pf";
    listFolders = 0;
    lengthLimit = static_cast<int32_t>(kProfileDisplayNameLimit);
    extensionLength = 3;
}

void CProfileList::Refresh() {
    ListEntries();
    writing_.clear();
    if (GetCount() == 0) {
        // A menu's frame does not wait for the disk: the defaults are written on the saving
        // thread and those not there yet are listed too. The saves are written in order, so
        // the ones already on disk come first and the list stays in name order.
        EnsureDefaultProfiles(DefaultProfileWrite::kOnSavingThread);
        ListEntries();
        for (const char* name : {kProfileFileName1P, kProfileFileName2P}) {
            std::string path = std::string(kProfileFolder) + "/" + name;
            if (!IsPlayerFileSaveQueued(path)) continue;
            writing_.push_back(std::move(path));
            if (!Contains(name)) entries.emplace_back(name);
        }
    }
    BuildTextures();
}

bool CProfileList::IsWriting() {
    std::erase_if(writing_, [](const std::string& path) { return !IsPlayerFileSaveQueued(path); });
    return !writing_.empty();
}

CProfileList* GetProfileList() {
    static CProfileList list;
    return &list;
}
