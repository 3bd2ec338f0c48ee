/*
 * Checks how a FieldBinder carries a value from a model to a named field of a component, or of the
 * element itself, and back. Caption has plain fields that are written directly and notes each
 * write it hears of; Badge publishes a property, so its own setter runs instead. The fixture opens
 * a shop under a DataContext, and the tests spawn elements beside it, set the shop's properties
 * and read the fields at once. Only writing back to the model needs a Step.
 */
#include "engine/ui/binding/FieldBinder.h"
#include "BindingFixtures.h"
#include "engine/ui/binding/FieldsListener.h"
#include "support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// The numbers run from 0 to 2, so an int of 1 means Centre and 3 lies outside.
enum class Align { Left, Centre, Right };

// A struct with fields of its own, which a binder does not count as a plain field.
struct Margin {
    void Describe(Fields& fields) { fields("top", top); }

    float top = 0.f;
};

/// Stands for a widget: a component with plain authored fields, which hears when they are written.
class Caption : public Component, public FieldsListener {
public:
    // Keeps the names in the order of the writes, so a test can see both which field was written
    // and how often.
    void OnFieldWritten(std::string_view name) override { written.emplace_back(name); }

    void Describe(Fields& fields) override {
        fields("text", text);
        fields("size", size);
        fields("lines", lines);
        fields("offset", offset);
        fields("align", align);
        fields("partner", partner);
        fields("margin", margin);
        fields("tabs", tabs);
    }

    // The starting values of text, size and lines differ from what a refused value leaves behind,
    // so a test can tell a field that was reset from one never touched. Lines, for example, goes
    // from 1 to 0.
    std::string text = "-";
    float size = 1.f;
    int lines = 1;
    Vec2 offset{};
    Align align = Align::Left;
    Ref<SceneObject> partner;
    Margin margin;
    // A list is no plain field either; it is here for the binder to refuse.
    std::vector<int> tabs{4};
    std::vector<std::string> written;
};
VELMORA_COMPONENT(Caption);

/// A widget that publishes its label, so that a binder sets it through its own setter.
class Badge : public Component, public Bindable {
public:
    // Authored data goes straight into the member, without brackets and without counting in sets.
    void Describe(Fields& fields) override { fields("label", label); }

    std::string label;
    int sets = 0;

protected:
    void Publish(PropertyTable& properties) override {
        properties.ReadWrite(
            "label", [this] { return label; },
            [this](std::string given) {
                // The brackets mark the way taken: "[Cakes]" came through this setter, while a
                // direct write of the field would leave "Cakes".
                label = "[" + given + "]";
                ++sets;
            });
    }
};
VELMORA_COMPONENT(Badge);

class FieldBinderTest : public EngineTest {
protected:
    // The shop is open before a test spawns anything, so a binder finds its source at once and a
    // bound Title arrives during the spawn.
    FieldBinderTest() {
        root = &Spawn(R"({"name": "Canvas", "DataContext": {}, "children": [
            {"name": "Shop", "ShopModel": {}}, {"name": "Other"}]})");
        shop = root->Find("Shop")->Get<ShopModel>();
        shop->Open();
    }

    // The argument is the FieldBinder's JSON object. The caption goes under root, where the
    // DataContext and the shop are; doubled braces in the format stand for single ones.
    SceneObject& SpawnCaption(std::string_view binder) {
        return Spawn(fmt::format(R"({{"name": "Caption", "Caption": {{}}, "FieldBinder": {}}})", binder), root);
    }

    SceneObject* root = nullptr;
    ShopModel* shop = nullptr;
};

// A value of another type is converted where that makes sense: int 3 becomes 3.0 and a Vec3 loses
// its z. Otherwise the field is set to its type's zero and an error names the kind of value.
TEST_F(FieldBinderTest, AValueReachesAPlainFieldThatTakesIt) {
    struct Case {
        std::string_view field;
        BindingValue value;
        std::function<bool(const Caption&)> holds;
        std::string_view error;
    };
    // For align the reset value, Left, is also the starting one, so the cases with 3 and "Up" rest
    // on their error alone.
    const Case cases[] = {
        {"text", std::string("Hello"), [](const Caption& caption) { return caption.text == "Hello"; }, ""},
        {"text", 5, [](const Caption& caption) { return caption.text == ""; },
         "the field \"text\" does not take an int"},
        {"size", 3, [](const Caption& caption) { return caption.size == 3.f; }, ""},
        {"size", 2.5f, [](const Caption& caption) { return caption.size == 2.5f; }, ""},
        {"lines", 2.5f, [](const Caption& caption) { return caption.lines == 0; }, "does not take a float"},
        {"offset", Vec3(1.f, 2.f, 3.f), [](const Caption& caption) { return caption.offset == Vec2(1.f, 2.f); }, ""},
        {"align", std::string("Right"), [](const Caption& caption) { return caption.align == Align::Right; }, ""},
        {"align", 1, [](const Caption& caption) { return caption.align == Align::Centre; }, ""},
        {"align", 3, [](const Caption& caption) { return caption.align == Align::Left; }, "does not take an int"},
        {"align", std::string("Up"), [](const Caption& caption) { return caption.align == Align::Left; },
         "does not take a text"},
    };
    for (const Case& test : cases) {
        SceneObject& element = SpawnCaption(fmt::format(R"({{"path": "ShopModel.Any", "component": "Caption",
            "field": "{}"}})",
                                                        test.field));
        shop->SetProperty("Any", test.value);
        EXPECT_TRUE(test.holds(*element.Get<Caption>())) << test.field << " " << KindOf(test.value);
        if (!test.error.empty())
            EXPECT_TRUE(errors.Take(test.error)) << test.error;
        // The element goes before Any is emptied, so the empty value never reaches it, and the
        // next caption starts without the value of this case.
        element.DestroyNow();
        shop->SetProperty("Any", std::monostate());
    }
}

TEST_F(FieldBinderTest, AWidgetHearsOfAWriteOrSetsItsOwnPublishedProperty) {
    SceneObject& caption = SpawnCaption(R"({"path": "ShopModel.Title", "component": "Caption", "field": "text"})");
    EXPECT_EQ(caption.Get<Caption>()->text, "Cakes");
    // One entry means one write: the title was not written a second time during the spawn.
    EXPECT_THAT(caption.Get<Caption>()->written, ElementsAre("text"));

    SceneObject& badge = Spawn(R"({"name": "Badge", "Badge": {"label": "-"}, "FieldBinder": {"path": "ShopModel.Title",
        "component": "Badge", "field": "label"}})",
                               root);
    // Badge both describes and publishes "label", and the published property wins. The single set
    // also shows that the authored "-" did not pass through the setter.
    EXPECT_EQ(badge.Get<Badge>()->label, "[Cakes]");
    EXPECT_EQ(badge.Get<Badge>()->sets, 1);
}

TEST_F(FieldBinderTest, AnObjectStandsForItsComponentOfTheFieldsType) {
    SceneObject& element = SpawnCaption(R"({"path": "ShopModel.Any", "component": "Caption", "field": "partner"})");
    SceneObject& other = *root->Find("Other");
    shop->SetProperty("Any", ToBindingValue(&other));
    EXPECT_EQ(element.Get<Caption>()->partner.Get(), &other);
    // The cast hands the shop over as a plain Component. The field refers to a SceneObject, so it
    // receives the object that the component sits on.
    shop->SetProperty("Any", ToBindingValue(static_cast<Component*>(shop)));
    EXPECT_EQ(element.Get<Caption>()->partner.Get(), root->Find("Shop"));
}

// With no component named, the field belongs to the element itself. The binder must listen while
// its element is inactive, or nothing could ever switch it on.
TEST_F(FieldBinderTest, AFlagSwitchesAnElementThatWasNeverActive) {
    SceneObject& element = Spawn(R"({"name": "Button", "active": false,
        "FieldBinder": {"path": "ShopModel.Open", "field": "active"}})",
                                 root);
    shop->SetProperty("Open", true);
    EXPECT_TRUE(element.IsActive());
    shop->SetProperty("Open", false);
    EXPECT_FALSE(element.IsActive());
}

TEST_F(FieldBinderTest, WritingModesCarryAChangedFieldBackOncePerFrame) {
    SceneObject& both = SpawnCaption(R"({"path": "ShopModel.Any", "mode": "TwoWay", "component": "Caption",
        "field": "text"})");
    SceneObject& back = Spawn(R"({"name": "Back", "Caption": {"lines": 4}, "FieldBinder": {"path": "ShopModel.Coins",
        "mode": "OneWayToSource", "component": "Caption", "field": "lines"}})",
                              root);
    // OneWayToSource writes at the start too: the authored 4 lines have already replaced the
    // shop's coins.
    EXPECT_EQ(shop->coins, 4);
    shop->SetProperty("Any", std::string("Shop"));
    EXPECT_EQ(both.Get<Caption>()->text, "Shop");

    // These are bare member writes that tell nobody, so the binder finds the change on the next
    // Step and the model keeps its old value until then.
    both.Get<Caption>()->text = "Typed";
    back.Get<Caption>()->lines = 6;
    EXPECT_EQ(shop->any, BindingValue(std::string("Shop")));
    Step();
    EXPECT_EQ(shop->any, BindingValue(std::string("Typed")));
    EXPECT_EQ(shop->coins, 6);
    // The model's change does not come back to the field in this mode; the 6 stays.
    shop->SetCoins(9);
    EXPECT_EQ(back.Get<Caption>()->lines, 6);
}

// The error comes at the spawn, before any value is set, and the binder then leaves the element
// alone.
TEST_F(FieldBinderTest, ABinderWithoutAPlainFieldSaysWhatIsMissing) {
    struct Case {
        std::string_view binder;
        std::string_view error;
    };
    // In turn: a component the element lacks, a field Caption lacks, a struct, a list, and an
    // unknown field of the element itself.
    const Case cases[] = {
        {R"({"path": "ShopModel.Any", "component": "Label", "field": "text"})", "there is no Label to bind"},
        {R"({"path": "ShopModel.Any", "component": "Caption", "field": "colour"})",
         "Caption has no plain field \"colour\""},
        {R"({"path": "ShopModel.Any", "component": "Caption", "field": "margin"})",
         "Caption has no plain field \"margin\""},
        {R"({"path": "ShopModel.Any", "component": "Caption", "field": "tabs"})",
         "Caption has no plain field \"tabs\""},
        {R"({"path": "ShopModel.Any", "field": "visible"})", "the element has no plain field \"visible\""},
    };
    for (const Case& test : cases) {
        SceneObject& element = SpawnCaption(test.binder);
        EXPECT_TRUE(errors.Take(test.error)) << test.error;
        // A value sent after the failure must not land anywhere; text keeps its starting "-"
        // instead of being reset.
        shop->SetProperty("Any", std::string("ignored"));
        EXPECT_EQ(element.Get<Caption>()->text, "-");
        element.DestroyNow();
    }
}

} // namespace
} // namespace velmora
