/*
 * Collects a container's child rectangles, optionally sorted by name, and hands them to
 * RepositionItems for placing. Requests made before Start, or through the repositionNow flag, wait
 * and are served later by Start or Update. PlaceAt converts a layout point into anchored
 * coordinates for any anchor setup.
 */
#include "framework/gui/layout/GUIFastLayout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Core {
using Engine::RectTransform;
using Engine::Ref;

KELVO_REGISTER(GUIFastLayout);

void GUIFastLayout::Start() {
    m_Started = true;
    InitializeLayout();
    Reposition();
}

void GUIFastLayout::Update() {
    if (!repositionNow) return;
    // Cleared before the call, so a layout without a rectangle logs its error once per request and
    // not every frame.
    repositionNow = false;
    Reposition();
}

void GUIFastLayout::Reposition() {
    if (!m_Started) {
        repositionNow = true;
        return;
    }
    Ref<RectTransform> container = GetComponent<RectTransform>();
    if (!container) {
        Engine::Log::Error("{}: the layout works only with 2D UI rectangles", gameObject().name());
        return;
    }
    m_Size = container->size();
    RepositionItems(CollectChildren());
    // Requests raised while items are being placed are dropped here; one raised by an
    // AfterReposition handler survives until the next Update.
    repositionNow = false;
    AfterReposition.Raise();
}

std::vector<Ref<RectTransform>> GUIFastLayout::CollectChildren() const {
    std::vector<Ref<RectTransform>> items;
    const Engine::Transform& parent = transform();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Engine::GameObject& child = parent.GetChild(i).gameObject();
        // Tests the child's own flag, so children still count when only a parent is inactive.
        if (m_IgnoreInactive && !child.activeSelf()) continue;
        if (Ref<RectTransform> rect = child.GetComponent<RectTransform>()) items.push_back(std::move(rect));
    }
    if (!m_Sorted) return items;
    // Equal names keep their child order.
    std::vector<std::pair<std::string, size_t>> keys;
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(items[i]->gameObject().name(), i);
    // Pairs compare by name, then by index: children b, a, a come out as indices 1, 2, 0.
    std::sort(keys.begin(), keys.end());
    std::vector<Ref<RectTransform>> sortedItems;
    for (const auto& key : keys) sortedItems.push_back(items[key.second]);
    items = std::move(sortedItems);
    // Moving each item to the end in turn leaves the siblings in sorted order, with children that
    // were left out ahead of them.
    if (m_SortInHierarchy)
        for (const Ref<RectTransform>& item : items) item->transform().SetAsLastSibling();
    return items;
}

void GUIFastLayout::RepositionItems(const std::vector<Ref<RectTransform>>& /*items*/) {
    throw std::logic_error("Not Implemented");
}

// The point is measured from the container's top left, with y negative downwards. On an axis with
// a single anchor it places the pivot; on a stretched axis it places the centre and keeps the
// child's present size.
void GUIFastLayout::PlaceAt(RectTransform& child, Engine::Vector2 point, Engine::Vector2 size) {
    const Engine::Vector2 min = child.anchorMin();
    const Engine::Vector2 max = child.anchorMax();
    const Engine::Vector2 own = child.size();
    Engine::Vector2 anchored = child.anchoredPosition();
    Engine::Vector2 offsetMin = child.offsetMin();
    Engine::Vector2 offsetMax = child.offsetMax();
    const bool pointX = Engine::Mathf::Approximately(min.x, max.x);
    const bool pointY = Engine::Mathf::Approximately(min.y, max.y);
    // Shifts y to be measured from the bottom, as anchors are: height 100 and point -30 give 70,
    // and an anchor at 1 then yields 70 - 100 = -30.
    const float y = size.y + point.y;
    if (pointX) {
        anchored.x = point.x - size.x * min.x;
    } else {
        // With width 200, anchors 0 and 1, own width 40 and point 50, the offsets become 30 and
        // -130, so the child spans 30 to 70.
        offsetMin.x = point.x - own.x / 2 - size.x * min.x;
        offsetMax.x = point.x + own.x / 2 - size.x * max.x;
    }
    if (pointY) {
        anchored.y = y - size.y * min.y;
    } else {
        offsetMin.y = y - own.y / 2 - size.y * min.y;
        offsetMax.y = y + own.y / 2 - size.y * max.y;
    }
    if (!pointX || !pointY) {
        child.SetOffsetMin(offsetMin);
        child.SetOffsetMax(offsetMax);
        // Writing the offsets moves the stretched axis, so its position is read again; the old
        // value would undo the move.
        anchored = Engine::Vector2(pointX ? anchored.x : child.anchoredPosition().x,
                                   pointY ? anchored.y : child.anchoredPosition().y);
    }
    child.SetAnchoredPosition(anchored);
}

}  // namespace Tarnwick::Core
