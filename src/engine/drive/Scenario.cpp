/*
 * Turns the text of a script into numbered steps, one a line, and reads durations and points out
 * of single words. Load reads a whole file and hands it to Parse, which trims each line, tries the
 * two header comments first and passes the rest to SplitWords. The first bad line ends the parse
 * with no scenario. Its message gains the line number in Parse and the path in Load, while
 * ParseDuration and ParsePoint report failure only by an empty result.
 */
#include "engine/drive/Scenario.h"

#include <charconv>

#include "engine/platform/WholeFile.h"

namespace Engine {

namespace {

constexpr std::string_view kExpectFailure = "# expect failure:";
constexpr std::string_view kBoot = "# boot:";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// Reads a quoted word from just after its opening quote; `\"` and `\\` escape. Sets `end` past the closing one.
std::optional<std::string> ReadQuoted(std::string_view line, size_t start, size_t& end) {
    std::string word;
    for (size_t i = start; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash before any other character stands for itself. The index moves past an
        // escaped quote, so that it does not close the text.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
            word += line[++i];
        } else if (c == '"') {
            end = i + 1;
            return word;
        } else {
            word += c;
        }
    }
    return std::nullopt;
}

/// Splits a line into words; stops at a comment. An empty `error` on success.
std::vector<ScenarioWord> SplitWords(std::string_view line, std::string& error, size_t& sourceEnd) {
    std::vector<ScenarioWord> words;
    size_t i = 0;
    // Stays at the line's length unless a comment begins. A `#` inside quotes never counts,
    // because ReadQuoted has already consumed it.
    sourceEnd = line.size();
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            sourceEnd = i;
            break;
        } else if (line[i] == '"') {
            size_t end = 0;
            auto word = ReadQuoted(line, i + 1, end);
            if (!word) {
                error = "a text is not closed with \"";
                return {};
            }
            // `"A"B` is refused, while `"A"#note` passes, since a comment may follow directly.
            if (end < line.size() && !IsSpace(line[end]) && line[end] != '#') {
                error = "a closing \" must be followed by a space";
                return {};
            }
            words.push_back({std::move(*word), true});
            i = end;
        } else {
            // The first character is no space, quote or `#`, so the scan below moves at least one
            // step and the outer loop cannot stall.
            const size_t start = i;
            while (i < line.size() && !IsSpace(line[i]) && line[i] != '"' && line[i] != '#') ++i;
            if (i < line.size() && line[i] == '"') {
                error = "a text must start a word";
                return {};
            }
            words.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return words;
}

// The whole text must be a number: "12x", " 5" and an empty text all give nothing, while "-3" is
// taken.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

const ScenarioWord& ScenarioStep::Word(size_t index) const {
    // Static, so that the reference returned for an index out of range outlives the call.
    static const ScenarioWord empty;
    return index < words.size() ? words[index] : empty;
}

std::optional<Scenario> Scenario::Parse(std::string_view text, std::string& error) {
    Scenario scenario;
    int number = 0;
    size_t at = 0;
    // `<=` gives an empty text one empty line; without a further newline, `at` becomes size + 1
    // and ends the loop.
    while (at <= text.size()) {
        const size_t newline = text.find('\n', at);
        const std::string_view raw =
            text.substr(at, newline == std::string_view::npos ? text.size() - at : newline - at);
        at = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
        ++number;
        const std::string_view line = Trim(raw);
        // On a later line the same words are an ordinary comment, which SplitWords drops.
        if (number == 1 && line.starts_with(kExpectFailure)) {
            scenario.expectedFailure = std::string(Trim(line.substr(kExpectFailure.size())));
            if (scenario.expectedFailure.empty()) {
                error = "line 1: say what the run must fail of";
                return std::nullopt;
            }
            continue;
        }
        // Several such lines before the first step add to one list.
        if (scenario.steps.empty() && line.starts_with(kBoot)) {
            std::string unused;
            size_t end = 0;
            for (ScenarioWord& word : SplitWords(line.substr(kBoot.size()), unused, end)) {
                scenario.boot.push_back(std::move(word.text));
            }
            if (scenario.boot.empty()) {
                error = "line " + std::to_string(number) + ": name the scenes to boot";
                return std::nullopt;
            }
            continue;
        }
        std::string problem;
        size_t sourceEnd = 0;
        auto words = SplitWords(line, problem, sourceEnd);
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return std::nullopt;
        }
        // Blank and comment lines make no step but have been counted, so step numbers match the
        // file.
        if (words.empty()) continue;
        if (words.front().quoted) {
            error = "line " + std::to_string(number) + ": a step starts with its verb, not a text";
            return std::nullopt;
        }
        // `go "A" # x` gives the verb `go`, one quoted word `A` and the source `go "A"`. The verb
        // is moved out here, so the words are taken from the second on.
        ScenarioStep step{number, std::move(words.front().text), {}, std::string(Trim(line.substr(0, sourceEnd)))};
        step.words.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        scenario.steps.push_back(std::move(step));
    }
    return scenario;
}

std::optional<Scenario> Scenario::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = WholeFile::Read(path);
    if (!text) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    auto scenario = Parse(*text, error);
    if (!scenario) error = path + ": " + error;
    return scenario;
}

std::optional<double> ParseDuration(std::string_view text) {
    struct Unit {
        std::string_view suffix;
        double seconds;
    };
    // "ms" before "s", so that milliseconds are not read as a number ending in "m".
    static constexpr Unit kUnits[] = {{"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    for (const Unit& unit : kUnits) {
        if (!text.ends_with(unit.suffix)) continue;
        // "500ms" gives 500 * 0.001 = 0.5 and "2m" gives 120. Once a suffix matches no other unit
        // is tried, and a bare "5" matches none.
        auto number = ParseNumber(text.substr(0, text.size() - unit.suffix.size()));
        if (!number || *number < 0) return std::nullopt;
        return *number * unit.seconds;
    }
    return std::nullopt;
}

std::optional<Vector2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = ParseNumber(text.substr(0, comma));
    // A second comma stays in this part and makes it fail, as does a space beside the comma.
    auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vector2(static_cast<float>(*x), static_cast<float>(*y));
}

}  // namespace Engine
