#include "services/consent/GDPRButton.h"

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/widgets/Button.h"
#include "services/consent/Gdpr.h"
#include "services/consent/TopGdprTips.h"

namespace velmora {

namespace {
constexpr int warningPage = 4;
} // namespace

void GDPRButton::OnStart() {
    img = Object().Get<UiImage>();
    if (Button* button = Object().Get<Button>())
        button->onClick.Add(this, &GDPRButton::Tapped);
}

void GDPRButton::Tapped() {
    if (Button* button = Object().Get<Button>())
        button->SetInteractable(false);
    TopGdprTips::isshow = false;
    Gdpr::ChangeToThis(warningPage);
}

// The button's drawing below its own image, such as its icon, shows and hides with it.
void GDPRButton::OnUpdate() {
    if (!img || img->IsEnabled() == TopGdprTips::ButtonShow)
        return;
    for (Graphic* graphic : Object().GetAllInChildren<Graphic>(Inactive::Include))
        graphic->SetEnabled(TopGdprTips::ButtonShow);
}

VELMORA_COMPONENT(GDPRButton);

} // namespace velmora
