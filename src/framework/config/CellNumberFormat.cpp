/*
 * Turns cell texts into integers, floats and booleans, telling malformed text apart from values
 * out of range. Integers and floats pass through NumberBody, which trims and takes off a plus
 * sign, then through a check of their form, and only then reach std::from_chars. Floats first try
 * the three symbols, and use AtLeastOne when the converter reports a value it cannot hold. Errors
 * quote the cell's text as it came, white space included.
 */
#include "framework/config/CellNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/data/AsciiCase.h"

namespace Tarnwick::Core {

namespace {

// The range from tab to carriage return also holds line feed, vertical tab and form feed. No
// locale is consulted.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Being noreturn, it may end a function that returns a value, as in ParseBool.
[[noreturn]] void FailFormat(std::string_view text, std::string_view kind) {
    throw FormatError("\"" + std::string(text) + "\" is not " + std::string(kind));
}

/// The number's text without white space and without a leading "+", which the converter does not take.
std::string_view NumberBody(std::string_view text, std::string_view kind) {
    std::string_view body = Trim(text);
    if (!body.empty() && body.front() == '+') {
        body.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5. A second plus, as in
        // "++5", is caught by the callers' form checks.
        if (!body.empty() && body.front() == '-') FailFormat(text, kind);
    }
    // Callers read body.front() unchecked, so an empty body must not leave here.
    if (body.empty()) FailFormat(text, kind);
    return body;
}

template <class I>
I ParseInteger(std::string_view text, std::string_view kind) {
    const std::string_view body = NumberBody(text, kind);
    const size_t digitsFrom = body.front() == '-' ? 1 : 0;
    if (digitsFrom == body.size()) FailFormat(text, kind);
    // Checking all characters before converting makes "99999999999x" a FormatError; the converter
    // alone would report its digits as out of range.
    for (size_t i = digitsFrom; i < body.size(); ++i)
        if (!IsDigit(body[i])) FailFormat(text, kind);
    I value{};
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error == std::errc::result_out_of_range)
        throw OverflowError("\"" + std::string(text) + "\" is beyond the range of " + std::string(kind));
    if (error != std::errc() || end != body.data() + body.size()) FailFormat(text, kind);
    return value;
}

/// Checks the decimal form: digits with at most one point (at least one digit in all), then an optional exponent.
bool IsDecimal(std::string_view body) {
    // "5.", ".5" and "-1.5e+3" pass; ".", "-" and "1e" do not. The body must not be empty.
    size_t i = body.front() == '-' ? 1 : 0;
    size_t digits = 0;
    while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && IsDigit(body[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        const size_t exponentFrom = i;
        while (i < body.size() && IsDigit(body[i])) ++i;
        if (i == exponentFrom) return false;
    }
    return i == body.size();
}

/// Whether a decimal text that a float cannot hold is large rather than tiny: the place of its first significant
/// digit, moved by the exponent, lies at or left of the units.
bool AtLeastOne(std::string_view body) {
    // Expects a body that IsDecimal accepted. "1e39" has its first digit at place 0, and 0 + 39 is
    // not negative, so it is large; "0.001e-50" gives -3 - 50 = -53, so it is tiny.
    const size_t exponentAt = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, exponentAt);
    int64_t exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = body.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range) exponent = INT32_MAX;
        if (negative) exponent = -exponent;
    }
    // Without a point, find gives npos and the minimum puts the point after the last digit.
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // Places count from the units: "123.4" gives 3 - 0 - 1 = 2, and "0.05" gives -(3 - 1) = -2.
    const int64_t place =
        first < point ? static_cast<int64_t>(point - first - 1) : -static_cast<int64_t>(first - point);
    return place + exponent >= 0;
}

}  // namespace

int32_t CellNumberFormat::ParseInt32(std::string_view text) const {
    return ParseInteger<int32_t>(text, "a 32-bit integer");
}

int64_t CellNumberFormat::ParseInt64(std::string_view text) const {
    return ParseInteger<int64_t>(text, "a 64-bit integer");
}

float CellNumberFormat::ParseFloat(std::string_view text) const {
    const std::string_view trimmed = Trim(text);
    // Symbols match exactly, letter case included, and before any sign is removed: "+Infinity" is
    // no symbol and fails the decimal check below.
    if (trimmed == positiveInfinitySymbol) return std::numeric_limits<float>::infinity();
    if (trimmed == negativeInfinitySymbol) return -std::numeric_limits<float>::infinity();
    if (trimmed == nanSymbol) return std::numeric_limits<float>::quiet_NaN();
    const std::string_view body = NumberBody(text, "a number");
    // std::from_chars would also take "inf" and "nan" in any letter case; this check keeps such
    // spellings out.
    if (!IsDecimal(body)) FailFormat(text, "a number");
    float value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    // The same error code covers values too large and too small. A tiny one such as "-1e-60"
    // becomes zero with its sign kept.
    if (error == std::errc::result_out_of_range) {
        if (AtLeastOne(body))
            throw OverflowError("\"" + std::string(text) + "\" is beyond the range of a 32-bit float");
        return body.front() == '-' ? -0.0f : 0.0f;
    }
    if (error != std::errc() || end != body.data() + body.size()) FailFormat(text, "a number");
    return value;
}

bool CellNumberFormat::ParseBool(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (Engine::EqualsIgnoringCase(trimmed, "true")) return true;
    if (Engine::EqualsIgnoringCase(trimmed, "false")) return false;
    FailFormat(text, "true or false");
}

}  // namespace Tarnwick::Core
