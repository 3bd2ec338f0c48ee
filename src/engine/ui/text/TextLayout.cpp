/*
 * Turns a marked-up string into placed characters in two steps. ParseRichText resolves the tags
 * into a colour, size and link for each character; LayOutText breaks those into lines, shrinks
 * them when best fit asks for it, and gives each character its pen position. Measure does the
 * breaking at a given scale and runs again for each size tried. It works in pixels at whole glyph
 * sizes, and the pixels per unit are divided out only for the result.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

#include <charconv>

namespace velmora {
namespace {

constexpr char32_t noBreakSpace = 0xA0;

bool IsSpace(char32_t point) {
    return point == ' ' || point == '\t';
}

/// Chinese, Japanese and Korean scripts, whose lines may break between any two characters.
bool IsIdeographic(char32_t point) {
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xAC00 && point <= 0xD7AF) ||
           (point >= 0xF900 && point <= 0xFAFF) || (point >= 0xFF00 && point <= 0xFFEF);
}

/// Punctuation that must not begin a line.
bool IsClosing(char32_t point) {
    return std::u32string_view(U"，。、！？：；）」』】》,.!?:;)]}%").find(point) != std::u32string_view::npos;
}

/// Punctuation that must not end a line.
bool IsOpening(char32_t point) {
    return std::u32string_view(U"（「『【《([{").find(point) != std::u32string_view::npos;
}

// Spaces stay at the end of the line they follow, so a break comes after a run of spaces, never
// before or inside it. In "ab cd" the only break is before the c.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (before == noBreakSpace || after == noBreakSpace || IsSpace(after))
        return false;
    if (IsSpace(before))
        return true;
    return (IsIdeographic(before) || IsIdeographic(after)) && !IsClosing(after) && !IsOpening(before);
}

// Character indexes from begin up to, but not including, end. The newline that ends a line belongs
// to none.
struct Line {
    size_t begin = 0;
    size_t end = 0;
};

struct Measured {
    std::vector<float> advances; ///< Pixels, per character.
    std::vector<int> pixelSizes;
    std::vector<Line> lines;
    float widest = 0.f; ///< Pixels, without the spaces at the lines' ends.
    float height = 0.f;
    /// A word was wider than the line and had to be split: the last resort when the text may not shrink.
    bool splitWord = false;
};

/// Glyphs larger than this would not fit the atlas; rich text may ask for any size.
constexpr float largestPixelSize = 512.f;

/// The largest size that best fit tries, in canvas units.
constexpr float largestFontSize = 4096.f;

// A size of 24 at scale 0.5 and 1.5 pixels per unit gives 18.
int PixelSize(float size, float scale, float pixelsPerUnit) {
    return RoundToInt(Clamp(size * scale * pixelsPerUnit, 1.f, largestPixelSize));
}

float LineWidth(const Measured& measured, const std::vector<StyledChar>& chars, Line line) {
    while (line.end > line.begin && IsSpace(chars[line.end - 1].codePoint))
        --line.end;
    float width = 0.f;
    for (size_t index = line.begin; index < line.end; ++index)
        width += measured.advances[index];
    return width;
}

int LinePixelSize(const Measured& measured, Line line, int fallback) {
    // An empty line has no character to give its height, so it takes the base size.
    int largest = line.begin == line.end ? fallback : 0;
    for (size_t index = line.begin; index < line.end; ++index)
        largest = std::max(largest, measured.pixelSizes[index]);
    return largest;
}

/// Breaks the text into lines no wider than `width` pixels, where it can.
Measured Measure(const std::vector<StyledChar>& chars, float scale, float pixelsPerUnit, float width, bool wrap,
                 const TextSettings& settings, Font& font) {
    Measured measured;
    for (const StyledChar& styled : chars) {
        measured.pixelSizes.push_back(PixelSize(styled.size, scale, pixelsPerUnit));
        measured.advances.push_back(
            styled.codePoint == '\n' ? 0.f : font.Advance(styled.codePoint, measured.pixelSizes.back()));
    }
    Line line;
    float lineWidth = 0.f;
    size_t lastBreak = 0; ///< Where the current line may break, or 0 for nowhere.
    for (size_t index = 0; index < chars.size(); ++index) {
        const char32_t point = chars[index].codePoint;
        if (point == '\n') {
            measured.lines.push_back({line.begin, index});
            line.begin = index + 1;
            lineWidth = 0.f;
            lastBreak = 0;
            continue;
        }
        if (index > line.begin && CanBreakBetween(chars[index - 1].codePoint, point))
            lastBreak = index;
        lineWidth += measured.advances[index];
        // Spaces may overhang the edge, and the first character of a line is taken however wide it
        // is, so the loop moves on even at width 0.
        if (!wrap || IsSpace(point) || lineWidth <= width || index == line.begin)
            continue;
        // With advances of 10 and a width of 45, "aa bbb" overflows at the second b: the line ends
        // before the first b, and the two carried over start the next line at a width of 20.
        const size_t breakAt = lastBreak > line.begin ? lastBreak : index;
        // A break at the overflowing character counts as a split only where the rules allow none;
        // between two ideographs it is an ordinary break.
        measured.splitWord |= breakAt == index && !CanBreakBetween(chars[index - 1].codePoint, point);
        measured.lines.push_back({line.begin, breakAt});
        line.begin = breakAt;
        lastBreak = 0;
        lineWidth = 0.f;
        for (size_t inLine = breakAt; inLine <= index; ++inLine)
            lineWidth += measured.advances[inLine];
    }
    // Added even when empty, so an empty text has one line and a trailing newline adds one.
    measured.lines.push_back({line.begin, chars.size()});
    const int basePixels = PixelSize(settings.fontSize, scale, pixelsPerUnit);
    for (const Line& each : measured.lines) {
        measured.widest = std::max(measured.widest, LineWidth(measured, chars, each));
        measured.height += font.Metrics(LinePixelSize(measured, each, basePixels)).lineHeight * settings.lineSpacing;
    }
    return measured;
}

/// Parses the value of `<color=…>`, `<size=…>` or `<link=…>`, quoted or not.
std::string_view TagValue(std::string_view tag, std::string_view name) {
    std::string_view value = tag.substr(name.size() + 1);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// Stacks of open tags. The lowest entry is the base style and is never removed, so the last entry
// can be read at any time.
struct Styles {
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
};

/// Applies the tag to the styles and tells whether it was one.
bool ApplyTag(std::string_view tag, Styles& styles, StyledText& text) {
    const auto opens = [tag](std::string_view name) {
        return tag.starts_with(name) && tag.size() > name.size() && tag[name.size()] == '=';
    };
    // Bold and italic tags are taken out of the text without effect on the style.
    if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i")
        return true;
    if (opens("color")) {
        const std::optional<Color> color = Color::FromHex(TagValue(tag, "color"));
        if (color)
            styles.colors.push_back(*color);
        return color.has_value();
    }
    if (opens("size")) {
        const std::string_view value = TagValue(tag, "size");
        float size = 0.f;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value has to be a positive number: size=20px stops at the p, is refused and
        // stays in the text as written.
        if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size() || size <= 0.f)
            return false;
        styles.sizes.push_back(size);
        return true;
    }
    if (opens("link")) {
        styles.links.push_back(static_cast<int>(text.links.size()));
        text.links.emplace_back(TagValue(tag, "link"));
        return true;
    }
    // A closing tag without an opening one changes no style but still vanishes from the text.
    const auto close = [](auto& stack) {
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    };
    if (tag == "/color")
        return close(styles.colors);
    if (tag == "/size")
        return close(styles.sizes);
    if (tag == "/link")
        return close(styles.links);
    return false;
}

} // namespace

void TextSettings::Describe(Fields& fields) {
    fields("fontSize", fontSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("bestFit", bestFit);
    fields("minSize", minSize);
    fields("lineSpacing", lineSpacing);
}

StyledText ParseRichText(std::string_view text, Color color, float size, bool rich) {
    StyledText styled;
    Styles styles{{color}, {size}, {-1}};
    for (size_t at = 0; at < text.size();) {
        if (rich && text[at] == '<') {
            const size_t close = text.find('>', at);
            if (close != std::string_view::npos && ApplyTag(text.substr(at + 1, close - at - 1), styles, styled)) {
                at = close + 1;
                continue;
            }
        }
        // The search starts one past the current position, so a bracket that opens no valid tag is
        // kept as text and the loop moves on. Cutting at an ASCII character cannot split a UTF-8
        // sequence.
        size_t next = text.find(rich ? '<' : '\0', at + 1);
        if (next == std::string_view::npos)
            next = text.size();
        // Carriage returns are dropped, so a Windows line end counts as one break.
        for (const char32_t point : DecodeUtf8(text.substr(at, next - at)))
            if (point != '\r')
                styled.chars.push_back({point, styles.colors.back(), styles.sizes.back(), styles.links.back()});
        at = next;
    }
    return styled;
}

TextLayoutResult LayOutText(const StyledText& text, const TextSettings& settings, const Box2& rect, float pixelsPerUnit,
                            Font& font) {
    const float width = rect.Size().x * pixelsPerUnit;
    const float height = rect.Size().y * pixelsPerUnit;
    const auto measure = [&](float scale) {
        return Measure(text.chars, scale, pixelsPerUnit, width, settings.wrap, settings, font);
    };
    float fontSize = settings.fontSize;
    Measured measured = measure(1.f);
    if (settings.bestFit && settings.fontSize > 0.f) {
        // Whole sizes, largest first, found by halving: the text is sharp at each.
        int fits = FloorToInt(Clamp(settings.minSize, 1.f, largestFontSize));
        // One past the largest size allowed. With a minimum of 10 and a size of 24, where 19 is
        // the largest that fits, the sizes tried are 24, 17, 21, 19 and 20. The minimum stands
        // when no larger size fits, even if it does not fit itself.
        int tooLarge = FloorToInt(Clamp(settings.fontSize, 1.f, largestFontSize)) + 1;
        const auto fitsAt = [&](int size) {
            // The scale applies to sizes set by tags as well: trying 12 for a font size of 24
            // turns a tagged 40 into 20.
            const Measured trial = measure(static_cast<float>(size) / settings.fontSize);
            // Half a pixel of slack lets through a text that misses only by rounding.
            return !trial.splitWord && trial.widest <= width + 0.5f && trial.height <= height + 0.5f;
        };
        if (fitsAt(tooLarge - 1))
            fits = tooLarge - 1;
        else
            while (tooLarge - fits > 1) {
                const int middle = (fits + tooLarge) / 2;
                (fitsAt(middle) ? fits : tooLarge) = middle;
            }
        fontSize = std::max(static_cast<float>(fits), 1.f);
        measured = measure(fontSize / settings.fontSize);
    }

    TextLayoutResult result;
    result.fontSize = fontSize;
    result.size = Vec2{measured.widest, measured.height} / pixelsPerUnit;
    const Vec2 align = AlignmentPoint(settings.alignment);
    const int basePixels = PixelSize(fontSize, 1.f, pixelsPerUnit);
    // The y axis points up. In a rectangle from 0 to 100, text 40 high has its top at 100, 70 or
    // 40 for an align.y of 1, 0.5 or 0.
    float top = (rect.min.y + (rect.Size().y - result.size.y) * align.y + result.size.y) * pixelsPerUnit;
    for (const Line& line : measured.lines) {
        const Font::LineMetrics metrics = font.Metrics(LinePixelSize(measured, line, basePixels));
        // The baseline and the start of the line are rounded to whole pixels; the advances after
        // them are added as they are.
        const float baseline = std::round(top - metrics.ascender);
        float pen = std::round(
            (rect.min.x + (rect.Size().x - LineWidth(measured, text.chars, line) / pixelsPerUnit) * align.x) *
            pixelsPerUnit);
        for (size_t index = line.begin; index < line.end; ++index) {
            const StyledChar& styled = text.chars[index];
            result.chars.push_back({styled.codePoint, Vec2{pen, baseline} / pixelsPerUnit,
                                    measured.advances[index] / pixelsPerUnit, measured.pixelSizes[index], styled.color,
                                    styled.link, metrics.ascender / pixelsPerUnit, metrics.descender / pixelsPerUnit});
            pen += measured.advances[index];
        }
        top -= metrics.lineHeight * settings.lineSpacing;
    }
    return result;
}

} // namespace velmora
