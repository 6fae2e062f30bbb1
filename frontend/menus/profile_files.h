#pragma once

#include <string>

#include "frontend/menus/menu_save_wait.h"
#include "frontend/playerdata/player_file_saves.h"

// What the profile menu does to the files in "profile/": each operation either completes or
// leaves every file as it was, and gives the message the menu shows either way.

// Whether a typed name may become "profile/" + name + ".pf": not empty, no "/", "\", ":" or
// control byte (the second byte of a two-byte Shift-JIS character does not count), not only
// dots, and not a device name of the system the files may travel to (CON, NUL, COM1 ...).
bool IsAcceptableProfileName(const std::string& typedName);

struct ProfileFileResult {
    bool ok = false;
    std::string message;
};

// A new file being written on the saving thread (player_file_saves.h), so that the menu's
// frames never wait for the disk: Poll gives the result once the write has ended.
class ProfileFileWrite {
  public:
    // A result known at once, with nothing written.
    explicit ProfileFileWrite(ProfileFileResult result = {});
    // The write of newFile ("profile/" + newFile); on success replacedFile (when another
    // file) goes, and the result is success, else failure.
    ProfileFileWrite(SaveTicket save, std::string newFile, std::string replacedFile,
                     ProfileFileResult success, ProfileFileResult failure);
    // False while the write is under way; then true with the result, every time.
    bool Poll(ProfileFileResult* result);

  private:
    MenuSaveWait save_;
    std::string newFile_;
    std::string replacedFile_;
    ProfileFileResult result_;
    ProfileFileResult failure_;
};

// A profile with the defaults saved as typedName + ".pf" (an existing file of that name is
// replaced only once the new one is written whole). replacedFile, when not empty, is the
// file the player agreed to replace: one whose name differs only in letter case goes once the
// new file is written.
ProfileFileWrite CreateProfileFile(const std::string& typedName,
                                   const std::string& replacedFile = {});

// Copies "profile/" + fileName to the first free name of displayName + "_", "__", ... + ".pf";
// an existing file (or one being written) is never replaced.
ProfileFileWrite CopyProfileFile(const std::string& fileName, const std::string& displayName);

ProfileFileResult DeleteProfileFile(const std::string& fileName);

// Gives "profile/" + fileName the name typedName + ".pf". An existing file of the new name
// is replaced only when it is replacedFile (the player agreed), and then in one step, so a
// failed rename loses neither file; a replaced file whose name differs only in letter case
// goes once the rename is done.
ProfileFileResult RenameProfileFile(const std::string& fileName, const std::string& typedName,
                                    const std::string& replacedFile = {});
