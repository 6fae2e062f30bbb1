#pragma once

#include <array>

// Trigonometry in degrees, read from one table of cosines so that every machine computes the
// same battle bit for bit. Entry i holds the cosine of i tenths of a degree; the entries for
// 0, 90, 180 and 270 degrees are exactly 1, 0, -1 and 0.
constexpr int kCosTableSize = 3600;
const std::array<float, kCosTableSize>& CosTable();

// The float variants round to the nearest tenth of a degree; the sine reads the cosine of
// a - 90 degrees. Angles fold onto the table as long as ten times the angle fits in an int.
float SinDeg(float degrees);
float CosDeg(float degrees);
float TanDeg(float degrees);  // 0 where the cosine entry is exactly 0
float SinDegInt(int degrees);
float CosDegInt(int degrees);
float TanDegInt(int degrees);
// atan2(y, x) in degrees, -180 to 180.
float Atan2Deg(float y, float x);

float Square(float x);
int SquareInt(int a);
float AbsFloat(float x);
