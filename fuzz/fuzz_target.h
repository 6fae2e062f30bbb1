#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Every fuzz target defines both: the entry point that libFuzzer (clang) or our own
// mutation loop (gcc) calls with each input, and the valid inputs, made by our own
// writers, that the search starts from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
std::vector<std::vector<uint8_t>> FuzzSeeds();
