/*
 * Draws a scrolling list of cards offscreen and samples the pixels, to show that a bound list
 * reaches the screen in sorted order and follows its model. The fixture writes a card template and
 * a scene, loads the scene and keeps a pointer to its ShopModel. The test then changes the
 * pastries, steps, takes a screenshot and reads it at places worked out from the layout numbers in
 * the JSON. Those constants and the JSON must therefore change together.
 */
#include "BindingFixtures.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "support/DrawingTest.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

// At half a pixel per unit this screen is 1080 by 1920 units, the measure in which the JSON below
// is laid out.
constexpr Vec2i phone{540, 960};
/// Where the cards of the list lie, in pixels from the top of the screen: the list starts 320 units down, and each card
/// of 150 takes 162 with its gap, at half a pixel per unit.
constexpr int firstCardMiddle = (320 + 75) / 2;
// Counted from the top, the middles of five cards come to 197 (395 / 2, rounded down), 278, 359,
// 440 and 521.
constexpr int cardPitch = 162 / 2;
constexpr int cardSideX = 420; ///< Right of the texts.

/// A shop's pastries as a scrolling list of cards, on a phone's screen drawn offscreen.
class BoundListDrawingTest : public EngineTest {
protected:
    BoundListDrawingTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        // Both files must be written before LoadScene, since the scene names this template by its
        // path. The "?" would turn up in Labels() if the FieldBinder did not write the item's Name
        // over it.
        WriteContent("Templates/Card.json", R"({"name": "Card", "RectTransform": {"sizeDelta": [740, 150]},
            "UiImage": {"picture": "UI/Card", "type": "Sliced"}, "children": [
            {"name": "label", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-80, -24],
             "anchoredPosition": [0, 8]},
             "Text": {"text": "?", "fontSize": 44, "alignment": "MiddleLeft", "color": "#5B3A32", "raycastTarget": false},
             "FieldBinder": {"path": "Name", "component": "Text", "field": "text"}}]})");
        // The viewport's top lies 300 units down and the content's padding adds 20, which gives
        // the 320 in firstCardMiddle; the spacing of 12 is the gap in cardPitch. The viewport ends
        // at 1500 units, pixel 750, so even the place of a sixth card, at 602, lies inside it.
        WriteContent("Scenes/BoundList.json", R"({"objects": [{"name": "events", "EventSystem": {}},
            {"name": "canvas", "Canvas": {}, "DataContext": {}, "children": [
            {"name": "Shop", "ShopModel": {"openOnStart": true}},
            {"name": "background", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             "UiImage": {"color": "#FFF6E9"}},
            {"name": "viewport", "RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
              "sizeDelta": [800, 1200], "anchoredPosition": [0, -300]},
             "UiImage": {"picture": "UI/Inset", "type": "Sliced"}, "RectMask": {}, "ScrollRect": {"content": "content"},
             "children": [{"name": "content", "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1],
               "pivot": [0.5, 1], "sizeDelta": [0, 0]},
              "VerticalLayoutGroup": {"spacing": 12, "padding": {"left": 20, "right": 20, "top": 20, "bottom": 20},
               "childAlignment": "UpperCenter"}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
              "ListBinder": {"path": "ShopModel.Pastries", "viewPath": "ShopModel.PastryView",
               "itemTemplate": "Templates/Card"}}]}]}]})");
        World::LoadScene("BoundList");
        Step();
        shop = World::FindComponent<ShopModel>();
    }

    // The layout is measured from the top but image rows from the bottom, hence the flip: card 0
    // is read at row 762, card 4 at row 438. The card need not exist; the pixel then shows what
    // lies behind the list.
    static Color CardSide(const Image& image, int card) {
        return image.GetPixel(cardSideX, phone.y - 1 - (firstCardMiddle + card * cardPitch));
    }
    /// Pixels as dark as text in the part of a card's row between two columns.
    static int TextPixels(const Image& image, int card, int fromX, int toX) {
        const int middle = phone.y - 1 - (firstCardMiddle + card * cardPitch);
        int count = 0;
        // Twenty rows each way stay below half the pitch of 81, so the middle of a neighbour's row
        // is never reached. The text's red, 5B or about 0.36, falls under the limit of 0.6, and
        // the white card does not.
        for (int y = middle - 20; y <= middle + 20; ++y)
            for (int x = fromX; x < toX; ++x)
                count += image.GetPixel(x, y).ToVec4().r < 0.6f;
        return count;
    }
    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const auto& card : World::Find("canvas/viewport/content")->Children())
            labels.push_back(card->Find("label")->Get<Text>()->GetText());
        return labels;
    }
    // Writes a file only when VELMORA_TEST_SHOTS names a folder; no check depends on it.
    static void Keep(const Image& image, std::string_view name) {
        if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
            image.SavePng(Path(folder) / (std::string(name) + ".png"));
    }

    ShopModel* shop = nullptr;
};

TEST_F(BoundListDrawingTest, TheCardsFollowTheSortedList) {
    ASSERT_TRUE(shop);
    for (const auto& [name, rank] : {std::pair{"Strawberry tart", 3},
                                     {"Chocolate tower", 1},
                                     {"Lemon drizzle", 2},
                                     {"Party sprinkles", 1},
                                     {"Vanilla 香草", 0}})
        shop->pastries.Emplace(name, rank);
    Step(2);
    const Image shot = Graphics::Screenshot();
    Keep(shot, "bound-list");
    EXPECT_THAT(Labels(), testing::ElementsAre("Vanilla 香草", "Chocolate tower", "Party sprinkles", "Lemon drizzle",
                                               "Strawberry tart"));
    const Color card = Color::white;
    // Five cards fill places 0 to 4, so place 5 shows the bare inset. Its colour is kept as the
    // measure of an empty place once a card has gone.
    const Color inset = CardSide(shot, 5);
    EXPECT_TRUE(NearColor(CardSide(shot, 0), card));
    EXPECT_TRUE(NearColor(CardSide(shot, 4), card));
    EXPECT_FALSE(NearColor(inset, card, 0.05f));

    // The index counts in the list's own order, not the sorted one: this drops Strawberry tart,
    // added first but drawn last, so only place 4 empties.
    shop->pastries.RemoveAt(0);
    Step(2);
    const Image fewer = Graphics::Screenshot();
    Keep(fewer, "bound-list-fewer");
    EXPECT_EQ(Labels().size(), 4);
    EXPECT_TRUE(NearColor(CardSide(fewer, 3), card));
    EXPECT_TRUE(NearColor(CardSide(fewer, 4), inset));

    // A name that the model changes is drawn anew: the Chinese half of the first card goes.
    constexpr int chineseFromX = 180;
    constexpr int chineseToX = 240;
    EXPECT_GT(TextPixels(fewer, 0, chineseFromX, chineseToX), 20);
    // Vanilla was added last, so it ends the list, though its rank of 0 puts it on the first card.
    Pastry& vanilla = shop->pastries[shop->pastries.Count() - 1];
    vanilla.name = "Vanilla";
    vanilla.Announce("Name");
    Step(2);
    const Image renamed = Graphics::Screenshot();
    Keep(renamed, "bound-list-renamed");
    EXPECT_EQ(TextPixels(renamed, 0, chineseFromX, chineseToX), 0);
    // Dark pixels to the left show that the shorter name is still drawn, so the zero above does
    // not come from a blank card.
    EXPECT_GT(TextPixels(renamed, 0, 100, chineseFromX), 20);
}

} // namespace
} // namespace velmora
