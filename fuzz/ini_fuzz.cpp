// Reads keys from the input as a settings file: fixed names, and a section and a key
// named by the input's own first line.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "engine/io/ini_file.h"
#include "fuzz/fuzz_target.h"

// Puts the input in a memory file and looks up strings and integers in it through the settings
// reader. The values returned are ignored, so only a crash or a sanitizer report counts as a
// failure.
std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const std::string texts[] = {
        "[zk309path]\npath=/games/old\n",
        "; comment\n[ Section ]\r\n Key = \"quoted value\" \n key=second\n[other]\nn=0x7fffffff\n",
        "[a]\nn=-2147483649\nm=99999999999999999999\n[A]\nn=1\n",
    };
    std::vector<std::vector<uint8_t>> seeds;
    for (const std::string& text : texts) seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int fd = memfd_create("ini", 0);
    if (fd < 0) return 0;
    if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
        close(fd);
        return 0;
    }
    // The reader takes a path, and this one names the open descriptor, so fd must stay open until
    // the last lookup.
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    GetIniString(path, "zk309path", "path");
    GetIniInt(path, "section", "key");
    GetIniInt(path, "a", "n");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string first_line = text.substr(0, text.find('\n'));
    // Half the first line names the section, the rest the key: "[zk309path]" splits into "[zk30"
    // and "9path]".
    const size_t split = first_line.size() / 2;
    GetIniString(path, first_line.substr(0, split), first_line.substr(split));
    GetIniInt(path, first_line, first_line);
    close(fd);
    return 0;
}
