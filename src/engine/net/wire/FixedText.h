#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/wire/WireReader.h"
#include "engine/net/wire/WireWriter.h"

namespace Engine {

/// A short text of at most 29 bytes of UTF-8 that fits a fixed 32-byte field of a network message. A longer text
/// is cut, without error, at the last whole character that fits.
class FixedText {
public:
    static constexpr size_t kMostBytes = 29;

    FixedText() = default;
    // Converts as a string does.
    FixedText(std::string_view text) : m_Text(Cut(text)) {}    // NOLINT
    FixedText(const std::string& text) : m_Text(Cut(text)) {}  // NOLINT
    FixedText(const char* text) : m_Text(Cut(text)) {}         // NOLINT
    operator const std::string&() const { return m_Text; }     // NOLINT
    const std::string& ToString() const { return m_Text; }

    void Write(WireWriter& writer) const { writer.Text(m_Text); }
    static FixedText Read(WireReader& reader) { return FixedText(reader.Text(kMostBytes)); }

    bool operator==(const FixedText&) const = default;

private:
    static std::string Cut(std::string_view text) {
        if (text.size() <= kMostBytes) return std::string(text);
        size_t end = kMostBytes;
        // Back over continuation bytes, so that no character is split.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        return std::string(text.substr(0, end));
    }

    std::string m_Text;
};

}  // namespace Engine
