/*
 * Turns plain numbers into the texts shown on screen. Most methods scale or round the value, pick
 * a pattern and pass both through Write to CompositeFormat, which does the grouping and the
 * decimals; a leading plus, a percent sign or a unit is then joined on as text. Duration texts,
 * and the AM and PM hours, are instead fetched by id from the ITimeLocalization the caller passes
 * in. Nothing is remembered between calls, so their order does not matter.
 */
#include "framework/core/formatting/NumberFormatting.h"

#include <cmath>
#include <vector>

#include "engine/core/Rounding.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/formatting/TimeTools.h"

namespace Tarnwick::Core {

namespace {

constexpr const char* kWhole = "#,##0";
constexpr const char* kTwoDecimals = "#,##0.##";
constexpr const char* kOneDecimal = "#,##0.#";

std::string Write(const FormatArg& value, const char* pattern) { return CompositeFormat::FormatValue(value, pattern); }

// Half to even, as the engine rounds; a value past the integer range is written as it stands.
FormatArg RoundedPercent(float fraction) {
    const float percent = fraction * 100.0f;
    // Rounding happens before the pattern is applied, because the pattern would take halves away
    // from zero: 0.125 gives 12.5, which becomes 12 here and not 13.
    const double rounded = Engine::RoundHalfEven(percent);
    // The bound keeps the cast to int defined; NaN and infinity fail the comparison as well and
    // stay floating point.
    if (std::abs(rounded) < 2147483647.0) return static_cast<int>(rounded);
    return static_cast<float>(rounded);
}

// Just the plus is added here, since a negative number already brings its own minus sign.
std::string Plus(bool positive, std::string text) { return positive ? "+" + text : text; }

struct Suffix {
    float threshold;
    float divisor;
    const char* letter;
};

std::string Localize(const ITimeLocalization& localization, std::string_view id, std::vector<FormatArg> args) {
    return localization.LocalizeFormat(id, args);
}

}  // namespace

std::string NumberFormatting::Format(int value) { return Write(value, kWhole); }
std::string NumberFormatting::Format(int64_t value) { return Write(value, kWhole); }
std::string NumberFormatting::Format(float value) { return Write(value, kTwoDecimals); }
std::string NumberFormatting::FormatFloatRound1(float value) { return Write(value, kOneDecimal); }
std::string NumberFormatting::Format00(float value) { return Write(value, "#,##0.0"); }
std::string NumberFormatting::FormatN1(float value) { return Write(value, "N1"); }

// Tries the largest unit first. Each threshold is ten times its divisor, so 12345 becomes "12.3k"
// while 9999 passes every row and is written in full by Format. A negative value is compared by
// magnitude and keeps its sign.
std::string NumberFormatting::FormatSuffix(float value) {
    static constexpr Suffix suffixes[] = {
        {1e16f, 1e15f, "P"}, {1e13f, 1e12f, "T"}, {1e10f, 1e9f, "G"}, {1e7f, 1e6f, "M"}, {1e4f, 1e3f, "k"}};
    const float magnitude = std::abs(value);
    for (const Suffix& suffix : suffixes)
        if (magnitude >= suffix.threshold) return FormatFloatRound1(value / suffix.divisor) + suffix.letter;
    return Format(value);
}

std::string NumberFormatting::FormatSigned(int value) { return Plus(value > 0, Format(value)); }
std::string NumberFormatting::FormatSignedRounded(float value) { return Plus(value > 0, Format(value)); }
std::string NumberFormatting::FormatPercent(float fraction) { return Write(fraction * 100.0f, kOneDecimal) + "%"; }
std::string NumberFormatting::FormatPercent(int percent) { return Write(percent, kWhole) + "%"; }

std::string NumberFormatting::FormatPercentRounded(float fraction) {
    return Write(RoundedPercent(fraction), kWhole) + "%";
}

std::string NumberFormatting::FormatPercentTwo(float fraction) { return Write(fraction * 100.0f, kTwoDecimals) + "%"; }

std::string NumberFormatting::FormatPercentSigned(float fraction) {
    // Cuts to tenths of a percent rather than rounding: 0.1239 becomes 123 tenths and "+12.3%".
    // The plus needs at least one whole tenth, so 0.0004 gets none.
    const float tenths = std::trunc(fraction * 1000.0f);
    return Plus(tenths >= 1.0f, Write(tenths / 10.0f, kTwoDecimals) + "%");
}

std::string NumberFormatting::FormatPercentSigned(int percent) { return Plus(percent >= 1, Format(percent) + "%"); }

std::string NumberFormatting::FormatSignPercentRounded(float fraction) {
    // The sign follows the unrounded fraction, so 0.004 is shown as "+0%".
    return Plus(fraction > 0, Write(RoundedPercent(fraction), kWhole) + "%");
}

std::string NumberFormatting::FormatPercentP0(float fraction) { return Write(fraction, "P0"); }
// No group separator here: 1200 stays "1200", where Format would put a no-break space after the 1.
std::string NumberFormatting::FormatAmmo(int value) { return std::to_string(value); }

std::string NumberFormatting::FormatRoman(int value) {
    if (value < 1 || value > 10000) return Format(value);
    std::string text;
    text.reserve(30);
    text.append(static_cast<size_t>(value / 1000), 'M');
    // Writes one decimal place with its symbols for one, five and ten; zero adds nothing. 1994
    // runs as M, then 9, 9 and 4, giving "MCMXCIV".
    auto digit = [&text](int d, char one, char five, char ten) {
        if (d == 9) {
            text += one;
            text += ten;
        } else if (d >= 5) {
            text += five;
            text.append(static_cast<size_t>(d - 5), one);
        } else if (d == 4) {
            text += one;
            text += five;
        } else {
            text.append(static_cast<size_t>(d), one);
        }
    };
    digit(value % 1000 / 100, 'C', 'D', 'M');
    digit(value % 100 / 10, 'X', 'L', 'C');
    digit(value % 10, 'I', 'V', 'X');
    return text;
}

std::string NumberFormatting::FormatDate(int64_t timestamp) {
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Unlike a plain cast, floor goes to the earlier day for times before 1970, so -1 falls on Dec
    // 31, 1969.
    const auto day = std::chrono::floor<std::chrono::days>(TimeTools::GetDateTime(timestamp));
    const std::chrono::year_month_day date(day);
    return std::string(months[static_cast<unsigned>(date.month()) - 1]) + " " +
           std::to_string(static_cast<unsigned>(date.day())) + ", " + std::to_string(static_cast<int>(date.year()));
}

std::string NumberFormatting::FormatTime(int seconds, const ITimeLocalization& localization) {
    const int days = seconds / 86400, hours = seconds / 3600, minutes = seconds / 60;
    // The comparisons are strict, so one full unit is still told in the smaller one: 86400 is 24
    // hours and 3600 is 60 minutes. At most two units appear, so 90061 gives 1 day and 1 hour.
    if (seconds > 86400)
        return hours % 24 != 0 ? Localize(localization, "ID_XDaysYHoursShort", {days, hours % 24})
                               : Localize(localization, "ID_XDaysShort", {days});
    if (seconds > 3600)
        return minutes % 60 != 0 ? Localize(localization, "ID_XHoursYMinutesShort", {hours, minutes % 60})
                                 : Localize(localization, "ID_XHoursShort", {hours});
    if (seconds > 60)
        return seconds % 60 != 0 ? Localize(localization, "ID_XMinutesYSecondsShort", {minutes, seconds % 60})
                                 : Localize(localization, "ID_XMinutesShort", {minutes});
    return Localize(localization, "ID_XSecondsShort", {seconds});
}

std::string NumberFormatting::FormatTimeShort(int seconds, const ITimeLocalization& localization) {
    // Keeps just the largest unit and cuts the rest, so 7199 reads as 1 hour.
    if (seconds > 86400) return Localize(localization, "ID_XDaysShort", {seconds / 86400});
    if (seconds > 3600) return Localize(localization, "ID_XHoursShort", {seconds / 3600});
    if (seconds > 60) return Localize(localization, "ID_XMinutesShort", {seconds / 60});
    return Localize(localization, "ID_XSecondsShort", {seconds});
}

std::string NumberFormatting::FormatTimeOfDay(int hours, const ITimeLocalization& localization, bool timeFormat) {
    if (localization.currentLanguageName() != "en" || timeFormat)
        return CompositeFormat::Format("{0}:{1:D2}", {hours, 0});
    constexpr const char* noBreakSpace = "\xC2\xA0";
    // On the 12-hour clock 0 and 24 are both 12 AM, noon is 12 PM and 15 becomes 3 PM.
    if (hours <= 0 || hours >= 24) return Localize(localization, "ID_AM", {12, noBreakSpace});
    if (hours == 12) return Localize(localization, "ID_PM", {12, noBreakSpace});
    if (hours > 12) return Localize(localization, "ID_PM", {hours - 12, noBreakSpace});
    return Localize(localization, "ID_AM", {hours, noBreakSpace});
}

std::string NumberFormatting::FormatTimeCountdown(int seconds) {
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    return CompositeFormat::Format("{0:D2}:{1:D2}", {seconds / 60, seconds % 60});
}

std::string NumberFormatting::FormatMegaBytes(int64_t bytes) {
    return Write(static_cast<float>(bytes) / 1048576.0f, kTwoDecimals) + " MB";
}

}  // namespace Tarnwick::Core
