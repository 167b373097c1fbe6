#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Tarnwick::Core {

/// Thrown for a format text that is malformed or does not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shared way numbers are written to players. It never follows the process locale: "." is the decimal
/// point and a no-break space separates groups of three digits.
struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = "\xC2\xA0";
    int groupSize = 3;
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "\xE2\x88\x9E";
    std::string negativeInfinitySymbol = "-\xE2\x88\x9E";

    /// The one copy the whole program writes with; it lives as long as the process.
    static const NumberFormatInfo& Shared();
};

/// One argument of a composite format: an integer, a single or double precision number, or a text. A text is
/// held as a view, so an argument lives no longer than the call it is made for.
class FormatArg {
public:
    template <std::integral I>
    FormatArg(I value) : m_Value(static_cast<int64_t>(value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(std::string_view value) : m_Value(value) {}
    FormatArg(const char* value) : m_Value(std::string_view(value)) {}
    FormatArg(const std::string& value) : m_Value(std::string_view(value)) {}

    const std::variant<int64_t, float, double, std::string_view>& value() const { return m_Value; }

private:
    std::variant<int64_t, float, double, std::string_view> m_Value;
};

/// Fills "{index[,alignment][:format]}" holes with its arguments; "{{" and "}}" stand for braces. Formats are
/// the standard "D", "F", "N", "P" and "G" with an optional digit count, or custom patterns of "0", "#", ",",
/// ".", "%" and literal text. The last shown decimal is rounded to the nearest, halves away from zero, on the
/// number's shortest decimal text (seven significant digits for single precision), so binary noise never shows.
class CompositeFormat {
public:
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    /// One value with one format ("N1", "#,##0.##"); an empty format writes the value plainly.
    static std::string FormatValue(const FormatArg& value, std::string_view format);
    static std::string FormatValue(const FormatArg& value, std::string_view format, const NumberFormatInfo& info);
};

}  // namespace Tarnwick::Core
