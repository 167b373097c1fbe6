#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/TestFolder.h"
#include "framework/core/formatting/CompositeFormat.h"
#include "framework/core/formatting/ITimeLocalization.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/NumberTools.h"
#include "framework/core/formatting/TimeTools.h"

namespace Tarnwick::Core {
namespace {

// The no-break space between groups of digits.
const std::string nb = "\xC2\xA0";

// The value keeps the type it was written with, which matters because some formats, such as D2,
// take whole numbers only. The expected text is a std::string because it is joined with nb.
struct PatternCase {
    FormatArg value;
    const char* format;
    std::string expected;
};

TEST(CompositeFormat, WritesEachFormatWithTheSharedNumberFormat) {
    // Rounding works on the shortest decimal text, not on the binary value: 2.675f is stored as
    // slightly less than 2.675, yet gives 2.68. A percent sign in the pattern multiplies by 100,
    // so 0.125 becomes 12.5%. G3 keeps three significant digits and goes over to an exponent once
    // the number needs more digits before the point, as 1234.5678 does, while 0.012345 stays
    // 0.0123.
    const PatternCase cases[] = {
        {1234567, "#,##0", "1" + nb + "234" + nb + "567"},
        {-1000, "#,##0", "-1" + nb + "000"},
        {1234.5f, "#,##0.##", "1" + nb + "234.5"},
        {2.0f, "#,##0.##", "2"},
        {2.675f, "#,##0.##", "2.68"},  // halves away from zero on the shown decimal text
        {-2.675f, "#,##0.##", "-2.68"},
        {0.125f, "#,##0.##", "0.13"},
        {-0.001f, "#,##0.##", "0"},  // never "-0"
        {7.0f, "#,##0.0", "7.0"},
        {1234.56f, "N1", "1" + nb + "234.6"},
        {0.5f, "P", "50.00%"},
        {0.125f, "P0", "13%"},
        {3.14159f, "F", "3.14"},
        {3.14159f, "F2", "3.14"},
        {2.5f, "F0", "3"},
        {1234.5678f, "G3", "1.23E+03"},
        {0.012345f, "G3", "0.0123"},
        {0.1f, "", "0.1"},
        {7, "00", "07"},
        {-5, "D2", "-05"},
        {9, "D2", "09"},
        {0.125f, "#,##0.#%", "12.5%"},
        {std::numeric_limits<float>::quiet_NaN(), "#,##0", "NaN"},
        {5, "'none'", "none"},
        {1234, "#,##0 'pts'", "1" + nb + "234 pts"},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(CompositeFormat::FormatValue(c.value, c.format), c.expected) << c.format;
}

TEST(CompositeFormat, FillsHolesWithAlignmentAndEscapedBraces) {
    EXPECT_EQ(CompositeFormat::Format("{0:D2}:{1:D2}", {5, 9}), "05:09");
    // A positive width pads on the left and a negative one on the right: 42 gets three spaces in
    // front and "ab" two behind.
    EXPECT_EQ(CompositeFormat::Format("[{0,5}|{1,-4}]", {42, "ab"}), "[   42|ab  ]");
    // Read from the left as an escaped brace, the hole {0} and another escaped brace, so the three
    // braces in a row do not clash.
    EXPECT_EQ(CompositeFormat::Format("{{{0}}} {1:N1}", {"x", 1000.0f}), "{x} 1" + nb + "000.0");
    // The text has 5 characters but 6 bytes, as nb takes two bytes in UTF-8. Width 6 therefore
    // adds one space; counting bytes would add none.
    EXPECT_EQ(CompositeFormat::Format("{0,6:#,##0}", {1000}), " 1" + nb + "000")
        << "alignment counts the no-break space as one character";
    EXPECT_EQ(CompositeFormat::Format("{0,7:#,##0}", {1000}), "  1" + nb + "000");
    // In order: an unclosed hole, an argument that is not there, a lone brace, an index that is no
    // number, two whole-number formats on 1.5, an unsupported format, one noun form, three noun
    // forms, and a noun for a missing argument.
    for (const char* bad : {"{0", "{1}", "}", "{x}", "{0:D2}", "{0:X2}", "{0:E}", "{0|hero}", "{0|a|b|c}", "{1|a|b}"})
        EXPECT_THROW(CompositeFormat::Format(bad, {1.5f}), FormatError) << bad;
}

TEST(CompositeFormat, ChoosesTheNounFormThatAgreesWithItsCount) {
    // The first form is for exactly 1 or -1, and everything else takes the second, including 0 and
    // 1.5. Text counts as well if it reads as a number once its tags are left out: "<b>1</b>" is
    // 1, "<b>12</b>" is 12, and "Kinetic" is no number and takes the second form.
    const struct {
        FormatArg count;
        const char* expected;
    } cases[] = {{1, "Unlock 1 hero"},
                 {0, "Unlock 0 heroes"},
                 {2, "Unlock 2 heroes"},
                 {-1, "Unlock -1 hero"},
                 {1.0f, "Unlock 1 hero"},
                 {1.5, "Unlock 1.5 heroes"},
                 {int64_t{11}, "Unlock 11 heroes"},
                 {"1", "Unlock 1 hero"},
                 {"Kinetic", "Unlock Kinetic heroes"},
                 {"<b>1</b>", "Unlock <b>1</b> hero"},
                 {"<b>12</b>", "Unlock <b>12</b> heroes"}};
    for (const auto& c : cases) EXPECT_EQ(CompositeFormat::Format("Unlock {0} {0|hero|heroes}", {c.count}), c.expected);
    // Each noun follows the argument with its own index, whatever the order in the text: argument
    // 1 is 3 and gives Helden, argument 0 is 1 and gives Fraktion.
    EXPECT_EQ(CompositeFormat::Format("{1} {1|Held|Helden} in {0} {0|Fraktion|Fraktionen}", {1, 3}),
              "3 Helden in 1 Fraktion");
}

// The type of the argument decides what a percentage means: a float is a fraction, so 0.125f gives
// 12.5%, while an int is already in percent, so 1500 gives 1 500%. The rounded variants send
// halves to the even number, 12.5 to 12 and 37.5 to 38, unlike the P0 pattern, which makes 13% of
// 0.125. FormatPercentSigned drops the sign when the shown number is 0, whereas
// FormatSignPercentRounded keeps it and writes +0%.
TEST(NumberFormatting, WritesNumbersSuffixesAndPercentages) {
    // Suffixes start late, so that up to four digits stay visible: 9999 has none, 12345 becomes
    // 12.3k, and 2500000 is still counted in thousands. 9999999 has not reached the next suffix
    // and rounds up to 10 000k, while 12000000 is 12M. A megabyte is 1048576 bytes here, so
    // 1572864 gives 1.5.
    const std::pair<std::string, std::string> cases[] = {
        {NumberFormatting::Format(1234567), "1" + nb + "234" + nb + "567"},
        {NumberFormatting::Format(int64_t{-1000}), "-1" + nb + "000"},
        {NumberFormatting::Format(2.0f), "2"},
        {NumberFormatting::FormatFloatRound1(1.25f), "1.3"},
        {NumberFormatting::Format00(3.0f), "3.0"},
        {NumberFormatting::FormatN1(1.25f), "1.3"},
        {NumberFormatting::FormatSuffix(9999.0f), "9" + nb + "999"},
        {NumberFormatting::FormatSuffix(12345.0f), "12.3k"},
        {NumberFormatting::FormatSuffix(2500000.0f), "2" + nb + "500k"},
        {NumberFormatting::FormatSuffix(12000000.0f), "12M"},
        {NumberFormatting::FormatSuffix(9999999.0f), "10" + nb + "000k"},
        {NumberFormatting::FormatSuffix(-25000.0f), "-25k"},
        {NumberFormatting::FormatSuffix(3e16f), "30P"},
        {NumberFormatting::FormatSigned(5), "+5"},
        {NumberFormatting::FormatSigned(0), "0"},
        {NumberFormatting::FormatSignedRounded(1.256f), "+1.26"},
        {NumberFormatting::FormatPercent(0.125f), "12.5%"},
        {NumberFormatting::FormatPercent(1500), "1" + nb + "500%"},
        {NumberFormatting::FormatPercentRounded(0.125f), "12%"},
        {NumberFormatting::FormatPercentRounded(0.375f), "38%"},
        {NumberFormatting::FormatPercentTwo(0.12345f), "12.35%"},
        {NumberFormatting::FormatPercentSigned(0.12345f), "+12.3%"},
        {NumberFormatting::FormatPercentSigned(0.00005f), "0%"},
        {NumberFormatting::FormatPercentSigned(-0.05f), "-5%"},
        {NumberFormatting::FormatPercentSigned(1), "+1%"},
        {NumberFormatting::FormatPercentSigned(0), "0%"},
        {NumberFormatting::FormatSignPercentRounded(0.001f), "+0%"},
        {NumberFormatting::FormatSignPercentRounded(-0.125f), "-12%"},
        {NumberFormatting::FormatPercentP0(0.5f), "50%"},
        {NumberFormatting::FormatAmmo(12345), "12345"},
        {NumberFormatting::FormatMegaBytes(1572864), "1.5 MB"},
        {NumberFormatting::FormatTimeCountdown(309), "05:09"},
        {NumberFormatting::FormatTimeCountdown(7500), "125:00"},
        {NumberFormatting::FormatTimeCountdown(-5), "00:-05"},
        {NumberFormatting::FormatDate(1678147200), "Mar 7, 2023"},
        {NumberFormatting::FormatDate(0), "Jan 1, 1970"},
    };
    // Countdowns have no hours: 7500 s is 125 full minutes and reads 125:00. A negative time is
    // not cut to zero; its sign appears in the seconds, as in 00:-05.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(NumberFormatting, WritesRomanNumeralsFromOneToTenThousand) {
    // There is no sign above M, so thousands repeat it, up to ten times for 10000. Numbers outside
    // 1 to 10000 have no numeral and come back as ordinary grouped digits.
    const std::pair<int, std::string> cases[] = {
        {1, "I"},
        {4, "IV"},
        {9, "IX"},
        {14, "XIV"},
        {40, "XL"},
        {90, "XC"},
        {400, "CD"},
        {900, "CM"},
        {3999, "MMMCMXCIX"},
        {4000, "MMMM"},
        {10000, "MMMMMMMMMM"},
        {0, "0"},
        {-3, "-3"},
        {10001, "10" + nb + "001"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(NumberFormatting::FormatRoman(value), expected) << value;
}

// Records what was asked, and answers with the id and its arguments.
class RecordingLocalization : public ITimeLocalization {
public:
    // Public so that a test can change the language midway and see the clock format follow it.
    std::string language = "en";
    // Each argument follows the id after one space, so "ID_XDaysYHoursShort 1 1" shows the id, the
    // number of arguments and their order in a single comparison.
    std::string LocalizeFormat(std::string_view id, std::span<const FormatArg> args) const override {
        std::string text(id);
        for (const FormatArg& arg : args) text += " " + CompositeFormat::FormatValue(arg, "");
        return text;
    }
    std::string currentLanguageName() const override { return language; }
};

TEST(NumberFormatting, AsksForTranslatedUnitsByBand) {
    RecordingLocalization texts;
    // A larger unit starts only above its length, not at it: 86400 is still 24 hours and 86401 is
    // 1 day, as 3600 is 60 minutes. At most two units are shown and a second unit of zero is left
    // out: 90061 is 1 day, 1 hour, 1 minute and 1 second and gives 1 and 1, while 172800 gives 2
    // days alone.
    const std::pair<int, std::string> full[] = {
        {90061, "ID_XDaysYHoursShort 1 1"},   {172800, "ID_XDaysShort 2"},          {86401, "ID_XDaysShort 1"},
        {86400, "ID_XHoursShort 24"},         {3660, "ID_XHoursYMinutesShort 1 1"}, {3600, "ID_XMinutesShort 60"},
        {61, "ID_XMinutesYSecondsShort 1 1"}, {120, "ID_XMinutesShort 2"},          {60, "ID_XSecondsShort 60"},
        {-7, "ID_XSecondsShort -7"},
    };
    for (const auto& [seconds, expected] : full) EXPECT_EQ(NumberFormatting::FormatTime(seconds, texts), expected);
    // The short form uses the same boundaries but keeps just the largest unit, so the hour in
    // 90061 is dropped.
    EXPECT_EQ(NumberFormatting::FormatTimeShort(90061, texts), "ID_XDaysShort 1");
    EXPECT_EQ(NumberFormatting::FormatTimeShort(3601, texts), "ID_XHoursShort 1");
    EXPECT_EQ(NumberFormatting::FormatTimeShort(3600, texts), "ID_XMinutesShort 60");
    EXPECT_EQ(NumberFormatting::FormatTimeShort(5, texts), "ID_XSecondsShort 5");

    // Midnight and noon are the special cases: 0 and 24 both read 12 AM and 12 reads 12 PM, since
    // a 12-hour clock has no hour 0.
    const std::pair<int, std::string> hours[] = {
        {0, "ID_AM 12"}, {12, "ID_PM 12"}, {13, "ID_PM 1"}, {7, "ID_AM 7"}, {24, "ID_AM 12"}};
    for (const auto& [hour, expected] : hours)
        EXPECT_EQ(NumberFormatting::FormatTimeOfDay(hour, texts, false), expected + " " + nb);
    // The 24-hour form is used when the flag asks for it, even in English, and also for German
    // without the flag. The hour gets no leading zero.
    EXPECT_EQ(NumberFormatting::FormatTimeOfDay(13, texts, true), "13:00");
    texts.language = "de";
    EXPECT_EQ(NumberFormatting::FormatTimeOfDay(7, texts, false), "7:00");
}

TEST(TimeTools, ConvertsTimeStampsAndCountdownSteps) {
    EXPECT_EQ(TimeTools::GetTimeStamp(TimeTools::GetDateTime(1678147200)), 1678147200);
    // 1.5 s before the base time gives -1; rounding down would give -2.
    EXPECT_EQ(TimeTools::GetTimeStamp(TimeTools::baseTime() - std::chrono::microseconds(1500000)), -1)
        << "cut towards zero";
    const auto local = std::chrono::local_days(std::chrono::year(2023) / 3 / 7);
    EXPECT_EQ(TimeTools::GetTimeStamp(LocalDateTime(local)), 1678147200) << "a local date counts as UTC";
    // The step grows with the time left: 1 s up to an hour, 60 s up to a day, 3600 s beyond, with
    // each limit still in the finer band. The magnitude counts, so -4000 falls in the same band as
    // 4000.
    const std::pair<int, int> steps[] = {{0, 1}, {3600, 1}, {3601, 60}, {86400, 60}, {86401, 3600}, {-4000, 60}};
    for (const auto& [seconds, step] : steps) EXPECT_EQ(TimeTools::GetRelevantSeconds(seconds), step) << seconds;

    // Reading the machine keeps the device's id in the data folder.
    Engine::Testing::TestFolder folder("timetools");
    Engine::DataFolder::Set(folder.path());
    // Read after the data folder is set, because this first read may already write there. The copy
    // is needed to undo the override at the end.
    const Engine::DeviceFacts original = Engine::Device::facts();
    Engine::DeviceFacts facts = original;
    facts.utcOffsetMinutes = 90;
    facts.daylightSaving = true;
    facts.timeZoneStandardName = "CET";
    Engine::Device::Override(facts);
    // The offset is kept in minutes and returned in seconds: 90 * 60 = 5400.
    EXPECT_EQ(TimeTools::GetUtcOffset(), 5400);
    EXPECT_EQ(TimeTools::IsDST(), 1);
    EXPECT_EQ(TimeTools::CurrentTimeInfo(), "CET");
    // The override holds for the whole process, so later tests would otherwise see this made-up
    // time zone.
    Engine::Device::Override(original);
}

TEST(NumberTools, ParsesCountsDigitsAndRoundsToFivePercent) {
    // No value at all counts as 0, but an empty string is an error, as the list below shows.
    EXPECT_EQ(NumberTools::ConvertToInt(std::nullopt), 0);
    EXPECT_EQ(NumberTools::ConvertToInt(" -42 "), -42);
    EXPECT_EQ(NumberTools::ConvertToInt("+7"), 7);
    // Both functions must agree on what a number is. 2147483648 is one more than a 32-bit int can
    // hold, and is refused rather than wrapped; the lowest value, -2147483648, still fits.
    for (const char* bad : {"", "4x", "2147483648", "1.5", "+-1"}) {
        EXPECT_THROW(NumberTools::ConvertToInt(bad), NumberParseError) << bad;
        EXPECT_FALSE(NumberTools::IsInt(bad)) << bad;
    }
    EXPECT_TRUE(NumberTools::IsInt("-2147483648"));
    EXPECT_FLOAT_EQ(NumberTools::ConvertToFloat("1.25"), 1.25f);
    EXPECT_FLOAT_EQ(NumberTools::ConvertToFloat(std::nullopt), 0.0f);
    // The decimal sign is the point, so a comma is refused and not read as 1 or 125.
    EXPECT_THROW(NumberTools::ConvertToFloat("1,25"), NumberParseError);
    // The minus sign is counted as a place: "-120" has 4.
    EXPECT_EQ(NumberTools::GetNumberOfDigits(-120), 4);
    EXPECT_EQ(NumberTools::GetNumberOfDigits(0), 1);
    // Rounds to steps of 0.05, with halves going to the even step: 0.125 is 2.5 steps and becomes
    // 2, or 0.1; 0.375 is 7.5 steps and becomes 8, or 0.4. 0.33 is 6.6 steps and goes to 7, or
    // 0.35.
    EXPECT_FLOAT_EQ(NumberTools::RoundPercentTo5(0.125f), 0.1f);
    EXPECT_FLOAT_EQ(NumberTools::RoundPercentTo5(0.375f), 0.4f);
    EXPECT_FLOAT_EQ(NumberTools::RoundPercentTo5(0.33f), 0.35f);
}

}  // namespace
}  // namespace Tarnwick::Core
