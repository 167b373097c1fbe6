/*
 * Checks the text handling that needs no font: decoding damaged UTF-8, upper-casing, line-break
 * rules and the parsing of tags into styles. Inputs run from valid text to malformed bytes and
 * tags, which must come out as replacement characters or as plain text.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

TEST(Unicode, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string decoded;
    };
    // The number of replacement characters matters as well. A complete but forbidden sequence
    // gives one, such as the four bytes that would mean U+110000, while stray bytes give one each.
    const Case cases[] = {
        {"Aж中😀", U"Aж中😀"},
        {"\xC3", U"\uFFFD"},              // truncated at the end
        {"\xC3(x", U"\uFFFD(x"},          // continuation missing
        {"\x80\xBF", U"\uFFFD\uFFFD"},    // stray continuations
        {"\xC0\xAF", U"\uFFFD"},          // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
        {"\xFF\xFEok", U"\uFFFD\uFFFDok"},
    };
    for (const auto& c : cases) EXPECT_EQ(Unicode::Decode(c.bytes), c.decoded) << c.bytes;
    EXPECT_EQ(Unicode::Encode(U"Aж中😀"), "Aж中😀");
}

TEST(Unicode, UpperCaseAndLineBreaks) {
    EXPECT_EQ(Unicode::Encode(std::u32string{Unicode::ToUpper(U'ä'), Unicode::ToUpper(U'ж'), Unicode::ToUpper(U'ё'),
                                             Unicode::ToUpper(U'ł'), Unicode::ToUpper(U'中')}),
              "ÄЖЁŁ中");
    EXPECT_TRUE(Unicode::CanBreakBetween(' ', 'a'));
    EXPECT_FALSE(Unicode::CanBreakBetween(Unicode::NoBreakSpace, 'a'));
    EXPECT_FALSE(Unicode::CanBreakBetween('a', 'b'));
    EXPECT_TRUE(Unicode::CanBreakBetween(U'中', U'文'));
    EXPECT_FALSE(Unicode::CanBreakBetween(U'中', U'。'));  // punctuation never starts a line
}

TEST(RichText, TagsSetStylesAndMalformedOnesStayAsText) {
    TextStyle base;
    auto styled = RichText::Parse(
        "a<b>b<color=#FF000080>c</b>d</color><size=20>e</size><link=\"shop\">f</link>"
        "<uppercase>gя</uppercase>",
        base, true);
    ASSERT_EQ(Unicode::Encode(styled.text), "abcdefGЯ");
    // Indices count characters of the parsed text, from a at 0 to the last letter at 7.
    auto style = [&](size_t i) { return styled.styles[styled.styleOf[i]]; };
    EXPECT_FALSE(style(0).bold);
    EXPECT_TRUE(style(1).bold);
    EXPECT_TRUE(style(2).bold);
    EXPECT_EQ(style(2).color, (Color{1, 0, 0, 128 / 255.0f}));
    // Tags may close out of order: the colour opened inside the bold outlasts it.
    EXPECT_FALSE(style(3).bold);
    EXPECT_EQ(style(3).color, style(2).color);
    EXPECT_EQ(style(4).size, 20);
    // The style holds an index into links, with -1 for none. This is an ASSERT because the list is
    // read next.
    ASSERT_EQ(style(5).link, 0);
    EXPECT_EQ(styled.links[0], "shop");
    EXPECT_EQ(style(7).link, -1);

    // Shown is what is left after stripping. In "<<b>x" the first bracket stays as text and the
    // tag after it still counts. In the last row two bold tags are open, so the third closing one
    // matches nothing and is kept.
    const std::pair<const char*, const char*> malformed[] = {
        {"<b", "<b"},
        {"a<>b", "a<>b"},
        {"</b>x", "</b>x"},
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<size=-3>x</size>", "<size=-3>x</size>"},
        {"<size=abc>x", "<size=abc>x"},
        {"<b=1>x", "<b=1>x"},
        {"<link>x", "<link>x"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"<<b>x", "<x"},
        {"<b><i><b>x</b></i></b></b>", "x</b>"},
    };
    for (auto [input, shown] : malformed) EXPECT_EQ(RichText::Strip(input), shown) << input;
    EXPECT_EQ(Unicode::Encode(RichText::Parse("<b>x</b>", base, false).text), "<b>x</b>");
}

}  // namespace
}  // namespace Engine
