/*
 * Splits marked-up text into plain characters and a style index for each. `RichText::Parse` walks
 * the decoded text and offers each bracketed stretch to `Parser`, which either takes it as a tag
 * or refuses it, in which case its characters are added as ordinary text. The parser keeps a list
 * of open tags and rebuilds the current style from the base whenever that list changes. Styles are
 * stored when a character first uses them, so tags around nothing add none.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/Unicode.h"

namespace Engine {

namespace {
enum class Tag : uint8_t { Bold, Italic, Uppercase, Color, Size, Link, Underline, Count };

// Must follow the order of `Tag`, because `FindTag` casts the position found here to the enum.
// Names match exactly, so `<B>` stays in the text.
constexpr std::u32string_view TagNames[] = {U"b", U"i", U"uppercase", U"color", U"size", U"link", U"u"};

std::optional<Tag> FindTag(std::u32string_view name) {
    for (size_t i = 0; i < std::size(TagNames); ++i)
        if (TagNames[i] == name) return static_cast<Tag>(i);
    return std::nullopt;
}

// Strips one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::u32string_view Unquote(std::u32string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

std::optional<Color> ParseColor(std::u32string_view value) {
    static constexpr std::pair<std::u32string_view, Color> names[] = {
        {U"white", {1, 1, 1, 1}},     {U"black", {0, 0, 0, 1}},
        {U"red", {1, 0, 0, 1}},       {U"green", {0, 1, 0, 1}},
        {U"blue", {0, 0, 1, 1}},      {U"yellow", {1, 0.92f, 0.016f, 1}},
        {U"orange", {1, 0.5f, 0, 1}}, {U"purple", {0.63f, 0.13f, 0.94f, 1}}};
    for (auto& [name, color] : names)
        if (name == value) return color;
    // The lengths count the '#': 4 for #RGB, 7 for #RRGGBB and 9 for #RRGGBBAA. Without alpha
    // digits the colour is opaque.
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9 && value.size() != 4)) return {};
    float channels[4] = {1, 1, 1, 1};
    bool shortForm = value.size() == 4;
    for (size_t i = 0; i < (shortForm ? 3 : (value.size() - 1) / 2); ++i) {
        int high = HexDigit(value[shortForm ? 1 + i : 1 + 2 * i]);
        // The short form doubles its digit, so "#f80" reads as ff, 88, 00: 255, 136 and 0 before
        // dividing by 255.
        int low = shortForm ? high : HexDigit(value[2 + 2 * i]);
        if (high < 0 || low < 0) return {};
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// A percentage is taken of the size in force where the tag opens, so nested ones multiply: from
// 36, 50% gives 18 and another 50% inside it gives 9.
std::optional<float> ParseSize(std::u32string_view value, float current) {
    std::string ascii = Unicode::Encode(value);
    bool percent = !ascii.empty() && ascii.back() == '%';
    if (percent) ascii.pop_back();
    float number = 0;
    auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    // The number must fill the whole value, so "20px" is refused. `from_chars` also reads "inf"
    // and "nan", which the finite check turns away.
    if (error != std::errc{} || end != ascii.data() + ascii.size() || !std::isfinite(number) || number <= 0) return {};
    // Beyond this no text is readable, and sums of line heights would run out of range.
    constexpr float Largest = 10000;
    // The cap also catches a percentage whose product overflows to infinity.
    return std::min(percent ? current * number / 100 : number, Largest);
}

/// Applies the tags of a text as they open and close, keeping what each closing tag restores.
class Parser {
public:
    Parser(const TextStyle& base, StyledText& out) : m_Out(out), m_Base(base), m_Style(base) {}

    /// True when `tag` (without its angle brackets) was one of ours.
    bool Apply(std::u32string_view tag) {
        bool closing = !tag.empty() && tag[0] == '/';
        if (closing) return Close(tag.substr(1));
        size_t equals = tag.find('=');
        auto kind = FindTag(tag.substr(0, equals));
        if (!kind) return false;
        std::u32string_view value = equals == std::u32string_view::npos ? U"" : Unquote(tag.substr(equals + 1));
        bool needsValue = *kind == Tag::Color || *kind == Tag::Size || *kind == Tag::Link;
        // Refuses both mismatches: a tag that needs a value but has no '=', such as `<color>`, and
        // one that takes none but has it, such as `<b=1>`.
        if (needsValue == (equals == std::u32string_view::npos)) return false;
        Open open{*kind, m_Style};
        switch (*kind) {
            case Tag::Bold:
                open.value.bold = true;
                break;
            case Tag::Italic:
                open.value.italic = true;
                break;
            case Tag::Uppercase:
                open.value.uppercase = true;
                break;
            case Tag::Color: {
                auto color = ParseColor(value);
                if (!color) return false;
                open.value.color = *color;
                break;
            }
            case Tag::Size: {
                // `m_Style` still holds the surrounding size here, as the new tag is not in the
                // list yet.
                auto size = ParseSize(value, m_Style.size);
                if (!size) return false;
                open.value.size = *size;
                break;
            }
            case Tag::Link:
                // Taken before the push, so it is the index the new entry gets. Each link tag adds
                // its own entry, even when an id repeats.
                open.value.link = static_cast<int>(m_Out.links.size());
                m_Out.links.push_back(Unicode::Encode(value));
                break;
            case Tag::Underline:
                open.value.underline = true;
                break;
            case Tag::Count:
                return false;
        }
        m_Open.push_back(open);
        Restyle();
        return true;
    }

    void Add(char32_t c) {
        // `text` and `styleOf` grow together, one entry each per character, so an index into one
        // is valid in the other.
        m_Out.text.push_back(m_Style.uppercase ? Unicode::ToUpper(c) : c);
        m_Out.styleOf.push_back(StyleIndex(m_Style));
    }

private:
    /// An open tag and the style it set; only the field of its kind is taken from it.
    struct Open {
        Tag tag;
        TextStyle value;
    };

    /// Closes the innermost open tag of that kind; tags opened inside it stay open.
    bool Close(std::u32string_view name) {
        auto kind = FindTag(name);
        if (!kind) return false;
        for (size_t i = m_Open.size(); i-- > 0;)
            if (m_Open[i].tag == *kind) {
                // The tag may lie in the middle of the list: in `<b><i>x</b>y</i>` the bold goes
                // first and y is still italic.
                m_Open.erase(m_Open.begin() + static_cast<long>(i));
                Restyle();
                return true;
            }
        return false;
    }

    // Replays the open tags over the base, outermost first, so the innermost colour, size or link
    // wins. After `<color=red><color=blue>` one closing tag brings red back, and bold opened twice
    // lasts until both are closed. Only the tag's own field is copied, because the stored style
    // also holds settings of tags that may have closed since.
    void Restyle() {
        m_Style = m_Base;
        for (const auto& open : m_Open) {
            switch (open.tag) {
                case Tag::Bold:
                    m_Style.bold = true;
                    break;
                case Tag::Italic:
                    m_Style.italic = true;
                    break;
                case Tag::Uppercase:
                    m_Style.uppercase = true;
                    break;
                case Tag::Color:
                    m_Style.color = open.value.color;
                    break;
                case Tag::Size:
                    m_Style.size = open.value.size;
                    break;
                case Tag::Link:
                    m_Style.link = open.value.link;
                    break;
                case Tag::Underline:
                    m_Style.underline = true;
                    break;
                case Tag::Count:
                    break;
            }
        }
    }

    uint16_t StyleIndex(const TextStyle& style) {
        // Neighbouring characters mostly share a style, so the newest one is compared before the
        // whole list is searched.
        if (!m_Out.styles.empty() && m_Out.styles.back() == style)
            return static_cast<uint16_t>(m_Out.styles.size() - 1);
        for (size_t i = 0; i < m_Out.styles.size(); ++i)
            if (m_Out.styles[i] == style) return static_cast<uint16_t>(i);
        // Keeps the index within 16 bits: once 65535 styles exist, further new ones fall back to
        // the last, index 65534.
        if (m_Out.styles.size() >= 0xFFFF) return static_cast<uint16_t>(m_Out.styles.size() - 1);
        m_Out.styles.push_back(style);
        return static_cast<uint16_t>(m_Out.styles.size() - 1);
    }

    StyledText& m_Out;
    TextStyle m_Base, m_Style;
    std::vector<Open> m_Open;
};

// Counted from '<' to '>', so at most 255 characters may stand between them.
constexpr size_t LongestTag = 256;
}  // namespace

StyledText RichText::Parse(std::string_view utf8, const TextStyle& base, bool rich) {
    StyledText out;
    std::u32string text = Unicode::Decode(utf8);
    out.text.reserve(text.size());
    Parser parser(base, out);
    for (size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == '<') {
            // Stopping at another '<' keeps a stray one from swallowing a real tag: in "a < b <b>"
            // the first is plain text and the second still opens bold.
            size_t end = text.find_first_of(U"<>", i + 1);
            if (end != std::u32string::npos && text[end] == '>' && end - i <= LongestTag &&
                parser.Apply(std::u32string_view(text).substr(i + 1, end - i - 1))) {
                // The loop's own increment then steps past the '>'.
                i = end;
                continue;
            }
        }
        parser.Add(text[i]);
    }
    // Text that is empty or only tags adds no characters, so the base is put in to keep `styles`
    // from being empty.
    if (out.styles.empty()) out.styles.push_back(base);
    return out;
}

// The tags are applied before they are dropped, so letters inside `<uppercase>` come out as
// capitals.
std::string RichText::Strip(std::string_view utf8) { return Unicode::Encode(Parse(utf8, {}, true).text); }

}  // namespace Engine
