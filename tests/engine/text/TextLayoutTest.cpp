/*
 * Checks shaping, line breaking, fitting, alignment, links, carets, the glyph atlas and inline
 * pictures by laying out short strings and examining the geometry that comes back. Most tests
 * build their settings with Box, then read wrapped lines through Lines or relative widths through
 * Advance. Many expected sizes are measured from other layouts or taken from the font's own
 * metrics, so they follow whichever default font is installed. The default font, the glyph atlas
 * and the global fall-backs are shared, so a test that touches them works on its own font, clears
 * earlier marks first or undoes its change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/InlineSprites.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here keeps the test body from running. The bodies and Advance dereference the
        // default font without checking it.
        if (!FontLibrary::Default()) GTEST_SKIP() << "the default font is not installed";
    }

    // Sets only the font size and the box, which starts at the origin; the rest keeps the
    // TextSettings defaults. The height of 1000 leaves room for many lines at size 36, so tests
    // about width are not cut short by height.
    static TextSettings Box(float width, float height = 1000, float size = 36) {
        TextSettings settings;
        settings.fontSize = size;
        settings.box = {0, 0, width, height};
        return settings;
    }

    /// The characters on each line, without their tags.
    static std::vector<std::string> Lines(const std::string& text, const TextSettings& settings) {
        auto geometry = TextLayout::Layout(text, settings);
        // Line ranges count decoded characters with the tags taken out, so the text is stripped
        // and decoded before it is cut up. Slicing the UTF-8 bytes with these indices would split
        // Cyrillic and Chinese letters.
        auto plain = Unicode::Decode(RichText::Strip(text));
        std::vector<std::string> lines;
        for (const auto& line : geometry.lines) {
            auto characters = plain.substr(static_cast<size_t>(line.firstCharacter),
                                           static_cast<size_t>(line.endCharacter - line.firstCharacter));
            // A line's range can include the spaces and the newline that ended it. They are
            // trimmed so that only visible text is compared, and a blank line becomes an empty
            // string. No-break spaces stay.
            while (!characters.empty() && (characters.back() == ' ' || characters.back() == '\n'))
                characters.pop_back();
            lines.push_back(Unicode::Encode(characters));
        }
        return lines;
    }

    // Sums the advances of the shaped glyphs without any layout. The result is relative to the
    // font size, so a caller multiplies it by the size in use. The last argument of Parse is
    // false, so tags in the text would be measured as plain characters.
    static float Advance(const std::string& text) {
        auto glyphs = TextShaper::Shape(RichText::Parse(text, {}, false), *FontLibrary::Default());
        float sum = 0;
        for (const auto& glyph : glyphs) sum += glyph.advance;
        return sum;
    }
};

using Strings = std::vector<std::string>;

TEST_F(TextLayoutTest, ShapesWithKerningAndFallsBackForOtherScripts) {
    // The pair can be narrower than its two letters shaped apart only if kerning was applied
    // between them.
    EXPECT_LT(Advance("AV"), Advance("A") + Advance("V"));
    const Font& play = *FontLibrary::Default();
    auto faceOf = [&](char32_t c) { return TextShaper::FaceFor(c, play, false).name(); };
    EXPECT_EQ(faceOf(U'Ж'), play.name());
    EXPECT_NE(faceOf(U'中'), play.name());
    EXPECT_TRUE(TextShaper::FaceFor(U'中', play, false).HasCharacter(U'中'));
    // Arabic letters join: the first of two takes another form than it has alone.
    auto alone = TextShaper::Shape(RichText::Parse("ب", {}, false), play);
    auto joined = TextShaper::Shape(RichText::Parse("بب", {}, false), play);
    ASSERT_EQ(joined.size(), 2u);
    EXPECT_TRUE(joined[0].rightToLeft);
    EXPECT_NE(joined[0].glyph, alone[0].glyph);
    EXPECT_EQ(joined[0].cluster, 0);  // reading order
    // Right-to-left words are drawn from the right, the space between them included.
    auto words = TextLayout::Layout("ok <link=\"first\">بب</link> <link=\"second\">تت</link>", Box(1000));
    ASSERT_EQ(words.links.size(), 2u);
    // Looks the area up by id, so the order of the links in the geometry does not matter. The
    // first word in reading order must begin to the right of where the second one ends.
    auto area = [&](const std::string& id) {
        return std::find_if(words.links.begin(), words.links.end(), [&](auto& link) { return link.id == id; })->rect;
    };
    EXPECT_GT(area("first").x, area("second").xMax());
}

// A face with no fall-backs of its own reaches the global ones and the faces hung behind them, as a game's base
// font reaches the device fonts behind its system font.
TEST_F(TextLayoutTest, AFaceWithoutFallbacksReachesTheGlobalOnesAndWhatHangsBehindThem) {
    // The file of whichever face serves Chinese for the default font. Loading it again below gives
    // the test a font object of its own to hang into the chain.
    const std::string han = TextShaper::FaceFor(U'中', *FontLibrary::Default(), false).path();
    Ref<Font> base = Font::Load(FontLibrary::Default()->path()), system = Font::Load(FontLibrary::Default()->path());
    Ref<Font> device = Font::Load(han);
    ASSERT_TRUE(base && system && device);
    // When no face has the character, FaceFor hands back the font it was asked about. Addresses
    // are compared because base and system come from the same file, so their names could not tell
    // them apart.
    EXPECT_EQ(&TextShaper::FaceFor(U'中', *base, false), base.get()) << "nothing to fall back on yet";
    TextSettings settings = Box(1000);
    settings.font = base;
    EXPECT_EQ(TextLayout::Layout("A 中 B 中文", settings).missing, U"中文") << "left as gaps, each named once";
    // The chain becomes global list, then system, then device, while base still has no fall-backs
    // of its own. System lacks the character just as base does, so the search has to go one level
    // deeper to reach device.
    system->fallbacks() = {device};
    FontLibrary::globalFallbacks().push_back(system);
    EXPECT_EQ(&TextShaper::FaceFor(U'中', *base, false), device.get());
    EXPECT_EQ(&TextShaper::FaceFor(U'A', *base, false), base.get());
    EXPECT_EQ(TextLayout::Layout("A 中 B 中文", settings).missing, U"");
    // The global list outlives this test, so the entry is removed or later tests would find faces
    // through it. The checks above are EXPECTs, which do not return, so this line is reached even
    // when one of them fails.
    std::erase(FontLibrary::globalFallbacks(), system);
}

TEST_F(TextLayoutTest, WrapsAtWordsKeepsNoBreakSpacesAndBreaksCjkAnywhere) {
    float word = TextLayout::Layout("word", Box(1000)).preferredWidth;
    float narrow = word * 2.5f;  // room for two words a line
    // The box is the measured width of an expected line plus one unit of slack, so the break falls
    // in the same place whatever the font's metrics.
    EXPECT_EQ(Lines("one two three four", Box(TextLayout::Layout("three four", Box(1000)).preferredWidth + 1)),
              (Strings{"one two", "three four"}));
    EXPECT_EQ(Lines("один два три", Box(TextLayout::Layout("один два", Box(1000)).preferredWidth + 1)),
              (Strings{"один два", "три"}));
    // Two words would fit in 2.5 word widths, but the no-break space ties the last two together.
    // All three do not fit, so the tied pair moves down as one.
    EXPECT_EQ(Lines("word word\u00A0word", Box(narrow)), (Strings{"word", "word\u00A0word"}));
    EXPECT_EQ(Lines("a\nb\n\nc", Box(1000)), (Strings{"a", "b", "", "c"}));
    // There are no spaces to break at. Eight characters in a box for three give lines of three,
    // three and two.
    auto cjk = Lines("中文字体排版测试", Box(TextLayout::Layout("中文字", Box(1000)).preferredWidth + 1));
    EXPECT_EQ(cjk, (Strings{"中文字", "体排版", "测试"}));
    // A word wider than the box is broken rather than spilling out.
    auto settings = Box(word * 0.6f);
    auto geometry = TextLayout::Layout("wordword", settings);
    EXPECT_GT(geometry.lines.size(), 1u);
    for (const auto& line : geometry.lines) EXPECT_LE(line.width, settings.box.width + 0.01f);
}

TEST_F(TextLayoutTest, PreferredSizeIsReadyRightAfterSettingTheText) {
    TextLayout text;
    text.SetSettings(Box(200));
    text.SetText("Short");
    // The sizes are read straight after SetText with no layout call in between, so they must
    // already belong to the new text.
    float shortWidth = text.preferredWidth();
    float oneLine = text.preferredHeight();
    text.SetText("Short, and then a good deal longer");
    EXPECT_GT(text.preferredWidth(), shortWidth * 3);
    // A height above one and a half lines shows that the longer text wrapped in the 200 wide box,
    // even though its preferred width more than tripled.
    EXPECT_GT(text.preferredHeight(), oneLine * 1.5f);
    // Ascender and descender are fractions of the font size, and the descender is negative below
    // the baseline, so subtracting it adds the depth of the line.
    EXPECT_NEAR(oneLine, 36 * (FontLibrary::Default()->ascender() - FontLibrary::Default()->descender()), 0.1f);
    text.EditSettings().fontSize = 72;
    EXPECT_NEAR(TextLayout::Layout("Short", Box(200, 1000, 72)).preferredWidth, shortWidth * 2, 0.5f);
}

TEST_F(TextLayoutTest, AutoSizeFindsTheLargestSizeThatFits) {
    auto settings = Box(300, 100);
    settings.autoSize = true;
    settings.minSize = 10;
    settings.maxSize = 200;
    auto fitted = TextLayout::Layout("Mission complete", settings);
    // Strictly between the bounds, so the size was searched for and not merely clamped to 10 or
    // 200.
    EXPECT_GT(fitted.fontSize, 10);
    EXPECT_LT(fitted.fontSize, 200);
    // Judges a size without auto sizing: the height must stay within the box's 100, and the text
    // must take at most two lines with the first word unbroken.
    auto fits = [&](float size) {
        auto at = Box(300, 100, size);
        auto geometry = TextLayout::Layout("Mission complete", at);
        return geometry.preferredHeight <= 100.01f && Lines("Mission complete", at).size() <= 2 &&
               Lines("Mission complete", at)[0].starts_with("Mission");
    };
    EXPECT_TRUE(fits(fitted.fontSize));
    // One unit more must already fail, which is what shows that the size found is the largest and
    // not just one that fits.
    EXPECT_FALSE(fits(fitted.fontSize + 1));
    // A glyph's drawn shape can reach a little past its advance, so two units beyond the box's 300
    // are allowed.
    for (const auto& quad : fitted.quads) EXPECT_LE(quad.rect.xMax(), 302);
}

TEST_F(TextLayoutTest, AlignsAndEndsOverflowInAnEllipsis) {
    auto settings = Box(400, 100);
    settings.horizontal = HorizontalAlignment::Right;
    settings.vertical = VerticalAlignment::Bottom;
    auto right = TextLayout::Layout("go", settings);
    ASSERT_EQ(right.lines.size(), 1u);
    EXPECT_NEAR(right.lines[0].left + right.lines[0].width, 400, 0.01f);
    // Y grows upwards from the bottom of the box at 0, so the lowest point of the line is its
    // baseline minus its descent.
    EXPECT_NEAR(right.lines[0].baseline - right.lines[0].descent, 0, 0.5f);

    settings.horizontal = HorizontalAlignment::Justified;
    // Laid out with a fresh Box and not with the justified settings above. It is the comparison
    // that shows the first line falling short of 400 when nothing stretches it.
    auto justified = TextLayout::Layout("aa bb cc dd ee ff gg hh ii jj kk ll", Box(400));
    settings.box.height = 1000;
    settings.wordWrap = true;
    auto spread = TextLayout::Layout("aa bb cc dd ee ff gg hh ii jj kk ll", settings);
    ASSERT_GT(spread.lines.size(), 1u);
    EXPECT_NEAR(spread.lines[0].width, 400, 0.01f);
    // The last line keeps its natural width, so a short ending is not pulled apart.
    EXPECT_LT(spread.lines.back().width, 400);
    EXPECT_LT(justified.lines[0].width, 400);

    auto cut = Box(150, 50);
    cut.wordWrap = false;
    cut.overflow = TextOverflow::Ellipsis;
    auto ended = TextLayout::Layout("A very long title indeed", cut);
    EXPECT_TRUE(ended.truncated);
    ASSERT_EQ(ended.lines.size(), 1u);
    // The ellipsis has to fit as well, so the line ends by 150. The lower bound of 100 catches a
    // cut that drops far more text than needed.
    EXPECT_LE(ended.lines[0].width, 150.01f);
    EXPECT_GT(ended.lines[0].width, 100);
    cut.overflow = TextOverflow::Clip;
    // Only the left edge is checked, as a glyph that begins inside the box may still stick out of
    // it.
    for (const auto& quad : TextLayout::Layout("A very long title indeed", cut).quads) EXPECT_LE(quad.rect.x, 150);
    cut.wordWrap = true;
    cut.overflow = TextOverflow::Ellipsis;
    // With wrapping on, the height does the cutting: 50 units hold one line at size 36 but not
    // two.
    EXPECT_EQ(TextLayout::Layout("one two three four five six", cut).lines.size(), 1u);
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPoint) {
    auto geometry = TextLayout::Layout("Visit <link=\"shop\"><color=#FFD000>the shop</color></link> now", Box(1000));
    ASSERT_EQ(geometry.links.size(), 1u);
    Rect area = geometry.links[0].rect;
    // The link begins after the word and one space. The word is measured at size 36 by the layout,
    // while the space comes from Advance and has to be scaled by 36.
    float before = TextLayout::Layout("Visit", Box(1000)).preferredWidth + Advance(" ") * 36;
    EXPECT_NEAR(area.x, before, 1);
    EXPECT_EQ(geometry.LinkAt(area.center()), "shop");
    EXPECT_EQ(geometry.LinkAt({area.x - 5, area.center().y}), "");
    EXPECT_EQ(geometry.LinkAt({area.xMax() + 5, area.center().y}), "");
    // The colour tag inside it coloured the glyphs of the link only.
    int gold = 0;
    // The hexadecimal D0 is 208, hence the green of 208 / 255. Seven quads are expected for the
    // eight characters of the link, because the space draws nothing.
    for (const auto& quad : geometry.quads) gold += quad.color == Color{1, 208 / 255.0f, 0, 1} ? 1 : 0;
    EXPECT_EQ(gold, 7);
}

TEST_F(TextLayoutTest, AnUnderlineTagMarksItsTextAndIsNotPrinted) {
    const StyledText styled = RichText::Parse("<link=\"author\"><u>Rook</u></link> joined", {}, true);
    EXPECT_EQ(Unicode::Encode(styled.text), "Rook joined");
    // Indices count the characters left after parsing, so 0 is the R and 5 is the j after the
    // space. Each entry of styleOf points into styles.
    EXPECT_TRUE(styled.styles[styled.styleOf[0]].underline);
    EXPECT_FALSE(styled.styles[styled.styleOf[5]].underline);
    EXPECT_EQ(TextLayout::Layout("<link=\"author\"><u>Rook</u></link> joined", Box(1000)).links.size(), 1u);
}

TEST_F(TextLayoutTest, PlacesCaretsForEditing) {
    auto geometry = TextLayout::Layout("<b>ab</b> \ncd", Box(1000));
    // Tags take no caret places. The letters a and b, the space, the newline, c and d make six
    // characters, so carets run from 0 before a to 6 after d.
    ASSERT_EQ(geometry.characters.size(), 6u);
    ASSERT_EQ(geometry.lines.size(), 2u);
    const auto& first = geometry.lines[0];
    EXPECT_EQ(geometry.CaretAt(0), Vector2(first.left, first.baseline));
    // The line's width leaves out its trailing space, so the caret after b stands exactly at the
    // end of that width.
    EXPECT_NEAR(geometry.CaretAt(2).x, first.left + first.width, 0.01f);
    EXPECT_GT(geometry.CaretAt(3).x, geometry.CaretAt(2).x);  // after the trailing space
    EXPECT_EQ(geometry.CaretAt(4).y, geometry.lines[1].baseline);
    // An index past the end is held at the last caret.
    EXPECT_EQ(geometry.CaretAt(6), geometry.CaretAt(99));
    const auto& second = geometry.lines[1];
    // Points outside the text go to the nearest caret: left of the second line gives its start, 4,
    // and far below and to the right gives the end, 6.
    EXPECT_EQ(geometry.CaretIndexAt({second.left - 10, second.baseline}), 4);
    EXPECT_EQ(geometry.CaretIndexAt({second.left + second.width + 10, second.baseline - 100}), 6);
    EXPECT_EQ(geometry.CaretIndexAt({geometry.CaretAt(1).x + 1, first.baseline + 5}), 1);
}

TEST_F(TextLayoutTest, GlyphsAreDrawnAtTheShownPixelSizeAndOutlivesTheirFile) {
    auto& atlas = GlyphAtlas::shared();
    // TakeDirty returns a page's changed area and clears it. Emptying the pages first means that
    // later calls report only what this test draws.
    for (int page = 0; page < atlas.pageCount(); ++page) atlas.TakeDirty(page);
    // A separate font object, because it is closed below and other tests still need the default
    // one open.
    Ref<Font> font = Font::Load(FontLibrary::Default()->path());
    auto settings = Box(1000);
    settings.font = font;
    auto once = TextLayout::Layout("Kelvo", settings);
    ASSERT_EQ(once.quads.size(), 5u);
    PixelRect dirty = atlas.TakeDirty(once.quads[0].page);
    EXPECT_FALSE(dirty.empty());
    // The return value holds the characters the font could not supply. The two letters are drawn
    // now, while the file is still open.
    EXPECT_EQ(font->AddCharacters(U"Zz\uE000"), U"\uE000");
    font->Close();
    EXPECT_TRUE(font->HasCharacter(U'Z'));
    EXPECT_FALSE(font->HasCharacter(U'\uE000'));
    // With the file closed, the same text has to come from glyphs already in the atlas: the same
    // place on the page, and nothing newly drawn.
    auto again = TextLayout::Layout("Kelvo", settings);
    ASSERT_EQ(again.quads.size(), 5u);
    EXPECT_EQ(again.quads[4].uv, once.quads[4].uv);
    EXPECT_TRUE(atlas.TakeDirty(once.quads[0].page).empty());
    // Twice the pixels per unit draws glyphs with twice the pixels, at the same size on the canvas.
    ASSERT_TRUE(font->Reopen());
    settings.scale = 2;
    auto sharp = TextLayout::Layout("Kelvo", settings);
    EXPECT_NEAR(sharp.quads[0].rect.height, once.quads[0].rect.height, 1.0f);
    // Texture coordinates are fractions of a page, so the tolerance of 2 / PageSize is two pixels,
    // room for edges rounded to whole pixels.
    EXPECT_NEAR(sharp.quads[0].uv.height, once.quads[0].uv.height * 2, 2.0f / GlyphAtlas::PageSize);
}

TEST_F(TextLayoutTest, OutlineAndShadowComeBeforeTheFaces) {
    auto settings = Box(1000);
    settings.outlineWidth = 2;
    settings.shadowColor = {0, 0, 0, 0.5f};
    auto geometry = TextLayout::Layout("ab", settings);
    // Two letters in three layers make six quads, grouped by layer: shadows from 0, outlines from
    // 2 and faces from 4. Drawn in this order, no outline covers a neighbouring letter's face.
    ASSERT_EQ(geometry.quads.size(), 6u);
    EXPECT_EQ(geometry.quads[0].layer, QuadLayer::Shadow);
    EXPECT_EQ(geometry.quads[2].layer, QuadLayer::Outline);
    EXPECT_EQ(geometry.quads[4].layer, QuadLayer::Face);
    // An outline of 2 on both sides adds about 4 to the width; asking for more than 3 leaves room
    // for rounding.
    EXPECT_GT(geometry.quads[2].rect.width, geometry.quads[4].rect.width + 3);
}

TEST_F(TextLayoutTest, ArbitraryBytesAndTagsNeverBreakLayout) {
    // The fixed seed builds the same texts on every run of a build, so a failing round can be
    // repeated.
    std::mt19937 random(7);
    // Unfinished tags, extreme sizes, cut UTF-8 sequences and scripts that wrap or join
    // differently. Neighbours can also combine into something valid, as "<i" followed by ">" does.
    const std::string pieces[] = {"<b>",     "</b>",     "<i",       "<color=#", "<size=1e9>", "<size=0.001>",
                                  "</link>", "<link=\"", "\xF0\x9F", "\xC3",     "\n",         " ",
                                  "\u00A0",  "中",       "ب",        "<",        ">",          "W"};
    for (int round = 0; round < 200; ++round) {
        std::string text;
        for (int i = 0; i < 12; ++i) text += pieces[random() % std::size(pieces)];
        // Either side of the box can come out as 0, which the layout has to survive too.
        auto settings = Box(static_cast<float>(random() % 300), static_cast<float>(random() % 100));
        settings.autoSize = round % 2 == 0;
        // The remainders walk through the enum values and repeat every twelve rounds. Round 7, for
        // example, has no auto size, overflow 1 and alignment 3.
        settings.overflow = static_cast<TextOverflow>(round % 3);
        settings.horizontal = static_cast<HorizontalAlignment>(round % 4);
        auto geometry = TextLayout::Layout(text, settings);
        for (const auto& quad : geometry.quads) ASSERT_TRUE(std::isfinite(quad.rect.x) && std::isfinite(quad.rect.y));
    }
}

// Only the first two sprites stand for characters. The name "coin" is not a code point, D83D is
// half of a surrogate pair and 110000 is one past the last code point, 10FFFF.
Ref<InlineSprites> Emoticons() {
    std::string error;
    auto atlas = SpriteAtlas::Parse(
        R"(<atlas width="128" height="128">
             <sprite name="u1F600" x="0" y="0" width="64" height="64"/>
             <sprite name="u2764" x="64" y="0" width="32" height="64"/>
             <sprite name="coin" x="96" y="0" width="32" height="32"/>
             <sprite name="uD83D" x="96" y="32" width="32" height="32"/>
             <sprite name="u110000" x="96" y="32" width="32" height="32"/>
           </atlas>)",
        "emoticons", error);
    return New<InlineSprites>(atlas);
}

TEST(InlineSpritesTest, OnlySpritesNamedAfterAWholeCharacterStandForOne) {
    const auto sprites = Emoticons();
    // The result is ordered by code point, so the heart comes first although the atlas lists it
    // second.
    EXPECT_EQ(sprites->Characters(), (std::vector<std::string>{"\u2764", "\U0001F600"}));
    EXPECT_NE(sprites->Find(U'\U0001F600'), nullptr);
    EXPECT_EQ(sprites->Find(U'c'), nullptr);
    // A null atlas is accepted and simply holds no pictures.
    EXPECT_TRUE(New<InlineSprites>(Ref<SpriteAtlas>())->empty());
}

TEST_F(TextLayoutTest, APictureTakesItsCharactersPlaceAsTallAsTheLetters) {
    auto settings = Box(1000, 100, 40);
    const std::string text = "a\U0001F600b\u2764";
    // The same text without sprites, to show that pictures appear only once a set is given.
    const auto plain = TextLayout::Layout(text, settings);
    settings.sprites = Emoticons();
    const auto drawn = TextLayout::Layout(text, settings);
    std::vector<GlyphQuad> pictures;
    for (const auto& quad : drawn.quads)
        if (quad.sprites) pictures.push_back(quad);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(std::ranges::none_of(plain.quads, [](const GlyphQuad& quad) { return quad.sprites; }));
    const Font& font = *FontLibrary::Default();
    const float height = 40 * (font.ascender() - font.descender());
    EXPECT_NEAR(pictures[0].rect.height, height, 1);
    EXPECT_NEAR(pictures[0].rect.width, height, 1);
    EXPECT_NEAR(pictures[1].rect.width, height / 2, 1);  // the heart is half as wide as it is tall
    // Its part of the atlas, counted from the atlas's first row as glyph pages are.
    EXPECT_FLOAT_EQ(pictures[1].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(pictures[1].uv.y, 0.0f);
    EXPECT_FLOAT_EQ(pictures[1].uv.width, 0.25f);
    EXPECT_FLOAT_EQ(pictures[1].uv.height, 0.5f);
    // The picture stands between the letters around it, and the text makes room for it.
    const auto& places = drawn.characters;
    EXPECT_LE(places[0].right, pictures[0].rect.x);
    EXPECT_GE(places[2].left, pictures[0].rect.xMax());
    // The picture takes its own width plus 0.08 of the font size, which is 3.2 units at size 40.
    EXPECT_NEAR(places[1].right - places[1].left, height + 0.08f * 40, 1);
    EXPECT_EQ(drawn.lines.size(), 1u);
}

}  // namespace
}  // namespace Engine
