#include "game/social/alliances/gui/PinnedOwnRow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Kelvo::PinnedOwnRow {

bool IsNeeded(const Engine::RectTransform* own, const Engine::RectTransform& list) {
    if (!own) return true;
    const Engine::Transform* view = list.transform().parent();
    const auto viewRect = view ? view->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
    if (!viewRect) return true;
    const Engine::Rect outer = viewRect->WorldBounds();
    const Engine::Rect row = own->WorldBounds();
    // The lists scroll up and down only; a row may be wider than the view.
    return row.yMin() < outer.yMin() || row.yMax() > outer.yMax();
}

}  // namespace Kelvo::PinnedOwnRow
