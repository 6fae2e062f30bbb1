// Parses the input as a CSV table and walks every cell both ways, checking what the dialect
// guarantees: no cell holds a quote, "#" or ",", and no table has more rows than line feeds.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/clamped_int.h"
#include "engine/io/csv_table.h"
#include "fuzz/fuzz_target.h"

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const char* texts[] = {
        "# id,name,cost\r\n1,\"card one\",3\r\n2,\x83\x5c\x82\xa0,-4\r\n",
        "a,b#x\nc,d\n\"multi\r\nline, split\"\n",
        "1,2#\"note\n3\n4\"\n\n\r\n2147483648,-99999999999,0x10\n",
    };
    std::vector<std::vector<uint8_t>> seeds;
    for (std::string_view text : texts) seeds.emplace_back(text.begin(), text.end());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view parsed = text.substr(0, text.find('\0'));
    const size_t line_feeds = static_cast<size_t>(std::count(parsed.begin(), parsed.end(), '\n'));

    CCsvTable table;
    table.Parse(text);
    size_t rows = 0;
    do {
        ++rows;
        std::string cell;
        for (int i = 0; i < 64; ++i) {
            table.ReadString(&cell);
            if (cell.find_first_of("\",#") != std::string::npos) std::abort();
            (void)ParseClampedInt(cell, 0);
        }
    } while (table.NextRow());
    // An empty table still walks as one row.
    if (rows > std::max<size_t>(line_feeds, 1)) std::abort();

    table.Rewind();
    do {
        for (int i = 0; i < 64; ++i) (void)table.ReadInt();
    } while (table.NextRow());
    return 0;
}
