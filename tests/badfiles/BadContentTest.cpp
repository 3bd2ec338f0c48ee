/*
 * Damages level and item files one at a time, loads them as the game does, and checks which error
 * is logged and whether the cake still builds. Each table entry holds a function that edits parsed
 * JSON and returns the text to write. The tests write that text under a resource name of its own,
 * load the level, build the cake if there is one, and then look for the expected words among the
 * logged errors. A damaged level may be refused, while a damaged item must leave its level
 * loadable.
 */
#include "cake/body/CakeRoot.h"
#include "cake/level/LevelDefineAsset.h"
#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/scene/Assets.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <functional>

namespace velmora {
namespace {

/// A small level of one cream ring and a row of paper round the side, as a designer would write it.
constexpr std::string_view goodLevel = R"({
  "cakeName": "9001",
  "cakeMateial": {"shader": "Shader Graphs/Cake", "colors": {"_Color": "#FFFFFF"}},
  "originShape": [[0.8, 0.6], [0.8, 0.0]],
  "targetShape": [[0.8, 0.6], [0.8, 0.0]],
  "cakeLayer": [0.3],
  "steps": [
    {"stepType": "Squeeze", "sectionDefineAsset": "DefineData/Sections/StarNozzle",
     "squeezes": ["DefineData/Squeeze/Wave_Pink_01"],
     "lines": [{"lineTpye": "Layered", "startPos": [0, 0.1, 1], "height": 0.05, "layerHeight": 0.1,
                "surfaceOffset": 0.03, "segmentDefineAsset": "DefineData/Segments/StarTwist"}]},
    {"stepType": "Placement", "objectPrefabs": ["Models/Cake/Paper"],
     "placements": ["DefineData/Placement/Paper_White_01"],
     "lines": [{"lineTpye": "Vertical", "startPos": [0, 0.1, 1], "height": 0.4, "surfaceOffset": 0.04,
                "placementSpacing": 0.16}]}
  ]})";

/// One damaged level: how it is damaged, the words of the one error that it logs (none when the game takes it as it
/// is), and whether the level is refused.
struct Damage {
    const char* name;
    // Returns text and not JSON, so that a case can also produce something that does not parse,
    // such as a level cut after 180 characters.
    std::function<std::string(Json& level)> apply;
    // Null means that no message is looked for. An empty text still asks for one: on a refused
    // level it is matched with the file name in front.
    const char* error = nullptr;
    bool refused = false;
};

/// One damaged item definition, which the level names in the place of one of its own.
struct BadItem {
    const char* name;
    // The asset type as it is spelled in the message about a missing item, so it has to match that
    // wording.
    const char* kind;
    // A resource name without its extension; the file must exist, as the test reads it without a
    // check.
    const char* original;  ///< The definition that the damage starts from.
    // A JSON pointer into the level, such as "/steps/0/squeezes/0".
    const char* reference; ///< Where the level names it.
    std::function<std::string(Json& item)> damage;
    // What loading the item logs after its file name; null when the item loads without complaint
    // and the trouble shows later or not at all.
    const char* error;
    const char* played = nullptr; ///< What building the cake logs.
};

// Changes the JSON in place and returns the whole document as text. Indexing by pointer creates a
// member that is missing, so fixedLayeredCount and preferredIndex can be set although the good
// level has neither. The item cases use it too, on an item's JSON.
std::string Set(Json& level, const char* pointer, Json value) {
    level[Json::json_pointer(pointer)] = std::move(value);
    return level.dump();
}

// Splits the pointer into parent and last key, because erasing is done on the parent:
// "/steps/0/sectionDefineAsset" erases sectionDefineAsset from "/steps/0". The last part must be a
// key of an object, not a list index, since erasing by key throws on a list.
std::string Remove(Json& level, const char* pointer) {
    const Json::json_pointer at(pointer);
    level[at.parent_pointer()].erase(at.back());
    return level.dump();
}

class BadContentTest : public EngineTest {
protected:
    /// Builds the level's cake unfinished and cuts it to its target, then builds it finished, as the game does.
    void BuildBoth(const AssetRef<LevelDefineAsset>& level) {
        for (const bool finished : {false, true}) {
            CakeRoot& root = SceneObject::Create("Cake").Add<CakeRoot>();
            const RoutineHandle build = root.StartRoutine(root.GenerateCake(level, finished));
            // Building is a routine spread over frames, and the cut below needs the complete body.
            // A build that hangs fails after 5 seconds; the assertion then leaves this helper but
            // not the test that called it.
            ASSERT_TRUE(StepUntil([&] { return !build.IsRunning(); }, 5.f));
            CakeBody body = root.Body();
            body.CutCakeAll(true);
            // Removed at once, so that the finished cake is not built beside the unfinished one.
            root.Object().DestroyNow();
        }
    }
};

TEST_F(BadContentTest, ADamagedLevelIsRefusedWithItsFileAndFieldOrBuildsWithoutACrash) {
    // Several entries come in pairs that mark a limit. 1e30 fits a float, so a tier of that height
    // is refused as a size, while 1e300 does not fit and is refused as a number. A count of
    // 2000000000 fits 32 bits and is accepted; 5000000000 does not and is refused. A placement
    // spacing of 0 is accepted, but 1e-7 is refused. A cream without its cross-section and an item
    // that is not there are reported, yet the level still loads.
    const Damage damages[] = {
        {"as written", [](Json& level) { return level.dump(); }},
        {"cut short", [](Json& level) { return level.dump().substr(0, 180); }, "", true},
        {"a text for the outline", [](Json& level) { return Set(level, "/originShape", "tall"); }, "originShape", true},
        {"a word for a number", [](Json& level) { return Set(level, "/cakeLayer/0", "half"); }, "cakeLayer[0]", true},
        {"no outline points", [](Json& level) { return Set(level, "/originShape", Json::array()); }, "originShape",
         true},
        {"an empty target outline", [](Json& level) { return Set(level, "/targetShape", Json::array()); }},
        {"no target outline", [](Json& level) { return Remove(level, "/targetShape"); }},
        {"a huge cake", [](Json& level) { return Set(level, "/originShape/0/1", 1e30); }, "originShape: the cake's",
         true},
        {"a cake below its plate", [](Json& level) { return Set(level, "/originShape/0/1", -1); }, "originShape", true},
        {"a huge tier", [](Json& level) { return Set(level, "/cakeLayer/0", 1e30); }, "cakeLayer", true},
        {"a number too large for a float", [](Json& level) { return Set(level, "/cakeLayer/0", 1e300); },
         "cakeLayer[0]: the number is out of range", true},
        {"a tiny placement spacing", [](Json& level) { return Set(level, "/steps/1/lines/0/placementSpacing", 1e-7); },
         "steps[1].lines[0].placementSpacing", true},
        {"no placement spacing", [](Json& level) { return Set(level, "/steps/1/lines/0/placementSpacing", 0); }},
        {"a huge surface offset", [](Json& level) { return Set(level, "/steps/0/lines/0/surfaceOffset", 1e30); },
         "steps[0].lines[0].surfaceOffset", true},
        {"a huge line", [](Json& level) { return Set(level, "/steps/1/lines/0/height", 1e30); }},
        {"a huge pattern count",
         [](Json& level) { return Set(level, "/steps/0/lines/0/fixedLayeredCount", 2000000000); }},
        {"a whole number out of range",
         [](Json& level) { return Set(level, "/steps/0/lines/0/fixedLayeredCount", 5000000000); },
         "steps[0].lines[0].fixedLayeredCount: the number is out of range", true},
        {"a preferred item far out of the list",
         [](Json& level) { return Set(level, "/steps/1/preferredIndex", 2000000000); }},
        {"a negative preferred item", [](Json& level) { return Set(level, "/steps/0/preferredIndex", -7); }},
        {"an unknown step", [](Json& level) { return Set(level, "/steps/0/stepType", "Bake"); }, "steps[0].stepType",
         true},
        {"steps that are no list", [](Json& level) { return Set(level, "/steps", 2); }, "steps: expected a list", true},
        {"a cream without a cross-section", [](Json& level) { return Remove(level, "/steps/0/sectionDefineAsset"); },
         "a cream step has no sectionDefineAsset"},
        {"an item that is not there",
         [](Json& level) { return Set(level, "/steps/1/placements/0", "DefineData/Placement/None"); },
         "steps[1].placements[0]: there is no PlacementDefineAsset"},
    };
    // The game passes over unknown keys, and so does this table.
    JsonReader::RefuseUnknownKeys(false);
    for (size_t index = 0; index < std::size(damages); ++index) {
        const Damage& damage = damages[index];
        SCOPED_TRACE(damage.name);
        // Parsed afresh in each round, because apply() edits the JSON in place and damage would
        // otherwise pile up.
        Json level = ParseJson(goodLevel);
        // The index gives each case its own resource, so no round can pick up a file or a loaded
        // level from an earlier one.
        const std::string resource = fmt::format("Levels/Bad_{}", index);
        WriteContent(resource + ".json", damage.apply(level));
        const AssetRef<LevelDefineAsset> loaded = LevelDefineAsset::Load(resource);
        if (loaded)
            BuildBoth(loaded);
        EXPECT_EQ(loaded == nullptr, damage.refused);
        // A refused level's message starts with its file: "a word for a number" has index 3 and
        // must log "Levels/Bad_3.json: cakeLayer[0]". Errors of a level that still loads are
        // matched by their words alone.
        if (damage.error)
            EXPECT_TRUE(errors.Take(damage.refused ? fmt::format("{}.json: {}", resource, damage.error) : damage.error))
                << "the error names the file and the field";
    }
}

TEST_F(BadContentTest, ADamagedItemIsReportedWithItsFileAndFieldAndTheCakeStillBuilds) {
    const char* section = "DefineData/Sections/StarNozzle";
    const char* pattern = "DefineData/Segments/StarTwist";
    const char* cream = "DefineData/Squeeze/Wave_Pink_01";
    const char* paper = "DefineData/Placement/Paper_White_01";
    // The cases differ in when the trouble shows. Broken JSON, a wrong type, and a slice spacing
    // that is zero, negative or as small as 1e-9 are reported while the item loads. A
    // cross-section of no points or one point loads quietly and is reported when the cake is
    // built, since it takes two. A pattern without points must give no message at either stage.
    const BadItem items[] = {
        {"a cream cut short", "SqueezeDefineAsset", cream, "/steps/0/squeezes/0",
         [](Json& item) { return item.dump().substr(0, 40); }, "parse error"},
        {"a decoration of the wrong type", "PlacementDefineAsset", paper, "/steps/1/placements/0",
         [](Json&) { return "[]"; }, "expected an object"},
        {"a cross-section without points", "SectionDefineAsset", section, "/steps/0/sectionDefineAsset",
         [](Json& item) { return Set(item, "/pointInfos", Json::array()); }, nullptr, "no sectionDefineAsset of two"},
        {"a cross-section of one point", "SectionDefineAsset", section, "/steps/0/sectionDefineAsset",
         [](Json& item) { return Set(item, "/pointInfos", Json::array({item["pointInfos"][0]})); }, nullptr,
         "no sectionDefineAsset of two"},
        {"a pattern without slice spacing", "SegmentDefineAsset", pattern, "/steps/0/lines/0/segmentDefineAsset",
         [](Json& item) { return Set(item, "/sliceSpacing", 0); }, "sliceSpacing"},
        {"a pattern of slices a hair apart", "SegmentDefineAsset", pattern, "/steps/0/lines/0/segmentDefineAsset",
         [](Json& item) { return Set(item, "/sliceSpacing", 1e-9); }, "sliceSpacing"},
        {"a pattern going backwards", "SegmentDefineAsset", pattern, "/steps/0/lines/0/segmentDefineAsset",
         [](Json& item) { return Set(item, "/sliceSpacing", -0.0125); }, "sliceSpacing"},
        {"a pattern without points", "SegmentDefineAsset", pattern, "/steps/0/lines/0/segmentDefineAsset",
         [](Json& item) { return Set(item, "/pointInfos", Json::array()); }, nullptr},
    };
    // Has to come before the first load below, because it governs how the files are read.
    JsonReader::RefuseUnknownKeys(false);
    for (size_t index = 0; index < std::size(items); ++index) {
        const BadItem& bad = items[index];
        SCOPED_TRACE(bad.name);
        Json item = ParseJson(*Content::Read(bad.original, ".json"));
        // The damaged copy gets a new name beside the original, for example
        // "DefineData/Squeeze/Wave_Pink_01_Bad0", so later cases that start from the same original
        // still read it whole.
        const std::string itemResource = fmt::format("{}_Bad{}", bad.original, index);
        WriteContent(itemResource + ".json", bad.damage(item));
        Json level = ParseJson(goodLevel);
        const std::string resource = fmt::format("Levels/BadItem_{}", index);
        // Redirects one reference to the damaged copy; the level's other items keep their good
        // definitions.
        WriteContent(resource + ".json", Set(level, bad.reference, itemResource));
        const AssetRef<LevelDefineAsset> loaded = LevelDefineAsset::Load(resource);
        ASSERT_TRUE(loaded) << "a level stands without its items";
        BuildBoth(loaded);
        if (bad.error)
            EXPECT_TRUE(errors.Take(fmt::format("{}.json: {}", itemResource, bad.error)))
                << "the error names the file and the field";
        if (bad.played)
            EXPECT_TRUE(errors.Take(bad.played));
        // The level's own line that the item is missing, when it could not be loaded.
        errors.Take(fmt::format("there is no {} \"{}\"", bad.kind, itemResource));
    }
}

} // namespace
} // namespace velmora
