/*
 * Holds the game's content files against a set of rules and reports what breaks them as text of
 * the form "file: field: what". ContentCheck gathers such breaches for items and whole levels, and
 * ReadingFile adds those that show up as logged errors or exceptions while a file is read. The
 * tests feed them from the tables, from folder listings and from small files written on the spot,
 * then expect an empty list or a certain breach. Breaches are collected and not asserted one by
 * one, so a single run can list many. A ReadingFile books its logged errors when it is destroyed,
 * so it has to go out of scope before the list is read.
 */
#include "LevelKeys.h"
#include "cake/body/CakeMeshGenerator.h"
#include "cake/level/DecalDefineAsset.h"
#include "cake/level/LevelDefineAsset.h"
#include "cake/lines/LineGenerator.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Tracked.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneReader.h"
#include "engine/video/VideoClip.h"
#include "support/EngineTest.h"
#include "tables/BuildTemplate.h"
#include "tables/CharactersTemplate.h"
#include "tables/LevelTemplate.h"
#include "tables/ScrollItemTemplate.h"
#include "tables/UnlockTemplate.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace velmora {
namespace {

/// Outline heights lie on the cake's control rings.
constexpr float heightGrid = 0.025f;
// Absorbs float rounding: at 0.0005 it is a fiftieth of a grid step. It serves the comparisons of
// radii and of line heights as well.
constexpr float gridTolerance = 0.0005f;
/// A shaped cake's target is nowhere wider than its origin, and narrower by at least this somewhere.
constexpr float leastCut = 0.02f;
// The limit itself is already too thin, since the check uses "less than or equal".
constexpr float thinnestTarget = 0.06f;
/// Lines further off than this float in the air round a narrow cake.
constexpr float largestSurfaceOffset = 0.1f;
/// Open custom paths climb at least as much as they run round, so that the tube's frame stays upright.
constexpr float steepestRunPerRise = 1.f;
// Points closer than this count as one. It is also the slack in the test of run against rise, so
// that a repeated point passes there.
constexpr float distinctPoint = 0.001f;
// An alpha of exactly this value is still a breach.
constexpr float lowestPaintAlpha = 0.2f;
// A pixel counts as clear as soon as its alpha is below this, so 254 is enough.
constexpr uint8_t opaque = 255;
/// The two levels whose empty slot lays a stencil, which a paint step and a peel follow.
const std::set<std::string> stencilLevels{"1026", "2004"};

// Each name has three uses that must agree: the Type column of the item table, the folder under
// DefineData and the name of the StepType. Table rows of another Type are checked by the resources
// they name instead.
const std::vector<std::string> itemKinds{"Squeeze", "Placement", "Paint", "Sprinkle"};

// The pool letters of the level table, sorted by the kind of step they feed. An unknown letter
// gives no kind, and the caller then accepts whatever step stands there.
std::optional<StepType> KindOfPool(char pool) {
    switch (pool) {
    case 'A':
    case 'G': return StepType::Squeeze;
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'I':
    case 'J': return StepType::Placement;
    case 'F': return StepType::Paint;
    case 'H': return StepType::Sprinkle;
    default: return std::nullopt;
    }
}

// Splits at semicolons and keeps empty parts, because an empty slot has a meaning of its own.
// ";G|G|G" gives "" and "G|G|G", and an empty text gives one empty part, so there is one part more
// than there are semicolons.
std::vector<std::string> Segments(const std::string& slots) {
    std::vector<std::string> parts{std::string()};
    for (const char c : slots)
        if (c == ';')
            parts.emplace_back();
        else
            parts.back() += c;
    return parts;
}

bool OnGrid(float height) {
    const float steps = height / heightGrid;
    // The distance to the nearest ring is turned back into a height before it is compared. A
    // height of 0.51 is 20.4 steps, 0.4 of a step off, which makes 0.01 and fails; 1 is 40 steps
    // and passes.
    return std::abs(steps - std::round(steps)) * heightGrid < gridTolerance;
}

/// Every breach of the content rules, each naming its file and field.
class ContentCheck {
public:
    // The tests search for parts of this text, such as "Levels/Checked: cakeName", so its order
    // and its separators matter to them.
    void Breach(std::string_view file, std::string_view field, std::string_view what) {
        breaches.push_back(fmt::format("{}: {}: {}", file, field, what));
    }

    // The asset's real type selects the rules, whatever step or folder it came from. A stencil
    // matches none of the branches here and is judged by CheckLooks alone.
    void CheckItem(std::string_view file, const Asset& item) {
        if (const auto* cream = dynamic_cast<const SqueezeDefineAsset*>(&item)) {
            if (cream->vertextColors.empty())
                Breach(file, "vertextColors", "a cream needs a gradient");
            if (!cream->mainMaiteral)
                Breach(file, "mainMaiteral", "a cream needs a material");
        } else if (const auto* decoration = dynamic_cast<const PlacementDefineAsset*>(&item)) {
            if (decoration->materials.empty())
                Breach(file, "materials", "a decoration needs a material");
        } else if (const auto* sprinkle = dynamic_cast<const SprinkleDefineAsset*>(&item)) {
            if (sprinkle->objectPrefabs.empty())
                Breach(file, "objectPrefabs", "sprinkles need pieces");
            // Equal ends are allowed, so [1, 1] passes as a fixed size, while [0, 1] fails because
            // a piece could shrink to nothing.
            if (sprinkle->scaleRange.x <= 0.f || sprinkle->scaleRange.y < sprinkle->scaleRange.x)
                Breach(file, "scaleRange", "runs from above 0 up");
        } else if (const auto* paint = dynamic_cast<const PaintDefineAsset*>(&item)) {
            CheckPaint(file, *paint);
        }
        CheckLooks(file, item);
    }

    // Runs every rule for one level, with the table row as the measure. Breaches carry the row's
    // LevelPath as their file. The parts do not stop one another, so a wrong number of steps still
    // lets outlines, steps and bars be checked.
    void CheckLevel(const LevelTemplate& row, const LevelDefineAsset& level) {
        const std::string& file = row.LevelPath;
        if (level.cakeName != row.key)
            Breach(file, "cakeName", fmt::format("\"{}\" is not the level's id {}", level.cakeName, row.key));
        CheckStepsAgainstTable(row, level);
        CheckOutlines(file, level);
        for (size_t i = 0; i < level.steps.size(); ++i)
            CheckStep(file, level, i);
        CheckStencil(file, level);
        CheckBars(row, level);
    }

    std::vector<std::string> breaches;

private:
    /// The bar shows an item by its icon, and the bag or the can in the hand takes the item's texture.
    void CheckLooks(std::string_view file, const Asset& item) {
        // Turns a condition that must hold into a breach when it does not, so that each look below
        // takes one line.
        const auto needs = [&](bool present, std::string_view field, std::string_view what) {
            if (!present)
                Breach(file, field, what);
        };
        if (const auto* bagged = dynamic_cast<const SelectBaseDefineAsset*>(&item)) {
            needs(bagged->buttonIcon != nullptr, "buttonIcon", "an item needs its icon");
            needs(bagged->modelTexture != nullptr, "modelTexture", "the bag needs the item's texture");
        } else if (const auto* paint = dynamic_cast<const PaintDefineAsset*>(&item)) {
            needs(paint->icon != nullptr, "icon", "an item needs its icon");
            needs(paint->modelTexture != nullptr, "modelTexture", "the can needs the item's texture");
        } else if (const auto* sprinkle = dynamic_cast<const SprinkleDefineAsset*>(&item)) {
            needs(sprinkle->icon != nullptr, "icon", "an item needs its icon");
        } else if (const auto* stencil = dynamic_cast<const DecalDefineAsset*>(&item)) {
            needs(stencil->icon != nullptr, "icon", "an item needs its icon");
            // The list is tested for emptiness first, since front() may not be called on an empty
            // one.
            needs(!stencil->decals.empty() && stencil->decals.front().decal, "decals[0].decal",
                  "a stencil needs its picture");
        }
    }

    void CheckPaint(std::string_view file, const PaintDefineAsset& paint) {
        if (paint.paintColors.empty())
            Breach(file, "paintColors", "a paint needs a colour");
        for (size_t i = 0; i < paint.paintColors.size(); ++i) {
            const PaintDefineAsset::ChangableColorConfig& colour = paint.paintColors[i];
            // The colour "#FF000030" has an alpha of 48 out of 255, about 0.19, and is reported.
            if (colour.color.a <= lowestPaintAlpha)
                Breach(file, fmt::format("paintColors[{}].color", i), "its alpha must lie above 0.2");
            // The pixels are searched last, and just for a pattern that is not marked hollow, as
            // that is the costly part.
            if (colour.colorTexture && !colour.isHollow && HasClearPixels(*colour.colorTexture))
                Breach(file, fmt::format("paintColors[{}].isHollow", i), "a pattern with clear parts is hollow");
        }
    }

    /// Without a device a picture keeps its pixels, so that its clear parts can be found.
    static bool HasClearPixels(const Texture& texture) {
        // Pictures in another format are taken to have no clear parts, because the loop below
        // relies on four bytes per pixel.
        if (texture.Format() != TextureFormat::Rgba8)
            return false;
        const std::span<const uint8_t> pixels = texture.GetPixels();
        // Alpha is the fourth byte of each pixel, so the indexes run 3, 7, 11 and so on.
        for (size_t alpha = 3; alpha < pixels.size(); alpha += 4)
            if (pixels[alpha] < opaque)
                return true;
        return false;
    }

    // Pairs the steps with the slots of the table by position. A stencil level has one step more
    // than slots, the peel at its end, which no slot stands for.
    void CheckStepsAgainstTable(const LevelTemplate& row, const LevelDefineAsset& level) {
        const std::string& file = row.LevelPath;
        const std::vector<std::string> segments = Segments(row.SlotSelectIds);
        const bool stencil = stencilLevels.contains(row.key);
        const size_t expected = segments.size() + (stencil ? 1 : 0);
        if (level.steps.size() != expected) {
            Breach(file, "steps", fmt::format("{} steps where the level table has {}", level.steps.size(), expected));
            // The loop below indexes the steps by slot and the peel check takes the last one, so
            // both need the counts to agree. A mismatch would also shift the pairs and report
            // steps that are in order.
            return;
        }
        for (size_t i = 0; i < segments.size(); ++i) {
            const StepType actual = level.steps[i].stepType;
            // This is what an empty slot asks for: laying the stencil on the two stencil levels,
            // shaping on the others.
            std::optional<StepType> wanted = stencil ? StepType::MaskDecal_Enter : StepType::Shape;
            // The first letter decides for the whole slot, so "G|G|G" wants a Squeeze step. With
            // ";G|G|G" a level has to be Shape followed by Squeeze.
            if (!segments[i].empty())
                wanted = KindOfPool(segments[i].front());
            if (wanted && actual != *wanted)
                Breach(file, fmt::format("steps[{}].stepType", i),
                       fmt::format("{} where the level table's slot \"{}\" wants {}", EnumName(actual), segments[i],
                                   EnumName(*wanted)));
        }
        // The counts agree here, so the last step is the extra one behind the slots and its index
        // is expected - 1.
        if (stencil && level.steps.back().stepType != StepType::MaskDecal_Exit)
            Breach(file, fmt::format("steps[{}].stepType", expected - 1), "a peel follows the stencil's paint");
    }

    /// A step's bar holds its own items and those of its slot's pools: no two of them may be the same definition.
    void CheckBars(const LevelTemplate& row, const LevelDefineAsset& level) {
        const std::vector<std::string> segments = Segments(row.SlotSelectIds);
        // Bounded by both lists, because this also runs after a mismatch of their lengths has been
        // reported.
        for (size_t i = 0; i < level.steps.size() && i < segments.size(); ++i) {
            const StepDefine& step = level.steps[i];
            const SelectableItems* items = step.SelectItems();
            if (!items || segments[i].empty() || step.stepType == StepType::MaskDecal_Enter)
                continue;
            std::vector<std::string> keys;
            for (const AssetRef<Asset>& item : *items)
                keys.push_back(item->name);
            // A row joins the bar when its PoolType occurs anywhere in the slot's text: with "A|G"
            // rows of pool A and of pool G are both added. Rows without a PoolType have to be left
            // out first, as an empty text is found in every slot.
            for (const ScrollItemTemplate& item : ScrollItemTemplate::Dic())
                if (!item.PoolType.empty() && segments[i].find(item.PoolType) != std::string::npos)
                    keys.push_back(item.key);
            CheckDistinct(row.LevelPath, fmt::format("steps[{}]", i), EnumName(step.stepType), keys);
        }
    }

    // Compares the definition files by their whole text, which makes two items equal when their
    // files hold the same characters. Files that say the same with other spacing count as
    // different.
    void CheckDistinct(std::string_view file, const std::string& field, std::string_view kind,
                       const std::vector<std::string>& keys) {
        std::map<std::string, std::string> seen;
        for (const std::string& key : keys) {
            const std::optional<std::string> text = Content::Read(fmt::format("DefineData/{}/{}", kind, key), ".json");
            // A key without a file has nothing to compare; the test that loads each item of the
            // table reports it as missing.
            if (!text)
                continue;
            // Keeps the first key for each text. A later key with the same text finds that entry
            // and is reported against it.
            const auto [at, added] = seen.emplace(*text, key);
            // The same key may come twice, once from the step's own items and once from a pool,
            // and that is no clash.
            if (!added && at->second != key)
                Breach(file, field, fmt::format("\"{}\" looks just like \"{}\" in one bar", key, at->second));
        }
    }

    void CheckOutlines(std::string_view file, const LevelDefineAsset& level) {
        CheckFalling(file, "originShape", level.originShape);
        CheckFalling(file, "targetShape", level.targetShape);
        // What follows takes the first point of both outlines, so an empty one ends the check
        // here. CheckFalling has reported it by then.
        if (level.originShape.empty() || level.targetShape.empty())
            return;
        // Outlines run from the top down, so the first point gives the cake's full height.
        const float top = level.originShape.front().y;
        if (level.targetShape.front().y != top)
            Breach(file, "targetShape[0]", "its top is not the origin's");
        if (!OnGrid(top))
            Breach(file, "originShape[0]", "the top lies on no multiple of 0.025");
        // Both ends are excluded: with a top at 1, a tier height of 0.5 passes, while 0 and 1 are
        // reported.
        for (size_t i = 0; i < level.cakeLayer.size(); ++i)
            if (level.cakeLayer[i] <= 0.f || level.cakeLayer[i] >= top)
                Breach(file, fmt::format("cakeLayer[{}]", i), "a tier height lies strictly inside the cake");

        // Decides which of two rule sets holds: with a shape step the target must be cut out of
        // the origin, without one the two outlines must match.
        const bool shaped =
            std::ranges::any_of(level.steps, [](const StepDefine& step) { return step.stepType == StepType::Shape; });
        if (shaped && level.steps.front().stepType != StepType::Shape)
            Breach(file, "steps[0].stepType", "the shape step comes first");
        // The deepest cut found at any ring. It starts at 0, so a target that is nowhere narrower
        // than the origin fails the least cut below.
        float deepestCut = 0.f;
        // Visits the rings from the bottom up, 41 of them for a cake of height 1. The tolerance on
        // the end keeps the top ring in when the repeated additions land slightly above it.
        for (float height = 0.f; height <= top + gridTolerance; height += heightGrid) {
            const float origin = CakeMeshGenerator::GetLerpRadius(height, level.originShape);
            const float target = CakeMeshGenerator::GetLerpRadius(height, level.targetShape);
            deepestCut = std::max(deepestCut, origin - target);
            // Each ring reports for itself, so one bulge can give several breaches. An outline
            // point moved out to 0.95 where the origin has 0.9 is such a bulge.
            if (shaped && target > origin + gridTolerance)
                Breach(file, "targetShape", fmt::format("wider than the origin at height {:.3f}", height));
            if (!shaped && std::abs(target - origin) > gridTolerance)
                Breach(file, "targetShape",
                       fmt::format("differs from the origin at {:.3f} without a shape step", height));
        }
        // A level with an origin of 0.9 and a target of 0.6 at the top has a deepest cut of 0.3,
        // well above the 0.02 asked for.
        if (shaped && deepestCut < leastCut)
            Breach(file, "targetShape", "the shape step cuts nothing away");
        // With no shape step the condition is false at once and no radius is tested.
        for (size_t i = 0; shaped && i < level.targetShape.size(); ++i)
            if (level.targetShape[i].x <= thinnestTarget)
                Breach(file, fmt::format("targetShape[{}]", i), "a cut radius must exceed 0.06");
    }

    // Checks the order that the other outline rules build on: strictly falling heights, ending at
    // exactly 0. Two points at the same height are a breach too.
    void CheckFalling(std::string_view file, std::string_view field, const std::vector<Vec2>& outline) {
        if (outline.size() < 2)
            Breach(file, field, "an outline has at least two points");
        // Starts at the second point and names the later one of a wrong pair. For heights 1, 0,
        // 0.5 the breach is at index 2. An empty outline does not enter the loop.
        for (size_t i = 1; i < outline.size(); ++i)
            if (outline[i].y >= outline[i - 1].y)
                Breach(file, fmt::format("{}[{}]", field, i), "heights fall from the top down");
        if (!outline.empty() && outline.back().y != 0.f)
            Breach(file, fmt::format("{}[{}]", field, outline.size() - 1), "an outline ends at height 0");
    }

    // Checks one step by itself: its items first, then what its kind needs. The order of the steps
    // is left to CheckStepsAgainstTable and CheckStencil.
    void CheckStep(std::string_view file, const LevelDefineAsset& level, size_t index) {
        const StepDefine& step = level.steps[index];
        const std::string at = fmt::format("steps[{}]", index);
        const SelectableItems* items = step.SelectItems();
        // These two kinds offer no items to choose from, so none of the rules below apply to them.
        if (step.stepType == StepType::Shape || step.stepType == StepType::MaskDecal_Exit)
            return;
        if (!items || items->empty()) {
            Breach(file, at, fmt::format("a {} step needs items", EnumName(step.stepType)));
            // Everything below needs at least one item: front() is called, and the clamp would get
            // an upper bound of -1.
            return;
        }
        // Breaches of an item carry the item's own resource as their file and not the level's, so
        // an item that several levels use is reported under the same name each time.
        for (const AssetRef<Asset>& item : *items)
            if (item)
                CheckItem(item->resource, *item);
        const int count = static_cast<int>(items->size());
        // The index counts from 0, so with three items 2 is the last one allowed and 3 is
        // reported.
        if (step.preferredIndex < 0 || step.preferredIndex >= count)
            Breach(file, at + ".preferredIndex", "out of the item list");
        // Stencils are not looked up in the item table, so the rule about free items leaves them
        // out.
        if (step.stepType != StepType::MaskDecal_Enter) {
            // The clamp keeps the access inside the list after a bad index has been reported
            // above. With three items an index of 3 is read as 2, so the last item is checked for
            // its price as well and may add a second breach.
            CheckFree(file, at + ".preferredIndex",
                      (*items)[static_cast<size_t>(std::clamp(step.preferredIndex, 0, count - 1))]);
            // The first item must be free as well, whichever one is preferred. When they are the
            // same item, a price is reported twice, under both fields.
            CheckFree(file, at, items->front());
        }
        switch (step.stepType) {
        case StepType::Squeeze:
            if (!step.sectionDefineAsset)
                Breach(file, at + ".sectionDefineAsset", "cream needs a cross-section");
            CheckLines(file, level, index);
            break;
        case StepType::Placement:
            if (step.objectPrefabs.empty())
                Breach(file, at + ".objectPrefabs", "a placement needs its template");
            CheckLines(file, level, index);
            break;
        case StepType::MaskDecal_Enter:
            // The size is tested first, so front() is reached with exactly one entry in the list.
            if (step.decals.size() != 1 || step.decals.front()->decals.empty() ||
                !step.decals.front()->decals.front().decal)
                Breach(file, at + ".decals", "a stencil step lays one stencil picture");
            break;
        default: break;
        }
    }

    /// A free item has a row in the item table, of its step's kind, without a price.
    void CheckFree(std::string_view file, const std::string& field, const AssetRef<Asset>& item) {
        // The lookup goes by the asset's name, which therefore has to equal the row's key. A cost
        // of 0 or less counts as free.
        const ScrollItemTemplate* row = ScrollItemTemplate::Tem(item->name);
        if (!row)
            Breach(file, field, fmt::format("\"{}\" is no item of the item table", item->name));
        else if (row->Costed > 0)
            Breach(file, field,
                   fmt::format("\"{}\" costs {} coins, and the first and preferred items are free", item->name,
                               row->Costed));
    }

    // Generates the lines from the level's own outlines and checks the resulting points, since the
    // authored numbers alone do not show where a line ends up. CheckStep calls this after it has
    // made sure that the step has items.
    void CheckLines(std::string_view file, const LevelDefineAsset& level, size_t index) {
        const StepDefine& step = level.steps[index];
        const std::string at = fmt::format("steps[{}].lines", index);
        // Takes the same origin, tiers and target as the level, so the lines are laid on the
        // control points of this very cake.
        const CakeBodyMesh body = CakeMeshGenerator::Build(level.originShape, level.cakeLayer, level.targetShape);
        const float top = level.originShape.front().y;
        const int count = static_cast<int>(step.SelectItems()->size());
        // Summed over all the definitions of the step: one that yields no line is accepted as long
        // as another yields some.
        size_t lineCount = 0;
        for (size_t d = 0; d < step.lines.size(); ++d) {
            const LineDefine& define = step.lines[d];
            const std::string field = fmt::format("{}[{}]", at, d);
            // The limit itself is already too far: 0.03 passes, 0.1 and 0.15 are reported.
            if (define.surfaceOffset >= largestSurfaceOffset)
                Breach(file, field + ".surfaceOffset", "must stay well under 0.2");
            const std::vector<LineInfo> lines =
                LineGenerator::Generate(body.controlPositions, body.controlNormals, define);
            lineCount += lines.size();
            for (size_t l = 0; l < lines.size(); ++l)
                CheckLine(file, fmt::format("{} line {}", field, l), define, lines[l], top);
            std::set<int> overridden;
            for (size_t p = 0; p < define.linePreferredIndex.size(); ++p) {
                const LinePreferredIndex& choice = define.linePreferredIndex[p];
                const std::string pick = fmt::format("{}.linePreferredIndex[{}]", field, p);
                // An index outside the list ends here and is not looked up, since no item belongs
                // to it. The items picked for single lines have to be free, just like the step's
                // preferred one.
                if (choice.preferredIndex < 0 || choice.preferredIndex >= count)
                    Breach(file, pick + ".preferredIndex", "out of the item list");
                else
                    CheckFree(file, pick, (*step.SelectItems())[static_cast<size_t>(choice.preferredIndex)]);
                // insert tells whether the number was new. A repeat is caught both between two
                // choices and within the list of a single choice.
                for (const int line : choice.lineIndexes)
                    if (!overridden.insert(line).second)
                        Breach(file, pick + ".lineIndexes", fmt::format("line {} is overridden twice", line));
            }
        }
        // A definition can be well formed and still give nothing, as one with a height of 0 does
        // in the cases further down.
        if (lineCount == 0)
            Breach(file, at, "a line step needs at least one line");
    }

    // Two rules follow one another here: the height limit holds for every line, the rest for open
    // lines alone. The test of steepness is narrower still and looks at custom paths only.
    void CheckLine(std::string_view file, const std::string& field, const LineDefine& define, const LineInfo& line,
                   float top) {
        for (const Vec3& point : line.pointList)
            if (point.y < -gridTolerance || point.y > top + gridTolerance) {
                // One stray point is enough; leaving the loop keeps a long line from filling the
                // report.
                Breach(file, field, fmt::format("leaves the cake's height at {:.3f}", point.y));
                break;
            }
        // A line with this flag set is closed, and the rules from here on are for open ones.
        if (line.endEnd)
            return;
        std::vector<Vec3> distinct;
        // Each point is compared with all those kept so far and not just with its neighbour, so a
        // path that goes back and forth between two places has two distinct points.
        for (const Vec3& point : line.pointList)
            if (std::ranges::none_of(distinct, [&](Vec3 seen) { return glm::distance(seen, point) < distinctPoint; }))
                distinct.push_back(point);
        if (distinct.size() < 3)
            Breach(file, field, "an open line needs three distinct points");
        if (define.lineTpye != LineTpye::Custom)
            return;
        for (size_t i = 1; i < line.pointList.size(); ++i) {
            const Vec3 step = line.pointList[i] - line.pointList[i - 1];
            // Run is the length in the horizontal plane, rise the change in height, which may go
            // up or down. A step of (0.03, 0.05, 0.04) runs 0.05 and rises 0.05 and passes; with a
            // run of 0.06 it would exceed 0.051 and be reported.
            if (glm::length(Vec2(step.x, step.z)) > steepestRunPerRise * std::abs(step.y) + distinctPoint) {
                Breach(file, field, fmt::format("an open custom path is steep, and point {} is not", i));
                break;
            }
        }
    }

    // Looks at the order of the steps around a stencil. It walks them once and remembers whether
    // the stencil has been peeled off.
    void CheckStencil(std::string_view file, const LevelDefineAsset& level) {
        bool peeled = false;
        for (size_t i = 0; i < level.steps.size(); ++i) {
            const StepDefine& step = level.steps[i];
            // Stays set to the end of the level, so any later paint step is reported and not just
            // the next one.
            if (step.stepType == StepType::MaskDecal_Exit)
                peeled = true;
            if (step.stepType == StepType::Paint && peeled)
                Breach(file, fmt::format("steps[{}].stepType", i), "no paint follows a stencil's peel");
            // Just the step directly after the stencil is meant. The test of i keeps the first
            // step from looking at one before it.
            const bool underStencil = i > 0 && level.steps[i - 1].stepType == StepType::MaskDecal_Enter;
            // Besides sorting out other steps, this makes sure that there is a paint to pick, as
            // the clamp below needs a list that is not empty.
            if (step.stepType != StepType::Paint || !underStencil || step.paintColors.empty())
                continue;
            const auto& preferred = step.paintColors[static_cast<size_t>(
                std::clamp(step.preferredIndex, 0, static_cast<int>(step.paintColors.size()) - 1))];
            // Only the first colour of the preferred paint is looked at.
            if (!preferred->paintColors.empty() && preferred->paintColors.front().sparkleTexture)
                Breach(file, fmt::format("steps[{}].preferredIndex", i), "the paint under a stencil has no sparkle");
        }
    }
};

// Puts each breach on its own line for the failure message, so that a failing test shows the whole
// list.
std::string Report(const std::vector<std::string>& breaches) {
    std::string text;
    for (const std::string& breach : breaches)
        text += breach + "\n";
    return text;
}

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, EveryItemOfTheTableLoadsFromTheFolderOfItsKind) {
    ContentCheck check;
    int items = 0;
    for (const ScrollItemTemplate& row : ScrollItemTemplate::Dic()) {
        // Rows of other types have no definition file in these folders and are left to the test of
        // named resources.
        const auto kind = std::ranges::find(itemKinds, row.Type);
        if (kind == itemKinds.end())
            continue;
        // Counted before loading, so a missing file shows up as a breach and does not disturb the
        // count.
        ++items;
        const std::string file = fmt::format("DefineData/{}/{}", row.Type, row.key);
        // The place of the name in the list of enum names serves as the value. This holds as long
        // as the enum counts up from 0 in the order of its names. The search succeeds because the
        // row's type is one of itemKinds.
        const StepType stepType =
            static_cast<StepType>(std::ranges::find(EnumNames<StepType>(), row.Type) - EnumNames<StepType>().begin());
        const AssetRef<Asset> item = LevelDefineAsset::LoadSelectaleAsset(row.key, stepType);
        if (!item)
            check.Breach(file, "", "missing");
        else
            check.CheckItem(file, *item);
    }
    // An exact count, so adding or removing an item of these kinds in the table means changing it
    // here.
    EXPECT_EQ(items, 222);
    errors.Take("no resource");
    EXPECT_THAT(check.breaches, testing::IsEmpty()) << Report(check.breaches);
}

/// Where in a document a text stands, as "steps[1].squeezes[0]"; empty when it is nowhere in it.
std::string FieldOf(const nlohmann::ordered_json& json, std::string_view text, const std::string& at = "") {
    // The text has to match a whole string value; keys and parts of strings are not considered.
    // The path is empty when the document itself is that string.
    if (json.is_string() && json.get_ref<const std::string&>() == text)
        return at.empty() ? "(the whole file)" : at;
    // The search goes depth first and stops at the first hit. A text that stands in several fields
    // is therefore reported at the one that comes first in the document.
    if (json.is_array())
        for (size_t i = 0; i < json.size(); ++i)
            if (std::string found = FieldOf(json[i], text, fmt::format("{}[{}]", at, i)); !found.empty())
                return found;
    // A key at the root stands alone, deeper ones are joined with a dot, which gives paths such as
    // "children[1].UiImage.picture".
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            if (std::string found = FieldOf(value, text, at.empty() ? key : at + "." + key); !found.empty())
                return found;
    return {};
}

/// Turns what goes wrong while one file is read into breaches of that file: a malformed field, or a resource that it
/// names and that is not there, at the field that names it. Lives while the file is read.
class ReadingFile : public Tracked {
public:
    // Listens to the log from here on, under its own address as the key, and keeps errors and
    // worse. Anything logged as an error while it lives is put down to this one resource, so no
    // two should overlap.
    ReadingFile(ContentCheck& check, std::string resource) : check(check), resource(std::move(resource)) {
        Log::OnMessage().Add(this, [this](Log::Level level, std::string_view text) {
            if (level >= Log::Level::Error)
                logged.emplace_back(text);
        });
    }
    // The log's callback holds this object's address, and a copy would not be registered under its
    // own.
    ReadingFile(const ReadingFile&) = delete;
    ReadingFile& operator=(const ReadingFile&) = delete;

    ~ReadingFile() override {
        // Has to come first: the callback must not outlive the object, and an error logged by the
        // lookup below must not grow the list that is about to be walked.
        Log::OnMessage().RemoveAll(this);
        const std::optional<Content::Document> document = Content::FindJson(resource);
        for (const std::string& error : logged) {
            // The name is what stands between the first and the last quotation mark: an error that
            // ends in "UI/NoSuchPicture" gives that path. Without quotation marks both searches
            // return the same value, so the name stays empty and no field is searched for.
            const size_t open = error.find('"');
            const size_t close = error.rfind('"');
            const std::string missing = open < close ? error.substr(open + 1, close - open - 1) : std::string();
            // Only this file's own text is searched. A name that is not found there belongs to
            // something that the file loads in turn, and the breach says so in place of a field.
            std::string field = document && !missing.empty() ? FieldOf(*document->json, missing) : std::string();
            check.Breach(resource, field.empty() ? "(inside what it names)" : field, error);
        }
    }

    /// Reads the file with `read`, and books what it throws.
    template <typename Read>
    void Try(Read read) {
        // An exception becomes a breach without a field, and the caller's loop goes on with the
        // next file.
        try {
            read();
        } catch (const std::exception& error) {
            check.Breach(resource, "", error.what());
        }
    }

private:
    // Held by reference and written to in the destructor, so the check has to be declared before
    // the reader.
    ContentCheck& check;
    std::string resource;
    std::vector<std::string> logged;
};

TEST_F(ContentCheckTest, EveryItemDefinitionShowsItsIconAndColoursItsTool) {
    ContentCheck check;
    int items = 0;
    for (const std::string_view kind : {"Squeeze", "Placement", "Paint", "Sprinkle", "MaskDecal_Enter"})
        for (const std::string& resource : Content::List(fmt::format("DefineData/{}", kind), ".json")) {
            // Made anew for each file and destroyed at the end of the round, so errors from
            // loading and checking an item are booked under the right resource.
            ReadingFile reading(check, resource);
            // The part behind the last slash, so "DefineData/Paint/Checked0" gives "Checked0".
            const std::string key = resource.substr(resource.rfind('/') + 1);
            // Stencils are loaded by their full resource path. The other kinds go through the
            // loader that the levels use, which takes a key and a step type.
            const AssetRef<Asset> item =
                kind == std::string_view("MaskDecal_Enter")
                    ? AssetRef<Asset>(Assets::Load<DecalDefineAsset>(resource))
                    : LevelDefineAsset::LoadSelectaleAsset(
                          key, static_cast<StepType>(std::ranges::find(EnumNames<StepType>(), kind) -
                                                     EnumNames<StepType>().begin()));
            // An item that did not load is not counted, so it also lowers the total tested below.
            if (item) {
                check.CheckItem(resource, *item);
                ++items;
            }
        }
    // The table's 222, the showcase's four and the two stencils.
    EXPECT_GE(items, 228);
    errors.Take("there is no");
    EXPECT_THAT(check.breaches, testing::IsEmpty()) << Report(check.breaches);
}

/// The scene files and the templates, which the game reads whole when it loads them.
const std::vector<std::string_view> objectFolders{"Scenes", "Prefabs", "Particle", "Particles", "Desktop", "GDPR"};

TEST_F(ContentCheckTest, EverySceneAndTemplateLoadsWhatItNames) {
    ContentCheck check;
    int files = 0;
    for (const std::string_view folder : objectFolders)
        for (const std::string& resource : Content::List(folder, ".json")) {
            if (resource.ends_with("/pictures"))
                continue;
            ReadingFile reading(check, resource);
            // Reading inside Try means that one malformed file does not keep the others from being
            // read.
            reading.Try([&] {
                const std::optional<Content::Document> document = Content::FindJson(resource);
                if (folder == std::string_view("Scenes"))
                    ReadScene(*document);
                else
                    ReadObjectTree(*document);
            });
            // Counts files that were tried, whether or not they could be read.
            ++files;
        }
    // Without this the test would pass on empty listings, when nothing had been read at all.
    EXPECT_GT(files, 30);
    errors.Take("there is no");
    EXPECT_THAT(check.breaches, testing::IsEmpty()) << Report(check.breaches);
}

/// A resource that a row of a table names, loaded as the game loads it.
template <typename T>
void CheckNamed(ContentCheck& check, std::string_view table, std::string_view key, std::string_view field,
                const std::string& resource) {
    // An empty cell means that the row names nothing, which is allowed.
    if (resource.empty())
        return;
    // The expected type is part of the check, as the resource is loaded as T. The breach names the
    // table and the row's key in the place of a file, for example "BuildTemplate[key]".
    if (!Assets::TryLoad<T>(resource))
        check.Breach(fmt::format("{}[{}]", table, key), field, fmt::format("there is no \"{}\"", resource));
}

TEST_F(ContentCheckTest, EveryResourceThatATableOrTheGameNamesLoads) {
    ContentCheck check;
    for (const UnlockTemplate& row : UnlockTemplate::Dic()) {
        CheckNamed<Texture>(check, "UnlockTemplate", row.key, "Outline", row.Outline);
        CheckNamed<Texture>(check, "UnlockTemplate", row.key, "Silhouette", row.Silhouette);
        // The same column names a different type of resource depending on the effect: 1 a
        // template, 2 a level, 3 a video. For other values the model is not checked.
        switch (row.UnlockEffectType) {
        case 1: CheckNamed<ObjectTemplate>(check, "UnlockTemplate", row.key, "Model", row.Model); break;
        case 2: CheckNamed<LevelDefineAsset>(check, "UnlockTemplate", row.key, "Model", row.Model); break;
        case 3: CheckNamed<VideoClip>(check, "UnlockTemplate", row.key, "Model", row.Model); break;
        default: break;
        }
    }
    for (const ScrollItemTemplate& row : ScrollItemTemplate::Dic()) {
        // Items of these kinds are loaded from their definition files by the tests above, so just
        // the remaining rows are followed here.
        if (std::ranges::find(itemKinds, row.Type) != itemKinds.end())
            continue;
        // The kitchen's cupboard is part of the room itself, so it has no model of its own.
        if (row.Type != "Cupboard")
            CheckNamed<ObjectTemplate>(check, "ScrollItemTemplate", row.key, "ResUrl", row.ResUrl);
        CheckNamed<ObjectTemplate>(check, "ScrollItemTemplate", row.key, "ParticalResUrl", row.ParticalResUrl);
        CheckNamed<Texture>(check, "ScrollItemTemplate", row.key, "Icon", row.Icon);
    }
    for (const CharactersTemplate& row : CharactersTemplate::Dic()) {
        CheckNamed<Texture>(check, "CharactersTemplate", row.key, "HeadIconPath", row.HeadIconPath);
        CheckNamed<ObjectTemplate>(check, "CharactersTemplate", row.key, "ModelPath", row.ModelPath);
    }
    for (const BuildTemplate& row : BuildTemplate::Dic())
        CheckNamed<Texture>(check, "BuildTemplate", row.key, "icon", row.icon);
    // The reactions that the cake scene plays, by their number.
    const struct {
        std::string_view pattern;
        int count;
    } reactions[] = {{"Particle/Eff_Account_Customer0{}", 3},
                     {"Particle/eff_ChooseRight0{}", 4},
                     {"Particle/eff_ChooseWrong0{}", 2}};
    // Numbers start at 1 and fill the placeholder behind the 0, so the first pattern gives
    // Eff_Account_Customer01 to 03. The pattern is known at run time only, which fmt accepts when
    // it is wrapped in fmt::runtime.
    for (const auto& [pattern, count] : reactions)
        for (int number = 1; number <= count; ++number)
            CheckNamed<ObjectTemplate>(check, "GameMenuViewModel", "reactions", "effect",
                                       fmt::format(fmt::runtime(pattern), number));
    EXPECT_THAT(check.breaches, testing::IsEmpty()) << Report(check.breaches);
}

TEST_F(ContentCheckTest, ATemplateThatNamesWhatIsNotThereNamesItsFileAndField) {
    // One child names a picture that is there and the other one that is not, so that exactly one
    // breach is right and its index, counted from 0, has to be 1.
    WriteContent("Prefabs/Checked.json", R"({"name": "Checked", "children": [
        {"name": "Shown", "UiImage": {"picture": "UI/Card"}},
        {"name": "Lost", "UiImage": {"picture": "UI/NoSuchPicture"}}]})");
    ContentCheck check;
    {
        // The inner block matters: the breach is written when the reader is destroyed, and the
        // list is tested after that.
        ReadingFile reading(check, "Prefabs/Checked");
        reading.Try([] { ReadObjectTree(*Content::FindJson("Prefabs/Checked")); });
    }
    errors.Take("there is no");
    ASSERT_THAT(check.breaches, testing::SizeIs(1)) << Report(check.breaches);
    EXPECT_THAT(check.breaches.front(), testing::HasSubstr("Prefabs/Checked: children[1].UiImage.picture: "));
    EXPECT_THAT(check.breaches.front(), testing::HasSubstr("UI/NoSuchPicture"));
}

/// A small level that keeps every rule; each case breaks one of them.
constexpr std::string_view soundLevel = R"({"cakeName": "1005", "originShape": [[0.9, 1], [0.9, 0]],
    "targetShape": [[0.6, 1], [0.8, 0.5], [0.8, 0]], "cakeLayer": [0.5],
    "steps": [{"stepType": "Shape"},
              {"stepType": "Squeeze", "sectionDefineAsset": "DefineData/Sections/StarNozzle", "preferredIndex": 1,
               "squeezes": ["DefineData/Squeeze/Wave_Purple_05", "DefineData/Squeeze/Wave_Yellow_01",
                            "DefineData/Squeeze/Wave_S_Rainbow_02"],
               "lines": [{"startPos": [0, 0.05, 1], "height": 0.3, "layerHeight": 0.1, "surfaceOffset": 0.03,
                          "linePreferredIndex": [{"preferredIndex": 0, "lineIndexes": [0]}]}]}]})";

// One replacement in the sound level's text. The authored part must occur there character for
// character, and its first occurrence is the one replaced.
struct Breaking {
    std::string_view authored;
    std::string_view broken;
    std::string_view field; ///< What the breach names.
};

TEST_F(ContentCheckTest, EachBreachNamesTheFileAndTheField) {
    LevelTemplate row;
    row.key = "1005";
    row.LevelPath = "Levels/Checked";
    // An empty slot followed by one of pool G asks for Shape and then Squeeze, just the two steps
    // that the sound level has.
    row.SlotSelectIds = ";G|G|G";
    const Breaking cases[] = {
        {R"("cakeName": "1005")", R"("cakeName": "Cake")", "Levels/Checked: cakeName"},
        {"[0.8, 0.5]", "[0.95, 0.5]", "Levels/Checked: targetShape: wider"},
        {"[0.6, 1]", "[0.6, 0.975]", "Levels/Checked: targetShape[0]"},
        {"[0.8, 0.5], [0.8, 0]", "[0.8, 0], [0.8, 0.5]", "Levels/Checked: targetShape[2]: heights fall"},
        {R"("cakeLayer": [0.5])", R"("cakeLayer": [1])", "Levels/Checked: cakeLayer[0]"},
        {R"("surfaceOffset": 0.03)", R"("surfaceOffset": 0.15)", "steps[1].lines[0].surfaceOffset"},
        {R"("height": 0.3)", R"("height": 0)", "Levels/Checked: steps[1].lines: a line step needs"},
        {R"("lineIndexes": [0]})", R"("lineIndexes": [0]}, {"preferredIndex": 1, "lineIndexes": [0]})",
         "steps[1].lines[0].linePreferredIndex[1].lineIndexes"},
        {R"("preferredIndex": 1,)", R"("preferredIndex": 2,)", "steps[1].preferredIndex: \"Wave_S_Rainbow_02\" costs"},
        {R"("preferredIndex": 1,)", R"("preferredIndex": 3,)", "steps[1].preferredIndex: out of"},
        {R"("sectionDefineAsset": "DefineData/Sections/StarNozzle",)", "", "steps[1].sectionDefineAsset"},
        {R"({"stepType": "Shape"},)", R"({"stepType": "Sprinkle"},)", "steps[0].stepType"},
    };
    // Each round checks the sound level first and the broken one after it. As the two differ in
    // one replacement, the breach found in the second comes from that change.
    for (const Breaking& breaking : cases) {
        std::string text(soundLevel);
        const size_t at = text.find(breaking.authored);
        // Stops on a case whose text no longer occurs in the sound level, as it would change
        // nothing.
        ASSERT_NE(at, std::string::npos) << breaking.authored;
        text.replace(at, breaking.authored.size(), breaking.broken);
        ContentCheck sound;
        WriteContent("Levels/Checked.json", soundLevel);
        // Both texts are written to the same path, and a loaded level stays loaded under its path,
        // so the assets are dropped after each writing and before the next load.
        Assets::UnloadAll();
        sound.CheckLevel(row, *LevelDefineAsset::Load("Levels/Checked"));
        EXPECT_THAT(sound.breaches, testing::IsEmpty()) << Report(sound.breaches);

        ContentCheck check;
        WriteContent("Levels/Checked.json", text);
        Assets::UnloadAll();
        const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load("Levels/Checked");
        ASSERT_TRUE(level) << text;
        check.CheckLevel(row, *level);
        // Looks for the expected breach among others, since one change can break several rules. A
        // preferred index of 3 is out of the list and, once clamped, also picks an item that costs
        // coins.
        EXPECT_THAT(check.breaches, testing::Contains(testing::HasSubstr(breaking.field))) << Report(check.breaches);
    }
}

TEST_F(ContentCheckTest, ItemBreachesNameTheirField) {
    // Each definition lacks or spoils the field named last. Some leave out more than that, so the
    // test asks for the named breach and does not count the rest.
    const struct {
        std::string_view kind;
        std::string_view json;
        std::string_view field;
    } cases[] = {
        {"Paint", R"({"paintColors": [{"color": "#FF000030"}]})", "paintColors[0].color"},
        {"Paint", R"({"paintColors": [{"color": "#FF0000", "colorTexture": "Textures/Paint/WatermelonSeedse_01"}]})",
         "paintColors[0].isHollow"},
        {"Paint", "{}", "paintColors"},
        {"Sprinkle", R"({"objectPrefabs": ["Models/Cake/Pearl"], "scaleRange": [0, 1]})", "scaleRange"},
        {"Squeeze", R"({"mainMaiteral": {"shader": "Lit"}})", "vertextColors"},
        {"Placement", "{}", "materials"},
        {"Placement", R"({"materials": [{"shader": "Lit"}], "buttonIcon": "Icon/Items/Rose_Pink_01"})", "modelTexture"},
        {"Sprinkle", R"({"objectPrefabs": ["Models/Cake/Pearl"], "scaleRange": [1, 1]})", "icon"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& item = cases[i];
        // Each case its own file, since a loaded asset stays loaded under its path.
        const std::string key = fmt::format("Checked{}", i);
        const std::string resource = fmt::format("DefineData/{}/{}", item.kind, key);
        WriteContent(resource + ".json", item.json);
        const StepType stepType =
            static_cast<StepType>(std::ranges::find(EnumNames<StepType>(), item.kind) - EnumNames<StepType>().begin());
        const AssetRef<Asset> loaded = LevelDefineAsset::LoadSelectaleAsset(key, stepType);
        // Breaking a rule must not keep the file from loading, or there would be nothing for
        // CheckItem to judge.
        ASSERT_TRUE(loaded) << item.json;
        ContentCheck check;
        check.CheckItem(resource, *loaded);
        EXPECT_THAT(check.breaches, testing::Contains(testing::HasSubstr(resource + ": " + std::string(item.field))))
            << Report(check.breaches);
    }
    // The counterpart to the cases above: a paint from the game's own content has to pass without
    // any breach, so a rule that fires on sound items is noticed too.
    const AssetRef<Asset> hollow = LevelDefineAsset::LoadSelectaleAsset("Paint_WatermelonSeedse_01", StepType::Paint);
    ContentCheck sound;
    sound.CheckItem("DefineData/Paint/Paint_WatermelonSeedse_01", *hollow);
    EXPECT_THAT(sound.breaches, testing::IsEmpty()) << Report(sound.breaches);
}

/// One level of the level table, checked on its own so that each reports apart.
class LevelContentCheckTest : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(LevelContentCheckTest, FollowsTheRules) {
    const LevelTemplate* row = LevelTemplate::Tem(GetParam());
    ASSERT_TRUE(row);
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load(row->LevelPath);
    // Both conditions are needed: a level that is expected later but already loads is checked like
    // the others, and a missing one that is not on that list fails below.
    if (!level && IsLevelStillToCome(row->key))
        GTEST_SKIP() << row->LevelPath << " is still to come";
    ASSERT_TRUE(level) << row->LevelPath << ": missing or unreadable";
    ContentCheck check;
    check.CheckLevel(*row, *level);
    EXPECT_THAT(check.breaches, testing::IsEmpty()) << Report(check.breaches);
}

// The keys are gathered before any fixture exists. The name of each case is "Level" and the key,
// such as Level1026, so a single level can be picked by a test filter; the keys must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Levels, LevelContentCheckTest, testing::ValuesIn(LevelKeys()),
                         [](const testing::TestParamInfo<std::string>& info) { return "Level" + info.param; });

} // namespace
} // namespace velmora
