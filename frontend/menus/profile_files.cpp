/*
 * Carries out the profile menu's file operations. Creating and copying queue a write and hand back
 * a ProfileFileWrite, which the menu polls until the result is known; deleting and renaming finish
 * before they return. The failure result is prepared before any work in the operations with
 * several ways to fail, so each early exit gives the same message. A file the player agreed to
 * replace is removed only after the new one is in place.
 */
#include "frontend/menus/profile_files.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/file_reader.h"
#include "frontend/menus/profile_menu_texts.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/safe_file_name.h"
#include "platform/file_system.h"

namespace {

constexpr char kProfileFileExtension[] = ".pf";
// Paths from here on are too long for the systems the files may travel to.
constexpr size_t kPathLimit = 260;

// Names a Windows system keeps for devices, with any extension after them.
constexpr std::array<std::string_view, 4> kDeviceNames = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};

std::string PathOf(const std::string& fileName) {
    return std::string(kProfileFolder) + "/" + fileName;
}

// Cuts at the first dot and drops the spaces before it, so "aux.old" and "Aux .x" both give "AUX".
// The cast to unsigned char matters because toupper is undefined for negative values, which bytes
// of two-byte characters can have.
std::string UpperStem(const std::string& name) {
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stem;
}

bool IsDeviceName(const std::string& name) {
    const std::string stem = UpperStem(name);
    for (std::string_view device : kDeviceNames) {
        if (stem == device) return true;
    }
    for (std::string_view device : kNumberedDevices) {
        // Exactly one digit from 1 to 9 must follow: "com3.bak" is refused, while "COM0" and
        // "COM10" pass.
        if (stem.size() == 4 && std::string_view(stem).substr(0, 3) == device && stem[3] >= '1' &&
            stem[3] <= '9') {
            return true;
        }
    }
    return false;
}

// A queued save counts as existing although its file may not be on the disk yet; otherwise a copy
// could pick a name that is about to be written.
bool Exists(const std::string& path) {
    return platform::GetFileStatus(path).kind != platform::FileKind::kMissing ||
           IsPlayerFileSaveQueued(path);
}

ProfileFileResult Result(bool ok, std::string message) {
    return ProfileFileResult{ok, std::move(message)};
}

// After the new file is in place: the agreed-to file goes when it is another file.
void RemoveReplaced(const std::string& newFile, const std::string& replacedFile) {
    // With equal names the new file has already taken the old one's place, and removing it would
    // delete what was just written.
    if (!replacedFile.empty() && replacedFile != newFile)
        platform::RemoveFile(PathOf(replacedFile));
}

}  // namespace

// MakeSafeFileName serves as the test: a name it would change is refused, not quietly corrected,
// so the file gets exactly the name typed.
bool IsAcceptableProfileName(const std::string& typedName) {
    return !typedName.empty() && MakeSafeFileName(typedName) == typedName &&
           !IsDeviceName(typedName);
}

ProfileFileWrite::ProfileFileWrite(ProfileFileResult result) : result_(std::move(result)) {}

// The result starts out as success, and Poll swaps in the failure if the write fails.
ProfileFileWrite::ProfileFileWrite(SaveTicket save, std::string newFile, std::string replacedFile,
                                   ProfileFileResult success, ProfileFileResult failure)
    : newFile_(std::move(newFile)),
      replacedFile_(std::move(replacedFile)),
      result_(std::move(success)),
      failure_(std::move(failure)) {
    save_.Start(std::move(save));
}

// An object built from a known result never started a save, so it answers at once. The replaced
// file is removed from here, so it stays on disk until a poll sees the write succeed.
bool ProfileFileWrite::Poll(ProfileFileResult* result) {
    if (save_.IsWaiting()) {
        // The menu shows the result, the failure's too.
        const SaveState state = save_.Poll(nullptr);
        if (state == SaveState::kPending) return false;
        if (state == SaveState::kSaved) {
            RemoveReplaced(newFile_, replacedFile_);
        } else {
            result_ = failure_;
        }
    }
    *result = result_;
    return true;
}

// Does not check whether the name is taken; asking the player is up to the caller. Names are
// passed on without the folder, which RemoveReplaced adds itself.
ProfileFileWrite CreateProfileFile(const std::string& typedName, const std::string& replacedFile) {
    const ProfileFileResult failed = Result(false, typedName + kProfileTextCreateFailedSuffix);
    if (!IsAcceptableProfileName(typedName)) return ProfileFileWrite(failed);
    const std::string newFile = typedName + kProfileFileExtension;
    Profile profile;
    profile.SetDefaults();
    SaveTicket save = profile.SaveLater(newFile.c_str());
    return ProfileFileWrite(std::move(save), newFile, replacedFile,
                            Result(true, typedName + kProfileTextCreatedSuffix), failed);
}

// Reads the source at once, on the caller's thread; only the write is queued. A copy shown as
// "Ana" becomes "Ana_.pf", or "Ana__.pf" if that is taken.
ProfileFileWrite CopyProfileFile(const std::string& fileName, const std::string& displayName) {
    const ProfileFileResult failed = Result(false, kProfileTextCopyFailed);
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(PathOf(fileName), &bytes, &error, kProfileFileMaxSize)) {
        return ProfileFileWrite(failed);
    }
    std::string base = PathOf(displayName) + "_";
    // sizeof counts the terminating zero, hence the - 1. A base of 256 characters makes a path of
    // 259 and is tried; one of 257 would reach 260 and ends the search in failure.
    while (base.size() + sizeof(kProfileFileExtension) - 1 < kPathLimit) {
        const std::string target = base + kProfileFileExtension;
        if (!Exists(target)) {
            // The empty names mean that no file is removed after the write.
            return ProfileFileWrite(SavePlayerFileLater(target, std::move(bytes)), {}, {},
                                    Result(true, kProfileTextCopied), failed);
        }
        base += "_";
    }
    return ProfileFileWrite(failed);
}

ProfileFileResult DeleteProfileFile(const std::string& fileName) {
    if (!platform::RemoveFile(PathOf(fileName))) return Result(false, kProfileTextDeleteFailed);
    return Result(true, kProfileTextDeleted);
}

ProfileFileResult RenameProfileFile(const std::string& fileName, const std::string& typedName,
                                    const std::string& replacedFile) {
    const ProfileFileResult failed = Result(false, kProfileTextRenameFailed);
    if (!IsAcceptableProfileName(typedName)) return failed;
    const std::string newFile = typedName + kProfileFileExtension;
    const std::string source = PathOf(fileName);
    const std::string target = PathOf(newFile);
    // A taken name passes only if it is the very file agreed to. Renaming a file to its own name
    // therefore fails too, unless replacedFile names it.
    if (!Exists(source) || (newFile != replacedFile && Exists(target))) return failed;
    // The rename replaces an existing target in one step: no moment without either file.
    if (!platform::RenameFile(source, target)) return failed;
    RemoveReplaced(newFile, replacedFile);
    return Result(true, kProfileTextRenamed);
}
