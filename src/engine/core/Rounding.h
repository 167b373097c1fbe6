#pragma once
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

/// Thrown when a float cannot become the integer asked for: NaN, infinite, or out of the type's range.
class ConversionError : public std::range_error {
public:
    using std::range_error::range_error;
};

/// The one rounding rule of the engine: to the nearest integer, halves to the even neighbour, so that sums
/// of rounded values drift neither up nor down.
inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double lower = std::floor(value);
    const double rest = value - lower;
    if (rest > 0.5) return lower + 1;
    if (rest < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

/// The one checked float-to-integer cast: truncates towards zero like a C cast, but throws `ConversionError`
/// on NaN and on values the integer type cannot hold, where a C cast is undefined.
template <class I>
I CheckedCast(double value) {
    static_assert(std::is_integral_v<I>);
    const double truncated = std::trunc(value);
    // The limits as doubles: the lowest is exact, the top bound is the first value past the range.
    constexpr double lowest = static_cast<double>(std::numeric_limits<I>::lowest());
    constexpr double pastMax = static_cast<double>(std::numeric_limits<I>::max() / 2 + 1) * 2.0;
    if (!(truncated >= lowest && truncated < pastMax))
        throw ConversionError("cannot convert " + std::to_string(value) + " to an integer of " +
                              std::to_string(sizeof(I) * 8) + " bits");
    return static_cast<I>(truncated);
}

/// Rounds half to even, then casts with the range check.
template <class I = int>
I RoundToInt(double value) {
    return CheckedCast<I>(RoundHalfEven(value));
}

}  // namespace Engine
