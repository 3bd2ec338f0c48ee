/*
 * Covers the components that fit a scene to its build and its player: the Chinese or English
 * variant of texts and objects, links inside rich text, and pictures captured by a camera. Each
 * test spawns its objects from JSON and reads the components back; the link test also sends
 * pointer input through the frame loop.
 */
#include "engine/platform/Browser.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/text/Text.h"
#include "framework/text/RichTextLinkClick.h"
#include "framework/text/SettingAsset.h"
#include "framework/text/TextAdapter.h"
#include "framework/ui/BubbleImageGet.h"
#include "support/EngineTest.h"
#include "tables/StringsTemplate.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr Vec2i phone{540, 960};

class AdaptersTest : public EngineTest {
protected:
    AdaptersTest() : EngineTest(WindowOptions{.size = phone, .headless = true}) {
        Spawn(R"({"name": "events", "EventSystem": {}})");
        ui = &Spawn(R"({"name": "ui", "Canvas": {}})");
    }
    // The opener is static and captures a local of the link test, so it is cleared here before
    // anything could call it with that local gone.
    ~AdaptersTest() override { Browser::SetOpener({}); }

    SceneObject* ui = nullptr;
};

TEST_F(AdaptersTest, TheChineseVariantsShowInEveryChineseBuildAndTheEnglishOnesOtherwise) {
    const StringsTemplate row = StringsTemplate::Rows().front();
    struct Case {
        SystemLanguage language;
        bool chinese;
    };
    for (const Case& test : {Case{SystemLanguage::Chinese, true}, Case{SystemLanguage::ChineseSimplified, true},
                             Case{SystemLanguage::ChineseTraditional, true}, Case{SystemLanguage::English, false},
                             Case{SystemLanguage::French, false}}) {
        // Set before the spawn, because the adapters pick their variant as they come to life:
        // nowUse is read below without a step between.
        SettingReader::Asset()->Language = test.language;
        SceneObject& label = Spawn(fmt::format(R"({{"name": "label", "children": [{{"name": "cn", "Text": {{}}}},
            {{"name": "en", "Text": {{}}}}, {{"name": "cnLogo"}}, {{"name": "enLogo"}}],
            "TextAdapter": {{"m_key": "{}", "TextCn": "cn", "TextEng": "en"}},
            "ObjectAdapter": {{"objectCn": "cnLogo", "objectEng": "enLogo"}}}})",
                                               row.key),
                                   ui);
        const TextAdapter& adapter = *label.Get<TextAdapter>();
        const std::string name(LanguageName(test.language));
        EXPECT_EQ(adapter.nowUse->Object().name, test.chinese ? "cn" : "en") << name;
        EXPECT_EQ(label.Find("cn")->IsActiveSelf(), test.chinese) << name;
        EXPECT_EQ(label.Find("enLogo")->IsActiveSelf(), !test.chinese) << name;
        EXPECT_EQ(label.Get<ObjectAdapter>()->nowUse->name, test.chinese ? "cnLogo" : "enLogo") << name;
        // The Chinese text is filled from the row in the English and French builds as well, where
        // its object is switched off.
        EXPECT_EQ(label.Find("cn")->Get<Text>()->GetText(), row.text_zh) << name;
        label.DestroyNow();
    }
}

TEST_F(AdaptersTest, AKeyWithoutARowIsReportedAndStringsReplaceBothTexts) {
    SceneObject& label = Spawn(R"({"name": "label", "children": [{"name": "cn", "Text": {"text": "旧"}},
        {"name": "en", "Text": {"text": "old"}}], "TextAdapter": {"m_key": "no such key", "TextCn": "cn",
        "TextEng": "en"}})",
                               ui);
    EXPECT_TRUE(errors.Take("请在StringTemplate配置no such key"));
    TextAdapter& adapter = *label.Get<TextAdapter>();
    // A missing key leaves the written texts in place. ResetByString then writes both, empty
    // strings included, and does not touch which variant is in use.
    EXPECT_EQ(adapter.TextEng->GetText(), "old");
    const Text* shown = adapter.nowUse.Get();
    adapter.ResetByString("", "");
    EXPECT_EQ(adapter.TextCn->GetText(), "");
    EXPECT_EQ(adapter.TextEng->GetText(), "");
    EXPECT_EQ(adapter.nowUse.Get(), shown);
}

TEST_F(AdaptersTest, AClickOnARichTextOpensOnlyTheLinkUnderIt) {
    std::vector<std::string> opened;
    Browser::SetOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Spawn(R"({"name": "rich", "RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
              "Text": {"text": "<link=\"https://example.test/help\">help help help</link>\n\n\n\nplain plain plain",
                       "fontSize": 120, "alignment": "UpperLeft", "color": "#5B3A32"},
              "RichTextLinkClick": {}})",
          ui);
    Step(2);
    // Screen y counts from the bottom: in a window 960 high, 930 lies 30 below the top edge, on
    // the link's line, while 600 lies 360 below it, off the link. Down and up fall in separate
    // frames at one point, which makes a click.
    for (const Vec2& at : {Vec2(60, 930), Vec2(60, 600)}) {
        Input::InjectPointerDown(0, at);
        Step();
        Input::InjectPointerUp(0, at);
        Step();
    }
    EXPECT_THAT(opened, ElementsAre("https://example.test/help"));
}

TEST_F(AdaptersTest, ACaptureKeepsItsTargetWhileItsReadBackCopiesAreNew) {
    SceneObject& rig = Spawn(R"({"name": "rig", "children": [{"name": "eye", "Camera": {"enabled": false}}],
                                 "BubbleImageGet": {"captureCamera": "eye"}})");
    BubbleImageGet& capture = *rig.Get<BubbleImageGet>();
    // There is no target before the first capture, so enabling has nothing to draw into and the
    // camera stays off.
    capture.SetDynamicEnable(true);
    EXPECT_FALSE(capture.captureCamera->IsEnabled()) << "nothing before a first capture";
    const AssetRef<RenderTexture> first = capture.SaveImageCustomSize(768, 768);
    ASSERT_TRUE(first);
    // The render texture is made once: the size of the first call, 768, wins and the later 256 is
    // ignored. The 2D variant hands back a new texture per call, so a and b are separate pictures.
    EXPECT_EQ(capture.SaveImageCustomSize(256, 256), first) << "the first size is kept";
    EXPECT_EQ(first->Width(), 768);
    const AssetRef<Texture> a = capture.SaveImageCustomSize2D(768, 768);
    const AssetRef<Texture> b = capture.SaveImageCustomSize2D(768, 768);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Width(), 768);
    capture.SetDynamicEnable(true);
    EXPECT_TRUE(capture.captureCamera->IsEnabled());
    EXPECT_EQ(capture.captureCamera->targetTexture, first);
    // Disabling undoes both halves of enabling, the camera's enabled flag and its target texture.
    capture.SetDynamicEnable(false);
    EXPECT_FALSE(capture.captureCamera->IsEnabled());
    EXPECT_EQ(capture.captureCamera->targetTexture, nullptr);
}

} // namespace
} // namespace velmora
