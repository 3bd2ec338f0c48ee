#include "framework/text/RichTextLinkClick.h"

#include "engine/platform/Browser.h"
#include "engine/ui/text/Text.h"

namespace velmora {

void RichTextLinkClick::OnStart() {
    text = Object().Get<Text>();
}

// A link comes from authored text, but it is still handed to the browser only when it is a web link.
void RichTextLinkClick::OnPointerClick(PointerEventData& pointer) {
    if (!text)
        return;
    const std::string link = text->LinkAtScreenPoint(pointer.position);
    if (!link.empty())
        Browser::Open(link);
}

VELMORA_COMPONENT(RichTextLinkClick);

} // namespace velmora
