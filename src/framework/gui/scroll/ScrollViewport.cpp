/*
 * Finds the rectangle a scroll view shows its content through, and tests two rectangles for
 * overlap. The viewport is read through the type's reflected fields, and the cast relies on that
 * field being a Ref<RectTransform>.
 */
#include "framework/gui/scroll/ScrollViewport.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Ref;

RectTransform& ScrollViewport(const Engine::ScrollRect& scrollView) {
    // The scroll view keeps its viewport to its asset's field.
    for (const Engine::FieldInfo& field : Engine::TypeOf<Engine::ScrollRect>().fields)
        if (field.name == "viewport")
            if (auto* view = static_cast<const Ref<RectTransform>*>(field.At(&scrollView)); view && *view)
                return **view;
    return *RectTransform::Of(scrollView.gameObject());
}

// Reads just the lower-left and upper-right corners, so it fits rectangles whose sides follow the
// world axes.
bool CornersOverlap(const std::array<Engine::Vector3, 4>& a, const std::array<Engine::Vector3, 4>& b) {
    return a[0].x <= b[2].x && b[0].x <= a[2].x && a[0].y <= b[2].y && b[0].y <= a[2].y;
}

}  // namespace Tarnwick::Core
