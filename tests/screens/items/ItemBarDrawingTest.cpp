/*
 * Fills the item bar from a stand-alone placement step and checks which badge, ring or slot each
 * entry shows. The fixture spawns the menu and the bar's template and unlocks one item before the
 * bar gets a step to show. The test then pushes the step as the menu's tool, waits for the bar to
 * slide in, looks entries up by item key, and withdraws the step to see the bar leave.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "flow/items/UnlockManager.h"
#include "flow/settings/GameConfig.h"
#include "screens/menu/GameMenuViewModel.h"
#include "steps/ISelectaleState.h"
#include "support/EngineTest.h"
#include "tables/ScrollItemTemplate.h"

#include <cstdlib>

namespace velmora {
namespace {

/// A placement step that offers the items it is given.
class Offering : public ISelectaleState {
public:
    // Items are loaded by key in the order given, which decides which one comes first in the bar.
    // The new level must already hold a step, since its first one is turned into a placement step.
    explicit Offering(const std::vector<std::string>& keys) {
        level = MakeAsset<LevelDefineAsset>();
        level->cakeName = "9999";
        level->steps.front().stepType = StepType::Placement;
        for (const std::string& key : keys)
            items.push_back(LevelDefineAsset::LoadSelectaleAsset(key, StepType::Placement));
    }

    // The type needs its namespace here because the method of the same name hides it inside the
    // class. The pointer leads into this object, so the step must outlive its use by the menu.
    const velmora::SelectableItems* SelectableItems() const override { return &items; }
    void OnSelectSelectableItem(const AssetRef<Asset>& /*item*/) override {}
    const AssetRef<LevelDefineAsset>& LevelAsset() const override { return level; }
    int StepIndex() const override { return 0; }

    velmora::SelectableItems items;
    AssetRef<LevelDefineAsset> level;
};

/// The bar's template under an in-game menu, drawn offscreen at a phone's size, with an entry in every state.
class ItemBarDrawingTest : public EngineTest {
protected:
    static constexpr const char* picked = "Flower_Gray_01";
    static constexpr const char* fresh = "S5_Paper_Blue_01";
    static constexpr const char* priced = "Flower_S_Pink_01";
    static constexpr const char* video = "S5_Rose_Blue_03";

    ItemBarDrawingTest() : EngineTest(WindowOptions{.size = {540, 960}, .headless = true}) {
        Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
            {"name": "Menu", "GameMenuViewModel": {}},
            {"name": "GameMenu", "Canvas": {}, "children": [
                {"name": "Back", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 "UiImage": {"color": "#FDEFF4"}},
                {"name": "ItemBar", "template": "Prefabs/ItemBar"}]}]})");
        Step();
        // This item shares its unlock key with the one called fresh, which is thereby unlocked
        // without having been picked.
        UnlockManager::Instance().SetPermanentUnlock(*ScrollItemTemplate::Tem("S5_Rose_Blue_01"), true);
    }

    // Entries are named after their item keys, so the key is part of the path. A missing entry or
    // part throws with both names, which tells a wrong path apart from a part that is merely
    // hidden.
    static SceneObject& Part(std::string_view key, std::string_view part) {
        SceneObject* entry = World::Find(std::string("Canvas/GameMenu/ItemBar/Tray/List/Content/") + std::string(key));
        SceneObject* found = entry ? entry->Find(part) : nullptr;
        if (!found)
            throw std::runtime_error("no " + std::string(part) + " in " + std::string(key));
        return *found;
    }
    // Asks for IsActive(), so a part under a switched-off parent counts as not shown.
    static bool Shows(std::string_view key, std::string_view part) { return Part(key, part).IsActive(); }
};

TEST_F(ItemBarDrawingTest, EachEntryShowsItsStateByABadgeAndThePickByARingAndATick) {
    Offering state({picked, fresh, priced, video});
    GameMenuViewModel& menu = *GameMenuViewModel::Instance();
    menu.PushTool(&state);
    StepSeconds(1.f);
    // Looked up while the bar is out and held as a Ref, so that the same object can be checked
    // after it has slid away.
    const Ref<SceneObject> tray = World::Find("Canvas/GameMenu/ItemBar/Tray");
    ASSERT_TRUE(tray && tray->IsActive()) << "slid in";

    // Nothing has been clicked: the first item offered carries the pick.
    EXPECT_TRUE(Shows(picked, "Selected"));
    EXPECT_TRUE(Shows(picked, "Tick"));
    EXPECT_FALSE(Shows(fresh, "Selected"));
    EXPECT_TRUE(Shows(fresh, "New")) << "unlocked with its key's other item, and not picked yet";
    EXPECT_TRUE(Shows(priced, "Price"));
    EXPECT_FALSE(Shows(priced, "Video"));
    EXPECT_TRUE(Shows(video, "Video")) << "coin-priced with an unlock key, while videos unlock those";
    EXPECT_FALSE(Shows(video, "Price"));
    // This entry is not among the four offered items; it stands in the bar without a table row.
    EXPECT_TRUE(Shows("NonSheetDataItem", "Mystery"));
    EXPECT_TRUE(Shows("NonSheetDataItem", "Slot/Closed"));
    // Icon and empty slot must be opposites, so an entry with both or neither fails.
    for (const char* key : {picked, fresh, priced, video}) {
        EXPECT_FALSE(Shows(key, "Lock")) << key;
        EXPECT_EQ(Shows(key, "Icon"), !Shows(key, "Empty")) << key << ": its icon, or a neat empty slot";
    }
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        Graphics::Screenshot().SavePng(Path(folder) / "itembar-states.png");

    // The menu was given the address of a local object, so it is withdrawn before the test ends.
    menu.PushTool(nullptr);
    StepSeconds(1.f);
    ASSERT_TRUE(tray);
    EXPECT_FALSE(tray->IsActive()) << "slid away and switched off";
}

} // namespace
} // namespace velmora
