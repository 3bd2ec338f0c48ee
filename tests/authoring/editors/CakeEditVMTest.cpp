/*
 * Opens the decal page in the author host and drives its view model through the commands and drag
 * handlers that the interface would use. Choosing a picture adds a decal and selects it, and the
 * selection then follows drags and removals. The remaining tests cover a level that cannot be
 * found and turning the cake by dragging.
 */
#include "authoring/editors/CakeEditVM.h"
#include "authoring/host/AuthorHost.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace velmora {
namespace {

class CakeEditVMTest : public EngineTest {
protected:
    CakeEditVMTest() {
        AuthorHost::Open(*AuthorHost::Find("decal"));
        Step(2);
        // The search can come back null, so each test asserts the model before it uses it.
        model = World::FindComponent<CakeEditVM>();
    }

    CakeEditVM* model = nullptr;
};

TEST_F(CakeEditVMTest, PicturesBecomeButtonsAndPlacedDecalsKeepOneSelection) {
    ASSERT_TRUE(model);
    ASSERT_EQ(model->decalAssetList->Count(), 2);
    EXPECT_EQ((*model->decalAssetList)[0].assetName, "Heart");
    (*model->decalAssetList)[0].SelectCommand->Execute();
    (*model->decalAssetList)[1].SelectCommand->Execute();
    ASSERT_EQ(model->decalList->Count(), 2);
    auto& heart = (*model->decalList)[0];
    auto& star = (*model->decalList)[1];
    // Placing a decal selects it, so the second one takes the selection from the first.
    EXPECT_EQ(model->currentModel.Get(), &star);
    EXPECT_FALSE(heart.isSelect);

    PointerEventData pointer;
    heart.dragScaleObj->OnDrag(model->Object(), pointer);
    EXPECT_TRUE(heart.isSelect) << "dragging a handle only selects";
    EXPECT_FALSE(star.isSelect);
    // Position, rotation and scale must still have their starting values after the drag.
    EXPECT_EQ(heart.decalInfo.position, Vec2(0.f));
    EXPECT_EQ(heart.decalInfo.rotation, Vec3(1.f));
    EXPECT_EQ(heart.decalInfo.scale, Vec2(1.f));

    star.RemoveCommand->Execute();
    // The star was no longer selected when it was removed, so the heart keeps the selection.
    // Removing the heart itself clears it.
    EXPECT_EQ(model->currentModel.Get(), &heart) << "removing another decal keeps the selection";
    heart.RemoveCommand->Execute();
    EXPECT_FALSE(model->currentModel);
    EXPECT_EQ(model->decalList->Count(), 0);
    // Saving with no decals left must still run through.
    model->SaveDecalDataCommand->Execute();
}

TEST_F(CakeEditVMTest, AnUnknownLevelIsLoggedAndTheCakeStays) {
    ASSERT_TRUE(model);
    model->SetLevelID(9999);
    model->LoadCakeCommand->Execute();
    // The logged message has to contain the id that was asked for.
    EXPECT_TRUE(errors.Take("9999"));
    EXPECT_FALSE(model->generatedObject);
}

TEST_F(CakeEditVMTest, DraggingAcrossTheScreenTurnsTheCakeHalfRound) {
    ASSERT_TRUE(model);
    PointerEventData pointer;
    pointer.position = {0.f, 10.f};
    // Records where the drag starts; the turn is worked out from the movement after it.
    model->RotateModelInput_BeginDrag(model->Object(), pointer);
    pointer.position.x = static_cast<float>(Screen::Width());
    model->RotateModelInput_Dragging(model->Object(), pointer);
    // The pointer moves from 0 to the full screen width at an unchanged height. `glm::angle` gives
    // the size of the turn and not its direction.
    EXPECT_NEAR(glm::degrees(glm::angle(model->cakeRoot->LocalRotation())), 180.f, 0.01f);
}

} // namespace
} // namespace velmora
