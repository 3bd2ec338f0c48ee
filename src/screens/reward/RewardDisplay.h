#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "tables/UnlockTemplate.h"

namespace velmora {

class CakeRoot;
class Camera;
class RawImage;
class RenderTexture;
class VideoPlayer;

/// Shows a won reward in the reveal of the reward popup, in one of four kinds: a picture, a turning model, a turning
/// cake or a video. Models and cakes stand on a stage of their own, far from the play area, whose camera draws into a
/// texture that the popup's "3DObjRoot" and "CakeRoot" show. It is prepared while the result panel still plays and
/// stays hidden until `SetGetShowActive` shows one kind. It lives on the result panel, with the cake scene; what it
/// loads is let go when the popup closes.
class RewardDisplay : public Component {
public:
    enum class UnlockEffectType { Texture = 0, Load3DObj = 1, LoadCake = 2, PlayVideo = 3 };

    static constexpr float modelTurnSeconds = 3.f;
    static constexpr float cakeTurnSeconds = 6.f;
    static constexpr float tabletScale = 0.85f;
    static constexpr float tabletVideoScale = 0.75f;
    static constexpr float tabletCakeScale = 0.95f;
    static constexpr int stagePixels = 768;

    void Describe(Fields& fields) override;

    /// Loads what the row's kind needs; a missing resource is logged with its path and leaves that kind empty.
    Routine InitGetShow(RewardColumns row);
    /// Hides every kind, then shows the one of `unlockType`; another value is logged and shows none.
    void SetGetShowActive(int unlockType);
    void HideAll();
    /// Lets go of the model copy, the video and the turning, once the popup closes.
    void Dispose();

    void Load3DObj(const std::string& path);
    Routine LoadCake(std::string path);
    void LoadVideo(const std::string& path);

    /// How much a tall screen enlarges the model and the cake.
    static float DisplayFitFactor();

    SceneObject* Model() const { return get3Dobj.Get(); }

    Ref<SceneObject> getShowRoot;
    Ref<SceneObject> get3DObjRoot;
    float get3DobjBaseScale = 450.f;
    Ref<CakeRoot> cake;
    float cakeBaseScale = 350.f;
    Ref<VideoPlayer> videoplayer;
    Ref<RawImage> videoplayerRawimage;
    /// Draws the stage into the texture of the model and cake kinds.
    Ref<Camera> stageCamera;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Routine WaitVideoPlayer();
    void ShowStage(bool show);
    void FitVideoFrame();

    Ref<SceneObject> get3Dobj;
    std::string lastModelName;
    AssetRef<RenderTexture> stageTexture;
    /// The longest side of the video's frame as authored.
    float videoFrameSide = 0.f;
};

} // namespace velmora
