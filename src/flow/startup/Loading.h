#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class UiImage;
class CanvasGroup;

/// The start-up loading screen. It creeps to 80 % while the game comes up, then fills, fades and removes itself once
/// the first scene is gone; it outlives that scene.
class Loading : public Component {
public:
    static constexpr const char* tweenId = "loading";

    void Describe(Fields& fields) override;
    /// Fills the bar and fades the screen out.
    void LoadOver();

    Ref<UiImage> loadingImage;
    Ref<CanvasGroup> mCanvasGroup;

private:
    void OnStart() override;
};

} // namespace velmora
