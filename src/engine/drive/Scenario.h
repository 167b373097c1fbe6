#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// One word of a scenario line; a quoted one is a visible text ("Campaign"), a bare one a name or a number.
struct ScenarioWord {
    std::string text;
    bool quoted = false;

    bool operator==(const ScenarioWord&) const = default;
};

/// One line of a scenario: its verb, the words after it, and where it stands.
struct ScenarioStep {
    int line = 0;
    std::string verb;
    std::vector<ScenarioWord> words;
    /// The line as written, without its comment, for reports.
    std::string source;

    /// The word at `index`, or an empty one.
    const ScenarioWord& Word(size_t index) const;
};

/// A script that plays the game as a player or the outside world could: one step a line, `#` starts a comment.
/// A first line `# expect failure: WORD` marks a scenario that must fail, and says why. A comment line
/// `# boot: PATH...` before the first step names the scenes the game starts on in place of its boot setting,
/// the way a tester launches a build on a given page.
class Scenario {
public:
    /// The steps of a text, or nothing with `error` set to "line N: ..." for a line that cannot be read.
    static std::optional<Scenario> Parse(std::string_view text, std::string& error);
    /// The steps of a file; nothing with `error` set when it cannot be read or parsed.
    static std::optional<Scenario> Load(const std::string& path, std::string& error);

    std::vector<ScenarioStep> steps;
    /// What the first line says the run must fail of; empty for a scenario that must pass.
    std::string expectedFailure;
    /// The scenes to start on, the first alone and the others over it; empty for the game's own.
    std::vector<std::string> boot;
};

/// Game time as scenarios write it: "30s", "0.2s", "500ms", "2m", "1h", "1d"; nothing for anything else.
std::optional<double> ParseDuration(std::string_view text);
/// A point in canvas units, "800,900"; nothing for anything else.
std::optional<Vector2> ParsePoint(std::string_view text);

}  // namespace Engine
