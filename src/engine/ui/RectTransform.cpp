/*
 * Works out a rectangle's size and pivot position from its anchors and keeps the object's
 * transform in step. A setter first takes in any move made on the transform (Sync), then changes
 * its fields and ends in Apply, which writes the local position and goes on down to the children.
 * m_Applied holds the last position agreed with the transform; a difference from it is what
 * reveals an outside move. Sizes are not stored but computed up the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

KELVO_REGISTER(RectTransform);

Ref<RectTransform> RectTransform::Of(GameObject& object) {
    if (Ref<RectTransform> own = object.GetComponent<RectTransform>()) return own;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    // Only the direct parent counts: a plain object in between ends the chain, and the rectangle
    // is then sized as if its parent were zero.
    return parent ? parent->gameObject().GetComponent<RectTransform>().get() : nullptr;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return m_AnchoredPosition;
}

Rect RectTransform::rect() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2(0);
    // With anchors 0 and 1, a size delta of -20 and a parent 200 wide, the width is 20 less than
    // the parent's, 180.
    const Vector2 size = m_SizeDelta + (m_AnchorMax - m_AnchorMin) * parentSize;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return Vector2(0);
    const Rect outer = parent->rect();
    // For a parent 200 wide with a centred pivot, anchors 0.25 to 0.75 and an own pivot of 0 give
    // -100 + 200 * 0.25 = -50.
    return outer.position() + outer.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

void RectTransform::Sync() const {
    if (!IsAlive()) return;
    const Vector3 local = transform().localPosition();
    if (local == m_Applied) return;
    // The reference depends on the anchors and the pivot, so setters must sync before changing
    // them, or an outside move would be measured from the wrong point.
    m_AnchoredPosition = Vector2(local) - AnchorReference();
    m_Applied = local;
}

void RectTransform::Apply() {
    Sync();
    // The depth set on the transform is kept; only x and y belong to the rectangle.
    const Vector3 wanted(AnchorReference() + m_AnchoredPosition, m_Applied.z);
    if (wanted != transform().localPosition()) transform().SetLocalPosition(wanted);
    m_Applied = wanted;
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    Transform& own = transform();
    for (size_t i = 0; i < own.childCount(); ++i)
        if (Ref<RectTransform> child = own.GetChild(i).gameObject().GetComponent<RectTransform>()) child->Apply();
}

void RectTransform::Changed() {
    ++s_Version;
    Apply();
}

void RectTransform::Resized() {
    // Pivot and position changes stop at Changed, since they leave the size alone and need no new
    // layout.
    Changed();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnEnable() {
    // The parent is marked, not this rectangle, because its layout gains or loses a child;
    // OnDisable relies on the same call.
    if (RectTransform* parent = parentRect()) LayoutRebuilder::MarkForRebuild(*parent);
}

void RectTransform::OnDisable() { OnEnable(); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Sync();
    m_AnchorMin = anchor;
    Resized();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Sync();
    m_AnchorMax = anchor;
    Resized();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    m_AnchorMin = min;
    m_AnchorMax = max;
    Resized();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Sync();
    // The anchored position is not adjusted, so with point anchors the rectangle shifts around its
    // pivot's place.
    m_Pivot = pivot;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Sync();
    m_AnchoredPosition = position;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Sync();
    m_SizeDelta = size;
    Resized();
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 delta = offset - offsetMin();
    m_SizeDelta -= delta;
    // Keeps the opposite corner still. At width 100, pivot 0.5 and position 0, moving the offset
    // from -50 to -30 gives width 80 and position 10, so the far edge stays at 50. Reading
    // offsetMin has already synced.
    m_AnchoredPosition += delta * (Vector2(1) - m_Pivot);
    Resized();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 delta = offset - offsetMax();
    m_SizeDelta += delta;
    m_AnchoredPosition += delta * m_Pivot;
    Resized();
}

void RectTransform::Fill() {
    Sync();
    m_AnchorMin = Vector2(0);
    m_AnchorMax = Vector2(1);
    m_AnchoredPosition = Vector2(0);
    m_SizeDelta = Vector2(0);
    Resized();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->size()[i] : 0;
    Sync();
    // The anchors' share is taken off: 150 wanted, with anchors spanning half of a parent 200
    // wide, leaves a delta of 50.
    m_SizeDelta[i] = size - (m_AnchorMax[i] - m_AnchorMin[i]) * parentSize;
    Resized();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    const Rect r = rect();
    const Transform& own = transform();
    return {own.TransformPoint({r.xMin(), r.yMin(), 0}), own.TransformPoint({r.xMin(), r.yMax(), 0}),
            own.TransformPoint({r.xMax(), r.yMax(), 0}), own.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldBounds() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    Vector2 low(corners[0]), high(corners[0]);
    for (const Vector3& corner : corners) {
        low = glm::min(low, Vector2(corner));
        high = glm::max(high, Vector2(corner));
    }
    return Rect::MinMax(low.x, low.y, high.x, high.y);
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    Sync();
    // The screen looks along +z; the point's ray meets the rectangle's plane.
    const Transform& own = transform();
    const Vector3 origin = own.TransformPoint({0, 0, 0});
    const Vector3 normal = own.TransformDirection({0, 0, 1});
    if (std::abs(normal.z) < 1e-4f) return false;
    const Vector3 start(screen, 0);
    // Solves for the distance along z at which the ray meets the plane; the check above keeps the
    // divisor away from zero, and on failure `local` is left unwritten.
    const float along = glm::dot(origin - start, normal) / normal.z;
    local = Vector2(own.InverseTransformPoint(start + Vector3(0, 0, along)));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    if (!ScreenPointToLocal(screen, local)) return false;
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    Sync();
    return Vector2(transform().TransformPoint({local, 0}));
}

}  // namespace Engine
