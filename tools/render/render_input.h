#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The files a command reads, once their paths were checked (path_argument.h): a file that is
// there but cannot be used is named in one line, "velmora-render: ARGUMENT PATH: why", and
// exit 1.

// Reads the whole file of at most max_size bytes; returns 0, or 1 with its line printed.
int ReadRenderInput(const std::string& argument, const std::string& path, std::size_t max_size,
                    std::vector<std::uint8_t>* bytes);

// Prints the line for a file whose contents cannot be used; returns 1.
int RefuseRenderInput(const std::string& argument, const std::string& path, const std::string& why);
