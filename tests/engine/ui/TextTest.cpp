/*
 * Checks the way from a string to placed glyphs: decoding UTF-8, parsing rich text tags, breaking
 * and aligning lines, and fetching glyph images that an atlas packs. Most layout tests go through
 * Lay, which parses and lays out in one call with the default font, and Lines turns the placed
 * characters back into strings to compare. Expected sizes are mostly bounds rather than exact
 * numbers, so that they do not hang on the metrics of one font.
 */
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/Utf8.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Used for failure messages, where a bare code point would print as a number.
std::string Plain(std::u32string_view text) {
    std::string utf8;
    for (const char32_t point : text)
        AppendUtf8(utf8, point);
    return utf8;
}

/// The laid-out text, one string per line.
std::vector<std::string> Lines(const TextLayoutResult& result) {
    std::vector<std::string> lines;
    // No real baseline equals this value, so the first character opens a line. Without that,
    // lines.back() would be called on an empty vector.
    float baseline = std::numeric_limits<float>::max();
    for (const PlacedChar& placed : result.chars) {
        // The characters of a line share one exact pen height, so a plain comparison is enough. A
        // line without characters leaves no entry, and an empty result gives an empty vector.
        if (placed.pen.y != baseline)
            lines.emplace_back();
        baseline = placed.pen.y;
        AppendUtf8(lines.back(), placed.codePoint);
    }
    return lines;
}

// The last argument of ParseRichText switches tags on, so a text given here must not hold a tag by
// accident. The font size goes to both the parser and the layout and has to agree.
TextLayoutResult Lay(std::string_view text, TextSettings settings, Box2 rect, float pixelsPerUnit = 1.f) {
    return LayOutText(ParseRichText(text, Color::white, settings.fontSize, true), settings, rect, pixelsPerUnit,
                      Font::Default());
}

TEST(TextTest, BothFontsAreFoundAndDrawTheirScripts) {
    Font& font = Font::Default();
    ASSERT_TRUE(font.HasFaces());
    for (const char32_t point : {U'A', U'g', U'蛋', U'糕', U'！'}) {
        const GlyphImage* glyph = font.Glyph(point, 40);
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->place.width, 4) << Plain({&point, 1});
        EXPECT_GT(font.Advance(point, 40), 10.f) << Plain({&point, 1});
        // An outline of 3 on both sides would add 6 to the width; asking for 5 leaves a pixel for
        // rounding.
        const GlyphImage* outlined = font.Glyph(point, 40, 3);
        EXPECT_GE(outlined->place.width, glyph->place.width + 5) << "the outline grows the glyph on both sides";
    }
    // A space still has a glyph entry, just with an empty place, unlike a font without faces,
    // which returns null.
    EXPECT_EQ(font.Glyph(U' ', 40)->place.width, 0);
}

TEST(TextTest, AFontFileThatCannotBeReadIsOneLineAndDrawsNothing) {
    // Must exist before the font does, because the error is logged while the font is being
    // constructed.
    LoggedErrors errors;
    Font font({"/nonexistent/Quicksand-Bold.ttf"});
    EXPECT_TRUE(errors.Take("the font /nonexistent/Quicksand-Bold.ttf cannot be read"));
    EXPECT_FALSE(font.HasFaces());
    EXPECT_EQ(font.Glyph(U'A', 40), nullptr);
    EXPECT_EQ(font.Advance(U'A', 40), 0.f);
    const TextLayoutResult result =
        LayOutText(ParseRichText("Cake", Color::white, 40, true), {}, {{0, 0}, {100, 100}}, 1.f, font);
    EXPECT_EQ(result.size.x, 0.f);
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextTest, LinesBreakBetweenWordsAndChineseCharactersButNotAtNoBreakSpaces) {
    // A space at a break stays at the end of the upper line. A word wider than the rectangle is
    // split between its characters, and at size 40 a width of 180 holds four Chinese characters
    // but not a fifth.
    const WrapCase cases[] = {
        {"Fat rounded buttons", 10000, {"Fat rounded buttons"}},
        {"Fat rounded buttons", 300, {"Fat rounded ", "buttons"}},
        {"Fat\nrounded", 10000, {"Fat", "rounded"}},
        {"Unbreakable", 60, {"Un", "br", "ea", "ka", "ble"}},
        {"完成更多关卡，获得它", 180, {"完成更多", "关卡，获", "得它"}},
    };
    TextSettings settings;
    settings.fontSize = 40;
    for (const WrapCase& test : cases) {
        const TextLayoutResult result = Lay(test.text, settings, {{0, 0}, {test.width, 1000}});
        EXPECT_EQ(Lines(result), test.lines) << test.text;
        // The width is worth checking just where wrapping made the lines, not where a newline did.
        if (test.lines.size() > 1 && std::string_view(test.text).find('\n') == std::string_view::npos)
            EXPECT_LE(result.size.x, test.width) << test.text;
    }
}

TEST(TextTest, AlignmentPlacesTheBlockAndBestFitShrinksItUntilItFits) {
    TextSettings settings;
    settings.fontSize = 40;
    const Box2 rect{{-200, -100}, {200, 100}};
    struct {
        Alignment alignment;
        float left; ///< Of the line's pen, relative to the rectangle.
        float top;  ///< Of the block.
    } const cases[] = {
        {Alignment::UpperLeft, 0.f, 0.f}, {Alignment::MiddleCenter, 0.5f, 0.5f}, {Alignment::LowerRight, 1.f, 1.f}};
    for (const auto& test : cases) {
        settings.alignment = test.alignment;
        const TextLayoutResult result = Lay("Cake", settings, rect);
        // What the text leaves free is shared out by the alignment: none of it before the text for
        // a start alignment, half for a centred one and all of it for an end one.
        const float spareX = rect.Size().x - result.size.x;
        const float spareY = rect.Size().y - result.size.y;
        EXPECT_NEAR(result.chars.front().pen.x, rect.min.x + spareX * test.left, 1.f);
        // The pen stands on the baseline, so the ascender is added to reach the top of the line.
        // Heights grow upwards, hence the subtraction from the rectangle's top.
        EXPECT_NEAR(result.chars.front().pen.y + result.chars.front().ascender, rect.max.y - spareY * test.top, 1.f);
    }

    settings.alignment = Alignment::UpperLeft;
    settings.fontSize = 80;
    settings.bestFit = true;
    settings.minSize = 12;
    const Box2 small{{0, 0}, {240, 90}};
    const TextLayoutResult fitted = Lay("Decorate the cake for our lovely guests", settings, small);
    EXPECT_LT(fitted.fontSize, 80.f);
    EXPECT_GE(fitted.fontSize, 12.f);
    EXPECT_LE(fitted.size.x, small.Size().x + 0.5f);
    EXPECT_LE(fitted.size.y, small.Size().y + 0.5f);
    // Best fit is off in these settings, so the size stays one step above the fitted one and the
    // block has to overflow the height of 90.
    EXPECT_GT(Lay("Decorate the cake for our lovely guests", {.fontSize = fitted.fontSize + 1}, small).size.y,
              small.Size().y)
        << "the largest size that fits";
    EXPECT_EQ(Lay("Hi", settings, {{0, 0}, {240, 200}}).fontSize, 80.f) << "a text that fits keeps its size";
    const TextLayoutResult joined = Lay("COMPLETE\u00A0MORE\u00A0LEVELS", settings, {{0, 0}, {240, 200}});
    EXPECT_EQ(Lines(joined).size(), 1u) << "best fit shrinks words joined by no-break spaces rather than split them";
    EXPECT_LE(joined.size.x, 240.f);

    // Half a pixel per unit turns the font size 40 into 20 pixels.
    const TextLayoutResult sharp = Lay("Cake", {.fontSize = 40}, rect, 0.5f);
    EXPECT_EQ(sharp.chars.front().pixelSize, 20) << "glyphs are drawn at the screen's pixel size";
}

TEST(TextTest, RichTextStylesAndLinks) {
    const StyledText text =
        ParseRichText("a<color=#FF7FA5>b<size=20>c</size></color><link=\"https://x.test/p\">d</link><b>e</b><wobble>",
                      Color::white, 40, true);
    std::string plain;
    for (const StyledChar& styled : text.chars)
        AppendUtf8(plain, styled.codePoint);
    EXPECT_EQ(plain, "abcde<wobble>") << "unknown tags stay as text";
    EXPECT_EQ(text.chars[0].color, Color::white);
    EXPECT_EQ(text.chars[1].color, *Color::FromHex("#FF7FA5"));
    EXPECT_EQ(text.chars[2].size, 20.f);
    EXPECT_EQ(text.chars[3].color, Color::white);
    ASSERT_EQ(text.links, std::vector<std::string>{"https://x.test/p"});
    // The link is an index into text.links, and -1 marks a character outside any link.
    EXPECT_EQ(text.chars[3].link, 0);
    EXPECT_EQ(text.chars[4].link, -1);

    // Opening tags with a value that cannot be used stay as text, while closing tags with nothing
    // to close vanish. That leaves 11 + 2 + 9 = 22 characters.
    const StyledText broken = ParseRichText("<color=red>x</size></link>y<size=-3>", Color::white, 40, true);
    EXPECT_EQ(broken.chars.size(), std::string_view("<color=red>xy<size=-3>").size()) << "bad tags stay as text";
    EXPECT_EQ(ParseRichText("<b>x</b>", Color::white, 40, false).chars.size(), 8u) << "plain text keeps every tag";
}

TEST(TextTest, MalformedUtf8NeitherThrowsNorOverreads) {
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE8\x9B\x8B"), U"aé蛋");
    // A sequence that breaks off gives one replacement character for each of its bytes, here two.
    EXPECT_EQ(DecodeUtf8("\xE8\x9B"), U"\uFFFD\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD") << "an overlong form is refused";
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD") << "a surrogate is refused";
}

TEST(TextTest, AFullAtlasStartsAgainEmpty) {
    // An atlas 16 pixels on a side holds two rows of two 6 by 6 glyphs; a third in a row would
    // need 18.
    GlyphAtlas atlas(16);
    const std::vector<uint8_t> coverage(36, 200);
    const uint32_t generation = atlas.Generation();
    std::optional<Box2i> place;
    int added = 0;
    while ((place = atlas.Add(6, 6, coverage, 6)))
        ++added;
    EXPECT_EQ(added, 4);
    // Wider than the whole atlas, so no amount of clearing would make room for it.
    EXPECT_EQ(atlas.Add(20, 2, coverage, 6), std::nullopt);
    atlas.Clear();
    // The number tells a holder of an earlier place that it no longer counts.
    EXPECT_EQ(atlas.Generation(), generation + 1);
    place = atlas.Add(6, 6, coverage, 6);
    ASSERT_TRUE(place);
    // There are four bytes to a pixel, and the coverage is read from the last of them.
    EXPECT_EQ(atlas.Pixels()[(static_cast<size_t>(place->y) * 16 + static_cast<size_t>(place->x)) * 4 + 3], 200);
}

} // namespace
} // namespace velmora
