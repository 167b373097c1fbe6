/*
 * Climbs from the component's own object and refuses at the first enabled group that is not
 * interactable; a group ignoring its parents ends the climb, but only after its own lock is
 * checked.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Component& component) {
    for (Transform* at = &component.transform(); at; at = at->parent()) {
        for (const Ref<CanvasGroup>& group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->m_Interactable) return false;
            if (group->m_IgnoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Engine
