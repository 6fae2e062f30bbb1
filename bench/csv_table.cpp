// Parsing the game's tables happens on loader threads while a loading screen shows.
#include "engine/io/csv_table.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a CSV text with quoted and numeric cells, then times parsing it into one reused table and
// walking its rows with one integer read from each.
std::string MakeTable(int rows) {
    std::string text = "# id,name,cost,power\r\n";
    for (int i = 0; i < rows; ++i) {
        // Row 7 comes out as 7,"card 7",2,259: the quoted cell gives the parser quotes to handle,
        // and the last column stays below 1000.
        text += std::to_string(i) + ",\"card " + std::to_string(i) + "\"," + std::to_string(i % 5) +
                "," + std::to_string(i * 37 % 1000) + "\r\n";
    }
    return text;
}

void BM_CsvParse(benchmark::State& state) {
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    CCsvTable table;
    for (auto _ : state) {
        table.Parse(text);
        int64_t sum = 0;
        do {
            sum += table.ReadInt();
        } while (table.NextRow());
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CsvParse)->Arg(1000)->Arg(50000);

}  // namespace
