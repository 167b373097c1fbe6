/*
 * Settles what an object asks for by polling its enabled `ILayoutElement` components, with 0 where
 * none of them answers.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// A higher priority replaces the value even when it is smaller, and equal priorities keep the
// larger. With 80 at priority 0 and 30 at priority 1 the result is 30; if the second says -1 it is
// passed over and 80 stands.
template <class Read>
float Gather(const RectTransform& rect, float fallback, Read read) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const Ref<Component>& component : rect.gameObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->enabled()) continue;
        const float said = read(*element);
        if (said < 0) continue;
        if (element->layoutPriority() > priority) {
            priority = element->layoutPriority();
            value = said;
        } else if (element->layoutPriority() == priority) {
            value = std::max(value, said);
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Gather(rect, 0, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = Gather(rect, 0, [axis](const ILayoutElement& e) { return e.preferredSize(axis); });
    // A preferred size of 50 with a minimum of 80 gives 80.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Gather(rect, 0, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

}  // namespace Engine
