/*
 * Reads integers and floats from text and rounds fractions to steps of 0.05. Parse trims blanks,
 * drops one leading plus and gives a value only if the whole remaining text is a number that fits.
 * ConvertToInt and ConvertToFloat turn its empty result into an exception, while IsInt reports it
 * as false.
 */
#include "framework/core/formatting/NumberTools.h"

#include <charconv>
#include <cmath>

#include "engine/core/Rounding.h"

namespace Tarnwick::Core {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// from_chars takes no "+"; a "+" followed by another sign is still malformed.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text, auto... format) {
    text = WithoutPlus(Trimmed(text));
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // from_chars stops at the first character it cannot use, so the end pointer is checked too:
    // "12abc" is refused rather than read as 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int NumberTools::GetNumberOfDigits(int value) { return static_cast<int>(std::to_string(value).size()); }

int NumberTools::ConvertToInt(const std::optional<std::string_view>& text) {
    if (!text) return 0;
    if (auto value = Parse<int>(*text)) return *value;
    throw NumberParseError("\"" + std::string(*text) + "\" is not a 32-bit integer");
}

bool NumberTools::IsInt(std::string_view text) { return Parse<int>(text).has_value(); }

float NumberTools::ConvertToFloat(const std::optional<std::string_view>& text) {
    if (!text) return 0;
    if (auto value = Parse<float>(*text, std::chars_format::general)) return *value;
    throw NumberParseError("\"" + std::string(*text) + "\" is not a number");
}

float NumberTools::RoundPercentTo5(float value) {
    // Counts in steps of 0.05: 0.13 is 2.6 steps, rounds to 3 and returns 0.15; 0.125 is exactly
    // 2.5 and goes to 2, giving 0.1.
    const float twentieths = value * 20.0f;
    return static_cast<float>(Engine::RoundHalfEven(twentieths)) / 20.0f;
}

}  // namespace Tarnwick::Core
