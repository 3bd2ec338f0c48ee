/*
 * Combines the groups from an object up to the root, or up to the first running one that ignores
 * its parents.
 */
#include "engine/ui/graphics/CanvasGroup.h"

namespace velmora {

VELMORA_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
    fields("ignoreParentGroups", ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::At(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        // A group that is not running is passed over whole, so its ignoreParentGroups does not end
        // the walk either.
        if (!group || !group->IsRunning())
            continue;
        effect.alpha *= group->alpha;
        effect.interactable &= group->interactable;
        effect.blocksRaycasts &= group->blocksRaycasts;
        if (group->ignoreParentGroups)
            break;
    }
    return effect;
}

} // namespace velmora
