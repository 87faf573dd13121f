#pragma once

#include <cstdint>
#include <string>

// Joins two texts, cut to 127 characters, in one shared buffer: use the result before the next call.
char* AddStrings(const char* first, const char* second);

// These read a text as the C runtime does: as far as it is a number, and 0 when it is none.
int CharToInt(const char* text);            // stops at the 32-bit limits
std::int32_t CharToLong(const char* text);  // keeps the low 32 bits, so a hash may be written signed or unsigned
double CharToDouble(const char* text);
float CharToFloat(const char* text);

// 0 and 1 are false and true; any other number, and an empty text, give the default.
bool CharToBool(const char* text, bool defaultValue);

// Short enough for the string's inline storage: never allocates.
std::string intToNewCString(int number);

// A short text that CharToFloat reads back as exactly this value.
std::string floatToText(float value);
