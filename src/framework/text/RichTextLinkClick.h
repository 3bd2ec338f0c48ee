#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace velmora {

class Text;

/// Opens the link under a click on its rich text in the system's browser; web links only. It lives on the text's
/// element.
class RichTextLinkClick : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData& pointer) override;

protected:
    void OnStart() override;

private:
    Ref<Text> text;
};

} // namespace velmora
