#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <string>

namespace velmora {

class Camera;
class ObjectTemplate;
class RawImage;
class RenderTexture;

/// The view of the decoration-reward popup "DecoratePanel": a turning preview of the decoration before a turning
/// light, a rocking reward button, and a Next button that shows after a moment. The preview stands on a stage of its
/// own, whose camera draws into the popup's `previewImage` while the popup is open. It lives on the popup's panel, with
/// the cake scene, and reports each stage of the popup to tracking.
class DecorateView : public Component {
public:
    enum class Stage { Shown = 0, RewardTapped = 1, Given = 2, Declined = 3 };

    static constexpr float previewScaleUnit = 1000.f;
    static constexpr float previewTurnSeconds = 3.f;
    static constexpr float lightTurnSeconds = 5.f;
    static constexpr float nextDelay = 2.f;

    void Describe(Fields& fields) override;

    /// Shows the preview of the decoration and starts the popup's motion.
    void Init(AssetRef<ObjectTemplate> decoratePrefab, float scale, Vec3 offset, Vec3 rotateOffset);
    void ClosePanel();
    /// Sends "rewardedPopup" with the stage and the decoration's name.
    void Track(Stage stage) const;

    SceneObject* Preview() const { return smallObj.Get(); }

    Ref<SceneObject> smallDecorateRoot;
    Ref<SceneObject> lightTrans;
    Ref<SceneObject> GetRewardBtnTrans;
    Ref<SceneObject> nextBtnTrans;
    std::string decorateItem;
    Ref<Camera> stageCamera;
    Ref<RawImage> previewImage;

protected:
    void OnDestroy() override;

private:
    static constexpr int stagePixels = 640;

    void ShowStage(bool show);

    Ref<SceneObject> smallObj;
    AssetRef<RenderTexture> stageTexture;
};

} // namespace velmora
