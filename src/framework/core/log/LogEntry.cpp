/*
 * Writes one log entry as a single-line JSON object. ToJson adds the keys in a fixed order,
 * sending the texts through AppendString, which escapes them and replaces bytes that are not valid
 * UTF-8, and the time stamp through AppendNumber. Line breaks inside a text are escaped, so an
 * entry never spans two lines.
 */
#include "framework/core/log/LogEntry.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Tarnwick::Core {

namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // C0 and C1 could begin only overlong forms, and 80 to BF are continuation bytes, so none of
    // them counts as a lead.
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    // A sequence cut off by the end of the text is refused before its later bytes are read.
    if (length == 0 || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    const unsigned char second = length > 1 ? byte(at + 1) : 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

void AppendString(std::string& json, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    json += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\r') {
            json += "\\r";
        } else if (c == '\t') {
            json += "\\t";
        } else if (c < 0x20) {
            json += "\\u00";
            json += hex[c >> 4];
            json += hex[c & 15];
        } else if (c >= 0x80) {
            const size_t length = SequenceLength(text, i);
            if (length == 0) {
                // Just the one byte is replaced and reading resumes at the next: E2 82 followed by
                // "A" gives two replacement marks and then the A.
                json += "\\ufffd";
                ++i;
                continue;
            }
            json.append(text.substr(i, length));
            i += length;
            continue;
        } else {
            json += static_cast<char>(c);
        }
        ++i;
    }
    json += '"';
}

void AppendNumber(std::string& json, float value) {
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float and ignores the locale,
    // so the decimal point stays ".".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    json.append(buffer, result.ptr);
}

}  // namespace

std::string LogEntry::ToJson() const {
    std::string json;
    json.reserve(64 + message.size() + stackTrace.size());
    json += "{\"type\":";
    AppendString(json, type);
    json += ",\"message\":";
    AppendString(json, message);
    json += ",\"stackTrace\":";
    AppendString(json, stackTrace);
    json += ",\"frameCount\":" + std::to_string(frameCount);
    json += ",\"timestamp\":";
    AppendNumber(json, timestamp);
    json += '}';
    return json;
}

}  // namespace Tarnwick::Core
