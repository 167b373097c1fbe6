/*
 * Turns the screen's safe area into four edge insets and shifts the chosen edges of the element by
 * how much each inset changed. `CheckSides` does this work, entered from `Start`, from `Update`
 * when the area differs from `m_SetFor`, and from `OnEnable` after start-up. The insets already
 * applied are kept per side in the `m_MovedOn` fields, which lets a later pass add or take back
 * just the difference. A second component only logs the figures.
 */
#include "framework/gui/layout/GUISafeAreaAnchor.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tarnwick::Core {
using Engine::Mathf;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Screen;

KELVO_REGISTER(GUISafeAreaAnchor);
KELVO_REGISTER(GUISafeAreaDebug);

namespace {

bool IsWholeScreen(const Rect& area) {
    return Mathf::Approximately(area.x, 0) && Mathf::Approximately(area.y, 0) &&
           Mathf::Approximately(area.width, static_cast<float>(Screen::width())) &&
           Mathf::Approximately(area.height, static_cast<float>(Screen::height()));
}

bool Same(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::string RectText(const Rect& area) {
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", area.x, area.y, area.width, area.height);
}

}  // namespace

Rect GUISafeAreaAnchor::GetSafeArea() { return Screen::safeArea(); }

void GUISafeAreaAnchor::Start() {
    CheckSides();
    // Switching itself off ends the per-frame check; enabling the component again still runs one
    // `CheckSides` through `OnEnable`.
    if (!m_UpdateWhenRotate || IsWholeScreen(m_SetFor)) SetEnabled(false);
    m_Started = true;
}

void GUISafeAreaAnchor::Update() {
    if (!Same(GetSafeArea(), m_SetFor)) CheckSides();
}

void GUISafeAreaAnchor::OnEnable() {
    if (m_Started) CheckSides();
}

void GUISafeAreaAnchor::CheckSides() {
    const Rect area = GetSafeArea();
    Engine::Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect) {
        m_SetFor = area;
        SetEnabled(false);
        return;
    }
    const bool unchanged = Same(area, m_SetFor);
    m_SetFor = area;
    if (unchanged) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // The area is measured from the lower-left corner, so `area.y` is the bottom inset. On a 1000
    // x 2000 screen, an area with y 50 and height 1850 gives bottom 50 and top 2000 - 1900 = 100.
    const Insets inset{area.x, w - (area.x + area.width), h - (area.y + area.height), area.y};
    // When the top inset drops from 100 to 0 the change is -100, and the edge moves back outward.
    const Insets change{inset.left - m_MovedOnLeft, inset.right - m_MovedOnRight, inset.top - m_MovedOnTop,
                        inset.bottom - m_MovedOnBottom};
    const Engine::Vector2 min = rect->anchorMin(), max = rect->anchorMax();
    Engine::Vector2 size = rect->sizeDelta();
    if (moveLeft && moveRight && Mathf::Approximately(min.x, max.x)) size.x -= change.left + change.right;
    if (moveTop && moveBottom && Mathf::Approximately(min.y, max.y)) size.y -= change.top + change.bottom;
    rect->SetSizeDelta(size);
    // The comma keeps both steps under the `if`: a side that is switched off records no inset, so
    // its next change is still measured from the last one applied.
    if (moveLeft) MoveEdge(*rect, 0, true, change.left), m_MovedOnLeft = inset.left;
    if (moveRight) MoveEdge(*rect, 0, false, change.right), m_MovedOnRight = inset.right;
    if (moveTop) MoveEdge(*rect, 1, false, change.top), m_MovedOnTop = inset.top;
    if (moveBottom) MoveEdge(*rect, 1, true, change.bottom), m_MovedOnBottom = inset.bottom;
}

void GUISafeAreaAnchor::MoveEdge(RectTransform& rect, int axis, bool minEdge, float change) {
    // The lower-left edges move inward by growing, the upper-right ones by shrinking.
    const float inward = minEdge ? change : -change;
    // With equal anchors the position is shifted; with spread anchors each edge has its own offset
    // and can move alone.
    if (Mathf::Approximately(rect.anchorMin()[axis], rect.anchorMax()[axis])) {
        Engine::Vector2 position = rect.anchoredPosition();
        position[axis] += inward;
        rect.SetAnchoredPosition(position);
    } else if (minEdge) {
        Engine::Vector2 offset = rect.offsetMin();
        offset[axis] += inward;
        rect.SetOffsetMin(offset);
    } else {
        Engine::Vector2 offset = rect.offsetMax();
        offset[axis] += inward;
        rect.SetOffsetMax(offset);
    }
    if (!m_Mask) return;
    // Padding is left, bottom, right, top.
    Engine::Vector4 padding = m_Mask->padding();
    const int side = axis == 0 ? (minEdge ? 0 : 2) : (minEdge ? 1 : 3);
    // A growing inset lowers the padding (a change of 40 takes 0 to -40), which widens the mask.
    padding[side] -= change;
    m_Mask->SetPadding(padding);
}

void GUISafeAreaDebug::Start() {
    const Rect area = Screen::safeArea();
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    if (Mathf::Approximately(area.width, w) && Mathf::Approximately(area.height, h)) return;
    Engine::Log::Info("SafeAreaDebug width: {} height: {} safeArea: {}\nanchors: left:{} top:{} right:{} bottom:{}", w,
                      h, RectText(area), area.x, h - (area.y + area.height), w - (area.x + area.width), area.y);
}

}  // namespace Tarnwick::Core
