/*
 * Configures the base file list for replay files and builds the coloured text of an entry.
 * AppendDisplayName asks HasPlayableStamp, which looks up the version stamp of the file in the
 * current folder, so the colour of a file row depends on the file itself.
 */
#include "frontend/playerdata/replay_list.h"

#include "battle/replay/replay_recorder.h"
#include "frontend/playerdata/replay_file.h"

namespace {

constexpr int32_t kShownNameLimit = 36;
constexpr int32_t kExtensionLength = 4;  // ".rep"

}  // namespace

CReplayList::CReplayList() {
    pattern = "*.rep";
    rootFolder = kReplayFolder;
    currentFolder = kReplayFolder;
    listFolders = 1;
    lengthLimit = kShownNameLimit;
    extensionLength = kExtensionLength;
}

// Returns the bytes of visible text without the colour tags, and 0 past the end: a folder "abc"
// appends the tagged name and returns 3.
int CReplayList::AppendDisplayName(std::string* out, int index) {
    const char* name = GetName(index);
    if (!name) return 0;
    if (IsDirectory(index)) {
        *out += std::string("<color 40FF40>") + name + "</color>";
        return static_cast<int>(std::string(name).size());
    }
    std::string shown = name;
    TrimName(&shown);
    if (HasPlayableStamp(index)) {
        *out += shown;
    } else {
        *out += "<color 404040>" + shown + "</color>";
    }
    return static_cast<int>(shown.size());
}

bool CReplayList::HasPlayableStamp(int index) const {
    const char* name = GetName(index);
    if (!name || IsDirectory(index)) return false;
    const std::int32_t stamp = ReplayRecorder::PeekFileVersion(currentFolder + "/" + name);
    return IsReplayStampAccepted(static_cast<std::uint32_t>(stamp));
}
