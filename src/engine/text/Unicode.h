#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// The little of Unicode that text layout needs, without depending on the locale.
class Unicode {
public:
    static constexpr char32_t Replacement = 0xFFFD;
    static constexpr char32_t NoBreakSpace = 0xA0;
    static constexpr char32_t Ellipsis = 0x2026;

    /// Code points of UTF-8 text; each malformed, overlong, surrogate or truncated sequence becomes U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    static void Append(char32_t codePoint, std::string& out);
    static std::string Encode(std::u32string_view text);

    /// Upper case for Latin, Greek and Cyrillic letters; others are returned as they are.
    static char32_t ToUpper(char32_t c);
    /// Han, kana, Hangul and full-width forms, where a line may break between any two characters.
    static bool IsIdeographic(char32_t c);
    /// Spaces at which a line breaks; U+00A0 is not one of them.
    static bool IsBreakingSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x200B; }
    /// Whether a line may break between `before` and `after`.
    static bool CanBreakBetween(char32_t before, char32_t after);
    /// Spaces and ASCII punctuation, which take the direction and face of the text around them.
    static bool IsNeutral(char32_t c) {
        return IsBreakingSpace(c) || c == NoBreakSpace ||
               (c < 0x80 && !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'));
    }
    /// Combining marks and joiners, which belong with the character before them.
    static bool Joins(char32_t c);
};

}  // namespace Engine
