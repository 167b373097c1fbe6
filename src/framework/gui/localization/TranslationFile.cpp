/*
 * Walks translation text line by line in one shared helper, which Parse uses to fill a map and
 * RepeatedKeys to find keys that occur again. WithLineBreaks works on a single value, since the
 * walk hands values on exactly as written.
 */
#include "framework/gui/localization/TranslationFile.h"

#include <functional>
#include <unordered_set>

namespace Tarnwick::Core {

namespace {

constexpr std::string_view kSeparator = " = ";

/// Calls `entry` with the key and value of every entry line.
void ForEachEntry(std::string_view text, const std::function<void(std::string_view, std::string_view)>& entry) {
    size_t start = 0;
    // A "\r\n" pair yields an empty extra line, which has no separator and is skipped. At the end
    // of the text start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The first separator splits the line: "a = b = c" gives the key "a" and the value "b =
        // c".
        const size_t separator = line.find(kSeparator);
        if (separator != std::string_view::npos)
            entry(line.substr(0, separator), line.substr(separator + kSeparator.size()));
    }
}

}  // namespace

std::unordered_map<std::string, std::string> TranslationFile::Parse(std::string_view text) {
    std::unordered_map<std::string, std::string> entries;
    ForEachEntry(text, [&entries](std::string_view key, std::string_view value) {
        entries.insert_or_assign(std::string(key), std::string(value));
    });
    return entries;
}

std::vector<std::string> TranslationFile::RepeatedKeys(std::string_view text) {
    std::unordered_set<std::string> seen, reported;
    std::vector<std::string> repeated;
    ForEachEntry(text, [&](std::string_view key, std::string_view) {
        std::string name(key);
        // For a key on three lines, the second fails to enter seen and is reported; the third is
        // stopped by reported.
        if (!seen.insert(name).second && reported.insert(name).second) repeated.push_back(std::move(name));
    });
    return repeated;
}

std::string TranslationFile::WithLineBreaks(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            text.push_back('\n');
            ++i;
        } else {
            text.push_back(value[i]);
        }
    }
    return text;
}

}  // namespace Tarnwick::Core
