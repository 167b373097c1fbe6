/*
 * Feeds scenario text to Scenario::Parse and compares the steps it yields, or the error it fills
 * in when it refuses the text. The order of lines matters: marks for an expected failure and for
 * scenes to boot count only near the top, before the first step. The last test covers the two
 * small parsers for durations and points, which return an empty result for malformed input.
 */
#include <gtest/gtest.h>

#include "engine/drive/Scenario.h"

namespace Engine {
namespace {

// A line of scenario text with the single step it must parse to. The flag on each word is true
// when it was written in quotes, so a shown text and a bare name with the same letters stay
// different words.
struct GoodLine {
    const char* text;
    const char* verb;
    std::vector<ScenarioWord> words;
};

TEST(ScenarioTest, ReadsEachKindOfLine) {
    const GoodLine lines[] = {
        {"player veteran", "player", {{"veteran", false}}},
        {"wait GameModesScreen   # a window by class", "wait", {{"GameModesScreen", false}}},
        {"tap \"Campaign\"", "tap", {{"Campaign", true}}},
        {"tap Dialog.okButton", "tap", {{"Dialog.okButton", false}}},
        {"drag 800,900 200,900 0.2s", "drag", {{"800,900", false}, {"200,900", false}, {"0.2s", false}}},
        {"type \"say \\\"hi\\\" # not a comment\"", "type", {{"say \"hi\" # not a comment", true}}},
        {"see no \"Mission 2\"", "see", {{"no", false}, {"Mission 2", true}}},
        {"allow \"#Server#\"", "allow", {{"#Server#", true}}},
        {"\tserver fail endgame 9999\r", "server", {{"fail", false}, {"endgame", false}, {"9999", false}}},
        {"type \"\"", "type", {{"", true}}},
    };
    for (const GoodLine& line : lines) {
        std::string error;
        auto scenario = Scenario::Parse(line.text, error);
        ASSERT_TRUE(scenario) << line.text << ": " << error;
        // Checked with ASSERT because the next lines index the first step.
        ASSERT_EQ(scenario->steps.size(), 1u) << line.text;
        EXPECT_EQ(scenario->steps[0].verb, line.verb) << line.text;
        EXPECT_EQ(scenario->steps[0].words, line.words) << line.text;
    }
}

TEST(ScenarioTest, BadLinesNameTheirLine) {
    const std::pair<const char*, const char*> texts[] = {
        {"pass 1s\ntap \"Campaign", "line 2: a text is not closed"},
        {"# a comment\n\n\"Campaign\"", "line 3: a step starts with its verb"},
        {"tap \"Ok\"x", "line 1: a closing \" must be followed by a space"},
        {"pass 1s\npass 2s\ntap ab\"c\"", "line 3: a text must start a word"},
        {"# expect failure:\npass 1s", "line 1: say what the run must fail of"},
        {"# a comment\n# boot:\npass 1s", "line 2: name the scenes to boot"},
    };
    for (const auto& [text, message] : texts) {
        std::string error;
        EXPECT_FALSE(Scenario::Parse(text, error)) << text;
        // Compares only the beginning, so a message may go on with details after the part listed
        // here.
        EXPECT_TRUE(error.starts_with(message)) << text << " gave " << error;
    }
}

TEST(ScenarioTest, KeepsLineNumbersSourceAndTheExpectedFailure) {
    std::string error;
    auto scenario = Scenario::Parse("# expect failure: covered\n\n  tap \"Ok\"  # the dialog's button\npass 1s", error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->expectedFailure, "covered");
    ASSERT_EQ(scenario->steps.size(), 2u);
    EXPECT_EQ(scenario->steps[0].line, 3);
    // The source kept for reports loses its indentation and the trailing comment.
    EXPECT_EQ(scenario->steps[0].source, "tap \"Ok\"");
    EXPECT_EQ(scenario->steps[1].line, 4);
    // Only the first line can mark a scenario; later it is a comment.
    EXPECT_TRUE(Scenario::Parse("pass 1s\n# expect failure: x", error)->expectedFailure.empty());

    // The boot line works from the second line, below the failure mark, because no step stands
    // before it.
    scenario = Scenario::Parse("# expect failure: covered\n# boot: ui/stylekit ui/dialog\ntap \"RETREAT\"", error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->boot, (std::vector<std::string>{"ui/stylekit", "ui/dialog"}));
    // Once a step has run, a boot line is a comment like any other.
    EXPECT_TRUE(Scenario::Parse("pass 1s\n# boot: ui/dialog", error)->boot.empty());
}

TEST(ScenarioTest, DurationsAndPoints) {
    // An empty value marks text that must be refused: a number with no unit, a unit with no
    // number, a negative, an unknown unit or a second decimal point.
    const std::pair<const char*, std::optional<double>> durations[] = {
        {"30s", 30}, {"0.2s", 0.2}, {"500ms", 0.5}, {"2m", 120}, {"1h", 3600},  {"1d", 86400},
        {"30", {}},  {"s", {}},     {"-1s", {}},    {"1x", {}},  {"1.5.2s", {}}};
    for (const auto& [text, seconds] : durations) {
        auto parsed = ParseDuration(text);
        // Both sides must agree on having a value before either is dereferenced.
        ASSERT_EQ(parsed.has_value(), seconds.has_value()) << text;
        if (seconds) EXPECT_DOUBLE_EQ(*parsed, *seconds) << text;
    }
    EXPECT_EQ(ParsePoint("800,900"), Vector2(800, 900));
    EXPECT_EQ(ParsePoint("-1.5,2"), Vector2(-1.5f, 2));
    for (const char* bad : {"800", "800,", ",900", "a,b", "1,2,3"}) EXPECT_FALSE(ParsePoint(bad)) << bad;
}

}  // namespace
}  // namespace Engine
