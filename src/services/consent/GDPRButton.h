#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class UiImage;

/// The consent button that replaces the banner once it has been shown: it opens the consent warning page. It lives on
/// its button, as long as the scene does.
class GDPRButton : public Component {
public:
    Ref<UiImage> img;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Tapped();
};

} // namespace velmora
