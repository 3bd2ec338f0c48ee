#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

#include <map>
#include <string>

namespace velmora {

class CanvasGroup;
class UiAnimator;

/// The tutorial hand that shows the player a drag from one point to another, and a blinking arrow. Hide requests are
/// kept by id, so that several reasons to hide can overlap without switching a demonstration off: while any request is
/// held the figure stays invisible, and it shows again as soon as the last one is released. One per cake scene, on the
/// interface camera's canvas of "Prefabs/FingerTutorial", living as long as the scene; the line steps drive it
/// through `Instance`.
class FingerTutorialGuide : public Component {
public:
    static constexpr const char* clickAnimation = "aniclick";

    /// The registered guide, or the first found in the scene; logs and answers null without one.
    static FingerTutorialGuide* Instance();

    void Describe(Fields& fields) override;

    /// Shows the hand at a local position, playing an animation or frozen on its first frame, or hides it. A shown
    /// hand stays invisible until `SetFingerActive(true)`.
    void SetFingerState(bool enable, const std::string& animName, Vec3 pos, bool loop, bool isPlay);
    void SetArrowState(bool enable, Vec3 pos);
    void SetFingerActive(bool active);
    void SetArrowActive(bool active);
    /// Blinks the arrow: visible for `showtime`, then hidden for a second and `interval` more, over and over.
    void EnableShowArrow(float showtime, float interval, float delayTime);
    /// Demonstrates `time` drags between the two world points, then rests for `interval`, over and over.
    void EnableMoveFinger(Vec3 startWorldPos, Vec3 targetWorldPos, int time, float interval, float delayTime,
                          Vec3 startOffset, Vec3 targetOffset);
    /// The world point in the space of the hand's parent, on its plane.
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
    static constexpr float dragTime = 2.f;
    static constexpr float fadeTime = 0.5f;
    static constexpr float restTime = 1.f;

    void ApplyFinger();
    void ApplyArrow();

    bool fingerState = false;
    bool arrowState = false;
    std::map<std::string, bool> forceHideDic;
    std::map<std::string, bool> forceHideArrowDic;
    Ref<CanvasGroup> arrowCanvasGroup;
};

} // namespace velmora
