#include "helpers/text.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

#include "helpers/arithmetic.h"

char* AddStrings(const char* first, const char* second) {
  static std::array<char, 128> buffer;
  constexpr std::size_t capacity = buffer.size() - 1;
  buffer.fill('\0');
  const std::size_t used = std::string_view(first).copy(buffer.data(), capacity);
  std::string_view(second).copy(buffer.data() + used, capacity - used);
  return buffer.data();
}

// strtoll, unlike atoi and atol, is defined for every text and has the same width on every platform.
int CharToInt(const char* text) { return saturate(std::strtoll(text, nullptr, 10)); }

std::int32_t CharToLong(const char* text) { return static_cast<std::int32_t>(std::strtoll(text, nullptr, 10)); }

// Not strtod: that follows the locale, which any other module in the game's process can set to a decimal comma.
double CharToDouble(const char* text) {
  text += std::strspn(text, " \t\n\v\f\r");
  if (text[0] == '+' && text[1] != '-') ++text;
  double value = 0.0;
  const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
  if (error != std::errc::result_out_of_range) return value;
  const bool tooSmall = std::string_view(text, end).find('-', 1) != std::string_view::npos;  // a negative exponent
  return (text[0] == '-' ? -1.0 : 1.0) * (tooSmall ? 0.0 : std::numeric_limits<double>::infinity());
}

float CharToFloat(const char* text) { return static_cast<float>(CharToDouble(text)); }

bool CharToBool(const char* text, bool defaultValue) {
  if (*text == '\0') return defaultValue;
  const int number = CharToInt(text);
  return number == 0 || number == 1 ? number == 1 : defaultValue;
}

std::string intToNewCString(int number) { return std::to_string(number); }

std::string floatToText(float value) {
  const auto print = [value](auto... format) {
    std::array<char, 32> buffer;
    return std::string(buffer.data(),
                       std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...).ptr);
  };
  // Reading rounds twice, to double and then to float, which the shortest text does not always survive.
  std::string shortest = print();
  if (CharToFloat(shortest.c_str()) == value) return shortest;
  return print(std::chars_format::general, std::numeric_limits<float>::max_digits10);
}
