/*
 * Spawns an image frame with three child parts and checks that `Hide` and `Show` switch the
 * group's alpha and the parts' raycast targets together.
 */
#include "authoring/drivers/EditableImage.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

using EditableImageTest = EngineTest;

TEST_F(EditableImageTest, TheFrameShowsAndTakesPointersOnlyWhileShown) {
    // The three part fields hold the names of child objects, which are resolved to references on
    // spawning.
    SceneObject& frame = Spawn(R"({"name": "Frame", "CanvasGroup": {}, "EditableImage": {
        "mScaleBox": "ScaleBox", "mCloseBtn": "Close", "mLine": "Line"}, "children": [
        {"name": "ScaleBox", "UiImage": {}}, {"name": "Close", "UiImage": {}}, {"name": "Line", "UiImage": {}}]})");
    Step();
    auto& editable = *frame.Get<EditableImage>();
    // Gathered so that both states are checked on the same three parts.
    const std::array parts{editable.mScaleBox, editable.mCloseBtn, editable.mLine};
    // Hidden first, so that the later checks prove `Show` restores the values and not merely that
    // they were set from the start.
    editable.Hide();
    EXPECT_EQ(frame.Get<CanvasGroup>()->alpha, 0.f);
    for (const Ref<UiImage>& part : parts)
        EXPECT_FALSE(part->raycastTarget) << part->Object().name;
    editable.Show();
    EXPECT_EQ(frame.Get<CanvasGroup>()->alpha, 1.f);
    for (const Ref<UiImage>& part : parts)
        EXPECT_TRUE(part->raycastTarget) << part->Object().name;
}

} // namespace
} // namespace velmora
