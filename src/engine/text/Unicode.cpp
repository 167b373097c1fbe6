/*
 * Converts between UTF-8 and code points and answers what text layout asks about single
 * characters. Nothing here keeps state, so calls may come in any order. Decode and Append share
 * one rule: surrogates and values past U+10FFFF become U+FFFD in both directions. CanBreakBetween
 * builds on the character tests, and the text shaper uses Joins to keep marks in the run of their
 * letter.
 */
#include "engine/text/Unicode.h"

namespace Engine {

namespace {
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// CJK punctuation that must not start a line, or must not end one.
bool NoBreakBefore(char32_t c) {
    // Small kana, the long-vowel mark and ASCII closers are in the set too, so they stay on the
    // line of the text they follow.
    static constexpr std::u32string_view closing =
        U"、。，．・：；！？）」』】〕〉》〙〗ー～…ぁぃぅぇぉっゃゅょァィゥェォッャュョ!%),.:;?]}";
    return closing.find(c) != std::u32string_view::npos;
}
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《〘〖([{";
    return opening.find(c) != std::u32string_view::npos;
}
}  // namespace

std::u32string Unicode::Decode(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the sequence length. Zero marks a byte that cannot
        // start a sequence, such as a stray continuation byte; it is replaced and skipped alone.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t value = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        int taken = 1;
        // Stops at the first byte that is not a continuation, so a cut sequence does not swallow
        // what follows: E2 82 41 gives one U+FFFD and then 'A'.
        while (length > 0 && taken < length && i + static_cast<size_t>(taken) < utf8.size() &&
               IsContinuation(static_cast<unsigned char>(utf8[i + static_cast<size_t>(taken)]))) {
            value = value << 6 | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(taken)]) & 0x3F);
            ++taken;
        }
        // Smallest value each length may encode, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused as overlong.
        static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        bool valid = length > 0 && taken == length && value >= least[length] && value <= 0x10FFFF &&
                     (value < 0xD800 || value > 0xDFFF);
        out.push_back(valid ? value : Replacement);
        i += static_cast<size_t>(taken);
    }
    return out;
}

void Unicode::Append(char32_t c, std::string& out) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC becomes E2 82 AC: the top 4 bits go in the lead byte, then 6 bits in each of the
        // two that follow.
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Unicode::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) Append(c, out);
    return out;
}

char32_t Unicode::ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0xB5) return c;
    if (c == 0xB5) return 0x39C;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    if (c == 0xFF) return 0x178;
    // Latin Extended-A pairs upper and lower case on even and odd code points, but for a stretch in the middle.
    if (c >= 0x100 && c <= 0x137) return c & ~1u;
    // In this stretch the capitals are the odd code points, so an even one steps down: 0x13A gives
    // 0x139.
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14A && c <= 0x177) return c & ~1u;
    if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma shares its capital with the ordinary sigma; subtracting 32 would give 0x3A2,
    // which is no letter.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x4FF)) return c & ~1u;
    return c;
}

bool Unicode::IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3001 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x3100 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool Unicode::CanBreakBetween(char32_t before, char32_t after) {
    if (before == NoBreakSpace || after == NoBreakSpace || Joins(after)) return false;
    // A run of spaces breaks only after its last one, so the next line does not begin with a
    // leftover space.
    if (IsBreakingSpace(before)) return !IsBreakingSpace(after);
    if (before == '-' || before == 0x2010 || before == 0x2013) return after != ' ' && !NoBreakBefore(after);
    if (IsIdeographic(before) || IsIdeographic(after)) return !NoBreakBefore(after) && !NoBreakAfter(before);
    return false;
}

bool Unicode::Joins(char32_t c) {
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || c == 0x200C ||
           (c >= 0x64B && c <= 0x65F) || c == 0x670 || (c >= 0x900 && c <= 0x903) || (c >= 0x93A && c <= 0x94F);
}

}  // namespace Engine
