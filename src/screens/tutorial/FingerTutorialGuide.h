#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace velmora {

class CanvasGroup;
class UiAnimator;

/// The cake scene's tutorial hand, which demonstrates a drag from one point to another, and its blinking arrow. The
/// line steps show them the first time the player meets a line; hide requests, kept by id, suppress either one for as
/// long as any is held, so that several reasons to hide can overlap without ending a demonstration. One per cake
/// scene, on the overlay "Prefabs/FingerTutorial", living as long as the scene; callers reach it through `Instance`.
class FingerTutorialGuide : public Component {
public:
    static constexpr const char* prefabPath = "Prefabs/FingerTutorial";
    static constexpr const char* clickAnimation = "aniclick";

    /// The registered guide, or the first found in the scene; logs and answers null when there is none.
    static FingerTutorialGuide* Instance();

    void Describe(Fields& fields) override;

    /// Stops the hand's demonstration; shows it frozen on the animation's first frame unless `isPlay`, or hides it.
    /// Shown, it stays invisible until `SetFingerActive(true)`.
    void SetFingerState(bool enable, const std::string& animName, Vec3 pos, bool loop, bool isPlay);
    /// Stops the arrow's blinking; shows it at the local position, or hides it.
    void SetArrowState(bool enable, Vec3 pos);
    void SetFingerActive(bool active);
    void SetArrowActive(bool active);
    /// The arrow blinks without end: `showtime` seconds on, then 1 s and `interval` more off; it begins after
    /// `delayTime`.
    void EnableShowArrow(float showtime, float interval, float delayTime);
    /// The hand drags from the start to the target `time` times, rests `interval` seconds and begins again, without
    /// end; the first pass begins after `delayTime`. Both points are world points of the interface camera.
    void EnableMoveFinger(Vec3 startWorldPos, Vec3 targetWorldPos, int time, float interval, float delayTime,
                          Vec3 startOffset, Vec3 targetOffset);
    /// The point in the space of the hand's parent, on its plane.
    Vec3 GetInversePos(Vec3 worldPos) const;
    void ForceHideFinger(bool hide, const std::string& id);
    void ForceHideArrow(bool hide, const std::string& id);

    bool FingerVisible() const;
    bool ArrowVisible() const;

    static inline Ref<FingerTutorialGuide> instance;

    Ref<UiAnimator> fingerSkeleton;
    Ref<SceneObject> arrow;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float dragSeconds = 2.f;
    static constexpr float fadeSeconds = 0.5f;
    static constexpr float restSeconds = 1.f;

    void ApplyFinger();
    void ApplyArrow();

    bool fingerState = false;
    bool arrowState = false;
    std::map<std::string, bool> forceHideDic;
    std::map<std::string, bool> forceHideArrowDic;
    Ref<CanvasGroup> arrowCanvasGroup;
};

} // namespace velmora
