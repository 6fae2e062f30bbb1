#pragma once

#include <string>

// Writes the fixtures every case of the table of gated outputs may read into `folder`.
void WriteGatedOutputFixtures(const std::string& folder);
