#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarnwick::Core {

/// Thrown for a text that is not a number, or one too large for its type.
class NumberParseError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Reading numbers from text, digit counts and the 5 percent steps of the game's tables.
class NumberTools {
public:
    /// Characters of the number's plain decimal text, a minus sign included.
    static int GetNumberOfDigits(int value);
    /// A missing text gives 0; a malformed or too large one throws `NumberParseError`. Blanks around the
    /// number and a leading sign are allowed.
    static int ConvertToInt(const std::optional<std::string_view>& text);
    static bool IsInt(std::string_view text);
    /// In the tables' format: "." as decimal point, no grouping. A missing text gives 0.
    static float ConvertToFloat(const std::optional<std::string_view>& text);
    /// To the nearest multiple of 0.05, halves to the even neighbour.
    static float RoundPercentTo5(float value);
};

}  // namespace Tarnwick::Core
