#pragma once

#include <string>

// A grey run of full-width question marks: the row of a piece or card not met yet.
std::string GreyUnknownRow(int marks);
