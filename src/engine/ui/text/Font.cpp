/*
 * Opens font files with FreeType and turns characters into advances and atlas pictures. A
 * character is first matched to a face and glyph; that pair with the pixel size, and for pictures
 * the outline, is the key under which the answer is remembered. A face holds the size last set on
 * it, so each use sets it again before reading. Pictures refer to places in the atlas and are
 * forgotten when it is emptied; advances do not, and are kept.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <map>
#include <tuple>

namespace velmora {
namespace {

struct FontFile {
    const char* path;
    const char* package;
};

constexpr FontFile defaultFiles[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};

std::vector<Path> DefaultFiles() {
    std::vector<Path> files;
    for (const FontFile& file : defaultFiles) {
        // The overload with an error code reports a failed lookup as a missing file instead of
        // throwing.
        if (std::error_code error; exists(Path(file.path), error))
            files.emplace_back(file.path);
        else
            Log::Error("there is no font at {}: install the package {}", file.path, file.package);
    }
    return files;
}

constexpr float fixedPoint = 64.f; ///< FreeType's 26.6 numbers.
constexpr FT_Int32 loadFlags = FT_LOAD_TARGET_LIGHT;

} // namespace

struct Font::Faces {
    /// Face, glyph, size and outline.
    using GlyphKey = std::tuple<size_t, FT_UInt, int, int>;
    using AdvanceKey = std::tuple<size_t, FT_UInt, int>;

    // The library goes last, because the stroker and the faces were made from it. The null checks
    // cover a constructor that stopped early.
    ~Faces() {
        if (stroker)
            FT_Stroker_Done(stroker);
        for (const FT_Face face : faces)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    /// The face that has the character, and its glyph; the first face's missing glyph when none has it.
    std::pair<size_t, FT_UInt> Find(char32_t codePoint) {
        // Glyph index 0 is FreeType's answer for a character that the face lacks, so the search
        // goes on to the next face. Callers check HasFaces first, as the fallback names face 0.
        for (size_t index = 0; index < faces.size(); ++index)
            if (const FT_UInt glyph = FT_Get_Char_Index(faces[index], codePoint))
                return {index, glyph};
        return {0, 0};
    }

    bool Load(size_t face, FT_UInt glyph, int pixelSize) {
        // Zero means success. The glyph lands in the face's one slot, which the next load on that
        // face overwrites.
        return FT_Set_Pixel_Sizes(faces[face], 0, static_cast<FT_UInt>(pixelSize)) == 0 &&
               FT_Load_Glyph(faces[face], glyph, loadFlags) == 0;
    }

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::vector<FT_Face> faces;
    std::map<GlyphKey, GlyphImage> glyphs;
    std::map<AdvanceKey, float> advances;
};

Font& Font::Default() {
    [[clang::no_destroy]] static Font font(DefaultFiles());
    return font;
}

Font::Font(const std::vector<Path>& files) : faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&faces->library) != 0) {
        Log::Error("FreeType does not start");
        return;
    }
    FT_Stroker_New(faces->library, &faces->stroker);
    for (const Path& file : files) {
        // A collection holds several faces; the first is the regular one.
        FT_Face face = nullptr;
        if (FT_New_Face(faces->library, file.c_str(), 0, &face) == 0)
            faces->faces.push_back(face);
        else
            Log::Error("the font {} cannot be read", file.string());
    }
}

Font::~Font() = default;

bool Font::HasFaces() const {
    return !faces->faces.empty();
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
    if (!HasFaces() || FT_Set_Pixel_Sizes(faces->faces[0], 0, static_cast<FT_UInt>(pixelSize)) != 0)
        return {};
    const FT_Size_Metrics& metrics = faces->faces[0]->size->metrics;
    // Descenders are negative in FreeType, hence the sign change: -320 becomes 5 pixels below the
    // baseline.
    return {static_cast<float>(metrics.ascender) / fixedPoint, static_cast<float>(-metrics.descender) / fixedPoint,
            static_cast<float>(metrics.height) / fixedPoint};
}

float Font::Advance(char32_t codePoint, int pixelSize) {
    if (!HasFaces())
        return 0.f;
    const auto [face, glyph] = faces->Find(codePoint);
    const Faces::AdvanceKey key{face, glyph, pixelSize};
    if (const auto known = faces->advances.find(key); known != faces->advances.end())
        return known->second;
    const float advance = faces->Load(face, glyph, pixelSize)
                              ? static_cast<float>(faces->faces[face]->glyph->advance.x) / fixedPoint
                              : 0.f;
    // A failed load is stored as 0 too, so it is not tried again.
    return faces->advances[key] = advance;
}

const GlyphImage* Font::Glyph(char32_t codePoint, int pixelSize, int outline) {
    if (!HasFaces())
        return nullptr;
    const auto [face, glyph] = faces->Find(codePoint);
    const Faces::GlyphKey key{face, glyph, pixelSize, outline};
    if (const auto known = faces->glyphs.find(key); known != faces->glyphs.end())
        return &known->second;
    if (!faces->Load(face, glyph, pixelSize))
        return &(faces->glyphs[key] = {});

    FT_Glyph image = nullptr;
    if (FT_Get_Glyph(faces->faces[face]->glyph, &image) != 0)
        return &(faces->glyphs[key] = {});
    // The radius is in 26.6 units, so 3 pixels become 192. Taking the outside border yields the
    // glyph grown by the radius and filled, not a hollow ring, so the plain glyph has to be drawn
    // over it.
    if (outline > 0) {
        FT_Stroker_Set(faces->stroker, static_cast<FT_Fixed>(outline) * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&image, faces->stroker, false, true);
    }
    GlyphImage result;
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
        const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
        const auto width = static_cast<int>(bitmap.width);
        const auto rows = static_cast<int>(bitmap.rows);
        // FreeType gives the top edge above the baseline; taking off the rows gives the bottom
        // edge. A top of 18 with 20 rows starts at -2.
        result.offset = {static_cast<float>(bitmapGlyph->left), static_cast<float>(bitmapGlyph->top - rows)};
        if (width > 0 && rows > 0 && bitmap.pitch > 0) {
            const std::span<const uint8_t> coverage(bitmap.buffer, static_cast<size_t>(bitmap.pitch * rows));
            std::optional<Box2i> place = atlas.Add(width, rows, coverage, bitmap.pitch);
            // Starting again helps only a glyph that fits an empty atlas; any other would empty it every frame.
            if (!place && atlas.Fits(width, rows)) {
                atlas.Clear();
                // Remembered places point at pixels that are gone, so they go too. This also frees
                // the images behind pointers returned earlier.
                faces->glyphs.clear();
                place = atlas.Add(width, rows, coverage, bitmap.pitch);
            }
            result.place = place.value_or(Box2i{});
        }
    }
    FT_Done_Glyph(image);
    return &(faces->glyphs[key] = result);
}

} // namespace velmora
