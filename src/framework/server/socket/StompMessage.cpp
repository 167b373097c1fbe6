/*
 * Builds, writes and parses STOMP frames: a command line, header lines, an empty line, then the
 * body and a closing NUL. Deserialize draws lines from one LineReader up to the empty one, takes
 * what is left as the body and passes the pieces to the StompMessage constructor. The views used
 * on the way point into the caller's text, so they are copied into strings for the frame.
 */
#include "framework/server/socket/StompMessage.h"

namespace Tarnwick::Core::StompHelper {

namespace {

constexpr std::string_view kBlanks = " \t\f\v\r\n";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Reads lines that end at "\n", "\r" or "\r\n", and hands back the rest of the text once told to stop.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_Text(text) {}

    bool Next(std::string_view& line) {
        if (m_At >= m_Text.size()) return false;
        const size_t end = m_Text.find_first_of("\r\n", m_At);
        // A last line without a break still counts, while a text that ends in a break yields no
        // extra empty line.
        if (end == std::string_view::npos) {
            line = m_Text.substr(m_At);
            m_At = m_Text.size();
            return true;
        }
        line = m_Text.substr(m_At, end - m_At);
        // "\r\n" is stepped over as one break: in "a\r\nb" the break is at 1 and reading goes on
        // at 3. Taken as two, it would look like the empty line that ends the headers.
        m_At = end + (m_Text[end] == '\r' && end + 1 < m_Text.size() && m_Text[end + 1] == '\n' ? 2 : 1);
        return true;
    }
    std::string_view Rest() const { return m_Text.substr(m_At); }

private:
    std::string_view m_Text;
    size_t m_At = 0;
};

std::string_view WithoutTrailingBreaks(std::string_view body) {
    // The explicit length 3 keeps the NUL in the set. Breaks inside the body stay: "a\nb\n\0"
    // becomes "a\nb".
    const size_t last = body.find_last_not_of(std::string_view("\r\n\0", 3));
    return last == std::string_view::npos ? std::string_view() : body.substr(0, last + 1);
}

}  // namespace

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

StompMessage::StompMessage(std::string command, std::string body)
    : StompMessage(std::move(command), std::move(body), StompHeaders()) {}

StompMessage::StompMessage(std::string command, std::string body, StompHeaders headers)
    : m_Command(std::move(command)), m_Body(std::move(body)), m_Headers(std::move(headers)) {
    // Replaces any count that came with the headers, so a parsed frame tells the size of its
    // trimmed body.
    m_Headers.insert_or_assign("content-length", std::to_string(m_Body.size()));
}

std::string StompMessage::operator[](const std::string& name) const {
    auto found = m_Headers.find(name);
    return found == m_Headers.end() ? std::string() : found->second;
}

std::string StompMessageSerializer::Serialize(const StompMessage& message) {
    std::string text = message.Command() + '\n';
    for (const auto& [name, value] : message.Headers()) text += name + ':' + value + '\n';
    text += '\n';
    text += message.Body();
    text += '\0';
    return text;
}

Engine::Ref<StompMessage> StompMessageSerializer::Deserialize(std::string_view text) {
    LineReader lines(text);
    std::string_view command;
    lines.Next(command);
    StompHeaders headers;
    for (std::string_view line; lines.Next(line) && !line.empty();) {
        const auto parts = SplitAt(line, ':');
        // A value that holds a colon cannot be told from a broken line without escaping, so both are dropped.
        if (parts.size() == 2) headers.insert_or_assign(std::string(Trim(parts[0])), std::string(Trim(parts[1])));
    }
    return Engine::New<StompMessage>(std::string(command), std::string(WithoutTrailingBreaks(lines.Rest())),
                                     std::move(headers));
}

}  // namespace Tarnwick::Core::StompHelper
