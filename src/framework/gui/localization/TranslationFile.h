#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tarnwick::Core {

/// Reads a translation file: one "key = value" entry a line; lines without " = " are comments; a later key
/// replaces an earlier one; nothing is trimmed. "\n" in a value stays as written until the text is looked up.
class TranslationFile {
public:
    static std::unordered_map<std::string, std::string> Parse(std::string_view text);
    /// The keys that stand on more than one line, each once, in the order of their second line: the later line
    /// would silently win.
    static std::vector<std::string> RepeatedKeys(std::string_view text);
    /// A looked-up value: each backslash-n pair becomes a line feed.
    static std::string WithLineBreaks(std::string_view value);
};

}  // namespace Tarnwick::Core
