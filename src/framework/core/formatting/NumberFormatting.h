#pragma once
#include <cstdint>
#include <string>

#include "framework/core/formatting/CompositeFormat.h"

namespace Tarnwick::Core {

class ITimeLocalization;

/// Writes every number, percentage, duration and date the game shows, so that all screens agree. Fractions,
/// products and quotients are taken in single precision.
class NumberFormatting {
public:
    static const NumberFormatInfo& customNumberFormatInfo() { return NumberFormatInfo::Shared(); }

    static std::string Format(int value);
    static std::string Format(int64_t value);
    static std::string Format(float value);
    static std::string FormatRoundTwoDecimals(float value) { return Format(value); }
    static std::string FormatFloatRound1(float value);
    static std::string Format00(float value);
    static std::string FormatN1(float value);
    /// Divides by thousands with "k", "M", "G", "T" or "P" once the number has at least two digits before the point.
    static std::string FormatSuffix(float value);
    static std::string FormatSigned(int value);
    static std::string FormatSignedRounded(float value);
    static std::string FormatPercent(float fraction);
    static std::string FormatPercent(int percent);
    static std::string FormatPercentRounded(float fraction);
    static std::string FormatPercentTwo(float fraction);
    static std::string FormatPercentSigned(float fraction);
    static std::string FormatPercentSigned(int percent);
    static std::string FormatSignPercentRounded(float fraction);
    static std::string FormatPercentP0(float fraction);
    static std::string FormatAmmo(int value);
    static std::string FormatRoman(int value);
    /// "Mar 7, 2023" for a time stamp in seconds since 1970, read as UTC.
    static std::string FormatDate(int64_t timestamp);
    static std::string FormatTime(int seconds, const ITimeLocalization& localization);
    static std::string FormatTimeShort(int seconds, const ITimeLocalization& localization);
    static std::string FormatTimeOfDay(int hours, const ITimeLocalization& localization, bool timeFormat);
    static std::string FormatTimeCountdown(int seconds);
    static std::string FormatMegaBytes(int64_t bytes);
};

}  // namespace Tarnwick::Core
