/*
 * Checks how a level is read from its content file and how its steps and item assets answer
 * questions about choices, colours and materials. The loading tests first write small JSON files
 * and then load them by path or key, while the others fill the structures in code. Much of what is
 * checked is fallback: an absent, empty or out-of-range entry leads to a default, a null or an
 * empty list, and in several cases to a reported error that the test then takes.
 */
#include "cake/level/LevelDefineAsset.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "tables/LevelTemplate.h"

#include <fmt/format.h>

namespace velmora {
namespace {

class LevelDefineAssetTest : public EngineTest {
protected:
    // The file name becomes the name of the loaded asset, which is how NamesOf can compare lists
    // by key.
    void WriteCream(std::string_view key) {
        WriteContent(fmt::format("DefineData/Squeeze/{}.json", key),
                     R"({"vertextColors": [{"colors": [{"time": 0, "color": "#FF7FA5"}]}]})");
    }
    static std::vector<std::string> NamesOf(const SelectableItems& items) {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.push_back(item->name);
        return names;
    }
};

TEST_F(LevelDefineAssetTest, ALevelFileReadsWithItsItemsByPathAndItsDefaults) {
    WriteCream("S_Pink");
    WriteContent("Levels/Test.json", R"({
        "cakeName": "1001", "originShape": [[1, 0.6], [1, 0]], "targetShape": [[0.8, 0.6], [0.8, 0]],
        "cakeMateial": {"shader": "Lit"}, "cakeLayer": [0.3],
        "steps": [{"stepType": "Shape"},
                  {"stepType": "Squeeze", "squeezes": ["DefineData/Squeeze/S_Pink"],
                   "lines": [{"lineTpye": "Layered", "startPos": [0, 0.1, 1]}]}]})");
    const AssetRef<LevelDefineAsset> level = LevelDefineAsset::Load("Levels/Test");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->cakeName, "1001");
    EXPECT_EQ(level->targetShape[0], Vec2(0.8f, 0.6f));
    ASSERT_EQ(level->steps.size(), 2u);
    const StepDefine& cream = level->steps[1];
    EXPECT_EQ(cream.stepType, StepType::Squeeze);
    // The file gives neither sprinkleType nor layerHeight, so this and the next check read the
    // defaults.
    EXPECT_EQ(cream.sprinkleType, SprinkleType::EitherSide);
    EXPECT_EQ(cream.lines.at(0).layerHeight, 0.25f);
    ASSERT_NE(cream.SelectItems(), nullptr);
    EXPECT_EQ(NamesOf(*cream.SelectItems()), std::vector<std::string>{"S_Pink"});
    // A Shape step offers no choice of items, and says so with null, not with an empty list.
    EXPECT_EQ(level->steps[0].SelectItems(), nullptr);
    EXPECT_TRUE(LevelDefineAsset::LoadSelectaleAsset("S_Pink", StepType::Squeeze).As<SqueezeDefineAsset>());
    // The step type decides where a key is looked up, so the same key finds nothing as a
    // placement.
    EXPECT_FALSE(LevelDefineAsset::LoadSelectaleAsset("S_Pink", StepType::Placement));
}

TEST_F(LevelDefineAssetTest, PerLineOverridesHoldOnLineStepsOnly) {
    StepDefine step;
    step.lines.resize(1);
    step.lines[0].linePreferredIndex = {{2, {0, 3}}, {1, {3}}};
    step.preferredIndex = 4;
    struct Case {
        StepType type;
        int element;
        int line;
        int preferred;
    };
    for (const Case& c :
         {Case{StepType::Squeeze, 0, 3, 2}, Case{StepType::Placement, 0, 0, 2}, Case{StepType::Squeeze, 0, 1, 4},
          Case{StepType::Squeeze, 1, 3, 4}, Case{StepType::Sprinkle, 0, 3, 4}}) {
        step.stepType = c.type;
        EXPECT_EQ(step.GetLinePreferredIndex(c.element, c.line), c.preferred) << c.line;
    }
}

TEST_F(LevelDefineAssetTest, ItemListsAreKeptOnceMadeAndPreferredItemsAreClampedAndTyped) {
    StepDefine step;
    step.stepType = StepType::Squeeze;
    auto first = MakeAsset<SqueezeDefineAsset>();
    auto second = MakeAsset<SqueezeDefineAsset>();
    step.squeezes = {first, second};
    step.preferredIndex = 7;
    // The list is made by this first call and kept, so emptying squeezes afterwards changes
    // neither its address nor its two items. The call must therefore come before the clear. With
    // two items the preferred index 7 is clamped to 1, the second.
    const SelectableItems* items = step.SelectItems();
    step.squeezes.clear();
    EXPECT_EQ(step.SelectItems(), items);
    EXPECT_EQ(items->size(), 2u);
    EXPECT_EQ(step.GetPreferredSqueezeAsset(0, 0), AssetRef<SqueezeDefineAsset>(second));
    EXPECT_FALSE(step.GetPreferredPlacementAsset(0, 0));

    StepDefine stencil;
    stencil.stepType = StepType::MaskDecal_Enter;
    stencil.decals = {MakeAsset<DecalDefineAsset>()};
    EXPECT_EQ(stencil.SelectItems()->size(), 1u);
    StepDefine leaving;
    leaving.stepType = StepType::MaskDecal_Exit;
    EXPECT_EQ(leaving.SelectItems(), nullptr);
}

TEST_F(LevelDefineAssetTest, TierMaterialsFallBackOnTheCakes) {
    LevelDefineAsset level;
    level.cakeMateial = Material::Create("Lit");
    const auto tier = Material::Create("Lit");
    // Tier 0 has its own material, tier 1 has a null entry and tier 2 lies past the end of the
    // list; the last two both get the cake's.
    level.layerMaterials = {tier, nullptr};
    EXPECT_EQ(level.GetLayerMaterial(0), tier);
    EXPECT_EQ(level.GetLayerMaterial(1), level.cakeMateial);
    EXPECT_EQ(level.GetLayerMaterial(2), level.cakeMateial);
}

TEST_F(LevelDefineAssetTest, ColourStepsCycleAndDerivedColoursFallBackOnWhiteWithoutASource) {
    SqueezeDefineAsset cream;
    for (const char* hex : {"#FF0000", "#00FF00", "#0000FF"})
        cream.vertextColors.push_back({{{0.f, *Color::FromHex(hex)}}, {}});
    for (int step = 0; step < 4; ++step)
        EXPECT_EQ(cream.GetSectionGradient(step), &cream.vertextColors[static_cast<size_t>(step % 3)]);
    // A clear particle colour counts as not set, so step 0 takes the red of its gradient, while
    // step 1 keeps the black given here.
    cream.particleColor = {Color::clear, Color::black};
    EXPECT_EQ(cream.GetParticleColor(0), *Color::FromHex("#FF0000"));
    EXPECT_EQ(cream.GetParticleColor(1), Color::black);

    cream.name = "Bare";
    cream.vertextColors.clear();
    EXPECT_EQ(cream.GetSectionGradient(0), nullptr);
    EXPECT_EQ(cream.GetParticleColor(2), Color::white);
    EXPECT_TRUE(errors.Take("Bare 未配置颜色"));

    PlacementDefineAsset decoration;
    decoration.name = "Plain";
    decoration.particleColor = {Color::clear};
    EXPECT_FALSE(decoration.GetMaterial(0));
    EXPECT_EQ(decoration.GetParticleColor(0), Color::white);
    EXPECT_TRUE(errors.Take("Plain 未配置材质"));
    decoration.materials = {Material::Create("Lit")};
    decoration.materials[0]->SetColor("_Color", Color::black);
    EXPECT_EQ(decoration.GetParticleColor(3), Color::black);
}

TEST_F(LevelDefineAssetTest, PaintColoursTakeTurnsByTheFrameClock) {
    PaintDefineAsset paint;
    paint.paintColors.resize(2);
    paint.paintColors[0].changeColorTime = 2.f;
    paint.paintColors[1].changeColorTime = 3.f;
    paint.ResetPaintData();
    EXPECT_EQ(paint.GetPaintData(), &paint.paintColors[0]);
    std::vector<int> current;
    // Colour 0 lasts 2 seconds and colour 1 lasts 3, so the turns change at 2 and 5 seconds.
    // Samples fall at 0.25, 0.75 and so on, away from the changes: four of colour 0, six of colour
    // 1, two of colour 0. The 100 passed to UpdatePaintData does not speed this up.
    for (int frame = 1; frame <= 6 * 60; ++frame) {
        Step();
        paint.UpdatePaintData(100.f);
        if (frame % 30 == 15)
            current.push_back(static_cast<int>(paint.GetPaintData() - paint.paintColors.data()));
    }
    EXPECT_EQ(current, (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0}));

    PaintDefineAsset single;
    single.paintColors.resize(1);
    single.ResetPaintData();
    single.UpdatePaintData(100.f);
    EXPECT_EQ(single.GetPaintData(), &single.paintColors[0]);
}

TEST_F(LevelDefineAssetTest, ExtraItemsComeFromTheStepsSlotAndMissingOnesAreLeftOut) {
    // Item keys of the item table stand for themselves in a slot.
    const std::string a = "S5_Rose_Pink_01", b = "S5_Rose_Pink_02", c = "S5_Paper_Blue_01", d = "S5_Flower_Purple_01";
    const std::string missing = "S5_Flower_Blue_03", forced = "S5_Wave_S_Rainbow_LV1";
    for (const std::string& key : {a, b, c, d, forced})
        WriteCream(key);
    LevelDefineAsset level;
    level.cakeName = "Test";
    level.steps.resize(3);
    for (StepDefine& step : level.steps)
        step.stepType = StepType::Squeeze;
    LevelTemplate row;
    row.key = "1002";
    // A semicolon separates the slots of the steps and a bar the items within a slot. Step 1 gets
    // b, missing and c, of which missing has no file and is reported; step 2 has no slot, which is
    // reported as a wrong row.
    row.SlotSelectIds = a + ";" + b + "|" + missing + "|" + c;
    EXPECT_EQ(NamesOf(level.LoadAdditionSelectItem(&row, 1)), (std::vector<std::string>{b, c}));
    EXPECT_TRUE(errors.Take(missing));
    EXPECT_TRUE(level.LoadAdditionSelectItem(&row, 2).empty());
    EXPECT_TRUE(errors.Take("1002 关LevelTemplate SlotSelectIds配置错误"));
    EXPECT_TRUE(level.LoadAdditionSelectItem(nullptr, 0).empty());
    row.SlotSelectIds = a + ";" + b + ";" + c + ";" + d;
    EXPECT_TRUE(level.LoadAdditionSelectItem(&row, 3).empty()) << "the level has no fourth step";
    EXPECT_TRUE(errors.Take("1002 关LevelTemplate SlotSelectIds配置错误"));

    row.key = "1001";
    // For level 1001 the forced item is put first until its unlock entry is set to 1. Slot 0 holds
    // three items and a gives up its place; slot 1 holds only d, which stays.
    row.SlotSelectIds = a + "|" + b + "|" + c + ";" + d;
    EXPECT_EQ(NamesOf(level.LoadAdditionSelectItem(&row, 0)), (std::vector<std::string>{forced, b, c}));
    EXPECT_EQ(NamesOf(level.LoadAdditionSelectItem(&row, 1)), (std::vector<std::string>{forced, d}));
    Preferences::SetInt("_UnlockItem_" + forced, 1);
    EXPECT_EQ(NamesOf(level.LoadAdditionSelectItem(&row, 1)), std::vector<std::string>{d});
}

} // namespace
} // namespace velmora
