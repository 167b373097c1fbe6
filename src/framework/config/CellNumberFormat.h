#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/formatting/CompositeFormat.h"

namespace Tarnwick::Core {

/// A number text whose value lies outside the range of its type.
class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How configuration tables read numbers: "." as the decimal point and no group separator, whatever the machine's
/// language. White space around a value is allowed, as is one leading sign; any other text is a `FormatError`.
class CellNumberFormat {
public:
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator;
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string nanSymbol = "NaN";

    /// Digits with an optional sign; a decimal point, a group separator or any other character is a
    /// `FormatError`, a value beyond 32 bits an `OverflowError`.
    int32_t ParseInt32(std::string_view text) const;
    int64_t ParseInt64(std::string_view text) const;
    /// Digits with an optional sign, decimal point and exponent, or one of the infinity and not-a-number symbols.
    float ParseFloat(std::string_view text) const;
    /// "true" or "false" in any letter case.
    static bool ParseBool(std::string_view text);
};

}  // namespace Tarnwick::Core
