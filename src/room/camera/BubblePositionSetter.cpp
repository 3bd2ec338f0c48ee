/*
 * Maps a world point into the main camera's viewport and back out through the UI camera each late
 * update, so both cameras agree on the bubble's place on screen.
 */
#include "room/camera/BubblePositionSetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "room/guests/GuestManager.h"
#include "room/menu/MainSceneMenuViewModel.h"
#include "screens/motion/RectTweens.h"

namespace velmora {
namespace {

constexpr const char* uiCameraName = "UICamera";

} // namespace

void BubblePositionSetter::OnStart() {
    if (MainSceneMenuViewModel* menu = MainSceneMenuViewModel::Instance())
        guestManager = menu->guestViewModel;
    mainCamera = Camera::Main();
    if (SceneObject* camera = World::Find(uiCameraName))
        uiCamera = camera->Get<Camera>();
}

void BubblePositionSetter::OnLateUpdate() {
    // OnStart looks the three references up once; while one of them is unset the bubble stays
    // where it was.
    if (!guestManager || !mainCamera || !uiCamera)
        return;
    const Vec3 viewport = mainCamera->WorldToViewportPoint(guestManager->GetBubbleTargetPosition());
    // Through the anchored position, or the layout would put the bubble back on its anchors.
    RectTweens::SetPosition(Object(), uiCamera->ViewportToWorldPoint(viewport));
}

VELMORA_COMPONENT(BubblePositionSetter);

} // namespace velmora
