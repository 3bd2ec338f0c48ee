#pragma once

#include "engine/scene/Tween.h"
#include "engine/ui/binding/Binder.h"

namespace velmora {

class Graphic;
class RectTransform;

/// Slides an element between a shown and a hidden position as a view model's flag at `showPath` says, and switches it
/// off once hidden when `enableHide`. The latest flag wins. It lives on any element above the one it moves.
class MoveShowEffectBinder : public Binder {
public:
    void Describe(Fields& fields) override;
    void RefreshState(bool show);

    std::string showPath;
    Ref<RectTransform> target;
    Vec3 hidePos{}, showPos{}; ///< Their x and y are anchored positions.
    bool defaultShow = false;
    bool enableHide = true;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    Tween tweenr;
};

/// Fades a graphic in and out as a view model's flag at `showPath` says, switching it off once faded out; shown, it
/// comes back to the alpha that it had at the start.
class DissolveShowBinder : public Binder {
public:
    void Describe(Fields& fields) override;
    void RefreshState(bool show);

    std::string showPath;
    Ref<Graphic> target;

protected:
    void Publish(PropertyTable& properties) override;
    void OnStart() override;

private:
    float origAlpha = 1.f;
    Tween fade;
};

} // namespace velmora
