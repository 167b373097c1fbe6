#include "framework/gui/localization/TranslationFile.h"

namespace Tarnwick::Core {

std::unordered_map<std::string, std::string> TranslationFile::Parse(std::string_view text) {
    static constexpr std::string_view Separator = " = ";
    std::unordered_map<std::string, std::string> entries;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t separator = line.find(Separator);
        if (separator == std::string_view::npos) continue;
        entries.insert_or_assign(std::string(line.substr(0, separator)),
                                 std::string(line.substr(separator + Separator.size())));
    }
    return entries;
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
